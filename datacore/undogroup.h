#pragma once
// The recorded steps of one user action. Undo walks them last first; the inverse group is
// the redo of what Undo did.
#include "datacore/commoncontainer.h"

#include <cstdint>

class TUndoAction;

class TUndoGroup {
public:
    TUndoGroup() = default;
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;
    // Frees the actions, not the objects they hold.
    virtual ~TUndoGroup();

    virtual TUndoAction* NewAction();
    virtual unsigned GetCount() const;
    virtual TUndoAction* GetAction(unsigned index) const;
    virtual void FreeOwnedObjects();
    virtual TUndoAction* AddAction();
    virtual void Undo();
    // A new group, owned by the caller, whose Undo replays the recorded actions in the order
    // they were recorded: value snapshots take the targets' current values, and taking an item
    // out and adding it swap places. Raises EUnknownObjectType when a snapshot's type is one
    // the current factory does not make.
    virtual TUndoGroup* CreateInverse() const;

    uint32_t FTag = 0;

protected:
    CommonContainer<TUndoAction> FActions;
};
