#pragma once
// Input as the window system delivers it: to the control's window, which hands it on to the
// control, so the rules on which window takes input apply (a modal window running, a window
// it disabled). QTest's clicks and keys aimed at a widget are handed to the widget itself and
// pass those rules by.
#include "platform/testing/typekeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QGuiApplication>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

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

// A double click of the left button at a point of the control, as the window system delivers
// it: press, release, and a second press soon after at the same place (a double click for the
// controls), then its release.
inline void DoubleClickThroughWindowAt(QWidget* control, QPoint at)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, control->mapTo(top, at));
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

// The pointer moved by the user to a point of the control: the window system puts it there and
// reports the move (on X11 the server moves the pointer; the offscreen platform's pointer reports
// the move as a window system does), so the pointer stands where the toolkit's own look-ups find
// it, as it does for a user. Waits until the toolkit has heard of the move.
inline void MovePointerThroughWindow(QWidget* control, QPoint at)
{
    const QPoint global = control->mapToGlobal(at);
    QCursor::setPos(global);
    // The server reports the move in its own time; the pointer is there once the toolkit's
    // pointer is.
    static_cast<void>(QTest::qWaitFor([global] { return QCursor::pos() == global; }, 2000));
    QCoreApplication::processEvents();
}

// The pointer moved by the user onto the middle of the control and left resting there until the
// toolkit asks the control for its hover text (its tooltip event, which comes a moment after the
// pointer stops in an active window): the text shown then, empty when none shows; nothing when
// the toolkit never asked. Any hover text shown is taken away again.
inline std::optional<QString> HoverTextThroughWindow(QWidget* control)
{
    class TAsked : public QObject {
    public:
        bool Asked = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            Asked = Asked || event->type() == QEvent::ToolTip;
            return false;
        }
    } asked;
    // A hover text shown before goes in its own time.
    QToolTip::hideText();
    static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    // Heard before the control's own filters, so also when one of them takes the event.
    control->installEventFilter(&asked);
    MovePointerThroughWindow(control, control->rect().center());
    static_cast<void>(QTest::qWaitFor([&asked] { return asked.Asked; }, 10000));
    control->removeEventFilter(&asked);
    std::optional<QString> shown;
    if (asked.Asked)
        shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// Passes a wheel event on from the control under the point to the controls holding it until
// one takes it (a row of a list to the list), as the toolkit does with the window system's own
// wheel events: one made by a program it gives to the control under the point only.
class TWheelPassedOn : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(receiver);
        if (event->type() != QEvent::Wheel || !control || FPassing)
            return false;
        FPassing = true;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QPointF at = wheel->position();
        for (QWidget* w = control; w; w = w->parentWidget()) {
            QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                               wheel->modifiers(), wheel->phase(), wheel->inverted());
            QCoreApplication::sendEvent(w, &passed);
            if (passed.isAccepted() || w->isWindow())
                break;
            at += w->pos();
        }
        FPassing = false;
        return true;
    }

private:
    bool FPassing = false;
};

// Notches of the mouse wheel (120 each; negative: towards the user) over a point of the
// control, handed to the control's window, which passes them on to the control under the point
// and on up to the one that takes them.
inline void WheelThroughWindow(QWidget* control, QPoint at, int delta)
{
    QWidget* top = control->window();
    QWindow* handle = top->windowHandle();
    QTEST_ASSERT(handle);
    const QPointF point = control->mapTo(top, at);
    QWheelEvent wheel(point, handle->mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    TWheelPassedOn passing;
    QCoreApplication::instance()->installEventFilter(&passing);
    QGuiApplication::sendEvent(handle, &wheel);
    QCoreApplication::instance()->removeEventFilter(&passing);
}

// The window's close box: the window system asks the window to close, as the box or Alt+F4 does.
inline void CloseBoxThroughWindow(QWidget* window)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    QCloseEvent closeBox;
    QSpontaneKeyEvent::setSpontaneous(&closeBox);
    QGuiApplication::sendEvent(handle, &closeBox);
}

// A key typed while the window is the one the keyboard goes to.
inline void KeyThroughWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    QTest::keyClick(handle, key, modifiers);
}

// A command of a window's menu bar chosen with the mouse: a click on the menu's title, then on
// each submenu's entry and on the command in the menus that open. The texts are the entries'
// captions without their '&'.
inline void ChooseFromMenuBar(QMenuBar* bar, const QStringList& path)
{
    QTEST_ASSERT(!path.isEmpty());
    auto entry = [](const QList<QAction*>& actions, const QString& text) -> QAction* {
        for (QAction* action : actions)
            if (action->text().remove(QLatin1Char('&')) == text)
                return action;
        return nullptr;
    };
    QAction* title = entry(bar->actions(), path.first());
    QTEST_ASSERT(title && title->menu());
    QWidget* top = bar->window();
    QMenu* menu = title->menu();
    // On a desktop's X server a menu opened just after a dialog closed can be folded away again
    // by the activation the window manager hands back late (the toolkit closes its menus when the
    // active window changes): the user then clicks the title once more.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          bar->mapTo(top, bar->actionGeometry(title).center()));
        if (path.size() == 1)
            break;
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
            continue;
        if (x11)
            QTest::qWait(50);
        if (menu->isVisible())
            break;
    }
    for (qsizetype i = 1; i < path.size(); ++i) {
        QTEST_ASSERT(menu->isVisible());
        QAction* action = entry(menu->actions(), path[i]);
        QTEST_ASSERT(action);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        menu = action->menu();
        if (!menu)
            break;
    }
}

// Text typed while the window is the one the keyboard goes to, key by key as TypeKeys types it.
inline void TypeThroughWindow(QWidget* window, const QString& text)
{
    QWindow* handle = window->window()->windowHandle();
    QTEST_ASSERT(handle);
    TypeKeys(handle, text);
}

} // namespace Testing
