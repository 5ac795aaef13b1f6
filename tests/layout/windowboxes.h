#pragma once
// What the desktop's window manager does with a window through the boxes it draws on every frame
// (openbox draws minimise, maximise and close on each frame, whatever the window's hints, and
// carries out a click on any of them): the window asked to minimise and to maximise, as those
// boxes and a task bar ask, must end as its classic frame lets it. A window without the box
// stays shown, active as before, at its place and size, and so do the program's other windows
// shown with it; a window with the box is minimised or maximised, and comes back to its place
// and size when the window manager is asked to restore it. The boxes a window has are the ones
// its hints tell the window manager.
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace Layoutcheck {

struct TWindowManagerSteps {
    // The boxes the window's frame has.
    bool Minimise = false;
    bool Maximise = false;
    // What each request left of the window: its state and its place and size.
    QString AfterMinimise;
    QString AfterMaximise;
    // What the window, or the program's other windows shown with it, did otherwise than its
    // frame lets them.
    QStringList Faults;
};

// Asks the window manager to minimise the shown window on its own, then to maximise it, and
// waits after each request until the program has answered it; a window minimised or maximised
// is restored through the window manager before the next step.
TWindowManagerSteps AskWindowManagerToMinimiseAndMaximise(QWidget* window);

// The same once for each window name of the run, one line a fault ("<name>: <fault>"); the
// figures of each window go to the run's log, one line a window: "window manager's steps |
// <name> | <boxes> | <after minimise> | <after maximise>".
QStringList WindowManagerStepFaults(QWidget* window, const QString& name);

} // namespace Layoutcheck
