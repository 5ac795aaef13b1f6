#include "platform/vcl/framefocus.h"

#include "platform/vcl/control.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/textview.h"
#include "platform/vcl/xmlview.h"

#include <QApplication>
#include <QFocusEvent>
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

// How the focus came to the control that holds it: the reason of the last focus-in, which the
// toolkit sends to the control before it tells of the change.
Qt::FocusReason gFocusReason = Qt::OtherFocusReason;

class TFocusWatch : public QObject {
public:
    explicit TFocusWatch(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            gFocusReason = static_cast<QFocusEvent*>(event)->reason();
        return QObject::eventFilter(watched, event);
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

// The classic platform's "can focus", which its dialog keys ask of a control: true for every
// windowed control that is visible and enabled with its containers up to the form, whether or
// not Tab or a click gives it the focus. So a panel, a group box, a frame, a scroll box, an
// up-down, a progress bar, a status bar and a tool bar hold the focus the arrows give them,
// showing no mark of it, as the classic controls show none; the layer's views of a text stand
// for classic windowed views and count as such. A label, an image, a bevel or a speed button is
// drawn on its parent and never holds the focus; nor does a form placed inside a control, as a
// classic form hands its focus on to its own active control.
bool CanFocus(const QWidget* widget)
{
    const bool windowed = (dynamic_cast<const TWinControl*>(widget) && !dynamic_cast<const TForm*>(widget)) ||
                          dynamic_cast<const TTextView*>(widget) || dynamic_cast<const TXmlView*>(widget);
    return windowed && widget->isVisible() && widget->isEnabled();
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
    const QList<QWidget*> controls = ParentsControlsAfter(control, CanFocus);
    if (!controls.isEmpty()) {
        const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
        (back ? controls.last() : controls.first())->setFocus(Qt::OtherFocusReason);
    }
    event->accept();
    return true;
}

bool FocusMovedByClick()
{
    return gFocusReason == Qt::MouseFocusReason;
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
