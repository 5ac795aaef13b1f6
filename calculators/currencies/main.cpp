// currencies: an amount converted between złoty and a foreign currency at the National Bank
// of Poland's average rate or the user's own.
#include "calculators/currencies/currencyselectform.h"
#include "calculators/currencies/mainform.h"
#include "calculators/shell/calcprogram.h"

int main(int argc, char** argv)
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
                                  CurrencySelectWnd->setWindowFlags(Qt::Tool | Qt::WindowTitleHint |
                                                                    Qt::WindowCloseButtonHint);
                              },
                              Calcshell::CreateCalendarWnd};
    return Calcshell::RunCalcProgram(argc, argv, program);
}
