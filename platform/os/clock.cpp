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
    return CurrentDateTime().date();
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
