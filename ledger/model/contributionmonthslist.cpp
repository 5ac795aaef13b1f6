#include "ledger/model/contributionmonthslist.h"

namespace Qmdataspace {

TContributionMonthsList::TContributionMonthsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                 uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
    CreateMonths();
}

TContributionMonth* TContributionMonthsList::FindByMonth(unsigned month) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TContributionMonth* item = Item(i);
        if (item && !item->IsDeleted() && item->MonthNumber.GetValue() == month)
            return item;
    }
    return nullptr;
}

void TContributionMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (unsigned number = 1; number <= 12; ++number) {
        // Made directly, as the book's months are: they are the ledger's whatever model is
        // current.
        auto* month = new TContributionMonth();
        Add(month);
        month->SetInserted(true);
        month->MonthNumber.SetValue(number);
    }
}

} // namespace Qmdataspace
