#include "fvmodeltest.h"

#include "invoices/model/interestrateslist.h"

#include "datacore/selectquery.h"
#include "foundation/datetime.h"
#include "foundation/vatcalc.h"

#include <vector>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::TInterestRate;
using Zoreradarod::TInterestRatesList;

struct FvRateRow {
    int Year, Month, Day;
    double Rate;
};

void FillFvRates(TInterestRatesList& table, const std::vector<FvRateRow>& rows)
{
    for (const FvRateRow& row : rows) {
        TInterestRate* rate = table.AddNewTyped();
        rate->Date.SetValue(EncodeDate(row.Year, row.Month, row.Day));
        rate->Rate.SetValue(row.Rate);
    }
}

struct FvPiece {
    int FromYear, FromMonth, FromDay, ToYear, ToMonth, ToDay;
    double Rate;
};

struct FvInterestCase {
    const char* Name;
    std::vector<FvRateRow> Rows;
    TDateTime From;
    TDateTime To;
    std::vector<FvPiece> Pieces; // the foundation's interest of each piece, summed
};

const std::vector<FvRateRow> FvTwoRates = {{2015, 12, 23, 0.08}, {2016, 1, 1, 0.07}};

const FvInterestCase FvInterestCases[] = {
    {"OneRowWholeMonth",
     {{2016, 1, 1, 0.07}},
     EncodeDate(2017, 3, 1),
     EncodeDate(2017, 3, 31),
     {{2017, 3, 1, 2017, 3, 31, 0.07}}},
    {"SplitAtRateChange",
     FvTwoRates,
     EncodeDate(2015, 12, 28),
     EncodeDate(2016, 1, 5),
     {{2015, 12, 28, 2015, 12, 31, 0.08}, {2016, 1, 1, 2016, 1, 5, 0.07}}},
    {"PeriodStartsOnChange",
     FvTwoRates,
     EncodeDate(2016, 1, 1),
     EncodeDate(2016, 1, 10),
     {{2016, 1, 1, 2016, 1, 10, 0.07}}},
    {"PeriodEndsDayBeforeChange",
     FvTwoRates,
     EncodeDate(2015, 12, 24),
     EncodeDate(2015, 12, 31),
     {{2015, 12, 24, 2015, 12, 31, 0.08}}},
    {"PeriodBeforeTable", FvTwoRates, EncodeDate(2015, 1, 1), EncodeDate(2015, 1, 31), {}},
    {"LastRateEndsIn2100", {{2016, 1, 1, 0.07}}, EncodeDate(2100, 1, 2), EncodeDate(2100, 2, 1), {}},
    {"TimeOfDayIgnored",
     {{2016, 1, 1, 0.07}},
     EncodeDate(2017, 3, 1) + 0.75,
     EncodeDate(2017, 3, 31) + 0.25,
     {{2017, 3, 1, 2017, 3, 31, 0.07}}},
    // The first day still earns the old rate although the period starts at noon on the
    // old rate's last day.
    {"StartsDuringARatesLastDay",
     FvTwoRates,
     EncodeDate(2015, 12, 31) + 0.5,
     EncodeDate(2016, 1, 5),
     {{2015, 12, 31, 2015, 12, 31, 0.08}, {2016, 1, 1, 2016, 1, 5, 0.07}}},
    {"ReversedPeriod", FvTwoRates, EncodeDate(2016, 1, 5), EncodeDate(2016, 1, 1), {}},
    {"EmptyTable", {}, EncodeDate(2016, 1, 1), EncodeDate(2016, 12, 31), {}},
};

class FvInterest : public FvModelTest, public ::testing::WithParamInterface<FvInterestCase> {};

TEST_P(FvInterest, OverRatePeriods)
{
    const FvInterestCase& c = GetParam();
    TInterestRatesList table;
    FillFvRates(table, c.Rows);
    const Currency amount = Fvmodeltest::FvMoney("10000.00");
    Currency expected;
    for (const FvPiece& piece : c.Pieces)
        expected += CalculateInterest(amount, piece.Rate, EncodeDate(piece.FromYear, piece.FromMonth, piece.FromDay),
                                      EncodeDate(piece.ToYear, piece.ToMonth, piece.ToDay));
    EXPECT_EQ(table.CalculateInterest(amount, c.From, c.To), expected);
    if (!c.Pieces.empty()) {
        EXPECT_NE(expected, Currency());
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FvInterest, ::testing::ValuesIn(FvInterestCases),
                         [](const ::testing::TestParamInfo<FvInterestCase>& info) { return info.param.Name; });

TEST_F(FvModelTest, RateEndsTheDayBeforeTheNextAndTableSortsByDate)
{
    TInterestRate loose;
    loose.Date.SetValue(EncodeDate(2016, 1, 1));
    EXPECT_EQ(loose.GetEndDate(), 0.0);

    TInterestRatesList table;
    FillFvRates(table, {{2016, 1, 1, 0.07}, {2014, 1, 1, 0.13}, {2015, 1, 1, 0.08}});
    table.SortByDate();
    std::vector<int> years;
    for (unsigned i = 0; i < table.GetCount(); ++i)
        years.push_back(YearOf(table.GetTypedItem(i)->Date.GetValue()));
    EXPECT_EQ(years, (std::vector<int>{2014, 2015, 2016}));
    EXPECT_EQ(table.GetTypedItem(0)->GetEndDate(), EncodeDate(2014, 12, 31));
    EXPECT_EQ(table.GetTypedItem(2)->GetEndDate(), EncodeDate(2100, 1, 1));
    EXPECT_EQ(table.GetQuery()->GetQueryId(), 95u);
}

} // namespace
