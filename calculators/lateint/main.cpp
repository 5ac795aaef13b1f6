// lateint: statutory capital interest or interest for delay on an amount between two days.
#include "calculators/interest/interestrateswnd.h"
#include "calculators/interest/interestrates.h"
#include "calculators/lateint/lateintwnd.h"
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/calendarwnd.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek ustawowych 2018");
    program.CalcType = cvtCInterest;
    program.SetTitle = true;
    program.StartUp = [] { LoadLateintRateTables(); };
    program.CreateMainWindow = [] {
        CLV220MOR18_CI = new TCLV220MOR18_CI;
        Interestcalc::CalendarWnd = new TCalendarWnd(nullptr, CLV220MOR18_CI);
        Interestcalc::CalendarWnd->setWindowFlags(Qt::Dialog);
        InterestRatesWnd = new TInterestRatesWnd(Mortaxcalc::kDelayInterestTable, nullptr, CLV220MOR18_CI);
        return CLV220MOR18_CI;
    };
    return Calcshell::RunCalcProgram(argc, argv, program);
}
