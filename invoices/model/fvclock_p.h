#pragma once
// "Today" and "now" of the model's defaults, always from the replaceable clock.
#include "foundation/datetime.h"
#include "platform/os/clock.h"

#include <QDate>
#include <QDateTime>

namespace Zoreradarod {

inline TDateTime FvToday()
{
    return QDateToDateTime(Platform::CurrentDate());
}

inline TDateTime FvNow()
{
    return QDateTimeToDateTime(Platform::CurrentDateTime());
}

} // namespace Zoreradarod
