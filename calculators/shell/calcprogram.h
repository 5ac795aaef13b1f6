#pragma once
// The start-up and run of every calculator: the application (the layer's, which shows an
// exception that escapes a handler and goes on), the main window (listening for qm's launcher on its class's per-user socket), the
// program's further windows, and the message loop until the main window closes.
#include "calculators/shell/calcwindows.h"
#include "foundation/windows/calcs.h"

#include <QApplication>

#include <functional>
#include <vector>

class TBaseForm;
class QWidget;

namespace Vcl {
class TInstanceServer;
}

namespace Calcshell {

// Makes the main window answer qm's launcher under its calculator type: "activate" brings
// it to the front, "close" closes it as its close box does. The server lives with the window.
Vcl::TInstanceServer* ListenForLauncher(QWidget* mainWindow, TCalcType type);

// The classic platform's application title named only the hidden application window's taskbar
// button; here the button is the main window's, whose caption is that title already. The
// toolkit's application display name is left unset: the desktop's window system appends it to
// the caption of every other window ("O programie..." would read "O programie... — title").
struct TCalcProgram {
    QString ProductName;
    TCalcType CalcType = cvtNone;
    // Creates the main window, the first of the program's windows.
    std::function<TBaseForm*()> CreateMainWindow;
    // Create the program's further windows after it, in the program's order.
    std::vector<std::function<void(TBaseForm* mainWindow)>> FurtherWindows = {CreateAboutWnd, CreateLicenceWnd};
    // Optional start-up procedure, run before any window exists.
    std::function<void()> StartUp;
    // Whether the program gives the application its product name as title; one that does not
    // keeps the application's own title, the program's file name, which then captions the
    // error box of an exception.
    bool SetsTitle = true;
};

// Gives the shared edit menu its owner-drawn painter, owned by the application; nothing keeps a
// pointer to it. Part of the start-up of every calculator with an edit menu to paint.
void PaintEditMenu();

// The entry function's body: creates the application and runs the program in it. The result
// is 0 in every case: after the main window closed, and after a start-up that failed (its
// exception shown as the application shows every exception, with the program's title).
int RunCalcProgram(int& argc, char** argv, const TCalcProgram& program);
// The same in an application that exists already.
int RunCalcProgramIn(QApplication& application, const TCalcProgram& program);

} // namespace Calcshell
