#pragma once
// Chooses the settlement year to add to an employee's payroll: a year field stepped with its
// arrows only.
#include "ledger/windows/firstdepreciationyearwnd.h"

class TEmployeeContributionYearWnd : public TFirstDepreciationYearWnd {
    VCL_CLASS(TEmployeeContributionYearWnd)
public:
    explicit TEmployeeContributionYearWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

// The program's one dialog, made on first use.
TEmployeeContributionYearWnd* EmployeeContributionYearWnd();
