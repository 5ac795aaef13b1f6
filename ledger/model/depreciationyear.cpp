#include "ledger/model/depreciationyear.h"

#include "foundation/numbers.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"

#include <algorithm>


namespace Qmdataspace {

namespace {

// A twelfth of an amount: the division of counts, cut towards zero at 1/10,000.
Currency Twelfth(Currency amount)
{
    return Currency::FromRaw(amount.Val / 12);
}

// The part of an annual amount that falls on n of the twelve months: counts times n over 12,
// cut towards zero at 1/10,000 (not rounded to grosze), so the last month of a part year
// takes the remainder with its fraction of a grosz.
Currency Prorated(Currency annual, unsigned n)
{
    return Currency::FromRaw(annual.Val * int64_t(n) / 12);
}

// The smallest multiple of step not below n.
unsigned RaisedToMultiple(unsigned n, unsigned step)
{
    return (n + step - 1) / step * step;
}

// Whether the month takes what the months since the last write-off gathered. A frequency
// code other than the three (an imported or damaged asset) writes off in no month of its
// own: everything gathers into the last counted month, which takes what is left.
bool WritesInMonth(uint32_t frequency, unsigned month)
{
    switch (frequency) {
    case dfMonthly: return true;
    case dfQuarterly: return month % 3 == 0;
    case dfYearly: return month == 12;
    default: return false;
    }
}

} // namespace

TDepreciationYear::TDepreciationYear(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential),
      FMonths(flat ? nullptr : new TDepreciationMonthsList(this, 875))
{
}

TFixedAsset* TDepreciationYear::GetFixedAsset() const
{
    return GetParent() ? dynamic_cast<TFixedAsset*>(GetParent()->GetParent()) : nullptr;
}

Currency TDepreciationYear::GetCumulativeDepreciation() const
{
    const TFixedAsset* asset = GetFixedAsset();
    if (!asset)
        return Currency();
    Currency sum = asset->PriorDepreciation.GetValue();
    if (const TDepreciationYearsList* years = asset->Years())
        for (unsigned i = 0; TDepreciationYear* year = years->GetTypedActiveItem(i); ++i)
            if (year->Year.GetValue() <= Year.GetValue() && year->Months())
                sum += year->Months()->GetPlannedSum();
    return sum;
}

void TDepreciationYear::CalculateMonths(bool recalculate, unsigned fromMonth)
{
    TFixedAsset* asset = GetFixedAsset();
    if (!asset || !FMonths)
        return;
    const TDepreciationYearsList* years = asset->Years();
    Currency pending = asset->GetPendingDepreciation();
    Currency plannedBefore; // planning again: the old amounts of the unbooked months before it

    if (recalculate) {
        // Only the last year is planned again, only once every year before it has been
        // booked, and never over a month that has been booked.
        if (!years || years->GetLastYear() != this || fromMonth < 1 || fromMonth > 12)
            return;
        for (unsigned i = 0; TDepreciationYear* year = years->GetTypedActiveItem(i); ++i)
            if (year != this && year->Months() && !year->Months()->IsFullyBooked())
                return;
        for (unsigned m = fromMonth; m <= 12; ++m)
            if (const TDepreciationMonth* month = FMonths->FindByMonth(m); month && month->Booked.GetValue())
                return;
        // The months before the new start that are planned but not booked keep their amounts.
        for (unsigned m = 1; m < fromMonth; ++m)
            if (const TDepreciationMonth* month = FMonths->FindByMonth(m); month && !month->Booked.GetValue()) {
                pending -= month->Amount.GetValue();
                plannedBefore += month->Amount.GetValue();
            }
    }
    if (pending <= Currency())
        return;

    int startYear = 0, startMonth = 0, startDay = 0;
    DecodeDate(asset->StartDate.GetValue(), startYear, startMonth, startDay);
    // A year before the first write-off (an asset put into use in December is written off
    // from January) has nothing to write off.
    if (int(Year.GetValue()) < startYear)
        return;
    const bool firstYear = startYear == int(Year.GetValue());
    const uint32_t method = asset->Method.GetValue();

    if (method == dmOneOff) {
        // A booked write-off is in the book already: planning again (after an improvement,
        // say) must not put another amount in its place, or the booked sum would no longer be
        // what the book holds.
        if (firstYear)
            if (TDepreciationMonth* month = FMonths->FindByMonth(unsigned(startMonth)); month && !month->Booked.GetValue())
                month->Amount = pending;
        return;
    }

    // The linear amount; the degressive method multiplies the rate only while the degressive
    // amount is not below it.
    const double rate = asset->Rate.GetValue();
    const double multipliedRate = rate * asset->Multiplier.GetValue();
    // The rates are held as doubles: a rate, or rate times multiplier, of at most four
    // decimals makes an exact product rounded on its digits; one with more keeps the double.
    const Currency linear =
        RoundMoneyTimes(asset->GetDepreciationBase(), method == dmLinear ? multipliedRate : rate, 2);

    Currency annual;
    Currency monthly;
    if (method == dmDegressive && pending >= linear) {
        annual = RoundMoneyTimes(pending, multipliedRate, 2);
        monthly = RoundMoney(Twelfth(annual), 2);
    } else {
        annual = linear;
        monthly = RoundMoney(Twelfth(linear), 2);
    }

    unsigned first = 1;
    unsigned count = 12;
    // The first year counts its months from the first write-off, also when it is planned
    // again from a later month: the months before the chosen month take their share of the
    // year in the walk below, so planning again without a change gives the same plan to the
    // grosz.
    if (firstYear) {
        first = unsigned(startMonth);
        count = 13 - first;
        if (count != 12)
            annual = Prorated(annual, count);
    } else if (recalculate) {
        first = fromMonth;
        count = 13 - fromMonth;
        if (count != 12)
            annual = Prorated(annual, count);
    } else if (pending < linear) {
        // The final year: as many months as the monthly amount needs to reach what is left.
        // A monthly amount of 0.00 (a tiny rate) or a remainder far below it leaves no month
        // to count: that year holds the remainder in one month.
        count = 0;
        if (monthly > Currency()) {
            const Currency quotient = RoundMoney(pending, 2) / monthly;
            count = unsigned((quotient.Val + 9999) / 10000);
        }
        if (count < 1)
            count = 1;
        if (count == 1) {
            monthly = pending;
            annual = pending;
        }
    }

    const uint32_t frequency = asset->Frequency.GetValue();
    if (frequency == dfQuarterly)
        count = RaisedToMultiple(count, 3);
    else if (frequency == dfYearly)
        count = RaisedToMultiple(count, 12);

    // Planning the first year again, what is pending no longer holds the months before the
    // chosen month, yet the walk below takes their share off the year's amount once more:
    // capping the whole year by it would take their share twice and leave the months from the
    // chosen month without what is still to be written off. There the cap falls on what is
    // left when the walk reaches the chosen month. As the unbooked months before the chosen
    // month take the new monthly amount, what they may hold is what was pending for them and
    // the rest of the year together: an improvement that raises their amount must not make the
    // year write off more than the asset is still worth.
    const bool firstYearAgain = firstYear && recalculate;
    if (!firstYearAgain && annual > pending)
        annual = pending;
    Currency room = pending + plannedBefore;
    const auto written = [&](Currency amount) {
        if (!firstYearAgain)
            return amount;
        if (amount > room)
            amount = room;
        room -= amount;
        return amount;
    };

    if (recalculate)
        for (unsigned m = fromMonth; m <= 12; ++m)
            if (TDepreciationMonth* month = FMonths->FindByMonth(m); month && !month->Booked.GetValue())
                month->Amount = Currency();

    // The months take the monthly amount, gathered into the quarter's or the year's last
    // month under those frequencies; the last counted month takes what is left, so the
    // year adds up to its annual amount. A booked month is never written; planning the first
    // year again, a month before the chosen one that is not booked takes the new monthly
    // amount too.
    Currency left = annual;
    Currency gathered;
    unsigned counted = 0;
    for (unsigned m = first; m <= 12; ++m) {
        if (firstYearAgain && m == std::max(fromMonth, first) && left > room)
            left = room;
        gathered += monthly;
        if (gathered > left)
            gathered = left;
        TDepreciationMonth* month = FMonths->FindByMonth(m);
        const bool writable = month && !month->Booked.GetValue();
        if (counted + 1 == count) {
            if (writable)
                month->Amount = written(left);
            break;
        }
        if (WritesInMonth(frequency, m)) {
            if (writable)
                month->Amount = written(gathered);
            left -= gathered;
            gathered = Currency();
        }
        ++counted;
    }
}

} // namespace Qmdataspace
