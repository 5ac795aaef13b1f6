#include "platform/vcl/framefocus.h"

#include "platform/vcl/control.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>

namespace Vcl {
namespace {

// The classic platform keeps one focused control per form, and tells a control of the focus
// coming in or going out only when that control changes. An MDI child is a form of its own; a
// window placed inside another (a filter window in its host frame) is part of it.
QWidget* FocusScope(QWidget* widget)
{
    QWidget* scope = widget;
    while (!scope->isWindow() && !qobject_cast<QMdiSubWindow*>(scope->parentWidget()))
        scope = scope->parentWidget();
    return scope;
}

bool Holds(const QWidget* control, const QWidget* widget)
{
    return widget && (control == widget || control->isAncestorOf(widget));
}

class TFocusWatch : public QObject {
public:
    explicit TFocusWatch(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    }

private:
    void FocusChanged(QWidget* now);
    // The control that last held the focus in each form.
    QHash<QWidget*, QPointer<QWidget>> FFocused;
};

void TFocusWatch::FocusChanged(QWidget* now)
{
    // The program lost the focus, or its window did: the form's own control stays the same.
    if (!now)
        return;
    QWidget* scope = FocusScope(now);
    if (!FFocused.contains(scope))
        connect(scope, &QObject::destroyed, this, [this, scope] { FFocused.remove(scope); });
    const QPointer<QWidget> before = FFocused.value(scope);
    if (before == now)
        return;
    const QPointer<QWidget> current(now);
    FFocused.insert(scope, current);

    // The controls between the form and the one that had the focus, and between the form and
    // the one that has it now; the form itself is neither entered nor left.
    const QWidget* was = before && FocusScope(before) == scope ? before.data() : nullptr;
    QList<QPointer<QWidget>> left;
    QList<QPointer<QWidget>> entered;
    for (QWidget* widget = was ? before.data() : nullptr; widget && widget != scope; widget = widget->parentWidget())
        if (dynamic_cast<TWinControl*>(widget) && !Holds(widget, now))
            left.append(widget);
    for (QWidget* widget = now; widget && widget != scope; widget = widget->parentWidget())
        if (dynamic_cast<TWinControl*>(widget) && !Holds(widget, was))
            entered.prepend(widget);

    // Inner controls are left first and outer controls entered first. A handler that moves
    // the focus on ends this round: that move tells its own.
    auto moved = [&] { return !current || FFocused.value(scope) != current; };
    for (const QPointer<QWidget>& widget : left) {
        if (moved())
            return;
        if (auto* control = dynamic_cast<TWinControl*>(widget.data()))
            control->DoExit();
    }
    for (const QPointer<QWidget>& widget : entered) {
        if (moved())
            return;
        if (auto* control = dynamic_cast<TWinControl*>(widget.data()))
            control->DoEnter();
    }
}

// A container of controls: no stop of Tab and no target of a click, yet a window the classic
// platform lets hold the focus, by the program or by the arrow keys; it shows no mark of it, and
// Tab goes on from it into its controls.
bool IsFocusContainer(const QWidget* widget)
{
    return dynamic_cast<const TPanel*>(widget) || dynamic_cast<const TGroupBox*>(widget) ||
           dynamic_cast<const TFrame*>(widget) || dynamic_cast<const TScrollBox*>(widget);
}

} // namespace

QList<QWidget*> ParentsControlsAfter(QWidget* control, const std::function<bool(QWidget*)>& takes)
{
    QList<QWidget*> controls;
    const QWidget* parent = control->parentWidget();
    for (QWidget* next = control->nextInFocusChain(); next && next != control; next = next->nextInFocusChain())
        if (next->parentWidget() == parent && takes(next))
            controls.append(next);
    return controls;
}

bool MoveFocusByArrow(QWidget* control, QKeyEvent* event)
{
    const int key = event->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) ||
        (event->modifiers() & Qt::AltModifier) || !control->hasFocus())
        return false;
    // A visible, enabled windowed control the focus can be put in: one that takes the focus, or
    // a container (a panel, a group box, a frame, a scroll box), which holds it. A label or a
    // speed button is no windowed control; an up-down takes no focus.
    const QList<QWidget*> controls = ParentsControlsAfter(control, [](QWidget* widget) {
        return dynamic_cast<TWinControl*>(widget) && widget->isVisible() && widget->isEnabled() &&
               (widget->focusPolicy() != Qt::NoFocus || IsFocusContainer(widget));
    });
    if (!controls.isEmpty()) {
        const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
        (back ? controls.last() : controls.first())->setFocus(Qt::OtherFocusReason);
    }
    event->accept();
    return true;
}

void WatchFocus()
{
    static QPointer<TFocusWatch> watcher;
    if (watcher)
        return;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        watcher = new TFocusWatch(application);
}

} // namespace Vcl
