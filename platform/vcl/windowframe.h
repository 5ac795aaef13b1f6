#pragma once
// The frame the window system draws round a window on its own: what it tells of it, and what
// the layer may expect of it before it tells. An X11 window manager frames a window only as it
// maps it, so a window about to show for the first time has no frame yet to be placed by.

#include "platform/vcl/vclexport.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace Vcl {

// What the window system tells of the frame round a window now (its platform window's frame
// margins). A test stands in for the window system with its own answer, as the offscreen
// platform frames a window as soon as it is made; an empty function brings the window
// system's answer back. The frames learned from the former answer are forgotten.
using TWindowFrameReport = std::function<QMargins(const QWindow& window)>;
VCL_EXPORT void SetWindowFrameReport(TWindowFrameReport report);

// The frame round a window on its own as the window system has given it: none yet while it has
// no handle, while a window that gets a frame has not been mapped with one, or while the
// window system tells a frame with a side below nothing (one it is still making); empty
// margins for a window drawn without a frame (borderless, or mapped where nothing frames it).
std::optional<QMargins> ReportedFrame(const QWidget& window);

// The frame the window has or will have: the reported one; before that the one the window
// system said it would give it when asked (AskFrame), else the one it gave the last window of
// the same kind (the same window flags) as it was mapped, else the last one it gave any framed
// window; none while no window has been framed.
std::optional<QMargins> ExpectedFrame(const QWidget& window);

// Asks the window system, for a window on its own about to be mapped the first time with its
// hints as they stand now, which frame it will give it, so that the window is placed whole
// before it shows (an X11 window manager answers _NET_REQUEST_FRAME_EXTENTS in the window's
// _NET_FRAME_EXTENTS); the answer is the window's expected frame until it is mapped. Waits a
// short while at most; asks nothing of a window the window system has framed already, of a
// window drawn without a frame, or of a window system that does not answer so.
void AskFrame(const QWidget& window);

// Remembers the frame the window system gave a window, for the windows of its kind to come.
void NoteFrame(const QWidget& window);

// Takes back the window manager's minimise or maximise of a window on its own whose frame has
// no such box: openbox draws every box on every frame and carries out a click on any, whatever
// the window's hints. A window brought back from a minimise stands on top and active again, as
// before it; one brought back from a maximise stands at the place and size it had before it,
// which a window manager need not give back with the state. A maximise of the program's own is
// the program's: it stays. One watch for every kind of window (forms, the system's boxes and
// choosers, the printer set-up), made on the window and gone with it.
class TWindowStateWatch final : public QObject {
public:
    // Whether the window has no box for the state (Qt::WindowMinimized or Qt::WindowMaximized)
    // now.
    using TLacksBox = std::function<bool(Qt::WindowState state)>;
    TWindowStateWatch(QWidget& window, TLacksBox lacksBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FWindow;
    const TLacksBox FLacksBox;
    // Where the window last rested in its normal state: taken once the window system's events
    // of a step are all in, as one step may bring the new geometry before or after the state.
    QRect FNormalPlace;
    bool FPlaceToTake = false;
    bool FMaximisedByProgram = false;
    void TakePlace();
    void TakeBack();
};

} // namespace Vcl
