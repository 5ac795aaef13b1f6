#include "ledger/model/payrollobjects.h"

#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonth.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/incidentalsalaryitem.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"

namespace Qmdataspace {

TBasicDataObject* CreatePayrollObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case TEmployee::TypeId: return new TEmployee(nullptr, 0, flat, false);
    case TSalary::TypeId: return new TSalary(nullptr, 0, flat, false);
    case TEmployeeContributionMonth::TypeId: return new TEmployeeContributionMonth(nullptr, 0, flat, false);
    case TEmployeeContributionYear::TypeId: return new TEmployeeContributionYear(nullptr, 0, flat, false);
    case TPayroll::TypeId: return new TPayroll(nullptr, 0, flat, false);
    case TIncidentalSalaryItem::TypeId: return new TIncidentalSalaryItem(nullptr, 0, flat, false);
    default: return nullptr;
    }
}

} // namespace Qmdataspace
