/*
 * Checks CalculateDepreciation against expected schedules. DeprecSchedule fills the parameters,
 * runs the calculation into a local table and hands its rows back as plain structs, which
 * ExpectDeprecRows compares with the expected ones. The cases cover both methods, partial first
 * and last years, amounts that round to zero and the row limit; the last one checks CeilToInt by
 * itself.
 */
#include "calculators/depreciation/deprectable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct DeprecRowText {
    uint32_t year;
    double perYear;
    double perMonth;
    uint32_t months;
    double remaining;
};

std::vector<DeprecRowText> DeprecSchedule(double value, double rate, double multiplier, bool declining, int month,
                                          int year, TDeprecResult* result = nullptr)
{
    Mortaxcalc::CDeprecTable table;
    CDeprecParams params;
    params.Declining = declining;
    params.InitialValue = value;
    params.Rate = rate;
    params.Multiplier = multiplier;
    params.StartMonth = month;
    params.StartYear = year;
    params.Table = &table;
    const TDeprecResult r = CalculateDepreciation(params);
    if (result)
        *result = r;
    std::vector<DeprecRowText> rows;
    // The rows are copied by value because the table they belong to is destroyed on return.
    for (unsigned i = 0; i < table.Count(); ++i) {
        const Mortaxcalc::CAnnualDeprec* row = table[i];
        rows.push_back({row->Year, row->AmountPerYear, row->AmountPerMonth, row->Months, row->Remaining});
    }
    return rows;
}

void ExpectDeprecRows(const std::vector<DeprecRowText>& actual, const std::vector<DeprecRowText>& expected)
{
    // A fatal assertion leaves only this helper: the indexing below is reached with equal sizes
    // alone, while the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].year);
        EXPECT_EQ(actual[i].year, expected[i].year);
        // Half a grosz of tolerance lets expected values be written with two decimals: 333.33
        // stands for 4000 / 12.
        EXPECT_NEAR(actual[i].perYear, expected[i].perYear, 0.005);
        EXPECT_NEAR(actual[i].perMonth, expected[i].perMonth, 0.005);
        EXPECT_EQ(actual[i].months, expected[i].months);
        EXPECT_NEAR(actual[i].remaining, expected[i].remaining, 0.005);
    }
}

TEST(DeprecTable, DecliningFromJanuaryClosesWithEightMonths)
{
    // Each year takes 0.20 x 2 = 40 % of what remains. Once the remainder, here 1296, is below the
    // straight-line amount of 10000 x 0.20 = 2000, the last row takes it all at 2000 / 12 = 166.67
    // a month: 1296 / 166.67 = 7.8, so 8 months.
    ExpectDeprecRows(DeprecSchedule(10000, 0.20, 2, true, 1, 2018),
                     {{2018, 4000, 333.33, 12, 6000},
                      {2019, 2400, 200, 12, 3600},
                      {2020, 1440, 120, 12, 2160},
                      {2021, 864, 72, 12, 1296},
                      {2022, 1296, 166.67, 8, 0}});
}

TEST(DeprecTable, DecliningFromJulyTakesHalfTheFirstYear)
{
    // July to December is 6 months, so the first row takes 6 / 12 of 4000. The closing 1728 makes
    // 10.4 months of 166.67, counted as 11.
    ExpectDeprecRows(DeprecSchedule(10000, 0.20, 2, true, 7, 2018),
                     {{2018, 2000, 333.33, 6, 8000},
                      {2019, 3200, 266.67, 12, 4800},
                      {2020, 1920, 160, 12, 2880},
                      {2021, 1152, 96, 12, 1728},
                      {2022, 1728, 166.67, 11, 0}});
}

TEST(DeprecTable, StraightLineFromFebruaryClosesWithOneMonthOfTheRemainder)
{
    // February leaves 11 months: 100 x 11 / 12 = 91.67. Nine full years then leave 8.33, which is
    // one month's amount.
    std::vector<DeprecRowText> expected{{2018, 91.67, 8.33, 11, 908.33}};
    for (int y = 2019; y <= 2027; ++y)
        expected.push_back({static_cast<uint32_t>(y), 100, 8.33, 12, 908.33 - 100 * (y - 2018)});
    expected.push_back({2028, 8.33, 8.33, 1, 0});
    ExpectDeprecRows(DeprecSchedule(1000, 0.10, 1, false, 2, 2018), expected);
}

TEST(DeprecTable, StraightLineMultiplierRaisesTheRateAndAnExactYearIsAFullYear)
{
    // The multiplier counts here as well: 12000 x 0.10 x 2 = 2400. After four years exactly 2400
    // remain, and the last row must show 12 months with no empty row after it.
    ExpectDeprecRows(DeprecSchedule(12000, 0.10, 2, false, 1, 2018),
                     {{2018, 2400, 200, 12, 9600},
                      {2019, 2400, 200, 12, 7200},
                      {2020, 2400, 200, 12, 4800},
                      {2021, 2400, 200, 12, 2400},
                      {2022, 2400, 200, 12, 0}});
}

TEST(DeprecTable, DecemberStartTakesOneTwelfth)
{
    const auto rows = DeprecSchedule(1200, 0.10, 1, false, 12, 2018);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].months, 1u);
    EXPECT_DOUBLE_EQ(rows[0].perYear, 10);
    EXPECT_DOUBLE_EQ(rows[0].perMonth, 10);
}

TEST(DeprecTable, MoreThanAHundredPercentEndsAfterOneNegativeRow)
{
    for (bool declining : {false, true}) {
        // Either method takes 1000 x 0.6 x 2 = 1200 in the first year, which leaves -200; the
        // single row shows that a negative remainder ends the schedule.
        const auto rows = DeprecSchedule(1000, 0.6, 2, declining, 1, 2018);
        ASSERT_EQ(rows.size(), 1u) << declining;
        EXPECT_LT(rows[0].remaining, 0);
    }
}

TEST(DeprecTable, ValueBelowHalfAGroszGivesAnEmptyCompleteTable)
{
    TDeprecResult result;
    EXPECT_TRUE(DeprecSchedule(0.004, 0.1, 1, false, 1, 2018, &result).empty());
    EXPECT_EQ(result, TDeprecResult::Complete);
}

TEST(DeprecTable, AmountsThatRoundToZeroAreRefusedInsteadOfLoopingForEver)
{
    TDeprecResult result;
    // A monthly amount of 0,00 (S = 0,05) and a yearly one of 0,00.
    EXPECT_TRUE(DeprecSchedule(0.5, 0.1, 1, false, 1, 2018, &result).empty());
    EXPECT_EQ(result, TDeprecResult::ZeroAmount);
    EXPECT_TRUE(DeprecSchedule(1, 0.001, 1, true, 1, 2018, &result).empty());
    EXPECT_EQ(result, TDeprecResult::ZeroAmount);
    // A declining amount R x D that rounds to 0,00 while R is still at least S.
    DeprecSchedule(1000, 0.001, 0.001, true, 1, 2018, &result);
    // S is 1000 x 0.001 = 1, yet R x D is 1000 x 0.000001 = 0.001.
    EXPECT_EQ(result, TDeprecResult::ZeroAmount);
}

TEST(DeprecTable, AnyStartYearCountsOnUntilTheRowLimit)
{
    TDeprecResult result;
    // No year ends a schedule: one that runs past 9999 goes on, and so does one started there.
    ExpectDeprecRows(DeprecSchedule(1000, 0.5, 1, false, 1, 9999, &result),
                     {{9999, 500, 41.67, 12, 500}, {10000, 500, 41.67, 12, 0}});
    EXPECT_EQ(result, TDeprecResult::Complete);
    ExpectDeprecRows(DeprecSchedule(1000, 0.5, 1, false, 1, 20180, &result),
                     {{20180, 500, 41.67, 12, 500}, {20181, 500, 41.67, 12, 0}});
    EXPECT_EQ(result, TDeprecResult::Complete);

    // A schedule of a million years is whole; only one that would run on past it stops there.
    auto rows = DeprecSchedule(1000000, 0.000001, 1, false, 1, 9990, &result);
    EXPECT_EQ(result, TDeprecResult::Complete);
    ASSERT_EQ(rows.size(), 1000000u);
    EXPECT_EQ(rows.back().year, 9990u + 999999);
    EXPECT_NEAR(rows.back().remaining, 0, 0.005);
    // The amount is 1 a year again, but from 2000000, so the limit cuts the schedule while value
    // still remains.
    rows = DeprecSchedule(2000000, 0.0000005, 1, false, 1, 9990, &result);
    EXPECT_EQ(result, TDeprecResult::RowLimit);
    ASSERT_EQ(rows.size(), kMaxDeprecRows);
    EXPECT_EQ(rows.back().year, 9990u + kMaxDeprecRows - 1);
    EXPECT_NEAR(rows.back().remaining, 2000000 - 1.0 * kMaxDeprecRows, 0.005);
}

// However small the yearly amount, every row of a schedule that ends is given: 0,01 % of 1 000
// from February takes 10 001 years.
TEST(DeprecTable, ASmallRateGivesEveryYearUntilTheValueIsWrittenOff)
{
    TDeprecResult result;
    const auto rows = DeprecSchedule(1000, 0.0001, 1, false, 2, 2018, &result);
    EXPECT_EQ(result, TDeprecResult::Complete);
    // 11 / 12 of 0.1 in 2018, 9999 full years of 0.1 and one month of 0.1 / 12 make 10001 rows,
    // the last in 2018 + 10000 = 12018.
    ASSERT_EQ(rows.size(), 10001u);
    ExpectDeprecRows({rows.front(), rows[1]}, {{2018, 0.1 * 11 / 12, 0.01, 11, 1000 - 0.1 * 11 / 12},
                                               {2019, 0.1, 0.01, 12, 1000 - 0.1 * 11 / 12 - 0.1}});
    EXPECT_EQ(rows.back().year, 12018u);
    EXPECT_EQ(rows.back().months, 1u);
    EXPECT_NEAR(rows.back().perYear, 0.1 / 12, 1e-6);
    EXPECT_NEAR(rows.back().perMonth, 0.1 / 12, 1e-6);
    EXPECT_NEAR(rows.back().remaining, 0, 1e-6);
}

TEST(DeprecTable, CeilToInt)
{
    EXPECT_EQ(CeilToInt(7.01), 8);
    EXPECT_EQ(CeilToInt(8), 8);
    // Rounding goes towards positive infinity, so -0.5 gives 0 and not -1.
    EXPECT_EQ(CeilToInt(-0.5), 0);
}

} // namespace
