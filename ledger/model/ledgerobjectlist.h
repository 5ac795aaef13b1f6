#pragma once
// The in-memory half of an object list (ordered items that are sub-objects of the list, with
// their inserted and deleted flags), on which the fixed-assets register computes its plans.
// The framework's own object list, with loading through select queries, saving item by item,
// undo and XML, is not built yet; once it is, the lists of this model derive from it instead
// and this class goes. It keeps the framework list's names and meanings so that the swap
// changes no caller.
#include "datacore/basicdataobject.h"

#include <cstdint>
#include <vector>

namespace Qmdataspace {

class TLedgerObjectList : public TBasicDataObject {
public:
    // The list's type id is its items' type; the link column is the items' column that holds
    // the owner's id.
    TLedgerObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn,
                      uint32_t queryId);

    // A list has no fields of its own.
    void GetFields(TDBFields&) const override {}
    void SetFields(const TDBFields&) override {}
    void ClearFlags(unsigned flags) override;
    void ClearStateFlags() override;
    bool IsObjectList() const override { return true; }
    unsigned GetListedCount() const override { return GetCount(); }
    TBasicDataObject* GetListedItem(unsigned index) const override { return GetItem(index); }

    unsigned GetCount() const { return unsigned(FItems.size()); }
    unsigned GetActiveCount() const;
    // Null for an index beyond the list.
    TBasicDataObject* GetItem(unsigned index) const;
    // The n-th item (from 0) whose deleted flag is clear, or null.
    TBasicDataObject* GetActiveItem(unsigned n) const;
    // An item of the list's type made by the current factory (complete, with its own
    // sub-objects), attached and appended; null, and nothing else happens, when the factory
    // makes none.
    TBasicDataObject* AddNew();
    // Attaches and appends an item of the list's type; an item of another type is left to the
    // caller (false).
    bool Add(TBasicDataObject* item);
    // Takes the item out of the order, detaches it and frees it; false when it is not listed.
    bool Remove(TBasicDataObject* item);
    // A never-stored item is freed at once; a stored one only gets the deleted flag, so the
    // next save deletes it from the store.
    void MarkDeleted(TBasicDataObject* item);
    void MarkAllDeleted();
    int IndexOf(const TBasicDataObject* item) const;
    TBasicDataObject* FindById(uint32_t id) const;
    uint32_t GetParentTypeColumn() const { return FParentTypeColumn; }
    uint32_t GetQueryId() const { return FQueryId; }

private:
    uint32_t FParentTypeColumn;
    uint32_t FQueryId;
    // The order of the items; the sub-object container owns them.
    std::vector<TBasicDataObject*> FItems;
};

// The typed list of one item class, its type id and the store's select query that lists such
// items for an owner.
template <class T, uint16_t typeId, uint32_t queryId>
class TLedgerItemsList : public TLedgerObjectList {
public:
    TLedgerItemsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn = 0)
        : TLedgerObjectList(typeId, parent, linkColumn, parentTypeColumn, queryId)
    {
    }

    T* Item(unsigned index) const { return dynamic_cast<T*>(GetItem(index)); }
    T* ActiveItem(unsigned n) const { return dynamic_cast<T*>(GetActiveItem(n)); }
    T* NewItem() { return dynamic_cast<T*>(AddNew()); }
    T* ItemById(uint32_t id) const { return dynamic_cast<T*>(FindById(id)); }
};

} // namespace Qmdataspace
