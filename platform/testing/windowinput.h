#pragma once
// Input as the window system delivers it: to the control's window, which hands it on to the
// control, so the rules on which window takes input apply (a modal window running, a window
// it disabled). QTest's clicks and keys aimed at a widget are handed to the widget itself and
// pass those rules by.
#include <QTest>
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

// A key typed while the window is the one the keyboard goes to.
inline void KeyThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    QTest::keyClick(handle, key, modifiers);
}

} // namespace Testing
