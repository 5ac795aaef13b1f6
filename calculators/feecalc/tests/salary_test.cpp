/*
 * Checks the salary calculation on its own, without a window: from a gross amount to every
 * contribution, tax and net, and back from a wanted net or total cost to the gross. AmountKind
 * tells Compute which of Gross, Net and TotalCost is the input, and the results are written into
 * the same object. The table cases compare each figure with hand-worked amounts, while the later
 * tests cover the health limit, searches that can't succeed and the copying of parameters.
 */
#include "calculators/feecalc/salary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mortaxcalc::CSalary;

// Every figure below was worked out by hand with the built-in parameters of 2017.
struct TSalaryGrossCase {
    const char* What;
    // A bit mask: 4 is sickness, 16 is health and 127 sets all seven contributions.
    uint32_t Insurances;
    // 0 takes the costs as a rate of the gross less contributions, 1 as the flat 111.25.
    uint8_t CostKind;
    double Gross;
    double RetEe, RetEr, DisEe, DisEr, Sick, Accid, Fp, Fgsp;
    // Base and Due are in whole złoty, the other amounts in grosze.
    double Cost, Income, Base, Pit, HealthD, HealthN, Due, Net, Total;
};

// The ceiling case shows what is capped. Retirement is 9.76 % of 133290, so 13009.10, and
// disability stops at the same limit, while sickness is 2.45 % of the full 200000, so 4900. In the
// health case 144.00 - 77.50 leaves 66.50 due, which rounds up to 67.
const TSalaryGrossCase kSalaryGrossCases[] = {
    {"all insurances", 127, 0, 1000, 97.60, 97.60, 15.00, 65.00, 24.50, 18.00, 24.50, 1.00,
     172.58, 827.42, 690, 124.20, 66.87, 10.79, 57, 728.24, 1206.10},
    {"flat costs", 127, 1, 1000, 97.60, 97.60, 15.00, 65.00, 24.50, 18.00, 24.50, 1.00,
     111.25, 888.75, 752, 135.36, 66.87, 10.79, 68, 717.24, 1206.10},
    {"above the ceiling", 127, 0, 200000, 13009.10, 13009.10, 1999.35, 8663.85, 4900.00, 3600.00, 4900.00, 200.00,
     36018.31, 163981.69, 144073, 25933.14, 13957.10, 2251.14, 11976, 151907.31, 230372.95},
    {"sickness and health only", 4 | 16, 0, 2000, 0, 0, 0, 0, 49.00, 0, 0, 0,
     390.20, 1609.80, 1561, 280.98, 151.20, 24.39, 130, 1645.41, 2000},
    {"no insurance", 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 200.00, 800.00, 800, 144.00, 0, 0, 144, 856.00, 1000},
    {"health only: 66.50 due rounds up", 16, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0,
     200.00, 800.00, 800, 144.00, 77.50, 12.50, 67, 843.00, 1000},
    {"flat costs above the gross: health limited to the tax of 0", 127, 1, 100, 9.76, 9.76, 1.50, 6.50, 2.45, 1.80,
     2.45, 0.10, 111.25, 0, 0, 0, 0, 0, 0, 86.29, 120.61},
};

// Amounts to the grosz: a difference below half a grosz is the double's own noise.
#define EXPECT_GROSZ(actual, expected) EXPECT_NEAR((actual), (expected), 0.000001)

TEST(CSalary, ComputeFromGrossTable)
{
    for (const TSalaryGrossCase& c : kSalaryGrossCases) {
        SCOPED_TRACE(c.What);
        CSalary s;
        s.Insurances = c.Insurances;
        s.CostKind = c.CostKind;
        s.Gross = c.Gross;
        s.AmountKind = Mortaxcalc::kSalaryFromGross;
        ASSERT_TRUE(s.Compute());
        EXPECT_GROSZ(s.RetPensionContribEmployee, c.RetEe);
        EXPECT_GROSZ(s.RetPensionContribEmployer, c.RetEr);
        EXPECT_GROSZ(s.DisPensionContribEmployee, c.DisEe);
        EXPECT_GROSZ(s.DisPensionContribEmployer, c.DisEr);
        EXPECT_GROSZ(s.SicknessContrib, c.Sick);
        EXPECT_GROSZ(s.AccidentContrib, c.Accid);
        EXPECT_GROSZ(s.FpContrib, c.Fp);
        EXPECT_GROSZ(s.FgspContrib, c.Fgsp);
        EXPECT_GROSZ(s.PitCost, c.Cost);
        EXPECT_GROSZ(s.Income, c.Income);
        EXPECT_GROSZ(s.TaxationBase, c.Base);
        EXPECT_GROSZ(s.Pit, c.Pit);
        EXPECT_GROSZ(s.HealthContribDeductible, c.HealthD);
        EXPECT_GROSZ(s.HealthContribNonDeductible, c.HealthN);
        EXPECT_GROSZ(s.PitDue, c.Due);
        EXPECT_GROSZ(s.Net, c.Net);
        EXPECT_GROSZ(s.TotalCost, c.Total);
        EXPECT_EQ(s.TaxReduction, 0);
        EXPECT_EQ(s.Gross, c.Gross);
    }
}

TEST(CSalary, HealthAboveTheTaxIsCutNonDeductibleFirst)
{
    // Health at 10 % and 9 % comes to 190, more than the tax of 144. The deductible 100 stays
    // whole and the other part is cut to 144 - 100 = 44. The tax due is also 44, so the net is
    // 1000 - 100 - 44 - 44 = 812.
    CSalary s;
    s.Insurances = Mortaxcalc::kSalaryHealth;
    s.Gross = 1000; // tax base 800, tax 144.00
    s.HealthcareDeductible = 0.10;
    s.HealthcareNonDeductible = 0.09;
    s.ComputeFromGross();
    EXPECT_GROSZ(s.HealthContribDeductible, 100.00);
    EXPECT_GROSZ(s.HealthContribNonDeductible, 44.00);
    EXPECT_GROSZ(s.PitDue, 44);
    EXPECT_GROSZ(s.Net, 812.00);

    s.HealthcareDeductible = 0.15; // the deductible part alone exceeds the tax
    // The object can be computed again after a rate changes, since its gross is kept. Now 15 %
    // gives 150, cut to 144, and nothing is left for the other part or the tax due.
    s.ComputeFromGross();
    EXPECT_GROSZ(s.HealthContribDeductible, 144.00);
    EXPECT_GROSZ(s.HealthContribNonDeductible, 0);
    EXPECT_GROSZ(s.PitDue, 0);
    EXPECT_GROSZ(s.Net, 856.00);
}

struct TSalarySearchCase {
    uint8_t Kind;
    uint32_t Insurances;
    double Target;
    double Gross;
    double Reached; // the net or total cost of the gross found
};

TEST(CSalary, SearchesReproduceTheirFigures)
{
    // The target can't always be met. At a gross of 1658.23 the rounded contributions bring the
    // total cost to 1999.99, at 1658.24 to 2000.01, so no gross in whole grosze costs exactly
    // 2000.
    const TSalarySearchCase cases[] = {
        {Mortaxcalc::kSalaryFromNet, 127, 1000, 1374.10, 1000.00},
        {Mortaxcalc::kSalaryFromNet, 127, 3000, 4121.99, 3000.74},
        {Mortaxcalc::kSalaryFromTotalCost, 127, 1000, 829.13, 1000.00},
        {Mortaxcalc::kSalaryFromTotalCost, 127, 2000, 1658.24, 2000.01},
        {Mortaxcalc::kSalaryFromNet, 0, 1000, 1168.00, 1000.00},
        {Mortaxcalc::kSalaryFromTotalCost, 0, 1000, 1000.00, 1000.00},
    };
    for (const TSalarySearchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Kind) << " " << c.Insurances << " " << c.Target);
        CSalary s;
        s.Insurances = c.Insurances;
        s.AmountKind = c.Kind;
        // The target goes into the field that later receives the result, so after Compute it holds
        // the amount reached, 3000.74 for a wanted 3000.
        if (c.Kind == Mortaxcalc::kSalaryFromNet)
            s.Net = c.Target;
        else
            s.TotalCost = c.Target;
        ASSERT_TRUE(s.Compute());
        EXPECT_GROSZ(s.Gross, c.Gross);
        EXPECT_GROSZ(c.Kind == Mortaxcalc::kSalaryFromNet ? s.Net : s.TotalCost, c.Reached);
        // The object holds every result of the gross found.
        CSalary check(s);
        // Compared exactly, without the grosz tolerance: the same gross run through the same
        // calculation has to give identical doubles.
        check.ComputeFromGross();
        EXPECT_EQ(check.Net, s.Net);
        EXPECT_EQ(check.TotalCost, s.TotalCost);
    }
    CSalary none;
    none.Insurances = 0;
    none.TotalCost = 1000;
    none.AmountKind = Mortaxcalc::kSalaryFromTotalCost;
    ASSERT_TRUE(none.Compute());
    EXPECT_EQ(none.SearchPasses, 1); // stops at the first pass
}

TEST(CSalary, SearchesGiveUpWhereTheNetDoesNotGrow)
{
    // A tax of 125 % takes more than each added złoty: the net search would never end.
    CSalary s;
    s.TaxRate1 = 1.25;
    s.Net = 1000;
    s.AmountKind = Mortaxcalc::kSalaryFromNet;
    // Copied after the target is set and before Compute, to show that a failed search puts the
    // gross back and keeps the wanted net.
    const CSalary before(s);
    EXPECT_FALSE(s.Compute());
    EXPECT_EQ(s.Gross, before.Gross);
    EXPECT_EQ(s.Net, 1000);

    // Below 100 % too: the non-deductible health part outweighs what 99 % tax leaves.
    CSalary high;
    high.TaxRate1 = 0.99;
    // Without costs the full 99 % falls on each added złoty left after contributions. One grosz
    // remains, and the non-deductible health part of 1.25 % takes more than that.
    high.TaxCostRate = 0;
    high.Net = 1000;
    high.AmountKind = Mortaxcalc::kSalaryFromNet;
    EXPECT_FALSE(high.Compute());
}

TEST(CSalary, TotalCostOfZeroNeverDivides)
{
    // Every principal's rate at 100 %: a target of a grosz ends at a gross of 0 and a total
    // cost of 0, with nothing to make the shortfall up in proportion to.
    CSalary s;
    // With accident alone at 100 % the total cost is twice the gross: 0.01 costs 0.02 and 0 costs
    // 0, so a target of 0.01 lies between two possible amounts.
    s.Insurances = Mortaxcalc::kSalaryAccident;
    s.Accident = 1;
    s.TotalCost = 0.01;
    s.AmountKind = Mortaxcalc::kSalaryFromTotalCost;
    ASSERT_TRUE(s.Compute());
    EXPECT_TRUE(std::isfinite(s.Gross));
    EXPECT_GROSZ(s.Gross, 0);
    EXPECT_GROSZ(s.TotalCost, 0);
}

TEST(CSalary, ClearCopyParamsAndUnknownKind)
{
    CSalary source;
    source.TaxRate1 = 0.17;
    source.Name = QStringLiteral("inny");
    CSalary s;
    s.Clear();
    EXPECT_TRUE(s.Name.isEmpty());
    EXPECT_EQ(s.Insurances, 0u);
    EXPECT_EQ(s.MinimumWage, 0);
    // Copies the rates and limits but not the name, which stays empty after Clear.
    s.CopyParams(source);
    EXPECT_EQ(s.TaxRate1, 0.17);
    EXPECT_EQ(s.MaxContribution, 133290);
    EXPECT_TRUE(s.Name.isEmpty());
    // A kind that is none of the three computes nothing yet counts as success, so the net keeps
    // the 0 from Clear.
    s.AmountKind = 7;
    s.Gross = 5;
    EXPECT_TRUE(s.Compute());
    EXPECT_EQ(s.Net, 0); // left unchanged
}

} // namespace
