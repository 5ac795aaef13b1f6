/*
 * Translates a program's description into the shell's TCalcProgram and runs it, returning the
 * shell's result.
 */
#include "calculators/interest/interestprogram.h"

#include "calculators/interest/interestmainwnd.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/shell/calcprogram.h"

Calcshell::TCalcProgram InterestCalcProgram(const TInterestProgram& program)
{
    Calcshell::TCalcProgram calc;
    calc.ProductName = program.ProductName;
    calc.CalcType = program.CalcType;
    calc.StartUp = program.LoadRateTables;
    calc.CreateMainWindow = [create = program.CreateMainWindow]() -> TBaseForm* { return create(); };
    calc.FurtherWindows = program.FurtherWindows;
    // Added to the copied list, so the caller's description stays unchanged. The table kind is
    // captured by value because the window is made later, when the shell calls this function.
    calc.FurtherWindows.push_back([kind = program.EditorTableKind](TBaseForm* mainWindow) {
        InterestRatesWnd = new TInterestRatesWnd(kind, nullptr, mainWindow);
    });
    return calc;
}

int RunInterestProgram(int& argc, char** argv, const TInterestProgram& program)
{
    return Calcshell::RunCalcProgram(argc, argv, InterestCalcProgram(program));
}
