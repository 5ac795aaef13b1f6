#include "ledger/model/employeecontributionyearslist.h"

namespace Qmdataspace {

TEmployeeContributionYearsList::TEmployeeContributionYearsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                               uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

TEmployeeContributionYear* TEmployeeContributionYearsList::GetLatestYear() const
{
    TEmployeeContributionYear* latest = nullptr;
    unsigned greatest = 0;
    for (unsigned i = 0; i < GetCount(); ++i) {
        TEmployeeContributionYear* year = GetTypedItem(i);
        if (year && !year->IsDeleted() && year->Year.GetValue() > greatest) {
            latest = year;
            greatest = year->Year.GetValue();
        }
    }
    return latest;
}

TEmployeeContributionYear* TEmployeeContributionYearsList::FindYear(unsigned year) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TEmployeeContributionYear* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && item->Year.GetValue() == year)
            return item;
    }
    return nullptr;
}

} // namespace Qmdataspace
