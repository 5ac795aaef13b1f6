#pragma once
// Input as the window system delivers it: to the control's window, which hands it on to the
// control, so the rules on which window takes input apply (a modal window running, a window
// it disabled). QTest's clicks and keys aimed at a widget are handed to the widget itself and
// pass those rules by.
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace Testing {

inline void ClickThroughWindow(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    QTest::mouseClick(handle, button, Qt::NoModifier, control->mapTo(top, control->rect().center()));
}

// A click at a point of the control (a row of a list, a column's caption), keys held.
inline void ClickThroughWindowAt(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    QTest::mouseClick(handle, button, modifiers, control->mapTo(top, at));
}

// A press of the button at one point of the control, a move to another and the release there,
// all through the control's window: a drag as the user makes it.
inline void DragThroughWindow(QWidget* control, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    const QPoint start = control->mapTo(top, from);
    const QPoint end = control->mapTo(top, to);
    QTest::mousePress(handle, button, Qt::NoModifier, start);
    // Past the drag distance first, then to the end, as a hand moves.
    QTest::mouseMove(handle, start + (end - start) / 4);
    QTest::mouseMove(handle, end);
    QTest::mouseRelease(handle, button, Qt::NoModifier, end);
}

// Notches of the mouse wheel (120 each; negative: towards the user) over a point of the
// control, handed to the control's window, which passes them on to the control under the point.
inline void WheelThroughWindow(QWidget* control, QPoint at, int delta)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    const QPointF point = control->mapTo(top, at);
    QWheelEvent wheel(point, handle->mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(handle, &wheel);
}

// A key typed while the window is the one the keyboard goes to.
inline void KeyThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    QTest::keyClick(handle, key, modifiers);
}

} // namespace Testing
