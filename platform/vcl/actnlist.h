#pragma once
// Actions: one command shared by a window's buttons, menu items and keys. An action is a Qt
// action with the component's name; an action list groups a window's actions, and the keys of
// its actions work anywhere in that window.
#include "platform/vcl/component.h"

#include <QKeySequence>
#include <QList>

#include <functional>

class QAction;
class QWidget;

namespace Vcl {

class TActionList;

class VCL_EXPORT TAction : public TComponent {
    VCL_CLASS(TAction)
public:
    // The action joins the list when one is given.
    explicit TAction(TComponent* owner = nullptr, TActionList* list = nullptr);
    ~TAction() override;
    QAction* Action() const { return FAction; }
    TActionList* ActionList() const { return FList; }

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Checked() const;
    void SetChecked(bool checked);
    // An auto-check action flips Checked each time it runs, before OnExecute.
    bool AutoCheck() const;
    void SetAutoCheck(bool autoCheck);
    QKeySequence ShortCut() const;
    void SetShortCut(const QKeySequence& shortCut);
    // The text a tool button of the action shows while the pointer rests on it; none while it
    // is empty, as it is unless set (the button's caption is no hint).
    QString Hint() const;
    void SetHint(const QString& hint);

    std::function<void(TComponent* sender)> OnExecute;
    // Runs the action as its button or key would: nothing while it is disabled. True when
    // it ran a handler.
    bool Execute();

private:
    friend class TActionList;
    QAction* FAction;
    TActionList* FList = nullptr;
    bool FChecked = false;
};

// The property of an action's Qt action that holds its hint, for the tool bar's buttons (the Qt
// action's own tooltip falls back on its caption).
inline constexpr char kActionHintProperty[] = "vclHint";

class VCL_EXPORT TActionList : public TComponent {
    VCL_CLASS(TActionList)
public:
    // The keys of the actions work in the owner's window (when the owner is a control).
    explicit TActionList(TComponent* owner = nullptr);
    ~TActionList() override;
    int ActionCount() const { return int(FActions.size()); }
    TAction* Actions(int index) const { return FActions.value(index); }
    void Add(TAction* action);
    void Remove(TAction* action);

private:
    QWidget* FWindow = nullptr;
    QList<TAction*> FActions;
};

} // namespace Vcl
