/*
 * Computes a contract payment from its gross, its net or its total cost. Compute chooses the way
 * by AmountKind. ComputeFromGross holds the whole calculation, and the other two directions search
 * for a gross by running it repeatedly on a working copy. That copy replaces the object only on
 * success, so a failed search leaves the object as it was.
 */
#include "calculators/feecalc/salary.h"

#include "calculators/shell/rounddecimals.h"

#include <cmath>

namespace Mortaxcalc {

// Clear and CopyParams walk this table, so a parameter without an entry would not be copied by
// CopyParams. The size must equal the number of entries: an unfilled one would hold a null member
// pointer.
const TSalaryParamField kSalaryParamsInFileOrder[21] = {
    {"MinimumWage", &CSalary::MinimumWage},
    {"TaxCostRate", &CSalary::TaxCostRate},
    {"TaxCostAmountLocal", &CSalary::TaxCostAmountLocal},
    {"TaxCostAmountNonLocal", &CSalary::TaxCostAmountNonLocal},
    {"RetirementEmployee", &CSalary::RetirementEmployee},
    {"RetirementEmployer", &CSalary::RetirementEmployer},
    {"DisabilityEmployee", &CSalary::DisabilityEmployee},
    {"DisabilityEmployer", &CSalary::DisabilityEmployer},
    {"Sickness", &CSalary::Sickness},
    {"Accident", &CSalary::Accident},
    {"MaxContribution", &CSalary::MaxContribution},
    {"FP", &CSalary::FP},
    {"FGSP", &CSalary::FGSP},
    {"TaxRate1", &CSalary::TaxRate1},
    {"TaxRate2", &CSalary::TaxRate2},
    {"TaxRate3", &CSalary::TaxRate3},
    {"TaxTreshold1", &CSalary::TaxTreshold1},
    {"TaxTreshold2", &CSalary::TaxTreshold2},
    {"TaxReduction", &CSalary::TaxReduction},
    {"HealthcareDeductible", &CSalary::HealthcareDeductible},
    {"HealthcareNonDeductible", &CSalary::HealthcareNonDeductible},
};

namespace {

double SalaryR2(double x) { return RoundAmount(x, 2); }
double SalaryR0(double x) { return RoundAmount(x, 0); }
double SalaryNotBelowZero(double x) { return x < 0 ? 0 : x; }

} // namespace

CSalary::CSalary()
    : Name(QStringLiteral("2017"))
{
}

// Assigning a new object resets every field, but the constructor gives the name 2017, so the name
// and the parameters are emptied afterwards.
void CSalary::Clear()
{
    *this = CSalary();
    TotalCost = Gross = Net = 0;
    AmountKind = 0;
    Insurances = 0;
    CostKind = 0;
    Name.clear();
    for (const TSalaryParamField& param : kSalaryParamsInFileOrder)
        this->*param.Field = 0;
    SearchPasses = 0;
}

// The name, the amounts, AmountKind, Insurances and CostKind stay as they are, which lets the
// searches restore parameters without losing the gross they have reached.
void CSalary::CopyParams(const CSalary& source)
{
    for (const TSalaryParamField& param : kSalaryParamsInFileOrder)
        this->*param.Field = source.*param.Field;
}

void CSalary::ComputeFromGross()
{
    const double g = Gross;
    // The cap limits only the retirement and disability contributions; the others are taken on the
    // full gross. With a cap of 10000 and a gross of 12000 the base is 10000.
    const double base = g > MaxContribution ? MaxContribution : g;
    const bool retirement = Insurances & kSalaryRetirement;
    RetPensionContribEmployee = retirement ? SalaryR2(base * RetirementEmployee) : 0;
    RetPensionContribEmployer = retirement ? SalaryR2(base * RetirementEmployer) : 0;
    const bool disability = Insurances & kSalaryDisability;
    DisPensionContribEmployee = disability ? SalaryR2(base * DisabilityEmployee) : 0;
    DisPensionContribEmployer = disability ? SalaryR2(base * DisabilityEmployer) : 0;
    AccidentContrib = (Insurances & kSalaryAccident) ? SalaryR2(g * Accident) : 0;
    SicknessContrib = (Insurances & kSalarySickness) ? SalaryR2(g * Sickness) : 0;
    FpContrib = (Insurances & kSalaryFP) ? SalaryR2(g * FP) : 0;
    FgspContrib = (Insurances & kSalaryFGSP) ? SalaryR2(g * FGSP) : 0;

    // The percentage cost is taken on the gross less the employee's contributions: for a gross of
    // 1000, contributions of 112.60 and a rate of 0.2 it is 887.40 x 0.2 = 177.48.
    if (CostKind == 0)
        PitCost = SalaryR2((((g - RetPensionContribEmployee) - DisPensionContribEmployee) - SicknessContrib) * TaxCostRate);
    else
        PitCost = TaxCostAmountLocal;
    Income = SalaryNotBelowZero(g - PitCost);
    // Contributions are deducted here and not in Income. Continuing the example, 1000 - 177.48 =
    // 822.52, less 112.60 is 709.92, which rounds to a base of 710.
    TaxationBase =
        SalaryNotBelowZero(SalaryR0(Income - DisPensionContribEmployee - RetPensionContribEmployee - SicknessContrib));
    // The first rate applies to the whole base; the thresholds and the other two rates are not
    // used.
    Pit = SalaryNotBelowZero(SalaryR2(TaxationBase * TaxRate1));
    TaxReduction = 0; // no tax reduction is applied to a civil-law contract's payment

    if (Insurances & kSalaryHealth) {
        const double h = g - DisPensionContribEmployee - RetPensionContribEmployee - SicknessContrib;
        double d = SalaryR2(h * HealthcareDeductible);
        double n = SalaryR2(h * HealthcareNonDeductible);
        // The health contribution never exceeds the computed tax; its deductible part goes first.
        const double limit = Pit < d + n ? Pit : d + n;
        // With d = 77.50 and n = 12.50, a tax of 80 leaves d whole and cuts n to 2.50, while a tax
        // of 50 gives d = 50 and n = 0.
        if (limit < d) {
            d = limit;
            n = 0;
        } else if (d + n > limit) {
            n = limit - d;
        }
        HealthContribDeductible = d;
        HealthContribNonDeductible = n;
    } else {
        HealthContribDeductible = 0;
        HealthContribNonDeductible = 0;
    }

    // Only the deductible part lowers the tax, and the rounding to a whole amount comes after that
    // deduction.
    const double due = Pit - HealthContribDeductible;
    PitDue = due < 0 ? 0 : SalaryR0(due);
    Net = g - DisPensionContribEmployee - RetPensionContribEmployee - SicknessContrib - PitDue -
          HealthContribNonDeductible - HealthContribDeductible;
    TotalCost = g + DisPensionContribEmployer + RetPensionContribEmployer + AccidentContrib + FgspContrib + FpContrib;
}

// Returns false only when a search finds no gross. The direct way counts as one pass.
bool CSalary::Compute()
{
    switch (AmountKind) {
    case kSalaryFromGross:
        ComputeFromGross();
        SearchPasses = 1;
        return true;
    case kSalaryFromNet:
        return GrossFromNet();
    case kSalaryFromTotalCost:
        return GrossFromTotalCost();
    default:
        return true;
    }
}

// The first gross of the sequence whose net reaches the target: each pass adds the shortfall
// (at least a grosz). Where the net does not grow with the gross the sequence never reaches
// it, so the passes are bounded and a gross that runs away ends the search.
bool CSalary::GrossFromNet()
{
    const double target = Net;
    CSalary work(*this);
    work.Gross = target;
    for (int pass = 1; pass <= kMaxSearchPasses; ++pass) {
        // ComputeFromGross sets TaxReduction to 0 in the copy, so each pass starts again from the
        // object's own parameters.
        work.CopyParams(*this);
        work.ComputeFromGross();
        if (work.Net >= target) {
            work.SearchPasses = pass;
            *this = work;
            return true;
        }
        const double shortfall = target - work.Net;
        // If the net were 70 % of the gross, a target of 700 would try 700, then 910 (net 490,
        // short by 210), then 973 (net 637, short by 63). The minimum step keeps tiny shortfalls
        // from stalling the search.
        work.Gross += shortfall < 0.01 ? 0.01 : shortfall;
        if (!std::isfinite(work.Gross))
            break;
    }
    return false;
}

// Approaches the target from above in tenths of the excess (at least a grosz), then makes up
// a shortfall once in proportion of gross to total cost.
bool CSalary::GrossFromTotalCost()
{
    const double target = TotalCost;
    CSalary work(*this);
    work.Gross = target;
    int pass = 1;
    for (;; ++pass) {
        if (pass > kMaxSearchPasses || !std::isfinite(work.Gross))
            return false;
        work.CopyParams(*this);
        work.ComputeFromGross();
        if (!(work.TotalCost > target))
            break;
        // If the cost were 120 % of the gross, a target of 1200 would start at a cost of 1440: the
        // excess is 240, the step 24 and the next gross 1176.
        const double step = SalaryR2(0.1 * (work.TotalCost - target));
        work.Gross -= step < 0.01 ? 0.01 : step;
    }
    const double shortfall = target - work.TotalCost;
    // A total cost of 0 gives no proportion to make the shortfall up with: the pass stands.
    if (shortfall > 0 && work.TotalCost != 0) {
        // For a target of 1200, a gross of 995 costing 1194 is short by 6 and gains 6 x 995 / 1194
        // = 5, which makes 1000.
        work.Gross += SalaryR2(shortfall * (work.Gross / work.TotalCost));
        work.CopyParams(*this);
        work.ComputeFromGross();
        ++pass;
    }
    work.SearchPasses = pass;
    *this = work;
    return true;
}

} // namespace Mortaxcalc
