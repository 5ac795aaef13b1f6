// feecalc: the calculator of remuneration under a civil-law contract.
#include "calculators/feecalc/feecalcwnd.h"
#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/salaryparamswnd.h"
#include "calculators/shell/calcprogram.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator umów cywilnoprawnych 2018");
    program.CalcType = cvtCSalary;
    program.StartUp = [] { InitSalaryParams(); };
    program.CreateMainWindow = [] {
        CLV220MOR18_CS = new TCLV220MOR18_CS;
        SalaryParamsWnd = new TSalaryParamsWnd(nullptr, CLV220MOR18_CS);
        return CLV220MOR18_CS;
    };
    return Calcshell::RunCalcProgram(argc, argv, program);
}
