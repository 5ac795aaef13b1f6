#pragma once
// Input as the window system delivers it: to the control's window, which hands it on to the
// control, so the rules on which window takes input apply (a modal window running, a window
// it disabled). QTest's clicks and keys aimed at a widget are handed to the widget itself and
// pass those rules by.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Testing {

// A click at a point of the control (its centre unless told).
inline void ClickThroughWindow(QWidget* control, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1))
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QTest::mouseClick(handle, button, Qt::NoModifier, control->mapTo(top, at));
}

// A key typed while the window is the one the keyboard goes to.
inline void KeyThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    QTest::keyClick(handle, key, modifiers);
}

// A text typed key by key into whatever holds the window's focus; characters without a key of
// their own (Polish letters) come as the text of an unknown key, as an input method sends them.
inline void TypeThroughWindow(QWidget* window, const QString& text)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(handle, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, handle, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace Testing
