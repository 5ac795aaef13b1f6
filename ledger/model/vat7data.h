#pragma once
// The boxes of a VAT-7 or VAT-7K declaration of form edition VAT-7(14) / VAT-7K(8).
#include "ledger/model/vat7database.h"

namespace Qmdataspace {

class TVat7Data : public TVat7DataBase {
public:
    explicit TVat7Data(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                       bool referential = false)
        : TVat7DataBase(30, TVat7Edition::First, 621, parent, linkColumn, flat, referential)
    {
    }
};

} // namespace Qmdataspace
