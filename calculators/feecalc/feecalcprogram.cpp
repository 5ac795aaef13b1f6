/*
 * Describes the contract calculator to the shell as data and callbacks. Building the description
 * creates no window: parameters are set up and windows made only when the callbacks run. The
 * callbacks for this calculator's own windows also store each one in its global pointer, through
 * which other code reaches it.
 */
#include "calculators/feecalc/feecalcprogram.h"

#include "calculators/feecalc/feecalcwnd.h"
#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/salaryparamswnd.h"
#include "calculators/feecalc/salarytableframe.h"
#include "calculators/feecalc/tablecellframe.h"

Calcshell::TCalcProgram FeecalcProgram()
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
                                  // The results are not shown in this frame: the main window
                                  // builds a TSalaryTableFrm of its own for them.
                                  SalaryTableFrm = new TSalaryTableFrm(mainWindow);
                                  SalaryTableFrm->hide();
                              },
                              [](TBaseForm* mainWindow) { SalaryParamsWnd = new TSalaryParamsWnd(nullptr, mainWindow); },
                              Calcshell::CreateLicenceWnd, Calcshell::CreateCalendarWnd};
    return program;
}
