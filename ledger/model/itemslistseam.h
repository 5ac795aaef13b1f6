#pragma once
// Stand-in for the framework's object lists until they land in datacore: the part of
// TBasicObjectList and TItemsListBase<T, typeId, queryId> that the ledger model uses (the
// item order, typed access, marking deleted, the copy family). Loading, saving, XML and undo
// are the framework's and are not pretended here. When datacore provides the lists, this
// header shrinks to an include of datacore's and the ledger classes stay as they are.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"

#include <cstdint>

class TBasicObjectList : public TBasicDataObject {
public:
    // The type id is the items' type; the link column is the items' column holding the
    // parent's id.
    TBasicObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn);

    void GetFields(TDBFields&) const override {}
    void SetFields(const TDBFields&) override {}
    void SetSendColumns(const TSmartColsRange& range) override;
    void SetSkipColumns(const TSmartColsRange& range) override;
    void SetRetrieveColumns(const TRetrieveColsRange& range) override;
    void SetRetrieveSkipColumns(const TSmartColsRange& range) override;
    bool Assign(const TBasicDataObject& other, bool onlyRanges) override;
    bool AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns) override;
    bool AssignAsNew(const TBasicDataObject& other, bool onlyRanges) override;
    bool AssignContents(const TBasicDataObject& other, bool onlyRanges) override;
    void ClearFlags(unsigned flags) override;
    void ClearStateFlags() override;
    void ClearValues() override;
    bool IsObjectList() const override { return true; }
    unsigned GetListedCount() const override { return GetCount(); }
    TBasicDataObject* GetListedItem(unsigned index) const override { return GetItem(index); }

    virtual unsigned GetCount() const { return FItems.Count(); }
    virtual unsigned GetActiveCount() const;
    virtual TBasicDataObject* GetItem(unsigned index) const { return FItems[index]; }
    virtual TBasicDataObject* GetActiveItem(unsigned n) const;
    virtual unsigned GetInsertedCount() const;
    virtual unsigned GetDeletedCount() const;
    virtual TBasicDataObject* AddNew();
    virtual TBasicDataObject* Add(TBasicDataObject* item);
    virtual bool Remove(TBasicDataObject* item);
    virtual bool DeleteAt(unsigned index);
    virtual void MarkDeleted(TBasicDataObject* item);
    virtual void Clear();
    virtual void MarkAllDeleted();
    virtual int IndexOf(TBasicDataObject* item) const;
    virtual int GetActiveIndex(TBasicDataObject* item) const;
    virtual TBasicDataObject* FindById(uint32_t id) const;

    uint32_t GetParentTypeColumn() const { return FParentTypeColumn; }
    int GetQueryId() const { return FQueryId; }

protected:
    void Attach(TBasicDataObject* item, int index);

    uint32_t FParentTypeColumn;
    int FQueryId = 0;
    // The order of the items; the sub-object container owns them.
    mutable CommonContainer<TBasicDataObject> FItems;
};

template <class T, uint16_t typeId, int queryId>
class TItemsListBase : public TBasicObjectList {
public:
    TItemsListBase(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn = 0)
        : TBasicObjectList(typeId, parent, linkColumn, parentTypeColumn)
    {
        FQueryId = queryId;
    }

    T* Item(unsigned index) const { return dynamic_cast<T*>(GetItem(index)); }
    T* ActiveItem(unsigned n) const { return dynamic_cast<T*>(GetActiveItem(n)); }
    T* NewItem() { return dynamic_cast<T*>(AddNew()); }
    T* ItemById(uint32_t id) const { return dynamic_cast<T*>(FindById(id)); }
};
