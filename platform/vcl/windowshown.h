#pragma once
// Whether the window system shows a window on the screen now, as the classic platform's window
// is shown once made visible. The toolkit calls a window exposed as soon as it is mapped; under
// an X11 window manager that is before the frame it puts the window in is mapped, and what is
// painted in between reaches no screen.
class QWidget;
#include <cstdlib>
#include <memory>

class QWindow;
struct xcb_connection_t;

namespace Vcl {

// The toolkit's connection to the X server; null on another window system.
xcb_connection_t* X11Connection();

// A reply of the X server, freed as the C library frees it.
struct TFreeXReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using TXReply = std::unique_ptr<T, TFreeXReply>;

// Exposed, and on X11 viewable: the window and every window it stands in mapped.
bool ShownOnScreen(QWindow& window);

// Waits until the window system has carried out every request the program sent it (on X11, a
// round trip), so that what was painted is on the screen.
void SyncWithWindowSystem();

// The program's windows that a window just hidden stood over are painted where it stood, and the
// picture is on the screen, before the program goes on. On an X11 desktop without a compositor
// the server shows nothing of a window beneath but what that window paints when told it is
// uncovered, which a program busy after the closing (a list refreshed) tells it only seconds
// later: meanwhile the closed window's picture stays on the screen. The window manager takes its
// frame away in its own time: waited for, a few seconds at most, taking no input meanwhile.
void PaintUncovered(QWidget& hidden);

} // namespace Vcl
