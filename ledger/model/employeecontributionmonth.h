#pragma once
// One month of one employee's payroll: the gross salary, its incidental components and the
// contributions, costs, health insurance and tax advance computed from them. The computed
// amounts are stored and stay editable; Calculate overwrites them only when asked. Bases,
// income, net pay and totals are always derived afresh from the stored amounts.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TEmployee;
class TEmployeeContributionYear;
class TIncidentalSalaryItemsList;
class TSalary;

class TEmployeeContributionMonth : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 46;

    explicit TEmployeeContributionMonth(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                        bool flat = false, bool referential = false);

    // Retirement, disability and sickness of the employee plus both health amounts.
    virtual Currency GetEmployeeContributions() const;
    // Retirement, disability, accident, FGŚP and FP: what the employer pays on top.
    virtual Currency GetEmployerContributions() const;
    virtual Currency GetEmployerGrossAmount() const;
    // Base amount and taxable incidental items less the costs; never negative.
    virtual Currency GetIncome() const;
    // The income of the owning year's months up to this one; needs the month in a year.
    virtual Currency GetCumulativeIncome() const;
    // Income less the employee's social contributions, in whole złoty; never negative.
    virtual Currency GetTaxationBasis() const;
    virtual Currency GetSocialBasis() const;
    virtual Currency GetHealthBasis() const;
    virtual Currency GetNetAmount() const;
    virtual TEmployeeContributionYear* GetContributionYear() const;
    virtual TSalary* GetSalary() const;
    virtual TEmployee* GetEmployee() const;
    // The gross salary less the gross deductions.
    virtual Currency GetBaseAmount() const;
    virtual Currency GetTotalSalary() const;
    // Fills the computed columns from the salary settings of the owning tree. A month outside
    // that tree is left as it is.
    virtual void Calculate();

    // None for a month constructed bare.
    TIncidentalSalaryItemsList* GetIncidentalItems() const { return FIncidentalItems; }

    TUnsignedIntegerProperty MonthNumber{this, 0, 972}; // 1-12
    TCurrencyProperty Amount{this, Currency(), 973};
    TCurrencyProperty Deductions{this, Currency(), 974};
    TCurrencyProperty Costs{this, Currency(), 975};
    TCurrencyProperty RetirementEmployee{this, Currency(), 976};
    TCurrencyProperty RetirementEmployer{this, Currency(), 977};
    TCurrencyProperty DisabilityEmployee{this, Currency(), 978};
    TCurrencyProperty DisabilityEmployer{this, Currency(), 979};
    TCurrencyProperty Accident{this, Currency(), 980};
    TCurrencyProperty Sickness{this, Currency(), 981};
    TCurrencyProperty Fgsp{this, Currency(), 982};
    TCurrencyProperty Fp{this, Currency(), 983};
    TCurrencyProperty HealthDeductible{this, Currency(), 984};
    TCurrencyProperty HealthNonDeductible{this, Currency(), 985};
    TCurrencyProperty TaxReduction{this, Currency(), 986};
    TCurrencyProperty TaxAmount{this, Currency(), 987};
    TCurrencyProperty TaxDue{this, Currency(), 988}; // whole złoty
    TDateProperty TaxPaymentDate{this, TDateTime(EmptyDate), 989};
    TUnsignedIntegerProperty YearId{this, 0, 990}; // link column of the year's months list

private:
    // The employee's social contributions that come off the income: 976 + 978 + 981.
    Currency EmployeeSocialContributions() const;
    // The incidental sums; 0 for a bare month.
    Currency IncidentalTotal() const;
    // Base amount + taxable incidental items - costs, before it is clipped at 0.
    Currency IncomeBeforeClipping() const;

    TIncidentalSalaryItemsList* FIncidentalItems = nullptr;
};

} // namespace Qmdataspace
