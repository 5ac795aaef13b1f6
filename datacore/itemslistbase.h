#pragma once
// The template of every concrete list of a model: it fixes the item class, the item type id
// and the number of the store's select query that lists such items for a parent.
#include "datacore/basicobjectlist.h"
#include "datacore/selectquery.h"

#include <typeinfo>

template <class T, uint16_t typeId, uint32_t queryId>
class TItemsListBase : public TBasicObjectList {
public:
    TItemsListBase(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
        : TBasicObjectList(typeId, parent, linkColumn, parentTypeColumn)
    {
        SetListQueryId(queryId);
    }

    // The list's operations with their item as a T; null when the item is not one.
    virtual T* GetTypedItem(unsigned index) const { return AsItem(GetItem(index)); }
    virtual T* GetTypedActiveItem(unsigned n) const { return AsItem(GetActiveItem(n)); }
    virtual T* AddNewTyped() { return AsItem(AddNew()); }
    virtual T* AddNewTypedUndoable() { return AsItem(AddNewUndoable()); }
    virtual T* AddNewTypedInUndoGroup(uint32_t tag) { return AsItem(AddNewInUndoGroup(tag)); }
    virtual T* InsertNewTyped(unsigned index) { return AsItem(InsertNew(index)); }
    virtual T* InsertNewTypedUndoable(unsigned index) { return AsItem(InsertNewUndoable(index)); }
    virtual T* InsertNewTypedInUndoGroup(uint32_t tag, unsigned index) { return AsItem(InsertNewInUndoGroup(tag, index)); }
    virtual T* FindTypedById(uint32_t id) const { return AsItem(FindById(id)); }


private:
    // An item is nearly always of the list's own class, which its type information tells at
    // once; walking the class tree is left for the others (a walk over a large book asks for
    // every item).
    static T* AsItem(TBasicDataObject* object)
    {
        if (object && typeid(*object) == typeid(T))
            return static_cast<T*>(object);
        return dynamic_cast<T*>(object);
    }
};
