#pragma once
// The boxes of a VAT-7 or VAT-7K declaration of form edition VAT-7(15) / VAT-7K(9).
#include "ledger/model/vat7database.h"

namespace Qmdataspace {

class TVat7_v15Data : public TVat7DataBase {
public:
    explicit TVat7_v15Data(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                           bool referential = false)
        : TVat7DataBase(52, TVat7Edition::V15, 1165, parent, linkColumn, flat, referential)
    {
    }
};

} // namespace Qmdataspace
