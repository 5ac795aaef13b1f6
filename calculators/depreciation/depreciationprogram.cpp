/*
 * Assembles the launch description that main hands to RunCalcProgram: title, calculator type,
 * start-up hook and window creators, the main one also storing its window in the global
 * CLV220MOR18_DE.
 */
#include "calculators/depreciation/depreciationprogram.h"

#include "calculators/depreciation/depreciationwnd.h"

Calcshell::TCalcProgram DepreciationProgram()
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator amortyzacji 2018");
    program.CalcType = cvtDepreciation;
    program.StartUp = Calcshell::PaintEditMenu;
    program.CreateMainWindow = [] { return CLV220MOR18_DE = new TCLV220MOR18_DE; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return program;
}
