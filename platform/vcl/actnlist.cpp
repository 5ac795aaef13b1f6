/*
 * Wraps a Qt action as a component and groups such actions on a window so that their keys work
 * there. A button, a key and Execute() all end in the Qt action's triggered signal, which runs
 * OnExecute. An action and its list point at each other, and Add, Remove and both destructors keep
 * the two sides in step, so either may be destroyed first.
 */
#include "platform/vcl/actnlist.h"

#include "platform/vcl/control.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

namespace Vcl {

VCL_DEFINE_CLASS(TAction, NamedClass("TCustomAction", NamedClass("TContainedAction", NamedClass("TBasicAction",
                                                                                                   TComponent::StaticClass()))))
VCL_DEFINE_CLASS(TActionList, NamedClass("TCustomActionList", TComponent::StaticClass()))

TAction::TAction(TComponent* owner, TActionList* list) : TComponent(owner), FAction(new QAction)
{
    // Keys belong to the window of the list, not to the whole program.
    FAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The connection ends when the destructor deletes FAction, so the captured pointer cannot
    // outlive this object.
    QObject::connect(FAction, &QAction::triggered, [this] {
        if (OnExecute)
            OnExecute(this);
    });
    if (list)
        list->Add(this);
}

TAction::~TAction()
{
    // Leave the list first: Remove still hands FAction to the window.
    if (FList)
        FList->Remove(this);
    delete FAction;
}

QString TAction::Caption() const
{
    return FAction->text();
}

void TAction::SetCaption(const QString& caption)
{
    FAction->setText(caption);
}

bool TAction::Enabled() const
{
    return FAction->isEnabled();
}

void TAction::SetEnabled(bool enabled)
{
    FAction->setEnabled(enabled);
}

bool TAction::Checked() const
{
    return FAction->isCheckable() ? FAction->isChecked() : FChecked;
}

void TAction::SetChecked(bool checked)
{
    // FChecked keeps the state while the Qt action is not checkable; after SetChecked(true),
    // SetAutoCheck(true) starts checked and the first run flips it to false.
    FChecked = checked;
    FAction->setChecked(checked);
}

bool TAction::AutoCheck() const
{
    return FAction->isCheckable();
}

void TAction::SetAutoCheck(bool autoCheck)
{
    FAction->setCheckable(autoCheck);
    FAction->setChecked(FChecked);
}

QKeySequence TAction::ShortCut() const
{
    return FAction->shortcut();
}

void TAction::SetShortCut(const QKeySequence& shortCut)
{
    FAction->setShortcut(shortCut);
}

QString TAction::Hint() const
{
    return FAction->property(kActionHintProperty).toString();
}

void TAction::SetHint(const QString& hint)
{
    FAction->setProperty(kActionHintProperty, hint);
    FAction->setToolTip(hint);
}

bool TAction::Execute()
{
    if (!FAction->isEnabled())
        return false;
    // Read beforehand, since the handler may replace OnExecute. It must not destroy the action, as
    // FChecked is written after trigger() returns.
    const bool handled = bool(OnExecute);
    FAction->trigger();
    FChecked = FAction->isCheckable() ? FAction->isChecked() : FChecked;
    return handled;
}

TActionList::TActionList(TComponent* owner) : TComponent(owner), FWindow(WidgetOf(owner)) {}

TActionList::~TActionList()
{
    // Keeps a surviving action's destructor from calling into the destroyed list.
    for (TAction* action : FActions)
        action->FList = nullptr;
}

void TActionList::Add(TAction* action)
{
    if (!action || action->FList == this)
        return;
    // An action is in one list at most.
    if (action->FList)
        action->FList->Remove(action);
    action->FList = this;
    FActions.append(action);
    if (FWindow)
        FWindow->addAction(action->FAction);
}

void TActionList::Remove(TAction* action)
{
    if (!action || action->FList != this)
        return;
    FActions.removeOne(action);
    action->FList = nullptr;
    if (FWindow)
        FWindow->removeAction(action->FAction);
}

} // namespace Vcl
