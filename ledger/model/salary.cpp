#include "ledger/model/salary.h"

#include "ledger/model/employeecontributionyearslist.h"

namespace Qmdataspace {

TSalary::TSalary(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    if (!flat)
        FYears = new TEmployeeContributionYearsList(this, 1003);
}

void TSalary::SetEmploymentContractDefaults()
{
    CostsKind.SetValue(eckFixed);
    ApplyTaxReduction.SetValue(true);
    RetirementInsurance.SetValue(true);
    DisabilityInsurance.SetValue(true);
    SicknessInsurance.SetValue(true);
    HealthInsurance.SetValue(true);
    AccidentInsurance.SetValue(true);
    Fgsp.SetValue(true);
    Fp.SetValue(true);
}

void TSalary::SetCivilContractDefaults()
{
    CostsKind.SetValue(eckRate);
    ApplyTaxReduction.SetValue(false);
}

} // namespace Qmdataspace
