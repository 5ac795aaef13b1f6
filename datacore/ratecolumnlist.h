#pragma once
// A list whose items each carry a rate in one Double column (the VAT rate of a register's
// row), with the distinct rates over which windows and printouts sum their per-rate columns.
#include "datacore/basicobjectlist.h"

#include <vector>

class TRateColumnList : public TBasicObjectList {
public:
    TRateColumnList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, uint16_t rateColumn);

    // The distinct rates of the items not flagged deleted, ascending; rates are compared
    // exactly, as the items carry them.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    // 0 when the index is not below the number of rates.
    virtual double GetTaxRate(unsigned index) const;
    virtual int GetTaxRateCount() const;
    // Exempt, not-applicable and zero rates left out.
    virtual int GetPositiveTaxRateCount() const;

private:
    uint16_t FRateColumn;
};
