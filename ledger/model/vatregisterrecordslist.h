#pragma once
// The rows of a VAT register, with the distinct VAT rates over which the register windows sum
// and print their per-rate columns. The store's register query fills it; it loads nothing
// itself.
#include "datacore/ratecolumnlist.h"

namespace Qmdataspace {

class TVatRegisterRecord;

class TVatRegisterRecordsList : public TRateColumnList {
public:
    explicit TVatRegisterRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    // None when the index is out of range or the item is not a register row.
    virtual TVatRegisterRecord* GetRecord(unsigned index) const;
    virtual TVatRegisterRecord* GetActiveRecord(unsigned n) const;
};

} // namespace Qmdataspace
