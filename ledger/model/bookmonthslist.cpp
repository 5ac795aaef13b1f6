#include "ledger/model/bookmonthslist.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"

namespace Qmdataspace {

TBookMonthsList::TBookMonthsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
    CreateMonths();
}

TBook* TBookMonthsList::GetBook() const
{
    return dynamic_cast<TBook*>(GetParent());
}

unsigned TBookMonthsList::GetEntriesCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = Item(i);
        if (month && !month->IsDeleted() && month->GetItems())
            count += month->GetItems()->GetActiveCount();
    }
    return count;
}

void TBookMonthsList::RenumberAllPositions()
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* month = Item(i);
        if (month && !month->IsDeleted() && month->GetItems())
            month->GetItems()->RenumberPositions();
    }
}

void TBookMonthsList::SetClosedOnly(bool value)
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* month = Item(i);
        if (month && !month->IsDeleted())
            month->SetClosedOnly(value);
    }
}

TBookMonth* TBookMonthsList::FindByMonth(int month) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* item = Item(i);
        if (item && !item->IsDeleted() && item->MonthNumber.GetValue() == month)
            return item;
    }
    return nullptr;
}

void TBookMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (int number = 1; number <= 12; ++number) {
        // Made directly rather than through the current factory: a book's months are the
        // ledger's whichever model is current at the moment.
        auto* month = new TBookMonth();
        Add(month);
        month->SetInserted(true);
        month->MonthNumber.SetValue(number);
    }
}

} // namespace Qmdataspace
