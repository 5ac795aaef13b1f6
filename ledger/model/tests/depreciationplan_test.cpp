// The depreciation plan of a year: every method and frequency, the first, later and final
// years, recalculation, and whole plans over an asset's life.
#include "assetsfixture.h"

#include "foundation/datetime.h"

using namespace Qmdataspace;

namespace Assetstest {

namespace {

// A linear asset of 12 000.00 at 20 % whose first write-off is 2019-04-30.
const TDateTime April2019 = EncodeDate(2019, 4, 30);

void ExpectPlan(const TDepreciationYear& year, const TPlan& expected)
{
    const TPlan actual = PlanOf(year);
    for (unsigned m = 0; m < 12; ++m)
        EXPECT_EQ(actual[m].Val, expected[m].Val) << "month " << m + 1 << " of " << year.Year.GetValue();
}

bool AllWholeGrosze(const TFixedAsset& asset)
{
    for (unsigned i = 0; TDepreciationYear* year = asset.Years()->GetTypedActiveItem(i); ++i)
        for (const Currency amount : PlanOf(*year))
            if (amount.Val % 100 != 0)
                return false;
    return true;
}

Currency PlannedTotal(const TFixedAsset& asset)
{
    Currency total;
    for (unsigned i = 0; TDepreciationYear* year = asset.Years()->GetTypedActiveItem(i); ++i)
        total += year->Months()->GetPlannedSum();
    return total;
}

} // namespace

TEST_F(Assets, LinearFirstYearStartsAtTheFirstWriteOffMonth)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    TDepreciationYear* year = AddYear(*asset, 2019);
    ExpectPlan(*year, Plan({"0", "0", "0", "200", "200", "200", "200", "200", "200", "200", "200", "200"}));
    EXPECT_EQ(year->Months()->GetPlannedSum(), Money("1800.00"));
}

TEST_F(Assets, LinearLaterYearTakesTheWholeAnnualAmount)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    EXPECT_EQ(asset->GetPendingDepreciation(), Money("10200.00"));
    TDepreciationYear* year = AddYear(*asset, 2020);
    ExpectPlan(*year, Plan({"200", "200", "200", "200", "200", "200", "200", "200", "200", "200", "200", "200"}));
}

TEST_F(Assets, FinalYearCountsTheMonthsTheRemainderNeeds)
{
    struct Case {
        const char* name;
        const char* prior; // written off before the register: leaves the pending amount
        TPlan plan;
    } const cases[] = {
        {"500.00 left: 2.5 months raised to 3", "11500.00", Plan({"200", "200", "100"})},
        {"150.00 left: one month holds it all", "11850.00", Plan({"150"})},
        {"exactly one month's amount", "11800.00", Plan({"200"})},
        {"0.01 left", "11999.99", Plan({"0.01"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
        asset->PriorDepreciation = Money(c.prior);
        ExpectPlan(*AddYear(*asset, 2022), c.plan);
    }
}

TEST_F(Assets, DegressiveFirstYearMultipliesTheRate)
{
    auto asset = MakeAsset("10000.00", 0.2, 2.0, dmDegressive, EncodeDate(2019, 1, 31));
    TDepreciationYear* year = AddYear(*asset, 2019);
    TPlan expected;
    expected.fill(Money("333.33"));
    expected[11] = Money("333.37");
    ExpectPlan(*year, expected);
    EXPECT_EQ(year->Months()->GetPlannedSum(), Money("4000.00"));
}

TEST_F(Assets, DegressiveTurnsLinearWhenThePendingAmountFallsBelowTheLinearAmount)
{
    auto asset = MakeAsset("10000.00", 0.2, 2.0, dmDegressive, EncodeDate(2019, 1, 31));
    asset->PriorDepreciation = Money("8500.00"); // 1 500.00 left, linear amount 2 000.00
    TDepreciationYear* year = AddYear(*asset, 2022);
    ExpectPlan(*year, Plan({"166.67", "166.67", "166.67", "166.67", "166.67", "166.67", "166.67", "166.67", "166.64"}));
}

TEST_F(Assets, QuarterlyAndYearlyGatherTheMonthsIntoOneWriteOff)
{
    struct Case {
        const char* name;
        uint32_t frequency;
        unsigned year;
        const char* prior;
        TPlan plan;
    } const cases[] = {
        {"quarterly, later year", dfQuarterly, 2020, "0", Plan({"0", "0", "600", "0", "0", "600", "0", "0", "600", "0", "0", "600"})},
        {"quarterly, first year from April", dfQuarterly, 2019, "0",
         Plan({"0", "0", "0", "0", "0", "600", "0", "0", "600", "0", "0", "600"})},
        {"quarterly, final year of 900.00", dfQuarterly, 2022, "11100.00", Plan({"0", "0", "600", "0", "0", "300"})},
        {"yearly, later year", dfYearly, 2020, "0", Plan({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2400"})},
        {"yearly, first year from April", dfYearly, 2019, "0",
         Plan({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1800"})},
        {"yearly, final year of 500.00", dfYearly, 2022, "11500.00",
         Plan({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "500"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019, c.frequency);
        asset->PriorDepreciation = Money(c.prior);
        ExpectPlan(*AddYear(*asset, c.year), c.plan);
    }
}

// A frequency code outside monthly, quarterly and yearly raises no month count and writes off
// in no month of its own: the months gather until the last counted month takes what is left.
TEST_F(Assets, AnUnknownFrequencyWritesOffOnlyInTheLastCountedMonth)
{
    struct Case {
        const char* name;
        unsigned year;
        const char* prior;
        TPlan plan;
    } const cases[] = {
        {"later year", 2020, "0", Plan({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2400"})},
        {"first year from April", 2019, "0", Plan({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1800"})},
        {"final year of 500.00 in three months", 2022, "11500.00", Plan({"0", "0", "500"})},
    };
    for (const uint32_t frequency : {0u, 4u, 255u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", frequency " + std::to_string(frequency));
            auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019, frequency);
            asset->PriorDepreciation = Money(c.prior);
            ExpectPlan(*AddYear(*asset, c.year), c.plan);
        }
    }
}

TEST_F(Assets, QuarterlyFirstYearRaisedPastTheYearEndWritesWhatTheQuartersGather)
{
    // From May: eight months raised to nine, so the remainder rule is never reached.
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, EncodeDate(2019, 5, 31), dfQuarterly);
    ExpectPlan(*AddYear(*asset, 2019), Plan({"0", "0", "0", "0", "0", "400", "0", "0", "600", "0", "0", "600"}));
}

TEST_F(Assets, OneOffWritesEverythingInTheStartMonthOfTheStartYearOnly)
{
    auto asset = MakeAsset("3500.00", 1.0, 1.0, dmOneOff, EncodeDate(2019, 6, 30));
    TDepreciationYear* later = AddYear(*asset, 2020);
    ExpectPlan(*later, Plan({}));
    TDepreciationYear* first = AddYear(*asset, 2019);
    ExpectPlan(*first, Plan({"0", "0", "0", "0", "0", "3500.00"}));

    // Booked in June, then improved: planning the year again leaves the booked write-off as
    // it was booked instead of putting the improvement in its place.
    auto booked = MakeAsset("3500.00", 1.0, 1.0, dmOneOff, EncodeDate(2019, 6, 30));
    TDepreciationYear* only = AddYear(*booked, 2019);
    booked->MarkMonthDepreciationBooked(2019, 6);
    booked->ImprovementValue = Money("500.00");
    ASSERT_EQ(booked->GetPendingDepreciation(), Money("500.00"));
    only->CalculateMonths(true, 7);
    ExpectPlan(*only, Plan({"0", "0", "0", "0", "0", "3500.00"}));
    EXPECT_EQ(booked->GetTotalBookedDepreciation(), Money("3500.00"));
}

TEST_F(Assets, ProratedFirstYearIsCutAtTheTenThousandth)
{
    // 1 000.00 a year from August: five twelfths are 416.6666, cut and not rounded; the last
    // month takes the remainder 83.3466.
    auto asset = MakeAsset("10000.00", 0.1, 1.0, dmLinear, EncodeDate(2019, 8, 31));
    TDepreciationYear* year = AddYear(*asset, 2019);
    ExpectPlan(*year, Plan({"0", "0", "0", "0", "0", "0", "0", "83.33", "83.33", "83.33", "83.33", "83.3466"}));
    EXPECT_EQ(year->Months()->GetPlannedSum(), Money("416.6666"));
}

TEST_F(Assets, FinalYearWithAMonthlyAmountOfNothingHoldsTheRemainderInOneMonth)
{
    // 100.00 at 0.04 %: the annual amount is 0.04, its twelfth rounds to 0.00.
    auto asset = MakeAsset("100.00", 0.0004, 1.0, dmLinear, April2019);
    asset->PriorDepreciation = Money("99.97");
    ExpectPlan(*AddYear(*asset, 2021), Plan({"0.03"}));
}

TEST_F(Assets, NothingPendingPlansNothing)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    asset->PriorDepreciation = Money("12000.00");
    ExpectPlan(*AddYear(*asset, 2021), Plan({}));
    auto liquidated = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    liquidated->Liquidated = true;
    liquidated->LiquidationDate.SetValue(EncodeDate(2019, 2, 1));
    EXPECT_EQ(liquidated->GetPendingDepreciation(), Currency());
    ExpectPlan(*AddYear(*liquidated, 2019), Plan({}));
}

TEST_F(Assets, RecalculationIsRefusedWhereItWouldTouchBookedOrUnsettledMonths)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    TDepreciationYear* year = AddYear(*asset, 2020);
    asset->MarkMonthDepreciationBooked(2020, 9);
    asset->ImprovementValue = Money("1200.00");
    const TPlan before = PlanOf(*year);

    year->CalculateMonths(true, 7); // month 9 is booked
    EXPECT_EQ(PlanOf(*year), before);
    year->CalculateMonths(true, 10);
    EXPECT_NE(PlanOf(*year), before);

    // An earlier year with a planned month not booked.
    auto other = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*other, 2019);
    TDepreciationYear* last = AddYear(*other, 2020);
    other->ImprovementValue = Money("1200.00");
    const TPlan lastBefore = PlanOf(*last);
    last->CalculateMonths(true, 1);
    EXPECT_EQ(PlanOf(*last), lastBefore);

    // Not the last year, and months outside 1-12.
    BookYear(*other, 2019);
    TDepreciationYear* first = other->Years()->FindYear(2019);
    const TPlan firstBefore = PlanOf(*first);
    first->Months()->FindByMonth(12)->Booked = false;
    first->CalculateMonths(true, 12);
    EXPECT_EQ(PlanOf(*first), firstBefore);
    first->Months()->FindByMonth(12)->Booked = true;
    for (unsigned from : {0u, 13u}) {
        last->CalculateMonths(true, from);
        EXPECT_EQ(PlanOf(*last), lastBefore);
    }
}

TEST_F(Assets, RecalculationKeepsUnbookedEarlierMonthsAndPlansTheRestAnew)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    TDepreciationYear* year = AddYear(*asset, 2020);
    for (unsigned m = 1; m <= 5; ++m)
        asset->MarkMonthDepreciationBooked(2020, m);
    asset->ImprovementValue = Money("1200.00"); // base 13 200.00: 2 640.00 a year, 220.00 a month
    year->CalculateMonths(true, 7);           // June stays planned at 200.00, not booked
    ExpectPlan(*year, Plan({"200", "200", "200", "200", "200", "200", "220", "220", "220", "220", "220", "220"}));
}

TEST_F(Assets, RecalculatingTheFirstYearWritesItsUnbookedMonthsBeforeTheChosenMonthToo)
{
    // Nothing changed: planning again from July gives the same plan.
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    TDepreciationYear* year = AddYear(*asset, 2019);
    const TPlan planned = PlanOf(*year);
    year->CalculateMonths(true, 7);
    EXPECT_EQ(PlanOf(*year), planned);

    // Improved with April and May booked, planned again from July: the booked months keep
    // 200.00, June, only planned, takes the new 220.00 as the months from July do.
    auto improved = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    TDepreciationYear* first = AddYear(*improved, 2019);
    improved->MarkMonthDepreciationBooked(2019, 4);
    improved->MarkMonthDepreciationBooked(2019, 5);
    improved->ImprovementValue = Money("1200.00");
    first->CalculateMonths(true, 7);
    ExpectPlan(*first, Plan({"0", "0", "0", "200", "200", "220", "220", "220", "220", "220", "220", "220"}));
}

TEST_F(Assets, RecalculatingTheFirstYearCountsItsShareFromTheFirstWriteOff)
{
    // 5 000.00 at 20 % from April: 1 000.00 a year, 83.33 a month, 750.00 for April to
    // December. Planned again from July, the year still takes its nine months' share and
    // December the remainder as before. After an improvement of 1 200.00 (1 240.00 a year,
    // 103.33 a month) April to June take the new monthly amount unless they are booked, and
    // December takes what is left of 930.00.
    const TPlan unchanged = Plan({"0", "0", "0", "83.33", "83.33", "83.33", "83.33", "83.33", "83.33", "83.33",
                                  "83.33", "83.36"});
    const TPlan improvedAfterBooking = Plan({"0", "0", "0", "83.33", "83.33", "83.33", "103.33", "103.33", "103.33",
                                             "103.33", "103.33", "103.36"});
    const TPlan improved = Plan({"0", "0", "0", "103.33", "103.33", "103.33", "103.33", "103.33", "103.33", "103.33",
                                 "103.33", "103.36"});
    struct Case {
        const char* name;
        uint32_t frequency;
        bool aprilToJuneBooked;
        const char* improvement;
        TPlan plan;
    } const cases[] = {
        {"April to June booked, nothing changed", dfMonthly, true, "0", unchanged},
        {"nothing booked, nothing changed", dfMonthly, false, "0", unchanged},
        {"April to June booked, improved", dfMonthly, true, "1200.00", improvedAfterBooking},
        {"nothing booked, improved", dfMonthly, false, "1200.00", improved},
        {"quarterly, nothing booked, nothing changed", dfQuarterly, false, "0",
         Plan({"0", "0", "0", "0", "0", "249.99", "0", "0", "249.99", "0", "0", "250.02"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = MakeAsset("5000.00", 0.2, 1.0, dmLinear, April2019, c.frequency);
        TDepreciationYear* year = AddYear(*asset, 2019);
        if (c.aprilToJuneBooked)
            for (unsigned m = 4; m <= 6; ++m)
                asset->MarkMonthDepreciationBooked(2019, m);
        asset->ImprovementValue = Money(c.improvement);
        year->CalculateMonths(true, 7);
        ExpectPlan(*year, c.plan);
    }
}

TEST_F(Assets, RecalculatingAFirstYearThatEndsTheAssetKeepsWhatItStillWritesOff)
{
    // 12 000.00 at 20 % from April with 11 000.00 written off before the register: the first
    // year writes off the last 1 000.00, April to August at 200.00. Planned again from July
    // without a change, July and August must still take the 400.00 that is left for them,
    // whether April to June are booked or only planned; planned again from a month before
    // April, the year is capped as when it was first planned.
    const TPlan plan = Plan({"0", "0", "0", "200", "200", "200", "200", "200"});
    struct Case {
        const char* name;
        bool aprilToJuneBooked;
        unsigned from;
    } const cases[] = {
        {"nothing booked, from July", false, 7},
        {"April to June booked, from July", true, 7},
        {"nothing booked, from February", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
        asset->PriorDepreciation = Money("11000.00");
        TDepreciationYear* year = AddYear(*asset, 2019);
        ExpectPlan(*year, plan);
        if (c.aprilToJuneBooked)
            for (unsigned m = 4; m <= 6; ++m)
                asset->MarkMonthDepreciationBooked(2019, m);
        year->CalculateMonths(true, c.from);
        ExpectPlan(*year, plan);
        EXPECT_EQ(PlannedTotal(*asset) + asset->PriorDepreciation.GetValue(), asset->GetDepreciationBase());
    }
}

TEST_F(Assets, RecalculatingAnImprovedFirstYearThatEndsTheAssetWritesOffNoMoreThanItIsWorth)
{
    // As above, then improved by 600.00 (210.00 a month) with nothing booked and planned again
    // from July: April to June take 210.00, and July on what is left of the 1 600.00 pending,
    // so the plan and the write-offs before the register add up to the improved value.
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    asset->PriorDepreciation = Money("11000.00");
    TDepreciationYear* year = AddYear(*asset, 2019);
    asset->ImprovementValue = Money("600.00");
    year->CalculateMonths(true, 7);
    ExpectPlan(*year, Plan({"0", "0", "0", "210", "210", "210", "210", "210", "210", "210", "130"}));
    EXPECT_EQ(PlannedTotal(*asset) + asset->PriorDepreciation.GetValue(), asset->GetDepreciationBase());
}

TEST_F(Assets, AYearBeforeTheFirstWriteOffPlansNothing)
{
    // Put into use in December 2019, written off from January 2020.
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, EncodeDate(2020, 1, 31));
    ExpectPlan(*AddYear(*asset, 2019), Plan({}));
    ExpectPlan(*AddYear(*asset, 2020), Plan({"200", "200", "200", "200", "200", "200", "200", "200", "200", "200",
                                             "200", "200"}));
}

TEST_F(Assets, DegressivePlanOverTheWholeLifeSwitchesToLinearAndAddsUpToTheValue)
{
    auto asset = MakeAsset("10000.00", 0.2, 2.0, dmDegressive, EncodeDate(2019, 1, 31));
    DepreciateToTheEnd(*asset, 2019);
    const struct {
        unsigned year;
        const char* planned;
    } years[] = {{2019, "4000.00"}, {2020, "2400.00"}, {2021, "1440.00"}, {2022, "864.00"}, {2023, "1296.00"}};
    EXPECT_EQ(asset->Years()->GetActiveCount(), 5u);
    for (const auto& y : years)
        EXPECT_EQ(asset->Years()->FindYear(y.year)->Months()->GetPlannedSum(), Money(y.planned)) << y.year;
    // 2023 is the switch year: 1 296.00 is below the linear 2 000.00.
    ExpectPlan(*asset->Years()->FindYear(2023),
               Plan({"166.67", "166.67", "166.67", "166.67", "166.67", "166.67", "166.67", "129.31"}));
    EXPECT_EQ(PlannedTotal(*asset), Money("10000.00"));
    EXPECT_EQ(asset->GetTotalBookedDepreciation(), Money("10000.00"));
    EXPECT_TRUE(AllWholeGrosze(*asset));
}

TEST_F(Assets, PlansOfEveryMethodAndFrequencyAddUpToTheValue)
{
    struct Case {
        const char* value;
        double rate, multiplier;
        uint32_t method, frequency;
        TDateTime start;
    } const cases[] = {
        {"10000.00", 0.1, 1.0, dmLinear, dfMonthly, EncodeDate(2019, 8, 31)},
        {"7777.77", 0.14, 1.0, dmLinear, dfQuarterly, EncodeDate(2019, 5, 31)},
        {"7777.77", 0.14, 1.0, dmLinear, dfYearly, EncodeDate(2019, 2, 28)},
        {"5432.10", 0.25, 2.0, dmDegressive, dfMonthly, EncodeDate(2019, 11, 30)},
        {"5432.10", 0.3, 2.0, dmDegressive, dfQuarterly, EncodeDate(2019, 7, 31)},
        {"999.99", 0.6, 2.0, dmDegressive, dfYearly, EncodeDate(2019, 3, 31)},
        {"12345.67", 0.07, 1.0, dmLinear, dfMonthly, EncodeDate(2019, 12, 31)},
        {"3500.00", 1.0, 1.0, dmOneOff, dfMonthly, EncodeDate(2019, 6, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.rate));
        auto asset = MakeAsset(c.value, c.rate, c.multiplier, c.method, c.start, c.frequency);
        DepreciateToTheEnd(*asset, 2019);
        EXPECT_EQ(asset->GetPendingDepreciation(), Currency());
        // A part first year may leave its last month a fraction of a grosz (cut at 1/10,000);
        // the plan as a whole still writes off the value exactly.
        EXPECT_EQ(PlannedTotal(*asset), Money(c.value));
    }
}

TEST_F(Assets, RecalculationAfterAnIncreaseInValueStillAddsUpToTheNewValue)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    TDepreciationYear* year = AddYear(*asset, 2020);
    for (unsigned m = 1; m <= 6; ++m)
        asset->MarkMonthDepreciationBooked(2020, m);
    asset->ImprovementValue = Money("1200.00");
    year->CalculateMonths(true, 7);
    ExpectPlan(*year, Plan({"200", "200", "200", "200", "200", "200", "220", "220", "220", "220", "220", "220"}));
    BookYear(*asset, 2020);
    DepreciateToTheEnd(*asset, 2021);
    ExpectPlan(*asset->Years()->FindYear(2024), Plan({"220", "220", "220", "220", "80"}));
    EXPECT_EQ(PlannedTotal(*asset), Money("13200.00"));
    EXPECT_EQ(asset->GetTotalBookedDepreciation(), asset->GetDepreciationBase());
    EXPECT_TRUE(AllWholeGrosze(*asset));
}

TEST_F(Assets, LiquidationMidYearStopsTheWriteOffsAfterItsDate)
{
    auto asset = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    AddYear(*asset, 2019);
    BookYear(*asset, 2019);
    TDepreciationYear* year = AddYear(*asset, 2020);
    // The same asset, never liquidated, would have written off its whole value.
    auto twin = MakeAsset("12000.00", 0.2, 1.0, dmLinear, April2019);
    DepreciateToTheEnd(*twin, 2019);
    EXPECT_EQ(PlannedTotal(*twin), Money("12000.00"));

    asset->Liquidated = true;
    asset->LiquidationDate.SetValue(EncodeDate(2020, 7, 15));
    Currency booked = Money("1800.00");
    for (unsigned m = 1; m <= 12; ++m) {
        booked += asset->GetMonthDepreciation(2020, m);
        asset->MarkMonthDepreciationBooked(2020, m);
    }
    EXPECT_EQ(asset->GetMonthDepreciation(2020, 6), Money("200.00")); // ends 30 June
    EXPECT_EQ(asset->GetMonthDepreciation(2020, 7), Currency());    // ends after 15 July
    EXPECT_EQ(asset->GetMonthDepreciation(2021, 1), Currency());
    EXPECT_TRUE(year->Months()->FindByMonth(6)->Booked.GetValue());
    EXPECT_FALSE(year->Months()->FindByMonth(7)->Booked.GetValue());
    EXPECT_EQ(booked, Money("3000.00"));
    EXPECT_EQ(asset->GetTotalBookedDepreciation(), booked);
    EXPECT_EQ(asset->GetPendingDepreciation(), Currency());

    // What was booked and what the liquidation cut off make up the plan up to that year.
    Currency cutOff;
    for (unsigned i = 0; TDepreciationYear* y = asset->Years()->GetTypedActiveItem(i); ++i)
        for (unsigned m = 1; m <= 12; ++m)
            if (TDepreciationMonth* month = y->Months()->FindByMonth(m); !month->Booked.GetValue())
                cutOff += month->Amount.GetValue();
    EXPECT_EQ(booked + cutOff, year->GetCumulativeDepreciation());
    EXPECT_EQ(cutOff, Money("1200.00"));

    const TPlan before = PlanOf(*year);
    year->CalculateMonths(true, 8);
    EXPECT_EQ(PlanOf(*year), before);
}

} // namespace Assetstest
