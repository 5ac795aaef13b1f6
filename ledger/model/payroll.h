#pragma once
// The company's payroll: the one stored record (id 1) that holds every employee, and the
// month totals that the book's payroll booking takes.
#include "datacore/basicdataobject.h"
#include "foundation/currency.h"

namespace Qmdataspace {

class TEmployeesList;
class TObjectRequests;

class TPayroll : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 48;

    explicit TPayroll(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                      bool referential = false);

    // The month's total salaries and employer contributions over the active employees that
    // have the month, archival ones included. Every employee must have its salary settings,
    // as employees loaded from the store do.
    virtual Currency GetTotalSalaries(uint16_t year, uint16_t month) const;
    virtual Currency GetTotalEmployerContributions(uint16_t year, uint16_t month) const;

    // None for a payroll constructed bare.
    TEmployeesList* GetEmployees() const { return FEmployees; }

private:
    template <class Amount>
    Currency SumMonths(uint16_t year, uint16_t month, Amount amount) const;

    TEmployeesList* FEmployees = nullptr;
};

// Stores the payroll record unless the store already has it, so that employees always have
// their stored owner; the payroll window and the book's payroll booking call it before they
// load the payroll.
void CreatePayrollIfMissing(TObjectRequests& requests);

} // namespace Qmdataspace
