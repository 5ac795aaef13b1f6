// lateint: statutory capital interest or interest for delay on an amount between two days.
#include "calculators/interest/interestprogram.h"
#include "calculators/interest/interestrates.h"
#include "calculators/lateint/lateintwnd.h"
#include "calculators/shell/calcwindows.h"

int main(int argc, char** argv)
{
    TInterestProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek ustawowych 2018");
    program.CalcType = cvtCInterest;
    program.LoadRateTables = LoadLateintRateTables;
    program.CreateMainWindow = [] { return CLV220MOR18_CI = new TCLV220MOR18_CI; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    program.EditorTableKind = Mortaxcalc::kDelayInterestTable;
    return RunInterestProgram(argc, argv, program);
}
