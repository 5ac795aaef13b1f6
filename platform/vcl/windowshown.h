#pragma once
// Whether the window system shows a window on the screen now, as the classic platform's window
// is shown once made visible. The toolkit calls a window exposed as soon as it is mapped; under
// an X11 window manager that is before the frame it puts the window in is mapped, and what is
// painted in between reaches no screen.
class QWindow;
struct xcb_connection_t;

namespace Vcl {

// The toolkit's connection to the X server; null on another window system.
xcb_connection_t* X11Connection();

// Exposed, and on X11 viewable: the window and every window it stands in mapped.
bool ShownOnScreen(QWindow& window);

// Waits until the window system has carried out every request the program sent it (on X11, a
// round trip), so that what was painted is on the screen.
void SyncWithWindowSystem();

} // namespace Vcl
