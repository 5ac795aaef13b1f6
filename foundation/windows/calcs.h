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

// True while a calculator of the type runs, busy or not.
bool IsCalcRunning(TCalcType type);
// True when the request to come to the front reached the running calculator; a busy one
// comes forward once it is free again, and the launcher does not wait for it.
bool ActivateCalc(TCalcType type);
// Sends the close command to the running calculator and waits until it has carried it out,
// however long a busy calculator takes; the result is the one its window gives the command, 0
// (also when none runs).
int ShutDownCalc(TCalcType type);
void ShutDownAllCalcs();
// Activates the calculator when it runs, else starts it; on a failure to start, shows the
// error naming the full path and returns false.
bool RunCalc(TCalcType type);
// The calculator programs carry this launcher too: theirs shows a fixed text naming the program
// it cannot start ("Nie można uruchomić <path>."), not the language texts' one.
void SetCalcLaunchFailureTextFixed(bool fixed);
