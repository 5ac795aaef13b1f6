#pragma once
// The VAT-7 or VAT-7K declaration of form edition VAT-7(15) / VAT-7K(9).
#include "ledger/model/vat7_v15data.h"
#include "ledger/model/vat7declaration.h"

namespace Qmdataspace {

class TVat7_v15 : public TVat7Declaration<TVat7_v15Data, 53, 1182> {
public:
    using TVat7Declaration::TVat7Declaration;
};

} // namespace Qmdataspace
