// currencies: an amount converted between złoty and a foreign currency at the National Bank
// of Poland's average rate or the user's own.
#include "calculators/currencies/currencyselectform.h"
#include "calculators/currencies/mainform.h"
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/calendarwnd.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator walut 2018");
    program.CalcType = cvtCurrencies;
    program.SetsTitle = false;
    program.StartUp = [] { InitLibraries(); };
    program.CreateMainWindow = [] {
        CLV220MOR18_CR = new TCLV220MOR18_CR;
        CurrencySelectWnd = new TCurrencySelectWnd(nullptr, CLV220MOR18_CR);
        CurrencySelectWnd->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        CalendarWnd = new TCalendarWnd(nullptr, CLV220MOR18_CR);
        CalendarWnd->setWindowFlags(Qt::Dialog);
        return CLV220MOR18_CR;
    };
    return Calcshell::RunCalcProgram(argc, argv, program);
}
