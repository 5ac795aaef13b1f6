#pragma once
// The start-up of lateint and arrears: the program's rate tables loaded, or restored with a
// warning, before any window exists; then the main window, the date picker and the
// rate-table editor; then the shell's about box, terms window and message loop.
#include "foundation/windows/calcs.h"

#include <QString>

#include <cstdint>
#include <functional>

class TInterestMainWnd;

struct TInterestProgram {
    QString ProductName;
    TCalcType CalcType = cvtNone;
    std::function<void()> LoadRateTables;
    std::function<TInterestMainWnd*()> CreateMainWindow;
    uint8_t EditorTableKind = 0; // the table the editor shows until the main window chooses
};

int RunInterestProgram(int& argc, char** argv, const TInterestProgram& program);
