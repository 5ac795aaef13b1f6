#include "ledger/model/depreciationmonthslist.h"

#include "ledger/model/depreciationyear.h"

namespace Qmdataspace {

TDepreciationMonthsList::TDepreciationMonthsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                 uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
    CreateMonths();
}

void TDepreciationMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (unsigned month = 1; month <= 12; ++month) {
        TDepreciationMonth* item = AddNewTyped();
        if (!item)
            return; // the current factory makes no months; AddNew has changed nothing
        item->SetInserted(true);
        item->Month = month;
    }
}

Currency TDepreciationMonthsList::GetBookedSum() const
{
    Currency sum;
    for (unsigned i = 0; TDepreciationMonth* month = GetTypedActiveItem(i); ++i)
        if (month->Booked.GetValue())
            sum += month->Amount.GetValue();
    return sum;
}

Currency TDepreciationMonthsList::GetPlannedSum() const
{
    Currency sum;
    for (unsigned i = 0; TDepreciationMonth* month = GetTypedActiveItem(i); ++i)
        sum += month->Amount.GetValue();
    return sum;
}

bool TDepreciationMonthsList::IsFullyBooked() const
{
    for (unsigned i = 0; TDepreciationMonth* month = GetTypedActiveItem(i); ++i)
        if (month->Amount.GetValue() != Currency() && !month->Booked.GetValue())
            return false;
    return true;
}

TDepreciationYear* TDepreciationMonthsList::GetDepreciationYear() const
{
    return dynamic_cast<TDepreciationYear*>(GetParent());
}

TDepreciationMonth* TDepreciationMonthsList::FindByMonth(unsigned month) const
{
    for (unsigned i = 0; TDepreciationMonth* item = GetTypedActiveItem(i); ++i)
        if (item->Month.GetValue() == month)
            return item;
    return nullptr;
}

} // namespace Qmdataspace
