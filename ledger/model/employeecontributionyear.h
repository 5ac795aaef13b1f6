#pragma once
// One calendar year of an employee's payroll, with exactly its twelve months.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TEmployeeContributionMonthsList;

class TEmployeeContributionYear : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 47;

    explicit TEmployeeContributionYear(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                       bool flat = false, bool referential = false);

    // None for a year constructed bare.
    TEmployeeContributionMonthsList* GetMonths() const { return FMonths; }

    TUnsignedIntegerProperty Year{this, 0, 1002};
    TUnsignedIntegerProperty SalaryId{this, 0, 1003}; // link column of the salary settings' list

private:
    TEmployeeContributionMonthsList* FMonths = nullptr;
};

} // namespace Qmdataspace
