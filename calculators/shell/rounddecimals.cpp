#include "calculators/shell/rounddecimals.h"

#include <cmath>
#include <cstdint>

static_assert(sizeof(long double) > sizeof(double), "the rounding needs extended precision");

double RoundDecimals(double x, int n)
{
    const double p = std::pow(10.0, n);
    const long double sum = static_cast<long double>(x) * static_cast<long double>(p) + 0.5L;
    return std::floor(static_cast<double>(sum)) / p;
}

bool WholeWithinBinaryError(double scaled, double& whole)
{
    if (!std::isfinite(scaled))
        return false;
    const double nearest = std::round(scaled);
    const double unit = std::nextafter(nearest, HUGE_VAL) - nearest;
    if (std::fabs(scaled - nearest) > 4 * unit)
        return false;
    whole = nearest;
    return true;
}

double RoundAmount(double x, int n)
{
    // Ten-thousandths beyond this many leave the 64-bit count of the digits below.
    constexpr double kUnitsLimit = 9.0e18;
    double whole = 0;
    if (n < 0 || n > 4 || !WholeWithinBinaryError(x * 10000.0, whole) || std::fabs(whole) >= kUnitsLimit)
        return RoundDecimals(x, n);
    // Halves go up for both signs, as RoundDecimals takes them: only the binary road is left
    // behind, so -0.125 still gives -0.12.
    int64_t unit = 1;
    for (int i = n; i < 4; ++i)
        unit *= 10;
    const int64_t shifted = static_cast<int64_t>(whole) + unit / 2;
    int64_t units = shifted / unit;
    if (shifted % unit < 0)
        --units; // floor, not truncation, below zero
    return static_cast<double>(units * unit) / 10000.0;
}
