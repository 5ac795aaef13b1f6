#include "ledger/model/employeecontributionyear.h"

#include "ledger/model/employeecontributionmonthslist.h"

namespace Qmdataspace {

TEmployeeContributionYear::TEmployeeContributionYear(TBasicDataObject* parent, uint16_t linkColumn, bool flat,
                                                     bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential)
{
    if (!flat)
        FMonths = new TEmployeeContributionMonthsList(this, 990);
}

} // namespace Qmdataspace
