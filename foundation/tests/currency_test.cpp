#include "foundation/currency.h"
#include "foundation/numbers.h"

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

namespace {

Currency Grosze(int64_t grosze)
{
    return Currency::FromRaw(grosze * 100);
}

// Exact halves of a grosz go away from zero on their digits, also where the double nearest
// them lies below the half; what is no half does not move.
TEST(MoneyRounding, HalvesGoAwayFromZeroOnTheDigits)
{
    struct Case {
        int64_t raw;
        unsigned decimals;
        int64_t rounded;
    } const cases[] = {
        {5750, 2, 5800},         // 0.575: the double is 0.57499999999999996
        {10350, 2, 10400},       // 1.035
        {-5750, 2, -5800},       // -0.575
        {10050, 2, 10100},       // 1.005, typed
        {2930850, 2, 2930900},   // 293.0850, the four-decimal contribution
        {2850, 2, 2900},         // 0.285
        {5749, 2, 5700},         // below the half
        {-5749, 2, -5700},
        {1250, 2, 1300},         // 0.125, an exact binary half, as before
        {7639800, 0, 7640000},   // 763.98 to whole units
        {25000, 0, 30000},       // 2.5
        {-25000, 0, -30000},
        {24999, 0, 20000},
        {16145500, 1, 16146000}, // 1614.55 to one decimal
        {12345, 4, 12345},       // four decimals are the amount itself
        {12345, 7, 12345},
        {0, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundMoney(Currency::FromRaw(c.raw), c.decimals).Val, c.rounded) << c.raw << " to " << c.decimals;
    // The outer amounts round without wrapping; one beyond the range after rounding raises.
    EXPECT_EQ(RoundMoney(Currency::FromRaw(std::numeric_limits<int64_t>::min() + 1), 2).Val,
              -9223372036854775800);
    EXPECT_THROW(RoundMoney(Currency::FromRaw(std::numeric_limits<int64_t>::max()), 0), ECurrencyOverflow);
}

TEST(MoneyRounding, ProductsOfARateAreExactBeforeTheyAreRounded)
{
    // 2.50 × 23 % = 0.575 → 0.58; 4.50 × 23 % = 1.035 → 1.04; 19.00 × 1.5 % = 0.285 → 0.29.
    EXPECT_EQ(RoundMoneyProduct(Grosze(250), Currency::FromRaw(2300), 2), Grosze(58));
    EXPECT_EQ(RoundMoneyProduct(Grosze(450), Currency::FromRaw(2300), 2), Grosze(104));
    EXPECT_EQ(RoundMoneyProduct(Grosze(-250), Currency::FromRaw(2300), 2), Grosze(-58));
    EXPECT_EQ(RoundMoneyProduct(Grosze(1900), Currency::FromRaw(150), 2), Grosze(29));
    // 3002.92 × 9.76 % = 293.084992, no half: 293.08 in one step.
    EXPECT_EQ(RoundMoneyProduct(Grosze(300292), Currency::FromRaw(976), 2), Grosze(29308));
    EXPECT_EQ(RoundMoneyProduct(Grosze(300292), Currency::FromRaw(976), 4).Val, 2930850);
    // A product beyond 64 bits before the division is exact in 128.
    const Currency large = Currency::FromRaw(900000000000000000); // 90,000,000,000,000.00
    EXPECT_EQ(RoundMoneyProduct(large, Currency::FromRaw(5000), 2).Val, 450000000000000000);
    EXPECT_THROW(RoundMoneyProduct(large, Currency::FromRaw(200000), 2), ECurrencyOverflow);
}

TEST(MoneyRounding, RatesHeldAsDoublesAreTakenAtFourDecimalsOnlyWhenTheyHaveNoMore)
{
    struct Case {
        long double value;
        bool exact;
        int64_t raw;
    } const cases[] = {
        {0.0976, true, 976},
        {9.76 * 0.01, true, 976},          // 0.09760000000000001
        {23 * 0.01L, true, 2300},
        {0.2 * 1.5, true, 3000},            // a rate times a multiplier landing on four decimals
        {0.123457, false, 0},               // a share of 12.3457 %
        {0.00015, false, 0},
        {1.0 / 12, false, 0},
        {-0.575, true, -5750},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {1e300, false, 0},
    };
    for (const Case& c : cases) {
        Currency exact = Currency::FromRaw(-1);
        EXPECT_EQ(ExactFourDecimals(c.value, exact), c.exact) << static_cast<double>(c.value);
        EXPECT_EQ(exact.Val, c.exact ? c.raw : -1) << static_cast<double>(c.value);
    }
    // A rate with more decimals is no exact decimal and keeps the double's rounding.
    EXPECT_EQ(RoundMoneyTimes(Grosze(250), 0.23, 2), Grosze(58));
    EXPECT_EQ(RoundMoneyTimes(Grosze(250), 0.230001, 2), Grosze(58)); // 0.5750025
    EXPECT_EQ(RoundMoneyTimes(Grosze(100000), 0.0000125, 2),
              Currency::FromReal(RoundToDecimals(static_cast<double>(1000 * 0.0000125L), 2)));
}

} // namespace
