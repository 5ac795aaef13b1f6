#include "platform/os/clock.h"

#include <atomic>
#include <ctime>

namespace Platform {
namespace {

QDateTime& Fixed()
{
    static QDateTime fixed;
    return fixed;
}

// Whether Fixed() holds a moment: asked without a call into the moment, as every date
// property of every object made starts at today.
std::atomic<bool> FixedSet{false};

} // namespace

QDateTime CurrentDateTime()
{
    return FixedSet.load(std::memory_order_acquire) ? Fixed() : QDateTime::currentDateTime();
}

QDate CurrentDate()
{
    if (FixedSet.load(std::memory_order_acquire))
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
    FixedSet.store(moment.isValid(), std::memory_order_release);
}

void ResetClock()
{
    FixedSet.store(false, std::memory_order_release);
    Fixed() = QDateTime();
}

} // namespace Platform
