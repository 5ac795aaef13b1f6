#include "platform/vcl/windowframe.h"

#include "platform/vcl/windowshown.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Vcl {
namespace {

TWindowFrameReport& FrameReport()
{
    static TWindowFrameReport report;
    return report;
}

// Whether the window system draws a frame round a window of these flags at all.
bool GetsAFrame(Qt::WindowFlags flags)
{
    switch (flags & Qt::WindowType_Mask) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return !(flags & Qt::FramelessWindowHint);
    }
}

// The frames the window system gave, by the flags of the window it framed; and the last one.
struct TKnownFrames {
    QHash<int, QMargins> ByKind;
    std::optional<QMargins> Last;
};

TKnownFrames& KnownFrames()
{
    static TKnownFrames known;
    return known;
}

// The frames the window system said it would give windows not mapped yet, by window.
QHash<const QWindow*, QMargins>& AskedFrames()
{
    static QHash<const QWindow*, QMargins> asked;
    return asked;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const TXReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window)
{
    const TXReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return tree ? tree->root : XCB_WINDOW_NONE;
}

// The names the request for a window's frame goes by on the program's X server.
struct TFrameAtoms {
    xcb_atom_t Supported;
    xcb_atom_t Request;
    xcb_atom_t Extents;
};

const TFrameAtoms& FrameAtoms(xcb_connection_t* c)
{
    static const TFrameAtoms atoms{Atom(c, "_NET_SUPPORTED"), Atom(c, "_NET_REQUEST_FRAME_EXTENTS"),
                                   Atom(c, "_NET_FRAME_EXTENTS")};
    return atoms;
}

// Whether the window manager of the screen says it answers _NET_REQUEST_FRAME_EXTENTS.
bool AnswersFrameRequests(xcb_connection_t* c, xcb_window_t root, const TFrameAtoms& atoms)
{
    const TXReply<xcb_get_property_reply_t> supported(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atoms.Supported, XCB_ATOM_ATOM, 0, 1 << 16), nullptr));
    if (!supported || supported->format != 32)
        return false;
    const auto* names = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(names, names + count, atoms.Request) != names + count;
}

// The frame an X11 window manager says it gives the window: its _NET_FRAME_EXTENTS (left,
// right, top, bottom).
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    const TXReply<xcb_get_property_reply_t> told(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!told || told->format != 32 || xcb_get_property_value_length(told.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(told.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The X11 window manager's answer to the request for the window's frame, within a short while.
std::optional<QMargins> AskWindowManager(QWindow& handle)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return std::nullopt;
    const auto window = xcb_window_t(handle.winId());
    const xcb_window_t root = RootOf(c, window);
    const TFrameAtoms& atoms = FrameAtoms(c);
    if (root == XCB_WINDOW_NONE || atoms.Request == XCB_ATOM_NONE || atoms.Extents == XCB_ATOM_NONE
        || !AnswersFrameRequests(c, root, atoms))
        return std::nullopt;
    // What a former framing left on the window is no answer.
    xcb_delete_property(c, window, atoms.Extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.Request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The window manager answers at once unless it is busy; the window is placed without its
    // answer rather than held back for long.
    constexpr int kAnswerMs = 500;
    const QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        if (std::optional<QMargins> frame = FrameExtents(c, window, atoms.Extents))
            return frame;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(1);
    }
}

} // namespace

void SetWindowFrameReport(TWindowFrameReport report)
{
    FrameReport() = std::move(report);
    // What the former report told holds no more.
    KnownFrames() = TKnownFrames();
}

std::optional<QMargins> ReportedFrame(const QWidget& window)
{
    if (!GetsAFrame(window.windowFlags()))
        return QMargins();
    const QWindow* handle = window.windowHandle();
    if (!handle)
        return std::nullopt;
    const QMargins frame = FrameReport() ? FrameReport()(*handle) : handle->frameMargins();
    // Not mapped yet, and nothing told: the frame is still to come.
    if (frame.isNull() && !handle->isExposed())
        return std::nullopt;
    // A frame smaller than nothing is no frame yet: while an X11 window manager frames a
    // window, the frame it has made may still be a pixel wide, so that the window seems to
    // stand past its own frame's edges.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

std::optional<QMargins> ExpectedFrame(const QWidget& window)
{
    if (std::optional<QMargins> reported = ReportedFrame(window))
        return reported;
    if (const QWindow* handle = window.windowHandle()) {
        const auto asked = AskedFrames().constFind(handle);
        if (asked != AskedFrames().constEnd())
            return *asked;
    }
    const TKnownFrames& known = KnownFrames();
    const auto kind = known.ByKind.constFind(int(window.windowFlags()));
    if (kind != known.ByKind.constEnd())
        return *kind;
    return known.Last;
}

void AskFrame(const QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || !window.isWindow() || !GetsAFrame(window.windowFlags()) || ReportedFrame(window))
        return;
    const std::optional<QMargins> frame = FrameReport() ? std::nullopt : AskWindowManager(*handle);
    if (!frame) {
        AskedFrames().remove(handle);
        return;
    }
    if (!AskedFrames().contains(handle))
        QObject::connect(handle, &QObject::destroyed, [handle] { AskedFrames().remove(handle); });
    AskedFrames().insert(handle, *frame);
}

void NoteFrame(const QWidget& window)
{
    // A maximised window's frame is that state's (openbox draws no edges round it), no frame of
    // its kind.
    if (!GetsAFrame(window.windowFlags()) || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const std::optional<QMargins> frame = ReportedFrame(window);
    if (!frame)
        return;
    TKnownFrames& known = KnownFrames();
    known.ByKind.insert(int(window.windowFlags()), *frame);
    known.Last = *frame;
}

TWindowStateWatch::TWindowStateWatch(QWidget& window, TLacksBox lacksBox)
    : QObject(&window), FWindow(window), FLacksBox(std::move(lacksBox))
{
    window.installEventFilter(this);
}

bool TWindowStateWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FWindow)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (!FPlaceToTake) {
            FPlaceToTake = true;
            QTimer::singleShot(0, this, [this] { TakePlace(); });
        }
        break;
    case QEvent::WindowStateChange: {
        const bool maximised = FWindow.isMaximized();
        if (!event->spontaneous()) {
            FMaximisedByProgram = maximised;
            break;
        }
        if (!maximised)
            FMaximisedByProgram = false;
        if ((FWindow.isMinimized() && FLacksBox(Qt::WindowMinimized))
            || (maximised && !FMaximisedByProgram && FLacksBox(Qt::WindowMaximized))) {
            // Once the window system is done with its own change, which a change of the
            // window's state within it would cross.
            QTimer::singleShot(0, this, [this] { TakeBack(); });
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TWindowStateWatch::TakePlace()
{
    FPlaceToTake = false;
    if (FWindow.isVisible() && FWindow.windowState() == Qt::WindowNoState)
        FNormalPlace = FWindow.geometry();
}

void TWindowStateWatch::TakeBack()
{
    if (!FWindow.isVisible())
        return;
    Qt::WindowStates away;
    if (FWindow.isMinimized() && FLacksBox(Qt::WindowMinimized))
        away |= Qt::WindowMinimized;
    if (FWindow.isMaximized() && !FMaximisedByProgram && FLacksBox(Qt::WindowMaximized))
        away |= Qt::WindowMaximized;
    if (!away)
        return;
    // A maximised state kept is the program's still.
    const bool byProgram = FMaximisedByProgram;
    FWindow.setWindowState(FWindow.windowState() & ~away);
    FMaximisedByProgram = byProgram && FWindow.isMaximized();
    if ((away & Qt::WindowMaximized) && !FWindow.isMaximized() && FNormalPlace.isValid())
        FWindow.setGeometry(FNormalPlace);
    if (away & Qt::WindowMinimized) {
        FWindow.raise();
        FWindow.activateWindow();
    }
}

} // namespace Vcl
