/*
 * Describes the program to the calculator shell: its name, type, start-up step and windows. The
 * main window is built only when its callback runs, which also sets the global pointer.
 */
#include "calculators/verifiers/verifiersprogram.h"

#include "calculators/verifiers/verifierswnd.h"

Calcshell::TCalcProgram VerifiersProgram()
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Weryfikator NIP, REGON i PESEL 2018");
    program.CalcType = cvtIdentifiers;
    program.StartUp = Calcshell::PaintEditMenu;
    program.CreateMainWindow = [] { return CLV220MOR18_VF = new TCLV220MOR18_VF; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return program;
}
