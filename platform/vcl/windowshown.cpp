#include "platform/vcl/windowshown.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QExposeEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace Vcl {

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

// The window the server stacks among the screen's top windows in place of this one: the frame
// a window manager put it in, or the window itself when it stands on its own. 0 when the server
// knows the window no more.
xcb_window_t OutermostOf(xcb_connection_t* c, xcb_window_t window)
{
    // A frame is a window or two deep; the walk stops there whatever the server answers.
    for (int depth = 0; depth < 8; ++depth) {
        TXReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
    return window;
}

bool Viewable(xcb_connection_t* c, xcb_window_t window)
{
    TXReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

bool ShownOnScreen(QWindow& window)
{
    if (!window.isExposed())
        return false;
    xcb_connection_t* c = X11Connection();
    return !c || Viewable(c, xcb_window_t(window.winId()));
}

void SyncWithWindowSystem()
{
    if (xcb_connection_t* c = X11Connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void PaintUncovered(QWidget& hidden)
{
    xcb_connection_t* c = X11Connection();
    const xcb_window_t window = xcb_window_t(hidden.internalWinId());
    if (!c || !window)
        return;
    // Where the window stood, its frame included. The window itself is off the screen once the
    // server has carried out its unmapping, which the first question below waits for; the frame
    // goes when the window manager takes it away, if it has not already.
    QRect stood = hidden.frameGeometry();
    const xcb_window_t outermost = OutermostOf(c, window);
    if (outermost && outermost != window) {
        TXReply<xcb_get_geometry_reply_t> frame(xcb_get_geometry_reply(c, xcb_get_geometry(c, outermost), nullptr));
        if (frame) {
            const qreal ratio = hidden.devicePixelRatioF();
            const int border = 2 * frame->border_width;
            stood |= QRect(QPoint(qRound(frame->x / ratio), qRound(frame->y / ratio)),
                           QSize(qRound((frame->width + border) / ratio), qRound((frame->height + border) / ratio)));
        }
        constexpr int kFrameGoneWaitMs = 3000;
        const QDeadlineTimer deadline(kFrameGoneWaitMs);
        while (Viewable(c, outermost) && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Each window beneath is told of the part uncovered as the server's exposure tells it: it
    // hands the server its picture of that part, and paints first what it had yet to paint.
    for (QWidget* beneath : QApplication::topLevelWidgets()) {
        if (beneath == &hidden || !beneath->isVisible() || !beneath->windowHandle()
            || !beneath->windowHandle()->isExposed())
            continue;
        const QRect client = beneath->geometry();
        const QRect under = stood & client;
        if (under.isEmpty())
            continue;
        QExposeEvent exposed(QRegion(under.translated(-client.topLeft())));
        QCoreApplication::sendEvent(beneath->windowHandle(), &exposed);
    }
    SyncWithWindowSystem();
}

} // namespace Vcl
