#include "foundation/currency.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Currency, ExtendedPrecisionIsTheEightyBitType)
{
    EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
}

TEST(Currency, RealsBecomeAmountsHalfToEven)
{
    struct Case {
        long double real;
        int64_t raw;
    } const cases[] = {
        {0.03125L, 312}, // 312.5 goes to the even 312
        {0.09375L, 938}, // 937.5 goes to the even 938
        {-0.03125L, -312},
        {12.34L, 123400},
        {0.00004L, 0},
        {0.00006L, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Currency::FromReal(c.real).Val, c.raw) << static_cast<double>(c.real);
    EXPECT_EQ(Currency::FromRaw(123456).ToReal(), 123456 * 0.0001L);
}

TEST(Currency, ProductAndQuotient)
{
    const Currency amount = Currency::FromRaw(10000000); // 1,000.0000
    EXPECT_EQ((amount * Currency::FromReal(0.08L)).Val, 800000);
    // 0.0003 x 0.5 = 0.00015 rounds half to even at the fourth decimal.
    EXPECT_EQ((Currency::FromRaw(3) * Currency::FromRaw(5000)).Val, 2);
    // 2,480 / 365 = 6.794520...: cut, not rounded, at the fourth decimal.
    EXPECT_EQ((Currency::FromRaw(24800000) / Currency::FromRaw(3650000)).Val, 67945);
    EXPECT_EQ((Currency::FromRaw(-24800000) / Currency::FromRaw(3650000)).Val, -67945);
    EXPECT_EQ((amount / Currency()).Val, 0);
    EXPECT_EQ((Currency::FromRaw(INT64_MAX / 2) / Currency::FromRaw(20000)).Val, INT64_MAX / 4);
}

TEST(Currency, IntegerArithmetic)
{
    const Currency a = Currency::FromRaw(150);
    const Currency b = Currency::FromRaw(50);
    EXPECT_EQ((a + b).Val, 200);
    EXPECT_EQ((a - b).Val, 100);
    EXPECT_EQ((-a).Val, -150);
    EXPECT_LT(b, a);
}

} // namespace
