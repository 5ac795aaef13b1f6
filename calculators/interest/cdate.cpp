/*
 * Converts dates between three separate numbers and a day count, on which stepping and subtracting
 * rely. NextDay, PreviousDay, Difference and DayNumber all pass through GetDateTime, so an
 * impossible date raises EDateEncodeError there, while IsValid just answers false.
 */
#include "calculators/interest/cdate.h"

#include <cmath>

namespace Mortaxcalc {

void CDate::SetDateTime(TDateTime value)
{
    int year, month, day;
    DecodeDate(std::trunc(double(value)), year, month, day);
    Year = static_cast<uint16_t>(year);
    Month = static_cast<uint16_t>(month);
    Day = static_cast<uint16_t>(day);
}

bool CDate::IsValid() const
{
    TDateTime ignored;
    return TryEncodeDate(Year, Month, Day, ignored);
}

TDateTime CDate::GetDateTime() const
{
    TDateTime value;
    if (!TryEncodeDate(Year, Month, Day, value))
        throw EDateEncodeError(QStringLiteral("Nieprawidłowa data: %1-%2-%3.")
                                   .arg(Day, 2, 10, QLatin1Char('0'))
                                   .arg(Month, 2, 10, QLatin1Char('0'))
                                   .arg(Year, 4, 10, QLatin1Char('0')));
    return value;
}

CDate& CDate::NextDay()
{
    SetDateTime(GetDateTime() + 1);
    return *this;
}

CDate CDate::PreviousDay() const
{
    CDate previous;
    previous.SetDateTime(GetDateTime() - 1);
    return previous;
}

CDate CDate::Difference(const CDate& other) const
{
    CDate difference;
    // The number of days is itself stored as a date counted from 30 December 1899: 30 days apart
    // gives 29 January 1900, not a day field of 30.
    difference.SetDateTime(DayNumber() - other.DayNumber());
    return difference;
}

int CDate::DayNumber() const
{
    return static_cast<int>(GetDateTime());
}

} // namespace Mortaxcalc
