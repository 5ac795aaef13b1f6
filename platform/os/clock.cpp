#include "platform/os/clock.h"

#include <ctime>

namespace Platform {
namespace {

QDateTime& Fixed()
{
    static QDateTime fixed;
    return fixed;
}

} // namespace

QDateTime CurrentDateTime()
{
    return Fixed().isValid() ? Fixed() : QDateTime::currentDateTime();
}

QDate CurrentDate()
{
    if (Fixed().isValid())
        return Fixed().date();
    // Today in the local zone costs a look at the zone's file on every call, and a typed
    // document of a hundred thousand rows starts each of its dates at today. The answer is
    // kept for the second it was asked in.
    struct TToday {
        std::time_t Second = -1;
        QDate Date;
    };
    thread_local TToday today;
    const std::time_t now = std::time(nullptr);
    if (now != today.Second) {
        today.Date = QDateTime::currentDateTime().date();
        today.Second = now;
    }
    return today.Date;
}

void SetFixedDateTime(const QDateTime& moment)
{
    Fixed() = moment;
}

void ResetClock()
{
    Fixed() = QDateTime();
}

} // namespace Platform
