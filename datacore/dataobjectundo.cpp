// The undo hooks of TBasicDataObject.
#include "datacore/basicdataobject.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dbappproject.h"
#include "datacore/undoaction.h"

TDBAppProject* TBasicDataObject::GetProject() const
{
    for (TBasicDataObject* object = FParent; object; object = object->FParent)
        if (auto* project = dynamic_cast<TDBAppProject*>(object))
            return project;
    return nullptr;
}

void TBasicDataObject::Undo(TUndoAction& action)
{
    if (action.FKind == TUndoAction::akValues)
        RestoreUndoState(action);
}

void TBasicDataObject::SaveUndoState(TUndoAction& action)
{
    if (action.FObject)
        action.FObject->AssignValues(*this, false, true);
}

void TBasicDataObject::RestoreUndoState(TUndoAction& action)
{
    if (action.FObject)
        AssignValues(*action.FObject, false, true);
}

void TBasicDataObject::RecordUndo()
{
    // Outside a project nothing records undo.
    TDBAppProject* project = GetProject();
    if (!project)
        return;
    TUndoAction* action = project->NewUndoAction();
    if (!action)
        return;
    action->FKind = TUndoAction::akValues;
    // A type the factory does not make has no snapshot: saving the state into none would
    // crash, and a step without one would be a failure reported as success (an undo that looks
    // done and restores nothing). The recording raises instead, leaving the step without a
    // target, which undo and redo pass over.
    action->FObject = TDataObjectFactory::CreateKnownType(FTypeId, true);
    action->FTarget = this;
    SaveUndoState(*action);
}

void TBasicDataObject::RecordUndoGroup(uint32_t tag)
{
    TDBAppProject* project = GetProject();
    if (!project)
        return;
    project->BeginUndoGroup(tag);
    try {
        RecordUndo();
    } catch (...) {
        project->CancelUndoGroup();
        throw;
    }
    project->EndUndoGroup();
}
