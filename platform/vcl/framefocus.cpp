#include "platform/vcl/framefocus.h"

#include "platform/vcl/form.h"

#include <QApplication>
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>

namespace Vcl {
namespace {

// The classic platform keeps one focused control per form, and tells a frame of the focus
// coming in or going out only when that control changes. An MDI child is a form of its own; a
// window placed inside another (a filter window in its host frame) is part of it.
QWidget* FocusScope(QWidget* widget)
{
    QWidget* scope = widget;
    while (!scope->isWindow() && !qobject_cast<QMdiSubWindow*>(scope->parentWidget()))
        scope = scope->parentWidget();
    return scope;
}

bool Holds(const QWidget* frame, const QWidget* widget)
{
    return widget && (frame == widget || frame->isAncestorOf(widget));
}

class TFrameFocus : public QObject {
public:
    explicit TFrameFocus(QApplication* application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    }

private:
    void FocusChanged(QWidget* now);
    // The control that last held the focus in each form.
    QHash<QWidget*, QPointer<QWidget>> FFocused;
};

void TFrameFocus::FocusChanged(QWidget* now)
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

    const QWidget* was = before && FocusScope(before) == scope ? before.data() : nullptr;
    QList<QPointer<TFrame>> left;
    QList<QPointer<TFrame>> entered;
    for (QWidget* widget = before; was && widget; widget = widget == scope ? nullptr : widget->parentWidget())
        if (auto* frame = dynamic_cast<TFrame*>(widget); frame && !Holds(frame, now))
            left.append(frame);
    for (QWidget* widget = now; widget; widget = widget == scope ? nullptr : widget->parentWidget())
        if (auto* frame = dynamic_cast<TFrame*>(widget); frame && !Holds(frame, was))
            entered.prepend(frame);

    // Inner frames are left first and outer frames entered first. A handler that moves the
    // focus on ends this round: that move tells its own.
    auto moved = [&] { return !current || FFocused.value(scope) != current; };
    for (const QPointer<TFrame>& frame : left) {
        if (moved())
            return;
        if (frame && frame->OnExit)
            frame->OnExit(frame);
    }
    for (const QPointer<TFrame>& frame : entered) {
        if (moved())
            return;
        if (frame && frame->OnEnter)
            frame->OnEnter(frame);
    }
}

} // namespace

void WatchFrameFocus()
{
    static QPointer<TFrameFocus> watcher;
    if (watcher)
        return;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        watcher = new TFrameFocus(application);
}

} // namespace Vcl
