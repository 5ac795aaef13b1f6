#pragma once
// The named parameter sets of feecalc: one process-wide list with its active set, kept in
// cc.ini in the calculators' data folder (8-bit text in the Windows-1250 code page).
#include "calculators/feecalc/salary.h"
#include "datacore/commoncontainer.h"

namespace Mortaxcalc {

class CSalaryParamsArray : public CommonContainer<CSalary> {
public:
    // One set with the built-in values, active.
    CSalaryParamsArray();

    // Replaces the sets by the file's: false (the list untouched) when the file cannot be
    // opened, a line begins with a byte that is not printable ASCII, or it holds no section.
    virtual bool LoadFromFile(const QString& path);
    // Writes every set and the active one's position, replacing the file atomically: false
    // when the file cannot be written (the old one then stays as it was).
    virtual bool SaveToFile(const QString& path);

    CSalary* ActiveSet = nullptr;
};

// The process's list, created on first use.
CSalaryParamsArray* GetSalaryParams();

} // namespace Mortaxcalc

// The full path of cc.ini.
QString SalaryParamsPath();

// feecalc's start-up: loads cc.ini into the process's list when the file is there, with a
// warning when it cannot be read (the built-in set is then used), and gives the shared edit
// menu its painter.
void InitSalaryParams();
