// feecalc: the calculator of remuneration under a civil-law contract.
#include "calculators/feecalc/feecalcwnd.h"
#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/salaryparamswnd.h"
#include "calculators/feecalc/salarytableframe.h"
#include "calculators/feecalc/tablecellframe.h"
#include "calculators/shell/calcprogram.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator umów cywilnoprawnych 2018");
    program.CalcType = cvtCSalary;
    program.StartUp = [] { InitSalaryParams(); };
    program.CreateMainWindow = [] { return CLV220MOR18_CS = new TCLV220MOR18_CS; };
    program.FurtherWindows = {[](TBaseForm* mainWindow) {
                                  TableCellFrm = new TTableCellFrm(mainWindow);
                                  TableCellFrm->hide();
                              },
                              Calcshell::CreateAboutWnd,
                              [](TBaseForm* mainWindow) {
                                  SalaryTableFrm = new TSalaryTableFrm(mainWindow);
                                  SalaryTableFrm->hide();
                              },
                              [](TBaseForm* mainWindow) { SalaryParamsWnd = new TSalaryParamsWnd(nullptr, mainWindow); },
                              Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return Calcshell::RunCalcProgram(argc, argv, program);
}
