/*
 * Lets the store work on an object list it holds only as a plain data object. Each method passes
 * its argument through ListOf, which finds the list behind it or throws, and then calls that list.
 * No state is kept here.
 */
#include "storage/basicobjectlistaccess.h"

#include "datacore/basicobjectlist.h"
#include "platform/os/exception.h"
#include "storage/storeerror.h"

namespace Dbstorage {

namespace {

// The store only calls this for sub-objects that answer IsObjectList; every such object is
// an object list of the framework.
TBasicObjectList& ListOf(const TBasicDataObject& list)
{
    // The const_cast lets one helper serve ParentTypeColumn, which gets a const list, and the
    // methods that change theirs.
    auto* objectList = dynamic_cast<TBasicObjectList*>(const_cast<TBasicDataObject*>(&list));
    if (!objectList)
        throw Exception(QStringLiteral("The store was given an object list of an unknown kind."));
    return *objectList;
}

} // namespace

uint32_t TBasicObjectListAccess::ParentTypeColumn(const TBasicDataObject& list) const
{
    return ListOf(list).GetParentTypeColumn();
}

void TBasicObjectListAccess::ClearItems(TBasicDataObject& list) const
{
    ListOf(list).Clear();
}

TBasicDataObject* TBasicObjectListAccess::AddNewItem(TBasicDataObject& list) const
{
    TBasicDataObject* item = ListOf(list).AddNew();
    if (!item)
        RaiseStoreError(ErrorNoTable);
    return item;
}

void TBasicObjectListAccess::DropItemsFrom(TBasicDataObject& list, unsigned first) const
{
    TBasicObjectList& objectList = ListOf(list);
    // Going from the end keeps the remaining positions valid: with 5 items and first 3, positions
    // 4 and 3 go. A first at or past the count removes nothing.
    for (unsigned count = objectList.GetCount(); count > first; --count)
        objectList.DeleteAt(count - 1);
}

void TBasicObjectListAccess::TakeItemsFrom(TBasicDataObject& list, unsigned first,
                                           std::vector<TBasicDataObject*>& taken) const
{
    TBasicObjectList& objectList = ListOf(list);
    // Items arrive last one first, after whatever taken already holds.
    for (unsigned count = objectList.GetCount(); count > first; --count)
        taken.push_back(objectList.TakeAt(count - 1));
}

bool TBasicObjectListAccess::AppendItem(TBasicDataObject& list, TBasicDataObject* item) const
{
    return ListOf(list).Add(item);
}

} // namespace Dbstorage
