#include "calculators/shell/rounddecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RoundDecimalsCase {
    double x;
    int n;
    double expected;
};

class RoundDecimalsTable : public ::testing::TestWithParam<RoundDecimalsCase> {};

TEST_P(RoundDecimalsTable, HalvesGoUpAndStoredDoublesBelowAHalfGoDown)
{
    const RoundDecimalsCase c = GetParam();
    EXPECT_DOUBLE_EQ(RoundDecimals(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundDecimalsTable,
                         ::testing::Values(RoundDecimalsCase{0.125, 2, 0.13}, RoundDecimalsCase{-0.125, 2, -0.12},
                                           RoundDecimalsCase{2.3451, 2, 2.35}, RoundDecimalsCase{2.3449, 2, 2.34},
                                           RoundDecimalsCase{1.005, 2, 1.00}, RoundDecimalsCase{2018.5, 0, 2019},
                                           RoundDecimalsCase{-2.5, 0, -2}, RoundDecimalsCase{25 * 0.1382, 2, 3.45},
                                           RoundDecimalsCase{0.12345, 4, 0.1235}, RoundDecimalsCase{0, 2, 0}));

// Amounts that are exact decimals, within the binary error of one, are rounded on their digits,
// halves going up for both signs as RoundDecimals takes them; any other value, an amount typed
// with more decimals too, as RoundDecimals rounds it.
class RoundAmountTable : public ::testing::TestWithParam<RoundDecimalsCase> {};

TEST_P(RoundAmountTable, ExactDecimalsRoundOnTheirDigits)
{
    const RoundDecimalsCase c = GetParam();
    EXPECT_DOUBLE_EQ(RoundAmount(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundAmountTable,
                         ::testing::Values(RoundDecimalsCase{1.005, 2, 1.01}, RoundDecimalsCase{25 * 0.1382, 2, 3.46},
                                           RoundDecimalsCase{19 * 0.015, 2, 0.29}, RoundDecimalsCase{-0.125, 2, -0.12},
                                           RoundDecimalsCase{-2.5, 0, -2}, RoundDecimalsCase{-1.015, 2, -1.01}, RoundDecimalsCase{2.3449, 2, 2.34},
                                           RoundDecimalsCase{3002.92 * 0.0976, 2, 293.08},
                                           RoundDecimalsCase{1.0 / 3, 2, 0.33},
                                           RoundDecimalsCase{0.123456, 4, 0.1235},
                                           RoundDecimalsCase{2.3449999999, 2, 2.34},
                                           RoundDecimalsCase{-2.3449999999, 2, -2.34},
                                           RoundDecimalsCase{2.3450000001, 2, 2.35},
                                           RoundDecimalsCase{1.23449999, 3, 1.234},
                                           // a sum of exact decimals whose double lies below the half
                                           RoundDecimalsCase{3495.23 - 786.78 - 723.33 - 0.005, 2, 1985.12}));

// A decimal scaled to whole units is the whole number it lies within 4 units in the last place
// of; anything further off has more decimals than the scaling keeps.
TEST(WholeWithinBinaryError, AFewUnitsInTheLastPlaceAndNoMore)
{
    const double whole = 23450;
    const double ulp = std::nextafter(whole, HUGE_VAL) - whole;
    const struct {
        double scaled;
        bool near;
        double whole;
    } cases[] = {
        {whole, true, whole},
        {whole + 4 * ulp, true, whole},
        {whole - 4 * ulp, true, whole},
        {whole + 5 * ulp, false, 0},
        {2.3449999999 * 10000, false, 0}, // typed with ten decimals: 23449.999999000003
        {1.005 * 10000, true, 10050},
        {0.000249 * 1000000, true, 249},  // 248.99999999999997
        {-0.7 * 0.01 * 1000000, true, -7000},
        {0.0512345 * 1000000, false, 0},
        {0, true, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        double found = -1;
        EXPECT_EQ(WholeWithinBinaryError(c.scaled, found), c.near) << c.scaled;
        EXPECT_EQ(found, c.near ? c.whole : -1) << c.scaled;
    }
}

} // namespace
