#include "datacore/dbappproject.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/undoaction.h"
#include "datacore/undogroup.h"

#include <memory>

TDBAppProject::TDBAppProject(uint16_t typeId) : TBasicDataObject(typeId, nullptr, 0, false)
{
    // The groups are freed through Discard, which knows what each still owns.
    FUndoGroups.SetOwnsItems(false);
    FRedoGroups.SetOwnsItems(false);
}

TDBAppProject::~TDBAppProject()
{
    // The lists and items of the tree are still alive here, so removed items can be detached.
    if (FOpenGroup)
        Discard(FOpenGroup);
    for (unsigned i = 0; i < FUndoGroups.Count(); ++i)
        Discard(FUndoGroups[i]);
    FUndoGroups.Clear();
    ClearRedo();
}

void TDBAppProject::BeginUndoGroup(uint32_t tag)
{
    if (FOpenDepth++ == 0) {
        FOpenGroup = new TUndoGroup;
        FOpenGroup->FTag = tag;
    }
}

TUndoAction* TDBAppProject::NewUndoAction()
{
    return FOpenGroup ? FOpenGroup->AddAction() : nullptr;
}

void TDBAppProject::CancelUndoGroup()
{
    if (FOpenDepth == 0)
        return;
    if (--FOpenDepth == 0) {
        Discard(FOpenGroup);
        FOpenGroup = nullptr;
    }
}

void TDBAppProject::EndUndoGroup()
{
    if (FOpenDepth == 0)
        return;
    if (--FOpenDepth != 0)
        return;
    TUndoGroup* group = FOpenGroup;
    FOpenGroup = nullptr;
    if (group->GetCount() == 0) {
        delete group;
        return;
    }
    FUndoGroups.Add(group);
    ClearRedo();
}

bool TDBAppProject::UndoLast()
{
    if (FOpenGroup || FUndoGroups.Count() == 0)
        return false;
    TUndoGroup* group = FUndoGroups[FUndoGroups.Count() - 1];
    // The inverse is made before the undo runs: its snapshots hold the values the targets have
    // now, which is what a redo must bring back.
    std::unique_ptr<TUndoGroup> inverse(group->CreateInverse());
    group->Undo();
    FUndoGroups.ExtractAt(FUndoGroups.Count() - 1);
    DiscardAfterUndo(group);
    FRedoGroups.Add(inverse.release());
    return true;
}

bool TDBAppProject::RedoLast()
{
    if (FOpenGroup || FRedoGroups.Count() == 0)
        return false;
    TUndoGroup* group = FRedoGroups[FRedoGroups.Count() - 1];
    std::unique_ptr<TUndoGroup> inverse(group->CreateInverse());
    group->Undo();
    FRedoGroups.ExtractAt(FRedoGroups.Count() - 1);
    DiscardAfterUndo(group);
    FUndoGroups.Add(inverse.release());
    return true;
}

void TDBAppProject::Discard(TUndoGroup* group)
{
    for (unsigned i = 0; i < group->GetCount(); ++i) {
        TUndoAction* action = group->GetAction(i);
        if (action->FKind == TUndoAction::akValues) {
            delete action->FObject;
            action->FObject = nullptr;
        }
    }
    group->FreeOwnedObjects();
    delete group;
}

void TDBAppProject::DiscardAfterUndo(TUndoGroup* group)
{
    for (unsigned i = 0; i < group->GetCount(); ++i) {
        TUndoAction* action = group->GetAction(i);
        if (action->FKind == TUndoAction::akValues) {
            delete action->FObject;
            action->FObject = nullptr;
        }
    }
    delete group;
}

void TDBAppProject::ClearRedo()
{
    for (unsigned i = 0; i < FRedoGroups.Count(); ++i)
        Discard(FRedoGroups[i]);
    FRedoGroups.Clear();
}
