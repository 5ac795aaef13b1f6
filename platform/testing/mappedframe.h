#pragma once
// The frames of an X11 window manager, which frames a window only as it maps it: a title bar
// over the client and thin edges round it, and nothing before. The offscreen platform frames a
// window as soon as it is made; tests of where a window stands before its first mapping stand
// in with this for the window system's report.
#include "platform/vcl/windowframe.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Testing {

class TMappedFrames {
public:
    static constexpr QMargins Frame{4, 24, 4, 4};
    TMappedFrames()
    {
        Vcl::SetWindowFrameReport([](const QWindow& window) { return window.isExposed() ? Frame : QMargins(); });
    }
    ~TMappedFrames() { Vcl::SetWindowFrameReport(nullptr); }
    TMappedFrames(const TMappedFrames&) = delete;
    TMappedFrames& operator=(const TMappedFrames&) = delete;

    // The whole window as the window manager frames it.
    static QRect FrameOf(const QWidget& window) { return window.geometry().marginsAdded(Frame); }
};

// Where the classic placement puts a whole window of that size: the middle of the desktop of
// all screens, never past its left and top.
inline QPoint DesktopCentreFor(const QSize& outer)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    return {std::max(desktop.left(), desktop.width() / 2 + desktop.left() - outer.width() / 2),
            std::max(desktop.top(), desktop.height() / 2 + desktop.top() - outer.height() / 2)};
}

} // namespace Testing
