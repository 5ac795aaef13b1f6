#pragma once
// Starting the suite's calculator programs from qm, or bringing a running one to the front.
// A running calculator is recognised through the per-user socket it listens on under its
// main-window class (platform/vcl/instancechannel.h); it is started from the program
// folder by its absolute path, with no shell in between.
#include <QString>

enum TCalcType : quint8 {
    cvtNone,
    cvtLSalary,
    cvtCSalary,
    cvtTInterest,
    cvtCInterest,
    cvtDepreciation,
    cvtIdentifiers,
    cvtCurrencies,
    cvtMileage,
    cvtDomesticAllowance,
    cvtAbroadAllowance,
};

// The calculator's main-window class ("TCLV220MOR18_CR") and its program file as the suite
// names it ("currencies.exe"); empty outside 1 to 10.
QString CalcClassName(TCalcType type);
QString CalcFileName(TCalcType type);

bool IsCalcRunning(TCalcType type);
// True when the running calculator came to the front.
bool ActivateCalc(TCalcType type);
// Asks the running calculator to close; its answer, 0 when none runs.
int ShutDownCalc(TCalcType type);
void ShutDownAllCalcs();
// Activates the calculator when it runs, else starts it; on a failure to start, shows the
// error naming the full path and returns false.
bool RunCalc(TCalcType type);
