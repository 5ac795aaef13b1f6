#include "calculators/shell/rounddecimals.h"

#include <cmath>

static_assert(sizeof(long double) > sizeof(double), "the rounding needs extended precision");

double RoundDecimals(double x, int n)
{
    const double p = std::pow(10.0, n);
    const long double sum = static_cast<long double>(x) * static_cast<long double>(p) + 0.5L;
    return std::floor(static_cast<double>(sum)) / p;
}

double RoundAmount(double x, int n)
{
    Currency exact;
    if (n < 0 || n > 4 || !ExactFourDecimals(x, exact))
        return RoundDecimals(x, n);
    // Halves go up for both signs, as RoundDecimals takes them: only the binary road is left
    // behind, so -0.125 still gives -0.12.
    int64_t unit = 1;
    for (int i = n; i < 4; ++i)
        unit *= 10;
    const int64_t shifted = exact.Val + unit / 2;
    int64_t units = shifted / unit;
    if (shifted % unit < 0)
        --units; // floor, not truncation, below zero
    return Currency::FromRaw(units * unit).ToDouble();
}
