#pragma once
// What feecalc's tests share: the process's parameter sets put back to the built-in one.
#include "calculators/feecalc/salaryparams.h"

inline void ResetFeecalcSalaryParams()
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    sets->Clear();
    sets->ActiveSet = new Mortaxcalc::CSalary;
    sets->Add(sets->ActiveSet);
}
