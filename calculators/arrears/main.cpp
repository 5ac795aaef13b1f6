// arrears: interest on tax arrears on an amount between two days.
#include "calculators/arrears/arrearswnd.h"
#include "calculators/interest/interestrates.h"
#include "calculators/interest/interestrateswnd.h"
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/calendarwnd.h"

int main(int argc, char** argv)
{
    Calcshell::TCalcProgram program;
    program.ProductName = QStringLiteral("Kalkulator odsetek podatkowych 2018");
    program.CalcType = cvtTInterest;
    program.SetTitle = true;
    program.StartUp = [] { LoadArrearsRateTables(); };
    program.CreateMainWindow = [] {
        CLV220MOR18_TI = new TCLV220MOR18_TI;
        Interestcalc::CalendarWnd = new TCalendarWnd(nullptr, CLV220MOR18_TI);
        Interestcalc::CalendarWnd->setWindowFlags(Qt::Dialog);
        InterestRatesWnd = new TInterestRatesWnd(Mortaxcalc::kTaxArrearsTable, nullptr, CLV220MOR18_TI);
        return CLV220MOR18_TI;
    };
    return Calcshell::RunCalcProgram(argc, argv, program);
}
