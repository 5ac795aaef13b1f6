#include "foundation/currency.h"

#include "foundation/guiglossa.h"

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
