#include "platform/vcl/windowframe.h"

#include <QEvent>
#include <QHash>
#include <QTimer>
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
