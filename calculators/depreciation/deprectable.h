#pragma once
// The depreciation schedule of one asset, year by year, straight-line or declining-balance.
#include "datacore/commoncontainer.h"

#include <cstdint>

namespace Mortaxcalc {

// One calendar year of the schedule.
struct CAnnualDeprec {
    uint32_t Year = 0;
    double AmountPerYear = 0;
    double AmountPerMonth = 0;
    uint32_t Months = 0;
    double Remaining = 0; // the value left after this year's amount
};

// The rows in year order, one per calendar year without gaps; owns them.
class CDeprecTable : public CommonContainer<CAnnualDeprec> {
public:
    CDeprecTable() { SetOwnsItems(true); }
};

} // namespace Mortaxcalc

struct CDeprecParams {
    bool Declining = false;   // false straight-line, true declining-balance
    double InitialValue = 0;  // złoty
    double Rate = 0;          // a fraction: 0.14 for 14 %
    double Multiplier = 1;
    int StartMonth = 1;       // 1 to 12
    int StartYear = 0;
    Mortaxcalc::CDeprecTable* Table = nullptr; // given empty by the caller
};

// How a calculation ended.
enum class TDeprecResult {
    Complete,   // the value is written off
    ZeroAmount, // a year's amount or the monthly amount rounds to 0,00: the schedule would never end
    RowLimit,   // the schedule reached its most rows with value left
};

// The most rows a schedule may hold: far more than any schedule the window can show whole in
// a few seconds. It is there only against a hang and memory exhaustion: a yearly amount of a
// few grosze on a value of billions would otherwise run the rows into the hundreds of billions
// before the value is written off.
constexpr unsigned kMaxDeprecRows = 1000000;

int CeilToInt(double x);

// Appends the schedule's rows to Table until the value is written off (Complete). A
// straight-line yearly or monthly amount that rounds to 0,00 is refused before any row is
// added, a declining amount that does so ends the rows there (ZeroAmount); rows stop after
// kMaxDeprecRows rows (RowLimit). The caller shows the rows of a complete schedule, and those
// of one stopped at the limit with a warning.
TDeprecResult CalculateDepreciation(CDeprecParams& params);
