// Depreciation: the depreciation schedule of an asset, year by year.
#include "calculators/depreciation/depreciationwnd.h"
#include "calculators/shell/calcprogram.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator amortyzacji 2018");
    program.CalcType = cvtDepreciation;
    program.StartUp = Calcshell::PaintEditMenu;
    program.CreateMainWindow = [] { return CLV220MOR18_DE = new TCLV220MOR18_DE; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return Calcshell::RunCalcProgram(argc, argv, program);
}
