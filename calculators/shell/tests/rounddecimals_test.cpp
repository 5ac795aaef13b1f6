#include "calculators/shell/rounddecimals.h"

#include <gtest/gtest.h>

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

// Amounts that are exact decimals are rounded on their digits, halves going up for both signs
// as RoundDecimals takes them; any other
// value as RoundDecimals rounds it.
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
                                           RoundDecimalsCase{0.123456, 4, 0.1235}));

} // namespace
