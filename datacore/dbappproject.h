#pragma once
// The object at the root of an editable tree that keeps its undo and redo groups. The data
// objects and lists below it record their steps into the group that is open.
#include "datacore/basicdataobject.h"

class TUndoAction;
class TUndoGroup;

class TDBAppProject : public TBasicDataObject {
public:
    explicit TDBAppProject(uint16_t typeId);
    // Frees both lists of groups, with the objects the groups still own, then the object part.
    ~TDBAppProject() override;

    // Groups nest: only the outermost Begin opens one and only its End closes it.
    virtual void BeginUndoGroup(uint32_t tag);
    // A new action in the open group; null when no group is open.
    virtual TUndoAction* NewUndoAction();
    // Drops the open group (a list operation that failed), putting nothing on the undo list.
    virtual void CancelUndoGroup();
    // Closes the group; a group with actions goes onto the undo list and ends every redo.
    virtual void EndUndoGroup();

    bool CanUndo() const { return FUndoGroups.Count() != 0; }
    bool CanRedo() const { return FRedoGroups.Count() != 0; }
    // Undoes the latest group; its inverse becomes the next redo. False when there is none.
    virtual bool UndoLast();
    // Redoes the latest undone group; its inverse goes back onto the undo list.
    virtual bool RedoLast();
    unsigned GetUndoCount() const { return FUndoGroups.Count(); }
    unsigned GetRedoCount() const { return FRedoGroups.Count(); }

protected:
    CommonContainer<TUndoGroup> FUndoGroups;
    CommonContainer<TUndoGroup> FRedoGroups;

private:
    // A group leaves the machinery for good: what only it holds is freed.
    static void Discard(TUndoGroup* group);
    // A group whose Undo has run and whose inverse took over its items: only its own value
    // snapshots are freed.
    static void DiscardAfterUndo(TUndoGroup* group);
    void ClearRedo();

    TUndoGroup* FOpenGroup = nullptr;
    unsigned FOpenDepth = 0;
};
