#pragma once
// One recorded step of an edit: a snapshot of an object's values before a change (kind 0),
// or the note that an item was taken out of a list (kind 1) or added to it (kind 2). The
// target is the object that undoes the step: the changed object, or the list.
#include <cstdint>

class TBasicDataObject;

class TUndoAction {
public:
    enum : uint8_t { akValues = 0, akItemRemoved = 1, akItemAdded = 2 };

    TUndoAction() = default;
    TUndoAction(const TUndoAction&) = delete;
    TUndoAction& operator=(const TUndoAction&) = delete;
    // Frees nothing: who owns the object depends on the kind and on the group's fate.
    virtual ~TUndoAction();

    virtual void CopyFrom(const TUndoAction& other);
    // Kind 1 holds an item that no list holds any more: it is detached from the list it still
    // hangs in (so the list does not free it a second time) and freed. Other kinds keep theirs.
    virtual void FreeOwnedObject();

    uint8_t FKind = akValues;
    TBasicDataObject* FObject = nullptr;
    TBasicDataObject* FTarget = nullptr;
    uint32_t FIndex = 0;
};
