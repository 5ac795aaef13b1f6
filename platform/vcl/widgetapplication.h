#pragma once
// The toolkit's application object of every program of the suite and of the test programs: an
// exception that escapes while an event is delivered (a click, a key, a timer, a close) is
// shown by the layer's application object (TApplication::HandleException) and the event loop
// goes on, as the platform's message loop does. Nothing thrown leaves through the toolkit's
// event loop, which is not made for it, and the closing steps run only when the user closes.
// It also keeps the disabled look of the platform's controls for every window: a disabled
// control's text is grey whatever font colour its window gave it, and a control inside a
// disabled container is drawn from its own Enabled flag (it takes no input all the same).
// It also keeps a font a window gives a control whole: no bold, italic, underline or strike-out
// of the parent's unless the window gave them.
// It also hands a key to its control's key-press event (TWinControl::OnKeyPress) as the
// character the platform's keyboard translation gives, before the control takes the key.
// It also registers the faces the windows name that the system does not list (see
// classicfonts.h), so they are there before any window is made.
// It also has the windows a window of the program uncovers as it is hidden or closed (a form, a
// box, a chooser) painted there, and the picture on the screen, before the program goes on
// (windowshown.h): a long step after the closing runs under their picture, not the closed one's.
#include "platform/vcl/vclexport.h"

#include <QApplication>

namespace Vcl {

class VCL_EXPORT TWidgetApplication : public QApplication {
public:
    TWidgetApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace Vcl
