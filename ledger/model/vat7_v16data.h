#pragma once
// The boxes of a VAT-7 or VAT-7K declaration of form edition VAT-7(16) / VAT-7K(10).
#include "ledger/model/vat7database.h"

namespace Qmdataspace {

class TVat7_v16Data : public TVat7DataBase {
public:
    explicit TVat7_v16Data(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                           bool referential = false)
        : TVat7DataBase(54, TVat7Edition::V16, 1266, parent, linkColumn, flat, referential)
    {
    }
};

} // namespace Qmdataspace
