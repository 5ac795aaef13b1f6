#pragma once
// One interest computation: an amount between two days against a rate table, giving the
// total and one period for every table row that applies to part of the days.
#include "calculators/interest/cdate.h"
#include "datacore/commoncontainer.h"

#include <QString>

namespace Mortaxcalc {

class CInterestRatesArray;

// The interest of one period of constant rate.
struct CInterestAmount {
    CDate StartDate;
    CDate EndDate;
    double Interest = 0;
    double Rate = 0; // the row's rate, per the row's base period
};

// The periods of a computation, in date order; owns them.
class CInterestAmountsArray : public CommonContainer<CInterestAmount> {
public:
    CInterestAmountsArray() { SetOwnsItems(true); }
    // The period at the index, null outside the list.
    CInterestAmount* At(int index) const
    {
        return index >= 0 && unsigned(index) < Count() ? (*this)[unsigned(index)] : nullptr;
    }
};

class CInterestQuery {
public:
    // Runs the table's computation on this query.
    void Calculate();

    CDate FirstDay;                         // counted in
    CDate LastDay;                          // counted in, not before FirstDay
    double Amount = 0;                      // above 0
    CInterestRatesArray* Rates = nullptr;   // not owned
    double Interest = 0;                    // out: the total, not rounded
    CInterestAmountsArray* Amounts = nullptr; // out, may be null; not owned
};

// A day count as the main windows show it: empty for 0; the month's name and the year with
// monthAndYear, otherwise the user's short date form.
QString DateToLocalStr(TDateTime date, bool monthAndYear);

} // namespace Mortaxcalc
