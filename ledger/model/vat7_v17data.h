#pragma once
// The boxes of a VAT-7 or VAT-7K declaration of form edition VAT-7(17) / VAT-7K(11).
#include "ledger/model/vat7database.h"

namespace Qmdataspace {

class TVat7_v17Data : public TVat7DataBase {
public:
    explicit TVat7_v17Data(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                           bool referential = false)
        : TVat7DataBase(56, TVat7Edition::V17, 1366, parent, linkColumn, flat, referential)
    {
    }
};

} // namespace Qmdataspace
