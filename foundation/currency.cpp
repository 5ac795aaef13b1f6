#include "foundation/currency.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "money arithmetic needs the 80-bit extended type (64-bit mantissa)");

namespace {

// 2^63, exactly representable in the extended type: the first integer above the amount's range.
constexpr long double kRawLimit = 9223372036854775808.0L;

// An already extended-precision number of ten-thousandths rounded half to even into the amount,
// or ECurrencyOverflow. A plain cast of an out-of-range value yields INT64_MIN, which sums
// would then carry on with.
int64_t RoundToRaw(long double tenThousandths)
{
    if (!std::isfinite(tenThousandths))
        throw ECurrencyOverflow();
    // rintl rounds in the current mode, which is round-to-nearest-even.
    const long double rounded = std::rintl(tenThousandths);
    if (rounded < -kRawLimit || rounded >= kRawLimit)
        throw ECurrencyOverflow();
    return static_cast<int64_t>(rounded);
}

QString OverflowMessage()
{
    const QString text = QDX_LngStrW("NUMBERS", "ErrorAmountOutOfRange");
    // Before the interface texts are loaded the failure must still say what it is.
    return text.isEmpty() ? QStringLiteral("Amount out of range") : text;
}

} // namespace

ECurrencyOverflow::ECurrencyOverflow() : Exception(OverflowMessage()) {}

ECurrencyOverflow::~ECurrencyOverflow() = default;

Currency Currency::FromReal(long double value)
{
    return FromRaw(RoundToRaw(value * 10000.0L));
}

Currency MoneySum(Currency a, Currency b)
{
    int64_t sum = 0;
    if (__builtin_add_overflow(a.Val, b.Val, &sum))
        throw ECurrencyOverflow();
    return Currency::FromRaw(sum);
}

Currency MoneyDifference(Currency a, Currency b)
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(a.Val, b.Val, &difference))
        throw ECurrencyOverflow();
    return Currency::FromRaw(difference);
}

Currency operator*(Currency a, Currency b)
{
    const long double product = static_cast<long double>(a.Val) * static_cast<long double>(b.Val) / 10000.0L;
    return Currency::FromRaw(RoundToRaw(product));
}

Currency operator/(Currency a, Currency b)
{
    if (b.Val == 0)
        return Currency();
    // 128 bits so that a large dividend times 10,000 cannot wrap.
    const __int128 quotient = static_cast<__int128>(a.Val) * 10000 / b.Val;
    if (quotient < std::numeric_limits<int64_t>::min() || quotient > std::numeric_limits<int64_t>::max())
        throw ECurrencyOverflow();
    return Currency::FromRaw(static_cast<int64_t>(quotient));
}

namespace {

// 10 to the power n, as an integer.
constexpr __int128 PowerOfTen(unsigned n)
{
    __int128 p = 1;
    for (unsigned i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// `units` counted in steps of 10^-scale rounded half away from zero to steps of 10^-keep
// (keep <= scale) and given back in steps of 10^-scale: integer division on the digits, so
// an exact half is seen as one.
__int128 RoundUnitsHalfAway(__int128 units, unsigned scale, unsigned keep)
{
    const __int128 step = PowerOfTen(scale - keep);
    const __int128 magnitude = units < 0 ? -units : units;
    const __int128 rounded = (magnitude + step / 2) / step * step;
    return units < 0 ? -rounded : rounded;
}

int64_t ToRaw(__int128 tenThousandths)
{
    if (tenThousandths < std::numeric_limits<int64_t>::min() || tenThousandths > std::numeric_limits<int64_t>::max())
        throw ECurrencyOverflow();
    return static_cast<int64_t>(tenThousandths);
}

} // namespace

Currency RoundMoney(Currency amount, unsigned decimals)
{
    if (decimals >= 4)
        return amount;
    return Currency::FromRaw(ToRaw(RoundUnitsHalfAway(amount.Val, 4, decimals)));
}

Currency RoundMoneyProduct(Currency amount, Currency rate, unsigned decimals)
{
    // Both counts are below 2^63, so their product of 1/100,000,000 steps fits 128 bits.
    const __int128 product = static_cast<__int128>(amount.Val) * rate.Val;
    const unsigned keep = decimals > 4 ? 4 : decimals;
    return Currency::FromRaw(ToRaw(RoundUnitsHalfAway(product, 8, keep) / 10000));
}

bool ExactFourDecimals(long double value, Currency& exact)
{
    if (!std::isfinite(value))
        return false;
    const long double scaled = value * 10000.0L;
    if (scaled < -kRawLimit || scaled >= kRawLimit)
        return false;
    const long double nearest = std::rintl(scaled);
    // A decimal of four places read into a double and carried through a few products lies
    // within a few units of the double's last place of it; a fifth decimal lies at least
    // 0.1 of a step away, so the tolerance tells the two apart for amounts below a billion
    // złoty; beyond that a fifth decimal may pass for a half.
    const long double tolerance = 1e-6L + std::fabs(scaled) * 1e-14L;
    if (std::fabs(scaled - nearest) > tolerance)
        return false;
    exact = Currency::FromRaw(static_cast<int64_t>(nearest));
    return true;
}

Currency RoundMoneyTimes(Currency amount, long double rate, unsigned decimals)
{
    Currency exactRate;
    if (ExactFourDecimals(rate, exactRate))
        return RoundMoneyProduct(amount, exactRate, decimals);
    return Currency::FromReal(RoundToDecimals(static_cast<double>(amount.ToReal() * rate), decimals));
}
