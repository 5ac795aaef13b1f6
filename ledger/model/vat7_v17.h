#pragma once
// The VAT-7 or VAT-7K declaration of form edition VAT-7(17) / VAT-7K(11).
#include "ledger/model/vat7_v17data.h"
#include "ledger/model/vat7declaration.h"

namespace Qmdataspace {

class TVat7_v17 : public TVat7Declaration<TVat7_v17Data, 57, 1382> {
public:
    using TVat7Declaration::TVat7Declaration;
};

} // namespace Qmdataspace
