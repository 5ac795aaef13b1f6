/*
 * Runs CInterestQuery over default tables and small handmade ones, and compares the total and the
 * charged periods with sums worked out by hand. RunInterestQuery fills a query and collects its
 * results, and ExpectInterestPeriod checks one period of the list. The sums rest on three rules:
 * the first and last day both count, a yearly rate is divided by the length of the calendar year
 * each day falls in, and a daily rate is multiplied by the days. A calculation sorts the table it
 * is given, so tests on a process-wide table restore it first.
 */
#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestquery.h"
#include "calculators/interest/interestrates.h"

#include "platform/os/regionalsettings.h"

#include <gtest/gtest.h>

using namespace Mortaxcalc;

namespace {

// The query only points at Amounts, so the result has to outlive it. A result may serve several
// queries: each replaces the periods of the one before.
struct TInterestQueryResult {
    double Interest = 0;
    CInterestAmountsArray Amounts;
};

void RunInterestQuery(CInterestRatesArray& table, CDate first, CDate last, double amount, TInterestQueryResult& result)
{
    CInterestQuery query;
    query.FirstDay = first;
    query.LastDay = last;
    query.Amount = amount;
    query.Rates = &table;
    query.Amounts = &result.Amounts;
    query.Calculate();
    // Copied only after Calculate returns, so when that throws the result keeps its earlier
    // Interest.
    result.Interest = query.Interest;
}

// The row is made with new and handed to the table; no test deletes it. EndDate stays as
// constructed.
void AddQueryRow(CInterestRatesArray& table, CDate start, double rate, uint8_t period)
{
    auto* row = new CInterestRate;
    row->StartDate = start;
    row->Rate = rate;
    row->BasePeriod = period;
    table.Add(row);
}

void ExpectInterestPeriod(const CInterestAmount* period, CDate start, CDate end, double rate, double interest)
{
    // ASSERT returns from this helper alone. That keeps a null period from being read, while the
    // calling test goes on.
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->StartDate, start);
    EXPECT_EQ(period->EndDate, end);
    EXPECT_DOUBLE_EQ(period->Rate, rate);
    EXPECT_DOUBLE_EQ(period->Interest, interest);
}

TEST(InterestQuery, CapitalInterestAcrossTwoRateChangesAYearEndAndALeapYear)
{
    // 12 345,67 zł from 1 December 2014 to 1 March 2016 under the default capital table:
    //   1-22 Dec 2014 at 13 %: 22 days of 365                               =   96,7359 zł
    //   23 Dec 2014 - 31 Dec 2015 at 8 %: 9 days of 365 (2014), 365 of 365   = 1 012,0067 zł
    //   1 Jan - 1 Mar 2016 at 5 %: 61 days of 366 (a leap year)             =  102,8806 zł
    // together 1 211,62 zł.
    RestoreDefaultRateTable(kCapitalInterestTable);
    TInterestQueryResult result;
    RunInterestQuery(*GetInterestRates(kCapitalInterestTable), CDate(2014, 12, 1), CDate(2016, 3, 1), 12345.67, result);
    ASSERT_EQ(result.Amounts.Count(), 3u);
    ExpectInterestPeriod(result.Amounts.At(0), CDate(2014, 12, 1), CDate(2014, 12, 22), 0.13, 12345.67 * (0.13 * 22 / 365));
    // A change of year alone starts no new period: the 9 days of 2014 and the whole of 2015 are
    // reckoned apart but listed as one.
    ExpectInterestPeriod(result.Amounts.At(1), CDate(2014, 12, 23), CDate(2015, 12, 31), 0.08,
                 12345.67 * (0.08 * 9 / 365) + 12345.67 * (0.08 * 365 / 365));
    ExpectInterestPeriod(result.Amounts.At(2), CDate(2016, 1, 1), CDate(2016, 3, 1), 0.05, 12345.67 * (0.05 * 61 / 366));
    EXPECT_NEAR(result.Amounts.At(0)->Interest, 96.7359, 0.00005);
    EXPECT_NEAR(result.Amounts.At(1)->Interest, 1012.0067, 0.00005);
    EXPECT_NEAR(result.Amounts.At(2)->Interest, 102.8806, 0.00005);
    EXPECT_NEAR(result.Interest, 1211.6232, 0.00005);
    // The computation put the table in ascending date order.
    EXPECT_EQ(GetInterestRates(kCapitalInterestTable)->At(0)->StartDate, CDate(1965, 1, 1));
}

TEST(InterestQuery, TwoDaysEachSideOfTheNewYear)
{
    RestoreDefaultRateTable(kCapitalInterestTable);
    TInterestQueryResult result;
    RunInterestQuery(*GetInterestRates(kCapitalInterestTable), CDate(2015, 12, 30), CDate(2016, 1, 2), 1000, result);
    ASSERT_EQ(result.Amounts.Count(), 2u);
    // Two days on each side: 1000 * 0.08 * 2 / 365 = 0.4384 and, 2016 being a leap year, 1000 *
    // 0.05 * 2 / 366 = 0.2732.
    ExpectInterestPeriod(result.Amounts.At(0), CDate(2015, 12, 30), CDate(2015, 12, 31), 0.08, 0.43835616438356162);
    ExpectInterestPeriod(result.Amounts.At(1), CDate(2016, 1, 1), CDate(2016, 1, 2), 0.05, 0.27322404371584702);
    EXPECT_DOUBLE_EQ(result.Interest, 0.7115802080994087);
}

TEST(InterestQuery, ArrearsWithAPerDayAndAPerYearRow)
{
    // 1 000 zł from 30 December 1997 to 2 January 1998: two days at 0,14 % a day (2,80 zł),
    // then two days at 54 % a year of a 365-day year (2,9589 zł).
    RestoreDefaultRateTable(kTaxArrearsTable);
    TInterestQueryResult result;
    RunInterestQuery(*GetInterestRates(kTaxArrearsTable), CDate(1997, 12, 30), CDate(1998, 1, 2), 1000, result);
    ASSERT_EQ(result.Amounts.Count(), 2u);
    ExpectInterestPeriod(result.Amounts.At(0), CDate(1997, 12, 30), CDate(1997, 12, 31), 0.0014, 2.8);
    ExpectInterestPeriod(result.Amounts.At(1), CDate(1998, 1, 1), CDate(1998, 1, 2), 0.54, 2.9589041095890414);
    EXPECT_NEAR(result.Interest, 5.7589, 0.00005);
}

TEST(InterestQuery, AMonthInsideOnePerDayRow)
{
    RestoreDefaultRateTable(kTaxArrearsTable);
    TInterestQueryResult result;
    RunInterestQuery(*GetInterestRates(kTaxArrearsTable), CDate(1990, 1, 1), CDate(1990, 1, 31), 100, result);
    ASSERT_EQ(result.Amounts.Count(), 1u);
    // The days from 1 to 31 January count as 31, so 100 * 0.023 * 31 = 71.3.
    ExpectInterestPeriod(result.Amounts.At(0), CDate(1990, 1, 1), CDate(1990, 1, 31), 0.023, 71.3);
    EXPECT_DOUBLE_EQ(result.Interest, 71.3);
}

TEST(InterestQuery, DaysBeforeTheFirstRowAreNotCharged)
{
    RestoreDefaultRateTable(kCapitalInterestTable);
    TInterestQueryResult result;
    RunInterestQuery(*GetInterestRates(kCapitalInterestTable), CDate(1964, 12, 1), CDate(1965, 1, 2), 1000, result);
    ASSERT_EQ(result.Amounts.Count(), 1u);
    // Of the 33 days asked for, only two fall on or after the first row's start, and the listed
    // period begins at that start and not at the query's first day.
    ExpectInterestPeriod(result.Amounts.At(0), CDate(1965, 1, 1), CDate(1965, 1, 2), 0.08, 1000 * (0.08 * 2 / 365));

    // The reused result still holds the period of the query above. This range ends the day before
    // the first row, so the list has to come back empty.
    RunInterestQuery(*GetInterestRates(kCapitalInterestTable), CDate(1964, 1, 1), CDate(1964, 12, 31), 1000, result);
    EXPECT_EQ(result.Amounts.Count(), 0u);
    EXPECT_EQ(result.Interest, 0);
}

TEST(InterestQuery, OnePerYearRowOverALeapFebruary)
{
    // The number is the width of the rate field in the table's file.
    CInterestRatesArray table(7);
    AddQueryRow(table, CDate(2010, 1, 1), 0.11, kRatePerYear);
    TInterestQueryResult result;
    RunInterestQuery(table, CDate(2015, 3, 1), CDate(2016, 2, 29), 5000, result);
    ASSERT_EQ(result.Amounts.Count(), 1u);
    // From 1 March 2015 to the end of that year is 306 days; January and February 2016 add 60 days
    // of a 366-day year.
    ExpectInterestPeriod(result.Amounts.At(0), CDate(2015, 3, 1), CDate(2016, 2, 29), 0.11,
                 5000 * (0.11 * 306 / 365) + 5000 * (0.11 * 60 / 366));
}

TEST(InterestQuery, OneDayAtAPerDayRateAndAnEmptyTable)
{
    CInterestRatesArray table(6);
    TInterestQueryResult result;
    // A table without rows is no error: the total is zero and the list empty.
    RunInterestQuery(table, CDate(2020, 5, 5), CDate(2020, 5, 5), 250, result);
    EXPECT_EQ(result.Interest, 0);
    EXPECT_EQ(result.Amounts.Count(), 0u);

    AddQueryRow(table, CDate(2020, 1, 1), 0.0003, kRatePerDay);
    RunInterestQuery(table, CDate(2020, 5, 5), CDate(2020, 5, 5), 250, result);
    ASSERT_EQ(result.Amounts.Count(), 1u);
    // The same first and last day make one charged day: 250 * 0.0003 = 0.075.
    EXPECT_DOUBLE_EQ(result.Interest, 250 * 0.0003);

    // Without a list of periods only the total is given.
    CInterestQuery query;
    query.FirstDay = CDate(2020, 5, 5);
    query.LastDay = CDate(2020, 5, 6);
    query.Amount = 250;
    query.Rates = &table;
    query.Calculate();
    // Amounts was left unset. 5 and 6 May are two days, so the total is 0.15.
    EXPECT_DOUBLE_EQ(query.Interest, (250 * 0.0003) * 2);
}

// An empty table gives no interest and no periods whatever the query's dates; with a row the
// first comparison that meets an impossible date raises.
TEST(InterestQuery, AnImpossibleQueryDateRaisesOnlyWhenARowMeetsIt)
{
    // The impossible date stands first, then last, then on both sides as the empty CDate().
    const struct {
        CDate first;
        CDate last;
    } cases[] = {{CDate(2020, 2, 30), CDate(2020, 3, 1)},
                 {CDate(2020, 3, 1), CDate(2020, 13, 1)},
                 {CDate(), CDate()}};
    for (const auto& c : cases) {
        // Names the case in a failure message by the month of its first date.
        SCOPED_TRACE(c.first.Month);
        CInterestRatesArray empty(7);
        TInterestQueryResult result;
        result.Amounts.Add(new CInterestAmount); // a period of an earlier computation
        EXPECT_NO_THROW(RunInterestQuery(empty, c.first, c.last, 100, result));
        EXPECT_EQ(result.Interest, 0);
        EXPECT_EQ(result.Amounts.Count(), 0u);

        CInterestRatesArray table(7);
        AddQueryRow(table, CDate(2020, 1, 1), 0.10, kRatePerYear);
        EXPECT_THROW(RunInterestQuery(table, c.first, c.last, 100, result), EDateEncodeError);
    }
}

TEST(InterestQuery, OfRowsWithOneStartDateOnlyTheLastIsCharged)
{
    // The earlier row ends the day before it starts: charging it too would count each day
    // of 2020 twice.
    CInterestRatesArray table(7);
    AddQueryRow(table, CDate(2019, 1, 1), 0.05, kRatePerYear);
    AddQueryRow(table, CDate(2020, 1, 1), 0.10, kRatePerYear);
    AddQueryRow(table, CDate(2020, 1, 1), 0.20, kRatePerYear);
    TInterestQueryResult result;
    RunInterestQuery(table, CDate(2019, 12, 31), CDate(2020, 12, 31), 1000, result);
    ASSERT_EQ(result.Amounts.Count(), 2u);
    // The 10 percent row of the same day yields no period at all, so this one comes second in the
    // list and not third. The 366 days of 2020 at 20 percent of 1000 give exactly 200.
    ExpectInterestPeriod(result.Amounts.At(1), CDate(2020, 1, 1), CDate(2020, 12, 31), 0.20, 1000 * (0.20 * 366 / 366));
    // 31 December 2019 is still charged at 5 percent, one day of 365, or about 0.137.
    EXPECT_DOUBLE_EQ(result.Interest, 1000 * (0.05 * 1 / 365) + 200);
}

TEST(InterestQuery, DatesAsTheWindowsShowThem)
{
    // The expected texts are Polish and the setting is process-wide, hence the reset at the end.
    // The checks between are all EXPECTs, so a failed one does not skip it.
    Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
    // Zero stands for no date and gives an empty text in both forms.
    EXPECT_EQ(DateToLocalStr(0, false), QString());
    EXPECT_EQ(DateToLocalStr(0, true), QString());
    // The fraction 0.75 is six in the evening; the time of day must not reach the text. With true
    // as the second argument only month and year are shown.
    EXPECT_EQ(DateToLocalStr(CDate(2016, 1, 2).GetDateTime() + 0.75, false), "02.01.2016");
    EXPECT_EQ(DateToLocalStr(CDate(2016, 1, 2).GetDateTime(), true), "styczeń 2016");
    Platform::ResetRegionalSettings();
}

} // namespace
