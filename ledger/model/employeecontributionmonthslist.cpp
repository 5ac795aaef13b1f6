#include "ledger/model/employeecontributionmonthslist.h"

namespace Qmdataspace {

TEmployeeContributionMonthsList::TEmployeeContributionMonthsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                                 uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
    ResetMonths();
}

void TEmployeeContributionMonthsList::ResetMonths()
{
    MarkAllDeleted();
    for (unsigned number = 1; number <= 12; ++number) {
        // Null only while a model without payroll months is the current factory's.
        TEmployeeContributionMonth* month = AddNewTyped();
        if (!month)
            continue;
        month->SetInserted(true);
        month->MonthNumber.SetValue(number);
    }
}

TEmployeeContributionMonth* FindContributionMonth(const TEmployeeContributionMonthsList& months, unsigned month)
{
    for (unsigned i = 0; i < months.GetCount(); ++i) {
        TEmployeeContributionMonth* item = months.GetTypedItem(i);
        if (item && !item->IsDeleted() && item->MonthNumber.GetValue() == month)
            return item;
    }
    return nullptr;
}

} // namespace Qmdataspace
