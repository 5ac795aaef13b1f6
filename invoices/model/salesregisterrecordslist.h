#pragma once
// The lines of a sales register, with the distinct VAT rates they use in ascending order
// (the invoices' own per-rate lists run the other way).
#include "datacore/ratecolumnlist.h"

namespace Zoreradarod {

class TSalesRegisterRecord;

class TSalesRegisterRecordsList : public TRateColumnList {
public:
    explicit TSalesRegisterRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 877);

    // Null when the item is not a sales-register line.
    virtual TSalesRegisterRecord* GetRecord(unsigned index) const;
    virtual TSalesRegisterRecord* GetActiveRecord(unsigned n) const;
};

} // namespace Zoreradarod
