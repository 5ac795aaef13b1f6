#pragma once
// A data object whose content is an ordered list of other data objects, the items: a
// parent's one-to-many data (the items then carry the parent's id in the link column) or a
// free-standing list. It loads its items through its select query, saves them item by item,
// keeps their new, deleted and changed state, offers undoable insertions and removals, and
// nests its own XML form in its parent's object XML.
//
// Every item is attached to the list as a sub-object and freed with the list (or at once by
// Remove and DeleteAt); the item order only points at them. An operation that needs an item
// of a type the current factory does not make does nothing and raises EUnknownObjectType.
#include "datacore/basicdataobject.h"

#include <QStringList>

#include <functional>
#include <memory>

class TSelectQuery;

namespace Datacore {
class TDataServerLink;
}

namespace Dbstorage {
struct TDuplicationInfo;
}

class TBasicObjectList : public TBasicDataObject {
public:
    // The type of a list whose items may be of any type.
    static constexpr uint16_t MixedType = 0xFFFF;

    TBasicObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn);
    ~TBasicObjectList() override;

    // A list has no fields of its own.
    void GetFields(TDBFields& fields) const override;
    void SetFields(const TDBFields& fields) override;
    // The list and every item take the range.
    void SetSendColumns(const TSmartColsRange& range) override;
    void SetSkipColumns(const TSmartColsRange& range) override;
    void SetRetrieveColumns(const TRetrieveColsRange& range) override;
    void SetRetrieveSkipColumns(const TSmartColsRange& range) override;
    // The other object must be a list of the same type; items whose deleted flag is set are
    // not copied.
    bool Assign(const TBasicDataObject& other, bool onlyRanges) override;
    // The list's own values only; the items stay as they are.
    bool AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns) override;
    // Empties the order (see Clear) and appends copies as new of the other list's live items.
    bool AssignAsNew(const TBasicDataObject& other, bool onlyRanges) override;
    // Appends copies as new (inserted, not tied to an owner) of the other list's live items
    // and keeps what the list holds; false when the other is not a list of the same type.
    bool AppendAsNew(const TBasicDataObject& other, bool onlyRanges);
    // Copies as new of the other list's live items take the place of this list's items: the
    // stored ones are marked for deletion at the save (MarkAllDeleted), so that they do not
    // stay stored and come back with the owner on the next load.
    bool ReplaceAsNew(const TBasicDataObject& other, bool onlyRanges);
    bool AssignContents(const TBasicDataObject& other, bool onlyRanges) override;
    void ApplyReplyXml(const _xmlNode* element, bool shallowWhenNew, bool inPlace) override;
    void ClearFlags(unsigned flags) override;
    void ClearStateFlags() override;
    void Undo(TUndoAction& action) override;
    void ClearValues() override;
    void WriteXml(QList<QByteArray>& lines, bool standalone, bool full) const override;
    void ReadXml(const _xmlNode* element) override;
    bool IsObjectList() const override { return true; }
    unsigned GetListedCount() const override { return GetCount(); }
    TBasicDataObject* GetListedItem(unsigned index) const override { return GetItem(index); }

    // The list's side of the data object's requests: each item makes its own request through
    // the data server link.
    virtual void Load(unsigned mode);
    virtual uint32_t Insert(const Dbstorage::TDuplicationInfo* duplication, const uint32_t* dictSaveParam);
    virtual void Update(bool dismiss, const Dbstorage::TDuplicationInfo* duplication);
    virtual void Delete();
    virtual void Release();
    virtual bool IsInUse();
    void CollectRetrieveColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types) override;
    void CollectSendColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types) override;

    virtual unsigned GetCount() const;
    virtual unsigned GetActiveCount() const;
    // Made when first asked for.
    virtual TSelectQuery* GetQuery() const;
    virtual TBasicDataObject* GetItem(unsigned index) const;
    virtual TBasicDataObject* GetActiveItem(unsigned n) const;
    virtual unsigned GetInsertedCount() const;
    virtual unsigned GetDeletedCount() const;
    virtual unsigned GetChangedCount() const;
    // The flag is kept for callers that ask; the items are always freed through the
    // sub-objects, never a second time through the order.
    virtual bool GetOwnsItems() const;
    virtual void SetOwnsItems(bool owns);
    virtual void SortRange(int lo, int hi, int sortKey);
    virtual unsigned GetSelectedCount() const;
    virtual unsigned GetSelectedActiveCount() const;
    // Null, and nothing else happens, when the factory makes no item of the list's type.
    virtual TBasicDataObject* AddNew();
    // Refused (false, the caller keeps the item) when the type does not fit a typed list.
    virtual bool Add(TBasicDataObject* item);
    virtual TBasicDataObject* AddNewUndoable();
    virtual TBasicDataObject* AddNewInUndoGroup(uint32_t tag);
    virtual TBasicDataObject* InsertNew(unsigned index);
    virtual TBasicDataObject* InsertNewUndoable(unsigned index);
    virtual TBasicDataObject* InsertNewInUndoGroup(uint32_t tag, unsigned index);
    virtual bool InsertItem(TBasicDataObject* item, unsigned index);
    virtual bool Remove(TBasicDataObject* item);
    // Takes the item at the index out of the list and its sub-objects without freeing it: it
    // is the caller's from then on. Null out of range.
    TBasicDataObject* TakeAt(unsigned index);
    virtual bool DeleteAt(unsigned index);
    virtual bool RemoveUndoable(TBasicDataObject* item);
    virtual bool RemoveInUndoGroup(uint32_t tag, TBasicDataObject* item);
    // A never stored item is freed at once; a stored one is marked for deletion at the save.
    virtual void MarkDeleted(TBasicDataObject* item);
    // Empties the order only: the items stay attached and are freed with the list.
    virtual void Clear();
    virtual void MarkAllDeleted();
    virtual bool ExchangeValues(TBasicDataObject* a, TBasicDataObject* b);
    virtual bool Exchange(TBasicDataObject* a, TBasicDataObject* b);
    virtual bool ExchangeRanges(unsigned start1, unsigned count1, unsigned start2, unsigned count2);
    virtual void ReservedHook() {}
    virtual void Sort(int sortKey);
    virtual int IndexOf(TBasicDataObject* item) const;
    virtual int GetActiveIndex(TBasicDataObject* item) const;
    virtual TBasicDataObject* FindById(uint32_t id) const;
    virtual TBasicDataObject* FindByOrdinal(uint32_t ordinal) const;
    virtual uint32_t GetNextOrdinal() const;
    virtual void RenumberOrdinals();
    virtual void SelectAll();
    virtual void UnselectAll();

    uint32_t GetParentTypeColumn() const { return FParentTypeColumn; }
    void SetParentTypeColumn(uint32_t column) { FParentTypeColumn = column; }
    bool IsMixed() const { return FTypeId == MixedType; }

protected:
    // The number of the list's query, given to the query now or when it is made.
    void SetListQueryId(uint32_t queryId);

    // A new item of the list's type from the current factory, not attached; null when the
    // factory makes none.
    TBasicDataObject* CreateItem() const;
    // As CreateItem, but a type the factory does not make raises EUnknownObjectType.
    TBasicDataObject* CreateKnownItem() const;
    void Attach(TBasicDataObject* item, unsigned index);
    // The parent's id and type go into an item that is about to be inserted.
    void PrepareItemInsert(TBasicDataObject& item) const;
    // With batching: the load of all items in one request, whose reply rebuilds the list.
    void LoadInOneRequest(Datacore::TDataServerLink& link, unsigned mode);
    // With batching, a save puts the list's own request (the action and the count of items it
    // saves) into the batch, which a list without a parent begins first; false, and nothing
    // done, without batching. At the end such a list sends the batch and clears the inserted
    // flags of itself and its items.
    bool BeginBatchedSave(const char* action, unsigned count);
    void EndBatchedSave();
    void RecordItemAction(uint8_t kind, TBasicDataObject* item, uint32_t index);
    // The other object as a list of this list's type, or none.
    const TBasicObjectList* SameTypeList(const TBasicDataObject& other) const;
    // Appends a copy of each live item of the list, filled by `fill`; stops at an item type
    // the factory does not make.
    void AppendCopiesOf(const TBasicObjectList& list,
                        const std::function<void(TBasicDataObject& copy, const TBasicDataObject& item)>& fill);

    // The query's number and parameters, as they stand or as the query will be made with them.
    uint32_t QueryId() const;
    QStringList QueryParameters() const;

    uint32_t FParentTypeColumn;
    CommonContainer<TBasicDataObject> FItems;
    // The list's query is made when it is first asked for (GetQuery, or a load that runs it):
    // a big year's book holds some three hundred thousand lists whose items the store names
    // without one. Until then the number it is made with, and the parameters a load gave it
    // (the parent's id and type), stand for it.
    mutable std::unique_ptr<TSelectQuery> FQuery;
    uint32_t FQueryId = 0;
    struct TParentParameters {
        bool Given = false;
        uint32_t Id = 0;
        uint32_t Type = 0;
    };
    TParentParameters FParentParameters;
    bool FOwnsItemsFlag = false;
};
