#include "platform/vcl/windowframe.h"

#include <QHash>
#include <QWidget>
#include <QWindow>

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
    const TKnownFrames& known = KnownFrames();
    const auto kind = known.ByKind.constFind(int(window.windowFlags()));
    if (kind != known.ByKind.constEnd())
        return *kind;
    return known.Last;
}

void NoteFrame(const QWidget& window)
{
    if (!GetsAFrame(window.windowFlags()))
        return;
    const std::optional<QMargins> frame = ReportedFrame(window);
    if (!frame)
        return;
    TKnownFrames& known = KnownFrames();
    known.ByKind.insert(int(window.windowFlags()), *frame);
    known.Last = *frame;
}

void TakeBackWindowState(QWidget& window, Qt::WindowStates states)
{
    states &= window.windowState();
    if (!states)
        return;
    window.setWindowState(window.windowState() & ~states);
    if (states & Qt::WindowMinimized) {
        window.raise();
        window.activateWindow();
    }
}

} // namespace Vcl
