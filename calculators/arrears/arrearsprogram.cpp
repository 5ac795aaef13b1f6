#include "calculators/arrears/arrearsprogram.h"

#include "calculators/arrears/arrearswnd.h"
#include "calculators/interest/interestrates.h"
#include "calculators/shell/calcwindows.h"

TInterestProgram ArrearsProgram()
{
    TInterestProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek podatkowych 2018");
    program.CalcType = cvtTInterest;
    program.LoadRateTables = LoadArrearsRateTables;
    program.CreateMainWindow = [] { return CLV220MOR18_TI = new TCLV220MOR18_TI; };
    program.FurtherWindows = {Calcshell::CreateLicenceWnd, Calcshell::CreateAboutWnd, Calcshell::CreateCalendarWnd};
    program.EditorTableKind = Mortaxcalc::kTaxArrearsTable;
    return program;
}
