#pragma once
// The rows of a VAT register, with the distinct VAT rates over which the register windows sum
// and print their per-rate columns. The store's register query fills it; it loads nothing
// itself.
#include "datacore/basicobjectlist.h"

#include <vector>

namespace Qmdataspace {

class TVatRegisterRecord;

class TVatRegisterRecordsList : public TBasicObjectList {
public:
    explicit TVatRegisterRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0);

    // None when the index is out of range or the item is not a register row.
    virtual TVatRegisterRecord* GetRecord(unsigned index) const;
    virtual TVatRegisterRecord* GetActiveRecord(unsigned n) const;
    // The distinct rates of the rows not flagged deleted, ascending; rates are compared
    // exactly, as the rows carry them.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    // 0 when the index is not below the number of rates.
    virtual double GetTaxRate(unsigned index) const;
    virtual int GetTaxRateCount() const;
    // Exempt, not-applicable and zero rates left out.
    virtual int GetPositiveTaxRateCount() const;
};

} // namespace Qmdataspace
