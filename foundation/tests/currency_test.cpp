#include "foundation/currency.h"

#include "numberstexts.h"

#include <cmath>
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

TEST(Currency, AmountsOutOfRangeRaiseInsteadOfWrapping)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        const char* name;
        long double real;
    } const cases[] = {
        {"infinity", inf},
        {"minus infinity", -inf},
        {"not a number", nan},
        {"just above the largest amount", 922337203685477.58075L},
        {"just below the smallest amount", -922337203685477.58085L},
        {"a thousand times the largest amount", 922337203685477580.0L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Currency::FromReal(c.real), ECurrencyOverflow);
    }

    const Currency largest = Currency::FromRaw(INT64_MAX);
    const Currency smallest = Currency::FromRaw(INT64_MIN);
    struct Operation {
        const char* name;
        Currency a, b;
        bool product; // else the quotient
    } const operations[] = {
        {"largest times 2", largest, Currency::FromRaw(20000), true},
        {"smallest times -1", smallest, Currency::FromRaw(-10000), true},
        {"largest divided by 0.5", largest, Currency::FromRaw(5000), false},
        {"smallest divided by -1", smallest, Currency::FromRaw(-10000), false},
        {"a million divided by 0.0001, twice", Currency::FromRaw(10000000000000000), Currency::FromRaw(1), false},
    };
    for (const Operation& o : operations) {
        SCOPED_TRACE(o.name);
        EXPECT_THROW(o.product ? o.a * o.b : o.a / o.b, ECurrencyOverflow);
    }
}

TEST(Currency, TheOuterAmountsStillPass)
{
    EXPECT_EQ(Currency::FromReal(922337203685477.5807L).Val, INT64_MAX);
    EXPECT_EQ(Currency::FromReal(-922337203685477.5808L).Val, INT64_MIN);
    EXPECT_EQ(Currency::FromReal(922337203685477.0L).Val, 9223372036854770000);
    EXPECT_EQ(Currency::FromReal(-922337203685477.0L).Val, -9223372036854770000);

    const Currency largest = Currency::FromRaw(INT64_MAX);
    const Currency smallest = Currency::FromRaw(INT64_MIN);
    const Currency one = Currency::FromRaw(10000);
    EXPECT_EQ(largest * one, largest);
    EXPECT_EQ(smallest * one, smallest);
    EXPECT_EQ(largest / one, largest);
    EXPECT_EQ(smallest / one, smallest);
    EXPECT_EQ((largest / -one).Val, -INT64_MAX);
    EXPECT_EQ((Currency::FromRaw(-INT64_MAX) * -one), largest);
}

TEST(Currency, OverflowMessageComesFromTheInterfaceTexts)
{
    {
        NumbersTexts::Scope texts;
        try {
            Currency::FromReal(std::numeric_limits<long double>::infinity());
            FAIL() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Kwota jest poza zakresem, który program może zapisać."));
        }
    }
    // Without texts the failure still carries a message.
    NumbersTexts::Scope noTexts(false);
    try {
        Currency::FromReal(std::numeric_limits<long double>::quiet_NaN());
        FAIL() << "no exception";
    } catch (const ECurrencyOverflow& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

} // namespace
