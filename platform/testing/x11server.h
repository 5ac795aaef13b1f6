#pragma once
// The desktop's X server as another client sees and asks it (a task bar, the window manager's
// own tools, the keyboard): what it holds of the windows (their titles, whether they are
// mapped, which one the keyboard goes to, the boxes their hints leave the window manager),
// what the window manager is asked to do with a window (close, minimise or maximise it), and
// keys typed on its keyboard (the XTEST extension), which
// the server hands to the window holding the input focus, whichever it is. On a connection of
// its own, made on first use from DISPLAY; every request is carried out by the server before a
// function returns.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace Testing {

using TXWindow = std::uint32_t;

// Whether the server answers (DISPLAY names one that admits this process).
bool XServerReachable();

// The windows the window manager manages (_NET_CLIENT_LIST) that belong to the process
// (_NET_WM_PID), in the order it lists them.
QList<TXWindow> ManagedWindowsOf(qint64 pid);

// Whether the window manager stacks the one window over the other, both managed by it: the
// order of its stacking list (_NET_CLIENT_LIST_STACKING), which runs from the lowest up.
bool StacksOver(TXWindow upper, TXWindow lower);

// The window's title as the window manager and a task bar read it (_NET_WM_NAME), and its
// ICCCM name (WM_NAME, held as Latin-1 or UTF-8; a null string when held otherwise).
QString NetWmNameOf(TXWindow window);
QString WmNameOf(TXWindow window);

// The window holding the server's input focus: where the keyboard's keys go.
TXWindow InputFocus();

// Whether the window is mapped and all its ancestors are: shown on the screen.
bool Viewable(TXWindow window);

// Where the whole window stands on the screen as the server holds it: the window the window
// manager framed it in (its ancestor just below the root), border included, or the window itself
// where nothing frames it. Empty when the server holds no such window.
QRect WholePlaceOf(TXWindow window);
// The same once the window is viewable and its program and the window manager are done
// moving it: the place read alike a few times over, this program's events taken in between.
// An empty rectangle when the window does not show or does not stand still within seconds.
QRect SettledWholePlaceOf(TXWindow window);

// What the server shows of the window's area now, as another client reads it back: the
// picture a screenshot takes, however busy the window's own program is (blocked in a read, it
// paints nothing meanwhile). Null when the window is not viewable. Any thread may ask, while no
// other uses these functions.
QImage ServerPictureOf(TXWindow window);

// Where the window stands on the screen and its size, as the server holds them now.
QRect PlaceOnServer(TXWindow window);

// A window of this client's own at that place of the screen, black, not mapped, which the
// window manager leaves alone (override-redirect): a frame that another window can be put in and
// that is shown only when `MapOnServer` maps it, as a busy window manager maps its frame a
// while after the window inside. `DestroyOnServer` takes it away.
TXWindow MakeFrameOnServer(int x, int y, int width, int height);
void MapOnServer(TXWindow window);
void DestroyOnServer(TXWindow window);

// The window manager asked to close the window, as its close box or Alt+F4 does
// (_NET_CLOSE_WINDOW); it asks the program in turn (WM_DELETE_WINDOW).
void AskWindowManagerToClose(TXWindow window);
// The window manager asked to minimise the window, as its minimise box or a task bar does
// (WM_CHANGE_STATE to IconicState).
void AskWindowManagerToMinimise(TXWindow window);
// The window manager asked to maximise the window, as its maximise box or a double click on its
// title does (_NET_WM_STATE, both maximised states added).
void AskWindowManagerToMaximise(TXWindow window);
// The window manager asked to restore a maximised window, as its restore box does (_NET_WM_STATE,
// both maximised states taken off).
void AskWindowManagerToRestore(TXWindow window);
// The window manager asked to activate the window, as a click on its task bar button does: a
// minimised window comes back (_NET_ACTIVE_WINDOW).
void AskWindowManagerToActivate(TXWindow window);
// Waits until the window manager has carried out the requests sent to it for the window so far
// (a refused one included), a few seconds at most; false when it did not answer.
bool AwaitWindowManager(TXWindow window);
// Whether the window manager holds the window maximised (both states in _NET_WM_STATE).
bool HeldMaximised(TXWindow window);

// The boxes the window's Motif hints (_MOTIF_WM_HINTS) leave the window manager to offer, by
// the functions and by the decorations they name; a window without hints leaves every box.
struct TBoxHints {
    bool Minimise = true;
    bool Maximise = true;
};
TBoxHints BoxHintsOf(TXWindow window);

// A key pressed and let go on the server's keyboard: the keysym's key (XK_space is 0x20,
// XK_Return 0xff0d), while the key of `held` is held down when one is named (a modifier:
// XK_Alt_L is 0xffe9). False when the server has no XTEST or no key for a keysym.
bool TypeKeyOnServer(std::uint32_t keysym, std::uint32_t held = 0);
// The text typed on the server's keyboard key by key, Shift held for the characters that need
// it. False (and nothing typed) when the text holds a character other than printable ASCII or
// the keyboard has no key for one.
bool TypeTextOnServer(const QString& text);

// The server's pointer moved to that place of the screen, as the user's mouse moves it: the
// windows it leaves and enters hear so from the server. False when the server has no XTEST.
bool MovePointerOnServer(int x, int y);
// The left button pressed and let go where the pointer stands, `clicks` times in a row (two: a
// double click); the window under the pointer holds the pointer from each press to its release,
// as the server gives it. False when the server has no XTEST.
bool ClickOnServer(int clicks = 1);

} // namespace Testing
