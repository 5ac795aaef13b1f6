#pragma once
// The template of every concrete list of a model: it fixes the item class, the item type id
// and the number of the store's select query that lists such items for a parent.
#include "datacore/basicobjectlist.h"
#include "datacore/selectquery.h"

template <class T, uint16_t typeId, uint32_t queryId>
class TItemsListBase : public TBasicObjectList {
public:
    TItemsListBase(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
        : TBasicObjectList(typeId, parent, linkColumn, parentTypeColumn)
    {
        FQuery->SetQueryId(queryId);
    }

    // The list's operations with their item as a T; null when the item is not one.
    virtual T* Item(unsigned index) const { return dynamic_cast<T*>(GetItem(index)); }
    virtual T* ActiveItem(unsigned n) const { return dynamic_cast<T*>(GetActiveItem(n)); }
    virtual T* NewItem() { return dynamic_cast<T*>(AddNew()); }
    virtual T* NewItemUndoable() { return dynamic_cast<T*>(AddNewUndoable()); }
    virtual T* NewItemInUndoGroup(uint32_t tag) { return dynamic_cast<T*>(AddNewInUndoGroup(tag)); }
    virtual T* InsertNewItem(unsigned index) { return dynamic_cast<T*>(InsertNew(index)); }
    virtual T* InsertNewItemUndoable(unsigned index) { return dynamic_cast<T*>(InsertNewUndoable(index)); }
    virtual T* InsertNewItemInUndoGroup(uint32_t tag, unsigned index)
    {
        return dynamic_cast<T*>(InsertNewInUndoGroup(tag, index));
    }
    virtual T* ItemById(uint32_t id) const { return dynamic_cast<T*>(FindById(id)); }
};
