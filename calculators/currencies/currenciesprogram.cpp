#include "calculators/currencies/currenciesprogram.h"

#include "calculators/currencies/currencyselectform.h"
#include "calculators/currencies/mainform.h"

Calcshell::TCalcProgram CurrenciesProgram()
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator walut 2018");
    program.CalcType = cvtCurrencies;
    program.SetsTitle = false;
    program.StartUp = [] { InitLibraries(); };
    program.CreateMainWindow = [] { return CLV220MOR18_CR = new TCLV220MOR18_CR; };
    program.FurtherWindows = {Calcshell::CreateAboutWnd, Calcshell::CreateLicenceWnd,
                              [](TBaseForm* mainWindow) {
                                  CurrencySelectWnd = new TCurrencySelectWnd(nullptr, mainWindow);
                              },
                              Calcshell::CreateCalendarWnd};
    return program;
}
