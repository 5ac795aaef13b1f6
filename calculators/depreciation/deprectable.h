#pragma once
// The depreciation schedule of one asset, year by year, straight-line or declining-balance.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Mortaxcalc {

// One calendar year of the schedule.
struct CAnnualDeprec {
    uint32_t Year = 0;
    double AmountPerYear = 0;
    double AmountPerMonth = 0;
    uint32_t Months = 0;
    double Remaining = 0; // the value left after this year's amount
};

// The rows in year order, one per calendar year without gaps.
class CDeprecTable {
public:
    int Count() const { return static_cast<int>(FRows.size()); }
    // The row at the index, null outside 0 .. Count - 1.
    const CAnnualDeprec* operator[](int index) const
    {
        return index >= 0 && index < Count() ? &FRows[static_cast<size_t>(index)] : nullptr;
    }
    void Add(const CAnnualDeprec& row) { FRows.push_back(row); }
    void Clear() { FRows.clear(); }

private:
    std::vector<CAnnualDeprec> FRows;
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
    YearLimit,  // the schedule reached the year 9999, or its most rows, with value left
};

// The last calendar year a schedule may hold, and the most rows it may hold: those of the
// years 0 to 9999, so that a start long before year 0 cannot run the rows into the billions.
constexpr int kLastDeprecYear = 9999;
constexpr int kMaxDeprecRows = 10000;

int CeilToInt(double x);

// Appends the schedule's rows to Table until the value is written off (Complete). A
// straight-line yearly or monthly amount that rounds to 0,00 is refused before any row is
// added, a declining amount that does so ends the rows there (ZeroAmount); rows stop after
// the year 9999 or after kMaxDeprecRows rows (YearLimit). The caller shows the rows of a
// complete schedule, and those of one stopped at the limit with a warning.
TDeprecResult CalculateDepreciation(CDeprecParams& params);
