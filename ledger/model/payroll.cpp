#include "ledger/model/payroll.h"

#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/objectrequests.h"
#include "ledger/model/salary.h"

namespace Qmdataspace {

TPayroll::TPayroll(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    // There is exactly one payroll per company data folder.
    SetId(1);
    if (!flat)
        FEmployees = new TEmployeesList(this, 930);
}

template <class Amount>
Currency TPayroll::SumMonths(uint16_t year, uint16_t month, Amount amount) const
{
    Currency sum;
    if (!FEmployees)
        return sum;
    for (unsigned i = 0; i < FEmployees->GetCount(); ++i) {
        const TEmployee* employee = FEmployees->GetTypedItem(i);
        if (!employee || employee->IsDeleted())
            continue;
        const TSalary* salary = employee->GetSalary();
        const TEmployeeContributionYearsList* years = salary ? salary->GetYears() : nullptr;
        const TEmployeeContributionYear* found = years ? years->FindYear(year) : nullptr;
        if (!found || !found->GetMonths())
            continue;
        if (const TEmployeeContributionMonth* m = FindContributionMonth(*found->GetMonths(), month))
            sum += amount(*m);
    }
    return sum;
}

Currency TPayroll::GetTotalSalaries(uint16_t year, uint16_t month) const
{
    return SumMonths(year, month, [](const TEmployeeContributionMonth& m) { return m.GetTotalSalary(); });
}

Currency TPayroll::GetTotalEmployerContributions(uint16_t year, uint16_t month) const
{
    return SumMonths(year, month, [](const TEmployeeContributionMonth& m) { return m.GetEmployerContributions(); });
}

void CreatePayrollIfMissing(TObjectRequests& requests)
{
    TPayroll payroll;
    if (!requests.ObjectExists(TPayroll::TypeId, payroll.GetId()))
        requests.Insert(payroll);
}

} // namespace Qmdataspace
