#include "ledger/model/employeecontributionmonth.h"

#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "ledger/model/salary.h"
#include "ledger/model/taxscale.h"

namespace Qmdataspace {

namespace {

// The fixed contribution rates as Currency (percent times 100).
const Currency RetirementRate = Currency::FromRaw(976);
const Currency DisabilityEmployeeRate = Currency::FromRaw(150);
const Currency DisabilityEmployerRate = Currency::FromRaw(650);
const Currency SicknessRate = Currency::FromRaw(245);
const Currency FpRate = Currency::FromRaw(245);
const Currency FgspRate = Currency::FromRaw(10);
const Currency HealthRate = Currency::FromRaw(900);
const Currency HealthDeductibleRate = Currency::FromRaw(775);

// A fractional rate of the salary settings (0.0193) becomes the Currency 0.0193: times
// 10,000 to the nearest whole number.
Currency RateToCurrency(double rate)
{
    return Currency::FromReal(static_cast<long double>(rate));
}

// A contribution rounded to the grosz in two steps: the Currency product keeps four decimals
// (ties to even), and only that amount is rounded to two decimals (ties away from zero). A
// single rounding of the exact product can differ by a grosz; the declared amounts are the
// two-step ones.
Currency RoundContribution(Currency base, Currency rate)
{
    return RoundMoney(base * rate, 2);
}

Currency NotNegative(Currency amount)
{
    return amount < Currency() ? Currency() : amount;
}

} // namespace

TEmployeeContributionMonth::TEmployeeContributionMonth(TBasicDataObject* parent, uint16_t linkColumn, bool flat,
                                                       bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    if (!flat)
        FIncidentalItems = new TIncidentalSalaryItemsList(this, 1058);
}

Currency TEmployeeContributionMonth::EmployeeSocialContributions() const
{
    return RetirementEmployee.GetValue() + DisabilityEmployee.GetValue() + Sickness.GetValue();
}

Currency TEmployeeContributionMonth::IncidentalTotal() const
{
    return FIncidentalItems ? FIncidentalItems->GetTotal() : Currency();
}

Currency TEmployeeContributionMonth::GetEmployeeContributions() const
{
    return EmployeeSocialContributions() + HealthDeductible.GetValue() + HealthNonDeductible.GetValue();
}

Currency TEmployeeContributionMonth::GetEmployerContributions() const
{
    return RetirementEmployer.GetValue() + DisabilityEmployer.GetValue() + Accident.GetValue() + Fgsp.GetValue()
           + Fp.GetValue();
}

Currency TEmployeeContributionMonth::GetEmployerGrossAmount() const
{
    return GetBaseAmount() + GetEmployerContributions() + IncidentalTotal();
}

Currency TEmployeeContributionMonth::IncomeBeforeClipping() const
{
    const Currency taxable = FIncidentalItems ? FIncidentalItems->GetTaxableTotal() : Currency();
    return GetBaseAmount() + taxable - Costs.GetValue();
}

Currency TEmployeeContributionMonth::GetIncome() const
{
    return NotNegative(IncomeBeforeClipping());
}

Currency TEmployeeContributionMonth::GetCumulativeIncome() const
{
    Currency sum;
    const TEmployeeContributionYear* year = GetContributionYear();
    const TEmployeeContributionMonthsList* months = year ? year->GetMonths() : nullptr;
    if (!months)
        return sum;
    for (unsigned i = 0; i < months->GetCount(); ++i) {
        const TEmployeeContributionMonth* month = months->GetTypedItem(i);
        if (month && !month->IsDeleted() && month->MonthNumber.GetValue() <= MonthNumber.GetValue())
            sum += month->GetIncome();
    }
    return sum;
}

Currency TEmployeeContributionMonth::GetTaxationBasis() const
{
    // Clipped once, at the end: deductions above the salary make the contributions negative,
    // and taking those off an income already clipped at 0 would tax a month that paid nothing.
    return NotNegative(RoundMoney(IncomeBeforeClipping() - EmployeeSocialContributions(), 0));
}

Currency TEmployeeContributionMonth::GetSocialBasis() const
{
    const Currency retirement = FIncidentalItems ? FIncidentalItems->GetRetirementBasisTotal() : Currency();
    return GetBaseAmount() + retirement;
}

Currency TEmployeeContributionMonth::GetHealthBasis() const
{
    const Currency health = FIncidentalItems ? FIncidentalItems->GetHealthBasisTotal() : Currency();
    return NotNegative(GetBaseAmount() + health - EmployeeSocialContributions());
}

Currency TEmployeeContributionMonth::GetNetAmount() const
{
    return NotNegative(GetBaseAmount() + IncidentalTotal() - GetEmployeeContributions() - TaxDue.GetValue());
}

TEmployeeContributionYear* TEmployeeContributionMonth::GetContributionYear() const
{
    const TBasicDataObject* list = GetParent();
    return list && list->IsObjectList() ? dynamic_cast<TEmployeeContributionYear*>(list->GetParent()) : nullptr;
}

TSalary* TEmployeeContributionMonth::GetSalary() const
{
    const TEmployeeContributionYear* year = GetContributionYear();
    const TBasicDataObject* list = year ? year->GetParent() : nullptr;
    return list && list->IsObjectList() ? dynamic_cast<TSalary*>(list->GetParent()) : nullptr;
}

TEmployee* TEmployeeContributionMonth::GetEmployee() const
{
    const TSalary* salary = GetSalary();
    return salary ? dynamic_cast<TEmployee*>(salary->GetParent()) : nullptr;
}

Currency TEmployeeContributionMonth::GetBaseAmount() const
{
    return Amount.GetValue() - Deductions.GetValue();
}

Currency TEmployeeContributionMonth::GetTotalSalary() const
{
    return GetBaseAmount() + IncidentalTotal();
}

void TEmployeeContributionMonth::Calculate()
{
    const TSalary* salary = GetSalary();
    if (!salary)
        return; // outside the payroll tree there are no settings to compute from
    const TSalary& s = *salary;
    const auto incidental = [this](Currency (TIncidentalSalaryItemsList::*sum)() const) {
        return FIncidentalItems ? (FIncidentalItems->*sum)() : Currency();
    };

    if (Amount.GetValue() == Currency())
        Amount.SetValue(s.BasicSalary.GetValue());

    if (s.RetirementInsurance.GetValue()) {
        const Currency basis = GetBaseAmount() + incidental(&TIncidentalSalaryItemsList::GetRetirementBasisTotal);
        RetirementEmployee.SetValue(RoundContribution(basis, RetirementRate));
        RetirementEmployer.SetValue(RoundContribution(basis, RetirementRate));
    } else {
        RetirementEmployee.SetValue(Currency());
        RetirementEmployer.SetValue(Currency());
    }

    if (s.DisabilityInsurance.GetValue()) {
        const Currency basis = GetBaseAmount() + incidental(&TIncidentalSalaryItemsList::GetDisabilityBasisTotal);
        DisabilityEmployee.SetValue(RoundContribution(basis, DisabilityEmployeeRate));
        DisabilityEmployer.SetValue(RoundContribution(basis, DisabilityEmployerRate));
    } else {
        DisabilityEmployee.SetValue(Currency());
        DisabilityEmployer.SetValue(Currency());
    }

    // Sickness, accident and both funds are taken on the base amount alone.
    Sickness.SetValue(s.SicknessInsurance.GetValue() ? RoundContribution(GetBaseAmount(), SicknessRate) : Currency());
    Accident.SetValue(s.AccidentInsurance.GetValue()
                          ? RoundContribution(GetBaseAmount(), RateToCurrency(s.AccidentRate.GetValue()))
                          : Currency());
    Fp.SetValue(s.Fp.GetValue() ? RoundContribution(GetBaseAmount(), FpRate) : Currency());
    Fgsp.SetValue(s.Fgsp.GetValue() ? RoundContribution(GetBaseAmount(), FgspRate) : Currency());

    if (s.EmploymentType.GetValue() == etEmploymentContract)
        Costs.SetValue(s.WorksAwayFromHome.GetValue() ? EmployeeCostsIncreased : EmployeeCostsBasic);
    else if (s.CostsKind.GetValue() == eckFixed)
        Costs.SetValue(EmployeeCostsBasic);
    else
        Costs.SetValue(RoundContribution(NotNegative(GetBaseAmount() - EmployeeSocialContributions()),
                                         RateToCurrency(s.CostsRate.GetValue())));

    // The basis is in whole złoty and already reflects the costs just set.
    TaxAmount.SetValue(RoundContribution(GetTaxationBasis(), RateToCurrency(s.TaxRate.GetValue())));

    if (s.ApplyTaxReduction.GetValue()) {
        TaxAmount.SetValue(NotNegative(TaxAmount.GetValue() - EmployeeTaxReducingAmount));
        TaxReduction.SetValue(EmployeeTaxReducingAmount);
    } else {
        TaxReduction.SetValue(Currency());
    }

    if (s.HealthInsurance.GetValue()) {
        // The contribution due is 9 % of its basis rounded once; its deductible part is 7.75 %
        // rounded, the other part what remains of it. The two parts rounded apart (7.75 % and
        // 1.25 %) and added are a plainly wrong contribution, a grosz off the 9 % the employee
        // owes: a basis of 3451,60 gave 267,50 + 43,15 = 310,65 where 9 % is 310,64, and the net
        // pay came out a grosz short.
        const Currency basis = GetHealthBasis();
        const Currency due = RoundContribution(basis, HealthRate);
        HealthDeductible.SetValue(RoundContribution(basis, HealthDeductibleRate));
        HealthNonDeductible.SetValue(due - HealthDeductible.GetValue());
        // The health insurance is taken only as far as the month's tax covers it: the
        // non-deductible part gives way first, then the deductible one.
        const Currency deductible = HealthDeductible.GetValue();
        const Currency both = deductible + HealthNonDeductible.GetValue();
        const Currency limit = TaxAmount.GetValue() < both ? TaxAmount.GetValue() : both;
        if (limit < deductible) {
            HealthDeductible.SetValue(limit);
            HealthNonDeductible.SetValue(Currency());
        } else if (limit < both) {
            HealthNonDeductible.SetValue(limit - deductible);
        }
    } else {
        HealthDeductible.SetValue(Currency());
        HealthNonDeductible.SetValue(Currency());
    }

    const Currency due = TaxAmount.GetValue() - HealthDeductible.GetValue();
    TaxDue.SetValue(due < Currency() ? Currency() : RoundMoney(due, 0));
}

} // namespace Qmdataspace
