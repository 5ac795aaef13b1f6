#include "foundation/currency.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "money arithmetic needs the 80-bit extended type (64-bit mantissa)");

Currency Currency::FromReal(long double value)
{
    // llrintl rounds in the current mode, which is round-to-nearest-even.
    return FromRaw(static_cast<int64_t>(std::llrintl(value * 10000.0L)));
}

Currency operator*(Currency a, Currency b)
{
    const long double product = static_cast<long double>(a.Val) * static_cast<long double>(b.Val) / 10000.0L;
    return Currency::FromRaw(static_cast<int64_t>(std::llrintl(product)));
}

Currency operator/(Currency a, Currency b)
{
    if (b.Val == 0)
        return Currency();
    // 128 bits so that a large dividend times 10,000 cannot wrap.
    const __int128 quotient = static_cast<__int128>(a.Val) * 10000 / b.Val;
    return Currency::FromRaw(static_cast<int64_t>(quotient));
}
