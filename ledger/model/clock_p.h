#pragma once
// "Today" of the ledger's defaults, always from the replaceable clock.
#include "foundation/datetime.h"
#include "platform/os/clock.h"

#include <QDate>

namespace Qmdataspace {

inline TDateTime ClockToday()
{
    return QDateToDateTime(Platform::CurrentDate());
}

inline int ClockYear()
{
    return Platform::CurrentDate().year();
}

inline int ClockMonth()
{
    return Platform::CurrentDate().month();
}

} // namespace Qmdataspace
