#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/employeecontributionmonth.h"

namespace Qmdataspace {

// The twelve months of one payroll year, tied by the months' column 990.
class TEmployeeContributionMonthsList : public TItemsListBase<TEmployeeContributionMonth, 46, 41> {
public:
    // Starts with months 1 to 12, flagged inserted, so that storing a new year stores them.
    explicit TEmployeeContributionMonthsList(TBasicDataObject* parent, uint16_t linkColumn = 990,
                                             uint32_t parentTypeColumn = 0);

    // Marks the months there are deleted and adds twelve new months numbered 1 to 12.
    virtual void ResetMonths();
};

// The first active month of the list with the number, or none.
TEmployeeContributionMonth* FindContributionMonth(const TEmployeeContributionMonthsList& months, unsigned month);

} // namespace Qmdataspace
