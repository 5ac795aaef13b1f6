#pragma once
// The VAT-7 or VAT-7K declaration of form edition VAT-7(14) / VAT-7K(8).
#include "ledger/model/vat7data.h"
#include "ledger/model/vat7declaration.h"

namespace Qmdataspace {

class TVat7 : public TVat7Declaration<TVat7Data, 31, 642> {
public:
    using TVat7Declaration::TVat7Declaration;
};

} // namespace Qmdataspace
