#pragma once
// The VAT-7 or VAT-7K declaration of form edition VAT-7(16) / VAT-7K(10).
#include "ledger/model/vat7_v16data.h"
#include "ledger/model/vat7declaration.h"

namespace Qmdataspace {

class TVat7_v16 : public TVat7Declaration<TVat7_v16Data, 55, 1282> {
public:
    using TVat7Declaration::TVat7Declaration;
};

} // namespace Qmdataspace
