#pragma once
// The windows that the calculators' start-ups create after their main windows, each once, kept
// until the program ends and reached through its program-wide pointer: the about box, the
// terms window and the date picker. Each program creates them, with its own windows, in its
// own order (TCalcProgram::FurtherWindows).
class TBaseForm;
class TCalendarWnd;

namespace Calcshell {

// The about box AboutWnd, over the main window.
void CreateAboutWnd(TBaseForm* mainWindow);
// The terms window LicenceWnd, over the about box that opens it.
void CreateLicenceWnd(TBaseForm* mainWindow);
// The date picker CalendarWnd.
void CreateCalendarWnd(TBaseForm* mainWindow);

// The program-wide date picker, set when the start-up creates it.
extern TCalendarWnd* CalendarWnd;

} // namespace Calcshell
