// The payroll month's computation: contributions rounded to the grosz in two steps, costs,
// tax with its reduction, health insurance limited by the tax, and the derived figures.
#include "payrollfixture.h"

#include <functional>
#include <memory>

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;
using Payrolltest::AddIncidental;
using Payrolltest::AddYear;
using Payrolltest::MonthOf;

namespace {

class PayrollMonth : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        employee = std::make_unique<TEmployee>();
        salary = employee->GetSalary();
        year = AddYear(*employee, 2019);
        month = MonthOf(*year, 3);
    }

    std::unique_ptr<TEmployee> employee;
    TSalary* salary = nullptr;
    TEmployeeContributionYear* year = nullptr;
    TEmployeeContributionMonth* month = nullptr;
};

// Every stored and derived figure of a computed month, as text, so that a failing case shows
// all of them at once.
struct Figures {
    const char* retirementEmployee; // 976
    const char* retirementEmployer; // 977
    const char* disabilityEmployee; // 978
    const char* disabilityEmployer; // 979
    const char* sickness;           // 981
    const char* accident;           // 980
    const char* fp;                 // 983
    const char* fgsp;               // 982
    const char* costs;              // 975
    const char* income;
    const char* taxationBasis;
    const char* tax;                // 987
    const char* reduction;          // 986
    const char* healthBasis;
    const char* healthDeductible;   // 984
    const char* healthNonDeductible; // 985
    const char* taxDue;             // 988
    const char* employeeContributions;
    const char* employerContributions;
    const char* net;
    const char* employerGross;
};

std::vector<std::string> Actual(const TEmployeeContributionMonth& m)
{
    const auto s = [](Currency c) { return QString::number(double(c.ToReal()), 'f', 2).toStdString(); };
    return {s(m.RetirementEmployee.GetValue()), s(m.RetirementEmployer.GetValue()),
            s(m.DisabilityEmployee.GetValue()), s(m.DisabilityEmployer.GetValue()),
            s(m.Sickness.GetValue()), s(m.Accident.GetValue()), s(m.Fp.GetValue()), s(m.Fgsp.GetValue()),
            s(m.Costs.GetValue()), s(m.GetIncome()), s(m.GetTaxationBasis()), s(m.TaxAmount.GetValue()),
            s(m.TaxReduction.GetValue()), s(m.GetHealthBasis()), s(m.HealthDeductible.GetValue()),
            s(m.HealthNonDeductible.GetValue()), s(m.TaxDue.GetValue()), s(m.GetEmployeeContributions()),
            s(m.GetEmployerContributions()), s(m.GetNetAmount()), s(m.GetEmployerGrossAmount())};
}

std::vector<std::string> Expected(const Figures& f)
{
    return {f.retirementEmployee, f.retirementEmployer, f.disabilityEmployee, f.disabilityEmployer, f.sickness,
            f.accident, f.fp, f.fgsp, f.costs, f.income, f.taxationBasis, f.tax, f.reduction, f.healthBasis,
            f.healthDeductible, f.healthNonDeductible, f.taxDue, f.employeeContributions,
            f.employerContributions, f.net, f.employerGross};
}

TEST_F(PayrollMonth, WorkedExamples)
{
    struct Case {
        const char* name;
        const char* basicSalary;
        std::function<void(TSalary&)> settings;
        Figures figures;
    };
    const Case cases[] = {
        {"employment contract", "3000.00", [](TSalary&) {},
         {"292.80", "292.80", "45.00", "195.00", "73.50", "57.90", "73.50", "3.00", "111.25", "2888.75", "2477.00",
          "399.53", "46.33", "2588.70", "200.62", "32.36", "199.00", "644.28", "622.20", "2156.72", "3622.20"}},
        {"civil-law contract", "1000.00",
         [](TSalary& s) {
             s.EmploymentType.SetValue(2);
             s.SetCivilContractDefaults();
         },
         {"97.60", "97.60", "15.00", "65.00", "24.50", "19.30", "24.50", "1.00", "172.58", "827.42", "690.00",
          "124.20", "0.00", "862.90", "66.87", "10.79", "57.00", "214.76", "207.40", "728.24", "1207.40"}},
        {"health limited by the tax", "500.00", [](TSalary&) {},
         {"48.80", "48.80", "7.50", "32.50", "12.25", "9.65", "12.25", "0.50", "111.25", "388.75", "320.00",
          "11.27", "46.33", "431.45", "11.27", "0.00", "0.00", "79.82", "103.70", "420.18", "603.70"}},
        {"working away from home", "3000.00", [](TSalary& s) { s.WorksAwayFromHome.SetValue(true); },
         {"292.80", "292.80", "45.00", "195.00", "73.50", "57.90", "73.50", "3.00", "139.06", "2860.94", "2450.00",
          "394.67", "46.33", "2588.70", "200.62", "32.36", "194.00", "644.28", "622.20", "2161.72", "3622.20"}},
        {"civil-law contract with fixed costs", "1000.00",
         [](TSalary& s) {
             s.EmploymentType.SetValue(2);
             s.ApplyTaxReduction.SetValue(false);
         },
         {"97.60", "97.60", "15.00", "65.00", "24.50", "19.30", "24.50", "1.00", "111.25", "888.75", "752.00",
          "135.36", "0.00", "862.90", "66.87", "10.79", "68.00", "214.76", "207.40", "717.24", "1207.40"}},
        // An employment contract always has the fixed costs, whatever kind of costs is set.
        {"employment contract with costs by rate", "3000.00",
         [](TSalary& s) {
             s.CostsKind.SetValue(eckRate);
             s.CostsRate.SetValue(0.5);
         },
         {"292.80", "292.80", "45.00", "195.00", "73.50", "57.90", "73.50", "3.00", "111.25", "2888.75", "2477.00",
          "399.53", "46.33", "2588.70", "200.62", "32.36", "199.00", "644.28", "622.20", "2156.72", "3622.20"}},
        {"employment contract with costs by rate, working away from home", "3000.00",
         [](TSalary& s) {
             s.CostsKind.SetValue(eckRate);
             s.CostsRate.SetValue(0.5);
             s.WorksAwayFromHome.SetValue(true);
         },
         {"292.80", "292.80", "45.00", "195.00", "73.50", "57.90", "73.50", "3.00", "139.06", "2860.94", "2450.00",
          "394.67", "46.33", "2588.70", "200.62", "32.36", "194.00", "644.28", "622.20", "2161.72", "3622.20"}},
        // The higher costs of working away from home belong to employment contracts only.
        {"civil-law contract with fixed costs, working away from home", "1000.00",
         [](TSalary& s) {
             s.EmploymentType.SetValue(2);
             s.ApplyTaxReduction.SetValue(false);
             s.WorksAwayFromHome.SetValue(true);
         },
         {"97.60", "97.60", "15.00", "65.00", "24.50", "19.30", "24.50", "1.00", "111.25", "888.75", "752.00",
          "135.36", "0.00", "862.90", "66.87", "10.79", "68.00", "214.76", "207.40", "717.24", "1207.40"}},
        {"nothing insured", "2000.00",
         [](TSalary& s) {
             for (TBooleanProperty* tick : {&s.RetirementInsurance, &s.DisabilityInsurance, &s.SicknessInsurance,
                                            &s.HealthInsurance, &s.AccidentInsurance, &s.Fgsp, &s.Fp,
                                            &s.ApplyTaxReduction})
                 tick->SetValue(false);
         },
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "111.25", "1888.75", "1889.00", "340.02",
          "0.00", "2000.00", "0.00", "0.00", "340.00", "0.00", "0.00", "1660.00", "2000.00"}},
    };
    for (const Case& c : cases) {
        TEmployee person;
        person.GetSalary()->BasicSalary.SetValue(Money(c.basicSalary));
        c.settings(*person.GetSalary());
        TEmployeeContributionMonth* m = MonthOf(*AddYear(person, 2019), 1);
        m->Calculate();
        EXPECT_EQ(m->Amount.GetValue(), Money(c.basicSalary)) << c.name;
        EXPECT_EQ(Actual(*m), Expected(c.figures)) << c.name;
    }
}

TEST_F(PayrollMonth, ContributionIsRoundedInTwoSteps)
{
    // 1000.33 × 1.5% is exactly 15.00495: a single rounding to the grosz gives 15.00, but the
    // Currency product keeps 15.0050 (ties to even) and that rounds to 15.01.
    month->Amount.SetValue(Money("1000.33"));
    month->Calculate();
    EXPECT_EQ(month->DisabilityEmployee.GetValue(), Money("15.01"));
    // 1000.33 × 6.5% = 65.02145 → 65.0214 (ties to even) → 65.02; and 9.76% is 97.632208 → 97.63.
    EXPECT_EQ(month->DisabilityEmployer.GetValue(), Money("65.02"));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Money("97.63"));
}

// The health contribution is 9 % of its basis rounded once; the deductible part is 7.75 %
// rounded, the other part the rest. Its two parts rounded apart came to a grosz more, or less,
// than the 9 % the employee owes.
TEST_F(PayrollMonth, TheHealthContributionIsNinePercentOfItsBasisRoundedOnce)
{
    struct Case {
        const char* gross;
        const char* healthBasis;
        const char* deductible;    // 984
        const char* nonDeductible; // 985
        const char* net;
    };
    const Case cases[] = {
        // 9 % of 3451.60 is 310.644: 310.64, not 267.50 + 43.15 = 310.65.
        {"4000.00", "3451.60", "267.50", "43.14", "2853.96"},
        // 9 % of 4314.50 is 388.305: 388.31, not 334.37 + 53.93 = 388.30.
        {"5000.00", "4314.50", "334.37", "53.94", "3550.19"},
        // 9 % of 2588.70 is 232.98 either way.
        {"3000.00", "2588.70", "200.62", "32.36", "2156.72"},
    };
    for (const Case& c : cases) {
        TEmployeeContributionMonth* m = MonthOf(*year, 7);
        m->Amount.SetValue(Money(c.gross));
        m->Calculate();
        EXPECT_EQ(m->GetHealthBasis(), Money(c.healthBasis)) << c.gross;
        EXPECT_EQ(m->HealthDeductible.GetValue(), Money(c.deductible)) << c.gross;
        EXPECT_EQ(m->HealthNonDeductible.GetValue(), Money(c.nonDeductible)) << c.gross;
        EXPECT_EQ(m->GetNetAmount(), Money(c.net)) << c.gross;
    }
}

TEST_F(PayrollMonth, KeepsTheGrossSalaryTheUserEntered)
{
    salary->BasicSalary.SetValue(Money("3000.00"));
    month->Amount.SetValue(Money("1000.00"));
    month->Calculate();
    EXPECT_EQ(month->Amount.GetValue(), Money("1000.00"));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Money("97.60"));

    TEmployeeContributionMonth* other = MonthOf(*year, 4);
    other->Calculate();
    EXPECT_EQ(other->Amount.GetValue(), Money("3000.00"));
}

TEST_F(PayrollMonth, DeductionsAboveTheSalaryGiveNegativeContributionsButNoNegativeBases)
{
    month->Amount.SetValue(Money("1000.00"));
    month->Deductions.SetValue(Money("1500.00"));
    month->Calculate();
    EXPECT_EQ(month->GetBaseAmount(), Money("-500.00"));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Money("-48.80"));
    EXPECT_EQ(month->DisabilityEmployer.GetValue(), Money("-32.50"));
    EXPECT_EQ(month->Sickness.GetValue(), Money("-12.25"));
    EXPECT_EQ(month->Fgsp.GetValue(), Money("-0.50"));
    EXPECT_EQ(month->GetSocialBasis(), Money("-500.00"));
    EXPECT_EQ(month->GetIncome(), Currency());
    // The negative contributions are not taken off a clipped income: nothing is taxed.
    EXPECT_EQ(month->GetTaxationBasis(), Currency());
    EXPECT_EQ(month->GetHealthBasis(), Currency());
    EXPECT_EQ(month->TaxAmount.GetValue(), Currency());
    EXPECT_EQ(month->TaxReduction.GetValue(), Money("46.33"));
    EXPECT_EQ(month->HealthDeductible.GetValue(), Currency());
    EXPECT_EQ(month->TaxDue.GetValue(), Currency());
    EXPECT_EQ(month->GetNetAmount(), Currency());
}

TEST_F(PayrollMonth, AMonthThatPaysNothingOwesNoTaxAdvance)
{
    const struct {
        const char* gross;
        const char* deductions;
        bool reduction;
    } cases[] = {{"1000.00", "1500.00", false}, {"1000.00", "3000.00", true}, {"0.00", "5000.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deductions);
        salary->ApplyTaxReduction.SetValue(c.reduction);
        month->Amount.SetValue(Money(c.gross));
        month->Deductions.SetValue(Money(c.deductions));
        month->Calculate();
        EXPECT_EQ(month->GetIncome(), Currency());
        EXPECT_EQ(month->GetTaxationBasis(), Currency());
        EXPECT_EQ(month->TaxDue.GetValue(), Currency());
        EXPECT_EQ(month->GetNetAmount(), Currency());
    }
}

TEST_F(PayrollMonth, CostsByRateTakeNothingFromANegativeBase)
{
    salary->EmploymentType.SetValue(2);
    salary->SetCivilContractDefaults();
    month->Amount.SetValue(Money("100.00"));
    month->Deductions.SetValue(Money("200.00"));
    month->Calculate();
    EXPECT_EQ(month->Costs.GetValue(), Currency());
}

TEST_F(PayrollMonth, IncidentalItemsCountOnlyInTheirBases)
{
    month->Amount.SetValue(Money("3000.00"));
    AddIncidental(*month, "500.00", false, false, false, true);
    month->Calculate();
    // Taxable only: no contribution changes, income and tax do.
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Money("292.80"));
    EXPECT_EQ(month->DisabilityEmployee.GetValue(), Money("45.00"));
    EXPECT_EQ(month->HealthDeductible.GetValue(), Money("200.62"));
    EXPECT_EQ(month->GetIncome(), Money("3388.75"));
    EXPECT_EQ(month->GetTaxationBasis(), Money("2977.00"));
    EXPECT_EQ(month->TaxAmount.GetValue(), Money("489.53"));
    EXPECT_EQ(month->GetTotalSalary(), Money("3500.00"));
    EXPECT_EQ(month->GetEmployerGrossAmount(), Money("4122.20"));

    TEmployeeContributionMonth* other = MonthOf(*year, 4);
    other->Amount.SetValue(Money("3000.00"));
    AddIncidental(*other, "500.00", true, false, false, false);
    other->Calculate();
    // Retirement basis only: both retirement amounts and the social basis rise, nothing else.
    EXPECT_EQ(other->RetirementEmployee.GetValue(), Money("341.60"));
    EXPECT_EQ(other->RetirementEmployer.GetValue(), Money("341.60"));
    EXPECT_EQ(other->GetSocialBasis(), Money("3500.00"));
    EXPECT_EQ(other->DisabilityEmployee.GetValue(), Money("45.00"));
    EXPECT_EQ(other->Sickness.GetValue(), Money("73.50"));
    EXPECT_EQ(other->Fp.GetValue(), Money("73.50"));
    EXPECT_EQ(other->Fgsp.GetValue(), Money("3.00"));
    EXPECT_EQ(other->Accident.GetValue(), Money("57.90"));
    EXPECT_EQ(other->GetIncome(), Money("2888.75"));

    TEmployeeContributionMonth* third = MonthOf(*year, 5);
    third->Amount.SetValue(Money("3000.00"));
    AddIncidental(*third, "1000.00", false, true, true, false);
    third->Calculate();
    // Disability and health bases: 4000 × 1.5% and 6.5%; health on 4000 − 292.80 − 60 − 73.50.
    EXPECT_EQ(third->DisabilityEmployee.GetValue(), Money("60.00"));
    EXPECT_EQ(third->DisabilityEmployer.GetValue(), Money("260.00"));
    EXPECT_EQ(third->GetHealthBasis(), Money("3573.70"));
    EXPECT_EQ(third->Sickness.GetValue(), Money("73.50"));
}

TEST_F(PayrollMonth, DeletedIncidentalItemIsLeftOut)
{
    month->Amount.SetValue(Money("3000.00"));
    AddIncidental(*month, "1000.00", true, true, true, true)->SetDeleted(true);
    month->Calculate();
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Money("292.80"));
    EXPECT_EQ(month->DisabilityEmployer.GetValue(), Money("195.00"));
    EXPECT_EQ(month->GetSocialBasis(), Money("3000.00"));
    EXPECT_EQ(month->GetIncome(), Money("2888.75"));
    EXPECT_EQ(month->GetHealthBasis(), Money("2588.70"));
    EXPECT_EQ(month->TaxDue.GetValue(), Money("199.00"));
    EXPECT_EQ(month->GetTotalSalary(), Money("3000.00"));
    EXPECT_EQ(month->GetNetAmount(), Money("2156.72"));
}

TEST_F(PayrollMonth, TaxBelowTheReducingAmountBecomesZero)
{
    month->Amount.SetValue(Money("300.00"));
    month->Calculate();
    // 300 − 111.25 − 29.28 − 4.50 − 7.35 = 147.62 → 148 × 18% = 26.64, below 46.33.
    EXPECT_EQ(month->GetTaxationBasis(), Money("148.00"));
    EXPECT_EQ(month->TaxAmount.GetValue(), Currency());
    EXPECT_EQ(month->TaxReduction.GetValue(), Money("46.33"));
    EXPECT_EQ(month->HealthDeductible.GetValue(), Currency());
    EXPECT_EQ(month->HealthNonDeductible.GetValue(), Currency());
}

TEST_F(PayrollMonth, HealthLimitCutsTheNonDeductiblePartFirst)
{
    // 1000: tax 752 × 18% − 46.33 = 89.03; health on 862.90 is 66.87 and 10.79, together
    // 77.66, within the tax. 800: tax 579 × 18% − 46.33 = 57.89; health on 690.32 is 53.50
    // and 8.63, together 62.13, over the tax: the non-deductible part keeps only 4.39.
    struct Case {
        const char* gross;
        const char* tax;
        const char* deductible;
        const char* nonDeductible;
        const char* due;
    };
    const Case cases[] = {
        {"1000.00", "89.03", "66.87", "10.79", "22.00"},
        {"800.00", "57.89", "53.50", "4.39", "4.00"},
    };
    for (const Case& c : cases) {
        TEmployeeContributionMonth* m = MonthOf(*year, 6);
        m->Amount.SetValue(Money(c.gross));
        m->Calculate();
        EXPECT_EQ(m->TaxAmount.GetValue(), Money(c.tax)) << c.gross;
        EXPECT_EQ(m->HealthDeductible.GetValue(), Money(c.deductible)) << c.gross;
        EXPECT_EQ(m->HealthNonDeductible.GetValue(), Money(c.nonDeductible)) << c.gross;
        EXPECT_EQ(m->TaxDue.GetValue(), Money(c.due)) << c.gross;
    }
}

TEST_F(PayrollMonth, TaxDueRoundsHalvesAwayFromZero)
{
    // No contributions, no reduction: 1186.25 − 111.25 = 1075 × 18% = 193.50 → 194.
    for (TBooleanProperty* tick : {&salary->RetirementInsurance, &salary->DisabilityInsurance,
                                   &salary->SicknessInsurance, &salary->HealthInsurance, &salary->ApplyTaxReduction})
        tick->SetValue(false);
    month->Amount.SetValue(Money("1186.25"));
    month->Calculate();
    EXPECT_EQ(month->TaxAmount.GetValue(), Money("193.50"));
    EXPECT_EQ(month->TaxDue.GetValue(), Money("194.00"));
}

TEST_F(PayrollMonth, TaxationBasisRoundsToWholeZlotyHalfUp)
{
    // Income 2000 − 111.25 = 1888.75; 1888.75 − 195.20 − 30.00 − 49.00 = 1614.55 → 1615.
    month->Amount.SetValue(Money("2000.00"));
    month->Calculate();
    EXPECT_EQ(month->GetTaxationBasis(), Money("1615.00"));
    // A basis that ends in exactly .50 rounds up: settle the amounts by hand as the user may.
    month->Costs.SetValue(Money("111.75"));
    EXPECT_EQ(month->GetTaxationBasis(), Money("1614.00"));
    month->Costs.SetValue(Money("111.30"));
    EXPECT_EQ(month->GetTaxationBasis(), Money("1615.00"));
}

TEST_F(PayrollMonth, DerivedFiguresFollowAmountsEditedByHand)
{
    salary->BasicSalary.SetValue(Money("3000.00"));
    month->Calculate();
    month->TaxDue.SetValue(Money("100.00"));
    month->Accident.SetValue(Money("0.10"));
    EXPECT_EQ(month->GetNetAmount(), Money("2255.72"));
    EXPECT_EQ(month->GetEmployerContributions(), Money("564.40"));
}

TEST_F(PayrollMonth, FindsItsYearSettingsAndEmployee)
{
    EXPECT_EQ(month->GetContributionYear(), year);
    EXPECT_EQ(month->GetSalary(), salary);
    EXPECT_EQ(month->GetEmployee(), employee.get());

    TEmployeeContributionMonth loose;
    EXPECT_EQ(loose.GetContributionYear(), nullptr);
    EXPECT_EQ(loose.GetSalary(), nullptr);
    EXPECT_EQ(loose.GetEmployee(), nullptr);
    // Outside the payroll tree nothing is computed.
    loose.Calculate();
    EXPECT_EQ(loose.Amount.GetValue(), Currency());
    EXPECT_EQ(loose.Costs.GetValue(), Currency());
    EXPECT_EQ(loose.TaxReduction.GetValue(), Currency());

    // A year of its own, outside any settings: the year is there, the settings are not.
    TEmployeeContributionYear lone;
    TEmployeeContributionMonth* m = MonthOf(lone, 1);
    EXPECT_EQ(m->GetContributionYear(), &lone);
    EXPECT_EQ(m->GetSalary(), nullptr);
    m->Amount.SetValue(Money("100.00"));
    m->Calculate();
    EXPECT_EQ(m->RetirementEmployee.GetValue(), Currency());
}

TEST_F(PayrollMonth, CumulativeIncomeAddsTheActiveMonthsUpToThisOne)
{
    salary->BasicSalary.SetValue(Money("3000.00"));
    for (unsigned number = 1; number <= 4; ++number)
        MonthOf(*year, number)->Calculate();
    EXPECT_EQ(MonthOf(*year, 1)->GetCumulativeIncome(), Money("2888.75"));
    EXPECT_EQ(MonthOf(*year, 3)->GetCumulativeIncome(), Money("8666.25"));
    // A deleted month adds nothing; months not yet computed have no income.
    MonthOf(*year, 2)->SetDeleted(true);
    EXPECT_EQ(month->GetCumulativeIncome(), Money("5777.50"));
    EXPECT_EQ(MonthOf(*year, 12)->GetCumulativeIncome(), Money("8666.25"));

    TEmployeeContributionMonth loose;
    EXPECT_EQ(loose.GetCumulativeIncome(), Currency());
}

} // namespace
