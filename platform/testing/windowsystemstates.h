#pragma once
// The window system minimising and maximising a window, as a window manager's boxes or a task bar
// ask it (openbox draws every box on every frame and carries out a click on any): which of the
// two the window took once the program answered.
#include <QApplication>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace Testing {

// Asks the window system to minimise, then to maximise the shown window on its own. A state the
// window took is told by its name ("minimise", "maximise") and left again by the program before
// the next; a state it refused must have left it shown where it stood, at its size and active
// when it was, or it is told as "<name> refused amiss".
inline QStringList WindowSystemStatesTaken(QWidget* window)
{
    const auto answered = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    QStringList taken;
    for (const Qt::WindowState asked : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        const QString name = asked == Qt::WindowMinimized ? QStringLiteral("minimise") : QStringLiteral("maximise");
        const Qt::WindowStates before = window->windowState();
        const QRect place = window->geometry();
        const bool active = window->isActiveWindow();
        window->windowHandle()->setWindowState(asked);
        answered();
        if (window->windowState() & asked & ~before) {
            taken << name;
            window->setWindowState(before);
            answered();
        } else if (!window->isVisible() || window->geometry() != place || (active && !window->isActiveWindow())) {
            taken << name + QStringLiteral(" refused amiss");
        }
    }
    return taken;
}

} // namespace Testing
