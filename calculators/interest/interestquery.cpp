#include "calculators/interest/interestquery.h"

#include "calculators/interest/interestrates.h"
#include "platform/os/regionalsettings.h"

#include <QDate>

namespace Mortaxcalc {
namespace {

int InterestYearLength(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

} // namespace

void CInterestQuery::Calculate()
{
    if (Rates)
        Rates->Calculate(*this);
}

void CInterestRatesArray::Calculate(CInterestQuery& query)
{
    UpdateEndDates();
    query.Interest = 0;
    if (query.Amounts)
        query.Amounts->Clear();
    for (unsigned i = 0; i < Count(); ++i) {
        const CInterestRate* row = (*this)[i];
        const int start = row->StartDate.DayNumber();
        const int end = row->EndDate.DayNumber();
        // A row that ends before it starts (one of several with one start date) covers no
        // day: charging it would count its days twice.
        if (end < start)
            continue;
        // The period's days are counted where a row is first compared with them, so an
        // empty table gives no interest whatever dates the query holds.
        const int first = query.FirstDay.DayNumber();
        const int last = query.LastDay.DayNumber();
        const bool startsInside = start >= first && start <= last;
        const bool endsInside = end >= first && end <= last;
        const bool coversAll = first > start && last < end;
        if (!startsInside && !endsInside && !coversAll)
            continue;
        const int p1 = startsInside ? start : first;
        const int p2 = endsInside ? end : last;
        CInterestAmount* period = nullptr;
        if (query.Amounts) {
            period = new CInterestAmount;
            period->StartDate.SetDateTime(p1);
            period->EndDate.SetDateTime(p2);
            period->Rate = row->Rate;
            query.Amounts->Add(period);
        }
        if (row->BasePeriod == kRatePerDay) {
            const double interest = (query.Amount * row->Rate) * double(p2 - p1 + 1);
            if (period)
                period->Interest = interest;
            query.Interest += interest;
        } else if (row->BasePeriod == kRatePerYear) {
            // Each calendar year's days at that year's length, so a period over a leap year
            // is charged by 366 days there and 365 elsewhere.
            const int y1 = YearOf(p1);
            const int y2 = YearOf(p2);
            for (int year = y1; year <= y2; ++year) {
                const int from = year == y1 ? p1 : int(EncodeDate(year, 1, 1));
                const int to = year == y2 ? p2 : int(EncodeDate(year, 12, 31));
                const double days = double(to - from + 1);
                const double piece = query.Amount * (row->Rate * days / double(InterestYearLength(year)));
                if (period)
                    period->Interest += piece;
                query.Interest += piece;
            }
        }
    }
}

QString DateToLocalStr(TDateTime date, bool monthAndYear)
{
    if (date == 0)
        return QString();
    const QDate day = DateTimeToQDate(date);
    if (monthAndYear) {
        const QStringList& months = Platform::Regional().LongMonthNames;
        const QString month = day.month() - 1 < months.size() ? months[day.month() - 1] : QString::number(day.month());
        return month + u' ' + QString::number(day.year());
    }
    return day.toString(Platform::Regional().ShortDateFormat);
}

} // namespace Mortaxcalc
