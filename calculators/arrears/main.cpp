// arrears: interest on tax arrears on an amount between two days.
#include "calculators/arrears/arrearswnd.h"
#include "calculators/interest/interestprogram.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcwindows.h"

int main(int argc, char** argv)
{
    TInterestProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek podatkowych 2018");
    program.CalcType = cvtTInterest;
    program.LoadRateTables = LoadArrearsRateTables;
    program.CreateMainWindow = [] { return CLV220MOR18_TI = new TCLV220MOR18_TI; };
    program.FurtherWindows = {Calcshell::CreateLicenceWnd, Calcshell::CreateAboutWnd, Calcshell::CreateCalendarWnd};
    program.EditorTableKind = Mortaxcalc::kTaxArrearsTable;
    return RunInterestProgram(argc, argv, program);
}
