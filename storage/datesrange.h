#pragma once
// The first and last date of a group of records, as the data servers' date-range actions
// answer them (the first and last date of issue of a kind of document, say).
#include "foundation/datetime.h"

#include <QString>

namespace Network {

class TDatesRange {
public:
    // A record without a date (the empty date) has no place in the range. Taken as the
    // earliest of dates it would put the first date back to the empty one, and the next
    // dated record would then become the first: the range would leave out what was dated
    // earlier and depend on the order of the table.
    void Take(TDateTime date);
    // The first date, CR LF and the last date, each "yyyy-mm-dd" (the day of a moment); the
    // empty date, 1899-12-30, for both when no date was taken.
    QString Text() const;

private:
    double FFirst = 0;
    double FLast = 0;
};

} // namespace Network
