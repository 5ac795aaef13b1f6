#pragma once
// The calendar date of the interest classes: year, month and day as three numbers, compared
// and counted through the system's day count (days since 30 December 1899).
#include "foundation/datetime.h"
#include "platform/os/exception.h"

#include <cstdint>

namespace Mortaxcalc {

// An impossible date (31 February, month 13, the all-zero date) asked for its day count.
class EDateEncodeError : public Exception {
public:
    using Exception::Exception;
};

class CDate {
public:
    CDate() = default;
    // Takes the numbers as they are, without any test.
    CDate(uint16_t year, uint16_t month, uint16_t day) : Year(year), Month(month), Day(day) {}

    // Splits a day count; a time of day is ignored.
    void SetDateTime(TDateTime value);
    // The day count; raises EDateEncodeError for an impossible date.
    TDateTime GetDateTime() const;
    // Whether the three numbers make a real date of the years 1 to 9999.
    bool IsValid() const;

    bool operator>(const CDate& other) const { return DayNumber() > other.DayNumber(); }
    bool operator<(const CDate& other) const { return DayNumber() < other.DayNumber(); }
    bool operator>=(const CDate& other) const { return DayNumber() >= other.DayNumber(); }
    bool operator<=(const CDate& other) const { return DayNumber() <= other.DayNumber(); }
    // Field by field, without a day count: two impossible dates can be equal too.
    bool operator==(const CDate& other) const = default;

    // Moves one day forward and returns the new value.
    CDate& NextDay();
    // The day before; this date stays as it is.
    CDate PreviousDay() const;
    // The date whose day count is this one's less the other's (a later date less an earlier).
    CDate Difference(const CDate& other) const;
    // The day count as a whole number.
    int DayNumber() const;

    uint16_t Year = 0;
    uint16_t Month = 0;
    uint16_t Day = 0;
};

} // namespace Mortaxcalc
