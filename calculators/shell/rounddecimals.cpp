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
    if (n >= 0 && n <= 4 && ExactFourDecimals(x, exact))
        return RoundMoney(exact, unsigned(n)).ToDouble();
    return RoundDecimals(x, n);
}
