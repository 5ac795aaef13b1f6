#pragma once
// What the store needs of an object list (a sub-list of a data object) beyond what every data
// object answers (IsObjectList, GetListedCount, GetListedItem): the items' parent-type column,
// emptying the item order, and appending a new item. The object-list class of the data-object
// framework supplies it; until one is installed, object trees with sub-lists cannot be
// retrieved and the store says so instead of returning them without their items.
#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {

class TObjectListAccess {
public:
    virtual ~TObjectListAccess();
    // The items' column that receives the parent's type id; 0 when the list has none.
    virtual uint32_t ParentTypeColumn(const TBasicDataObject& list) const = 0;
    // Empties the item order (TBasicObjectList::Clear).
    virtual void ClearItems(TBasicDataObject& list) const = 0;
    // A new item of the list's item type, attached and appended (TBasicObjectList::AddNew).
    virtual TBasicDataObject* AddNewItem(TBasicDataObject& list) const = 0;
    // Takes the items from position `first` on out of the list and frees them
    // (TBasicObjectList::DeleteAt).
    virtual void DropItemsFrom(TBasicDataObject& list, unsigned first) const = 0;
    // Takes the items from position `first` on out of the list without freeing them, the last
    // first, into `taken`: they are the caller's (TBasicObjectList::TakeAt).
    virtual void TakeItemsFrom(TBasicDataObject& list, unsigned first, std::vector<TBasicDataObject*>& taken) const = 0;
    // Appends an item the caller owned, which the list then owns (TBasicObjectList::Add);
    // false, the item still the caller's, when it does not fit the list.
    virtual bool AppendItem(TBasicDataObject& list, TBasicDataObject* item) const = 0;
};

// The process-wide access; null until the framework's list class installs one.
TObjectListAccess* ObjectListAccess();
// The same; without one an Exception says that the store cannot handle object lists.
const TObjectListAccess& RequireObjectListAccess();
void SetObjectListAccess(TObjectListAccess* access);

} // namespace Dbstorage
