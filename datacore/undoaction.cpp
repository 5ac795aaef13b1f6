#include "datacore/undoaction.h"

#include "datacore/basicdataobject.h"

TUndoAction::~TUndoAction() = default;

void TUndoAction::CopyFrom(const TUndoAction& other)
{
    FKind = other.FKind;
    FObject = other.FObject;
    FTarget = other.FTarget;
    FIndex = other.FIndex;
}

void TUndoAction::FreeOwnedObject()
{
    if (FKind != akItemRemoved || !FObject)
        return;
    // The item still hangs in its list's sub-objects so that Undo could put it back; the list
    // would free it again with itself.
    if (TBasicDataObject* parent = FObject->GetParent())
        parent->RemoveSubObject(FObject);
    delete FObject;
    FObject = nullptr;
}
