#pragma once
// A payroll tree for the payroll tests: an employee with one year, and the months of it.
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "ledger/model/salary.h"
#include "ledgertest.h"

namespace Payrolltest {

using Ledgertest::Money;

// A new year of the employee's settings with the number.
inline Qmdataspace::TEmployeeContributionYear* AddYear(Qmdataspace::TEmployee& employee, unsigned number)
{
    Qmdataspace::TEmployeeContributionYear* year = employee.GetSalary()->GetYears()->AddNewTyped();
    year->Year.SetValue(number);
    return year;
}

inline Qmdataspace::TEmployeeContributionMonth* MonthOf(Qmdataspace::TEmployeeContributionYear& year,
                                                         unsigned month)
{
    return Qmdataspace::FindContributionMonth(*year.GetMonths(), month);
}

// One incidental item: the amount and its four basis flags (retirement, disability, health,
// taxable).
inline Qmdataspace::TIncidentalSalaryItem* AddIncidental(Qmdataspace::TEmployeeContributionMonth& month,
                                                         const char* amount, bool retirement, bool disability,
                                                         bool health, bool taxable)
{
    Qmdataspace::TIncidentalSalaryItem* item = month.GetIncidentalItems()->AddNewTyped();
    item->Amount.SetValue(Money(amount));
    item->InRetirementBasis.SetValue(retirement);
    item->InDisabilityBasis.SetValue(disability);
    item->InHealthBasis.SetValue(health);
    item->Taxable.SetValue(taxable);
    return item;
}

} // namespace Payrolltest
