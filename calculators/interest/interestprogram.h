#pragma once
// The start-up of lateint and arrears: the program's rate tables loaded, or restored with a
// warning, before any window exists; then the main window, the program's further windows in
// its order and the rate-table editor last; then the shell's message loop.
#include "calculators/shell/calcprogram.h"
#include "foundation/windows/calcs.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TBaseForm;
class TInterestMainWnd;

struct TInterestProgram {
    QString ProductName;
    TCalcType CalcType = cvtNone;
    std::function<void()> LoadRateTables;
    std::function<TInterestMainWnd*()> CreateMainWindow;
    // The about box, terms window and date picker, in the program's order.
    std::vector<std::function<void(TBaseForm* mainWindow)>> FurtherWindows;
    uint8_t EditorTableKind = 0; // the table the editor shows until the main window chooses
};

// The calculator as the shell runs it: the rate tables loaded at the start, the rate-table
// editor made after the program's further windows.
Calcshell::TCalcProgram InterestCalcProgram(const TInterestProgram& program);

int RunInterestProgram(int& argc, char** argv, const TInterestProgram& program);
