#include "calculators/depreciation/deprectable.h"

#include "calculators/shell/rounddecimals.h"

#include <cmath>

int CeilToInt(double x)
{
    return static_cast<int>(std::ceil(x));
}

TDeprecResult CalculateDepreciation(CDeprecParams& params)
{
    const double value = RoundAmount(params.InitialValue, 2);
    const double d = params.Rate * params.Multiplier;
    // The straight-line amount: the multiplier raises the straight-line rate, while the
    // declining-balance method compares with the basic rate's amount.
    const double s = params.Declining ? RoundAmount(params.Rate * value, 2) : RoundAmount(d * value, 2);
    const double sPerMonth = RoundAmount(s * (1.0 / 12), 2);
    if (value > 0 && (s <= 0 || sPerMonth <= 0))
        return TDeprecResult::ZeroAmount;

    double r = value;
    // The year counts on in 32 bits, as the rows hold it.
    uint32_t year = static_cast<uint32_t>(params.StartYear);
    for (unsigned rows = 0; r > 0; ++year, ++rows) {
        if (rows == kMaxDeprecRows)
            return TDeprecResult::RowLimit;
        Mortaxcalc::CAnnualDeprec row;
        row.Year = year;
        if (params.Declining && r >= s) {
            row.AmountPerYear = RoundAmount(r * d, 2);
            row.AmountPerMonth = RoundAmount(row.AmountPerYear * (1.0 / 12), 2);
        } else {
            row.AmountPerYear = s;
            row.AmountPerMonth = sPerMonth;
        }
        if (rows == 0) {
            row.Months = static_cast<uint32_t>(13 - params.StartMonth);
            if (row.Months != 12)
                row.AmountPerYear = row.Months * (1.0 / 12) * row.AmountPerYear;
        } else if (r < s) {
            row.Months = static_cast<uint32_t>(CeilToInt(RoundAmount(r, 2) / row.AmountPerMonth));
            if (row.Months == 1)
                row.AmountPerMonth = r;
            row.AmountPerYear = r;
        } else {
            row.Months = 12;
        }
        // A declining amount that rounds to 0,00 would leave the value standing for ever.
        if (row.AmountPerYear <= 0)
            return TDeprecResult::ZeroAmount;
        r -= row.AmountPerYear;
        row.Remaining = r;
        params.Table->Add(new Mortaxcalc::CAnnualDeprec(row));
    }
    return TDeprecResult::Complete;
}
