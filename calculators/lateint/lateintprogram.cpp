/*
 * Describes the statutory-interest calculator as a set of values and callbacks, leaving the
 * running of it to whoever receives the structure.
 */
#include "calculators/lateint/lateintprogram.h"

#include "calculators/interest/interestrates.h"
#include "calculators/lateint/lateintwnd.h"
#include "calculators/shell/calcwindows.h"

TInterestProgram LateintProgram()
{
    TInterestProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek ustawowych 2018");
    program.CalcType = cvtCInterest;
    program.LoadRateTables = LoadLateintRateTables;
    // The assignment fills the global pointer and also yields the new window as the result.
    program.CreateMainWindow = [] { return CLV220MOR18_CI = new TCLV220MOR18_CI; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    program.EditorTableKind = Mortaxcalc::kDelayInterestTable;
    return program;
}
