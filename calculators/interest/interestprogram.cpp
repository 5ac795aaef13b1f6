#include "calculators/interest/interestprogram.h"

#include "calculators/interest/interestmainwnd.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/calendarwnd.h"

int RunInterestProgram(int& argc, char** argv, const TInterestProgram& program)
{
    Calcshell::TCalcProgram calc;
    calc.ProductName = program.ProductName;
    calc.CalcType = program.CalcType;
    calc.StartUp = program.LoadRateTables;
    calc.CreateMainWindow = [&program] {
        TInterestMainWnd* mainWindow = program.CreateMainWindow();
        Interestcalc::CalendarWnd = new TCalendarWnd(nullptr, mainWindow);
        Interestcalc::CalendarWnd->setWindowFlags(Qt::Dialog);
        InterestRatesWnd = new TInterestRatesWnd(program.EditorTableKind, nullptr, mainWindow);
        return mainWindow;
    };
    return Calcshell::RunCalcProgram(argc, argv, calc);
}
