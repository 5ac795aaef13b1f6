#pragma once
// The windows that the calculators' start-ups create after their main windows, each once, kept
// until the program ends and reached through its program-wide pointer: the about box, the
// terms window and the date picker. Each program creates them, with its own windows, in its
// own order (TCalcProgram::FurtherWindows).
#include "platform/vcl/form.h"

class TBaseForm;
class TCalendarWnd;

namespace Calcshell {

// The frame every calculator's main window has: the system menu and the minimise box, no
// maximise box, round a fixed single border (bsSingle) or one the user sizes within the window's
// limits (bsSizeable: lateint's and arrears').
void SetMainWindowBorder(Vcl::TForm& window, Vcl::TFormBorderStyle border);

// The about box AboutWnd, over the main window.
void CreateAboutWnd(TBaseForm* mainWindow);
// The terms window LicenceWnd, over the about box that opens it.
void CreateLicenceWnd(TBaseForm* mainWindow);
// The date picker CalendarWnd.
void CreateCalendarWnd(TBaseForm* mainWindow);

// The program-wide date picker, set when the start-up creates it.
extern TCalendarWnd* CalendarWnd;

} // namespace Calcshell
