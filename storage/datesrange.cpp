/*
 * Keeps a running minimum and maximum of the dates it is given, with 0 marking a bound not yet
 * set.
 */
#include "storage/datesrange.h"

#include "foundation/numbers.h"

namespace Network {

void TDatesRange::Take(TDateTime date)
{
    const double d = date;
    if (d == 0)
        return;
    if (FFirst == 0 || d < FFirst)
        FFirst = d;
    if (FLast == 0 || d > FLast)
        FLast = d;
}

QString TDatesRange::Text() const
{
    return DateToDBStr(TDateTime(FFirst)) + QStringLiteral("\r\n") + DateToDBStr(TDateTime(FLast));
}

} // namespace Network
