#include "datacore/undogroup.h"

#include "datacore/basicdataobject.h"
#include "datacore/undoaction.h"

#include <memory>

TUndoGroup::~TUndoGroup() = default;

TUndoAction* TUndoGroup::NewAction()
{
    return new TUndoAction;
}

unsigned TUndoGroup::GetCount() const
{
    return FActions.Count();
}

TUndoAction* TUndoGroup::GetAction(unsigned index) const
{
    return index < FActions.Count() ? FActions[index] : nullptr;
}

void TUndoGroup::FreeOwnedObjects()
{
    for (unsigned i = 0; i < FActions.Count(); ++i)
        FActions[i]->FreeOwnedObject();
}

TUndoAction* TUndoGroup::AddAction()
{
    TUndoAction* action = NewAction();
    FActions.Add(action);
    return action;
}

void TUndoGroup::Undo()
{
    for (unsigned i = FActions.Count(); i-- > 0;) {
        TUndoAction* action = FActions[i];
        if (action->FTarget)
            action->FTarget->Undo(*action);
    }
}

TUndoGroup* TUndoGroup::CreateInverse() const
{
    auto inverse = std::make_unique<TUndoGroup>();
    inverse->FTag = FTag;
    for (unsigned i = FActions.Count(); i-- > 0;) {
        const TUndoAction* old = FActions[i];
        TUndoAction* action = inverse->AddAction();
        action->CopyFrom(*old);
        switch (old->FKind) {
        case TUndoAction::akValues:
            // A step whose recording failed has no target and nothing to redo.
            if (!old->FTarget)
                break;
            // The redo restores what the target holds now, after the undo.
            action->FObject = old->FTarget->Clone();
            old->FTarget->SaveUndoState(*action);
            break;
        case TUndoAction::akItemRemoved:
            action->FKind = TUndoAction::akItemAdded;
            break;
        case TUndoAction::akItemAdded:
            action->FKind = TUndoAction::akItemRemoved;
            break;
        default:
            break;
        }
    }
    return inverse.release();
}
