#include "platform/os/clock.h"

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
    // Every new data object asks for today's date, and the local date costs a time-zone
    // lookup: it is taken anew once a second, which no caller can tell from every time.
    thread_local qint64 cachedSecond = -1;
    thread_local QDate cachedDate;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != cachedSecond) {
        cachedDate = QDateTime::currentDateTime().date();
        cachedSecond = second;
    }
    return cachedDate;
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
