#include "ledger/model/fixedasset.h"

#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/clock_p.h"

namespace Qmdataspace {

namespace {

// The last day of the month; 0 for a month outside 1-12.
TDateTime LastDayOf(unsigned year, unsigned month)
{
    const int days = DaysInMonth(int(year), int(month));
    return days == 0 ? TDateTime() : EncodeDate(int(year), int(month), days);
}

// What has been booked in the register's years, without the write-offs from before it.
Currency BookedInYears(const TDepreciationYearsList* years)
{
    Currency booked;
    if (years)
        for (unsigned i = 0; TDepreciationYear* year = years->GetTypedActiveItem(i); ++i)
            if (year->Months())
                booked += year->Months()->GetBookedSum();
    return booked;
}

} // namespace

TFixedAsset::TFixedAsset(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential),
      AcquisitionDate(this, ClockToday(), 822),
      UseDate(this, ClockToday(), 823),
      RegisterDate(this, ClockToday(), 836),
      FYears(flat ? nullptr : new TDepreciationYearsList(this, 853))
{
    StartDate.SetValue(GetDepreciationStartDate());
}

TDateTime TFixedAsset::GetDepreciationStartDate() const
{
    int year = 0, month = 0, day = 0;
    DecodeDate(RegisterDate.GetValue(), year, month, day);
    if (++month > 12) {
        month = 1;
        ++year;
    }
    return LastDayOf(unsigned(year), unsigned(month));
}

Currency TFixedAsset::GetPendingDepreciation() const
{
    if (Liquidated.GetValue())
        return Currency();
    return GetDepreciationBase() - BookedInYears(FYears) - PriorDepreciation.GetValue();
}

Currency TFixedAsset::GetTotalBookedDepreciation() const
{
    return PriorDepreciation.GetValue() + BookedInYears(FYears);
}

Currency TFixedAsset::GetDepreciationBase() const
{
    const Currency initial = UpdatedValue.GetValue() != Currency() ? UpdatedValue.GetValue() : InitialValue.GetValue();
    return initial + ImprovementValue.GetValue();
}

template <class Fn>
void TFixedAsset::ForEachLiveMonth(unsigned year, unsigned month, Fn fn) const
{
    if (!FYears)
        return;
    const TDateTime monthEnd = LastDayOf(year, month);
    for (unsigned i = 0; TDepreciationYear* item = FYears->GetTypedActiveItem(i); ++i) {
        if (item->Year.GetValue() != year || !item->Months())
            continue;
        for (unsigned j = 0; TDepreciationMonth* entry = item->Months()->GetTypedActiveItem(j); ++j) {
            if (entry->Month.GetValue() != month)
                continue;
            // Nothing is written off for a month that ends after the asset left the books.
            if (Liquidated.GetValue() && double(LiquidationDate.GetValue()) < double(monthEnd))
                continue;
            if (!fn(*entry))
                return;
        }
    }
}

Currency TFixedAsset::GetMonthDepreciation(unsigned year, unsigned month) const
{
    Currency amount;
    ForEachLiveMonth(year, month, [&amount](TDepreciationMonth& entry) {
        amount = entry.Amount.GetValue();
        return false; // the first one answers
    });
    return amount;
}

void TFixedAsset::MarkMonthDepreciationBooked(unsigned year, unsigned month)
{
    ForEachLiveMonth(year, month, [](TDepreciationMonth& entry) {
        if (entry.Amount.GetValue() != Currency())
            entry.Booked = true;
        return true;
    });
}

} // namespace Qmdataspace
