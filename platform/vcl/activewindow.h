#pragma once
// The program's active window as the classic platform keeps it. There a window the program
// shows or activates is the active one at once, so whatever the program opens next (a chooser,
// a box) belongs to it. An X11 window system hands the activation over only later: until it has,
// the window the program asked for counts as the active one, not the window it is taking the
// activation from (or none, when the active window was just hidden).
#include "platform/vcl/vclexport.h"

class QWidget;

namespace Vcl {

// Asks the window system to activate the window (a widget's window) and holds it for the active
// one until the window system has activated it or it is hidden.
VCL_EXPORT void ActivateWindow(QWidget* window);

// The window the program asked to activate while the window system has not yet, else the
// window system's active window; a hidden window never. Null when there is none.
VCL_EXPORT QWidget* ActiveWindow();

} // namespace Vcl
