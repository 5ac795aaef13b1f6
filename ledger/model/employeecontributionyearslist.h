#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/employeecontributionyear.h"

namespace Qmdataspace {

// The payroll years of one employee's salary settings, tied by the years' column 1003.
class TEmployeeContributionYearsList : public TItemsListBase<TEmployeeContributionYear, 47, 42> {
public:
    explicit TEmployeeContributionYearsList(TBasicDataObject* parent, uint16_t linkColumn = 1003,
                                            uint32_t parentTypeColumn = 0);

    // The active year with the greatest number, the first of equals; none when no active
    // year has a number above 0.
    virtual TEmployeeContributionYear* GetLatestYear() const;
    // The first active year with the number, or none.
    virtual TEmployeeContributionYear* FindYear(unsigned year) const;
};

} // namespace Qmdataspace
