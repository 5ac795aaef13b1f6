#include "calculators/interest/interestprogram.h"

#include "calculators/interest/interestmainwnd.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/shell/calcprogram.h"

int RunInterestProgram(int& argc, char** argv, const TInterestProgram& program)
{
    Calcshell::TCalcProgram calc;
    calc.ProductName = program.ProductName;
    calc.CalcType = program.CalcType;
    calc.StartUp = program.LoadRateTables;
    calc.CreateMainWindow = [&program]() -> TBaseForm* { return program.CreateMainWindow(); };
    calc.FurtherWindows = program.FurtherWindows;
    calc.FurtherWindows.push_back([&program](TBaseForm* mainWindow) {
        InterestRatesWnd = new TInterestRatesWnd(program.EditorTableKind, nullptr, mainWindow);
    });
    return Calcshell::RunCalcProgram(argc, argv, calc);
}
