#pragma once
// The store's access to object lists, given by the framework's object-list class: the store
// asks a sub-list for its parent-type column, empties it and appends new items while it
// reads an object tree back.
#include "storage/objectlistaccess.h"

namespace Dbstorage {

class TBasicObjectListAccess : public TObjectListAccess {
public:
    uint32_t ParentTypeColumn(const TBasicDataObject& list) const override;
    void ClearItems(TBasicDataObject& list) const override;
    // A list whose item type the current factory does not make raises store error 5, as
    // every other object of an unknown type does in the store.
    TBasicDataObject* AddNewItem(TBasicDataObject& list) const override;
    void DropItemsFrom(TBasicDataObject& list, unsigned first) const override;
    void TakeItemsFrom(TBasicDataObject& list, unsigned first, std::vector<TBasicDataObject*>& taken) const override;
    bool AppendItem(TBasicDataObject& list, TBasicDataObject* item) const override;
};

} // namespace Dbstorage
