// Verifiers: the check digits of NIP, REGON and PESEL numbers.
#include "calculators/shell/calcprogram.h"
#include "calculators/verifiers/verifierswnd.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Weryfikator NIP, REGON i PESEL 2018");
    program.CalcType = cvtIdentifiers;
    program.StartUp = Calcshell::PaintEditMenu;
    program.CreateMainWindow = [] { return CLV220MOR18_VF = new TCLV220MOR18_VF; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return Calcshell::RunCalcProgram(argc, argv, program);
}
