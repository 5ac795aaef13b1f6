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
        TContributionMonth* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && item->MonthNumber.GetValue() == month)
            return item;
    }
    return nullptr;
}

void TContributionMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (unsigned number = 1; number <= 12; ++number) {
        // Made directly, as the book's months are, rather than through the current factory:
        // the months are the ledger's whichever model is current (the invoice library makes
        // its own current while it runs in this process), and a factory that does not make
        // them would leave nothing to number, taking the program down with the list.
        auto* month = new TContributionMonth();
        Add(month);
        month->SetInserted(true);
        month->MonthNumber.SetValue(number);
    }
}

} // namespace Qmdataspace
