/*
 * Keeps data objects of one type, or of mixed types, in a definite order, and loads, saves,
 * copies, sorts and edits them. The order lives in FItems, which does not own the items; attaching
 * an item also makes it a sub-object of the list, and both sides must stay in step. The items'
 * state flags steer saving: a save sends a request for each flagged item, singly or in one batch
 * that the list without a parent begins and sends. A load takes ids from the query or from the
 * items present, then reads object by object or rebuilds the list from one XML reply.
 */
#include "datacore/basicobjectlist.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/dbappproject.h"
#include "datacore/objectproperty.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "datacore/undoaction.h"
#include "datacore/xmlnodes_p.h"
#include "foundation/numbers.h"

#include <QBuffer>

#include <algorithm>

using namespace Datacore;

namespace {

const QByteArray XmlDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Without the bytes 0x00 to 0x20 at both ends, upper-cased.
QByteArray TrimmedUpper(const QByteArray& text)
{
    // The cast to uchar matters: where char is signed, a byte of 0x80 or above would be negative
    // and be cut off as if it were blank. Both loops stop when start meets end, so a text of
    // blanks alone gives an empty result; " no" followed by CR LF gives "NO".
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && uchar(text[start]) <= 0x20)
        ++start;
    while (end > start && uchar(text[end - 1]) <= 0x20)
        --end;
    return text.mid(start, end - start).toUpper();
}

// An empty include range lets every column through, and the skip range wins over the include
// range. With include {3, 5} and skip {5}, column 3 is wanted, while 5 and 7 are not.
bool Wanted(const TSmartColsRange& include, const TSmartColsRange& skip, unsigned column)
{
    return (include.IsEmpty() || include.Contains(column)) && (skip.IsEmpty() || !skip.Contains(column));
}

} // namespace

TBasicObjectList::TBasicObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn,
                                   uint32_t parentTypeColumn)
    : TBasicDataObject(typeId, parent, linkColumn, false),
      FParentTypeColumn(parentTypeColumn)
{
    // FItems holds only the order. Removing an item from it frees nothing, which lets the undoable
    // removal unlist an item and keep it alive.
    FItems.SetOwnsItems(false);
}

TBasicObjectList::~TBasicObjectList() = default;

// A list yields no field records and takes none, so the field list form of a list is empty
// whatever its items hold.
void TBasicObjectList::GetFields(TDBFields&) const {}

void TBasicObjectList::SetFields(const TDBFields&) {}

// The list keeps the range for its own requests and passes it on to the items listed at this
// moment. The other three range setters work the same way.
void TBasicObjectList::SetSendColumns(const TSmartColsRange& range)
{
    FSendColumns = range;
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        FItems.AskAhead(i);
        FItems[i]->SetSendColumns(range);
    }
}

void TBasicObjectList::SetSkipColumns(const TSmartColsRange& range)
{
    FSkipColumns = range;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetSkipColumns(TSmartColsRange(range));
}

void TBasicObjectList::SetRetrieveColumns(const TRetrieveColsRange& range)
{
    FRetrieveColumns = range;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetRetrieveColumns(TRetrieveColsRange(range));
}

void TBasicObjectList::SetRetrieveSkipColumns(const TSmartColsRange& range)
{
    FRetrieveSkipColumns = range;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetRetrieveSkipColumns(TSmartColsRange(range));
}

// Gives null when the factory does not make the type, so callers must test the result. The item
// has no parent until Attach gives it one.
TBasicDataObject* TBasicObjectList::CreateItem() const
{
    return TDataObjectFactory::CreateByType(FTypeId, false);
}

// Unlike CreateItem, this reports a type the factory does not make instead of answering null, so
// callers use the result untested. Some callers create an item and delete it at once, just to have
// the type reported before they change anything.
TBasicDataObject* TBasicObjectList::CreateKnownItem() const
{
    return TDataObjectFactory::CreateKnownType(FTypeId, false);
}

// A matching type id is not proof of a list, because a typed list bears the same type id as its
// items; hence the cast as well as the comparison.
const TBasicObjectList* TBasicObjectList::SameTypeList(const TBasicDataObject& other) const
{
    const auto* list = dynamic_cast<const TBasicObjectList*>(&other);
    return list && list->FTypeId == FTypeId ? list : nullptr;
}

// The source's deleted items are left out, so the copies can be fewer than its GetCount. What a
// copy takes over is up to the fill function, which runs before the copy has been attached to this
// list.
void TBasicObjectList::AppendCopiesOf(
    const TBasicObjectList& list, const std::function<void(TBasicDataObject& copy, const TBasicDataObject& item)>& fill)
{
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        const TBasicDataObject* item = list.GetItem(i);
        if (item->IsDeleted())
            continue;
        // A mixed list's type names no class, so its copies are made by each item's own type:
        // asked for the list's type the factory makes nothing and the copy would be empty.
        TBasicDataObject* copy = TDataObjectFactory::CreateByType(IsMixed() ? item->GetTypeId() : FTypeId, false);
        // In a typed list each further item would ask the factory for the same type, so going on
        // would gain nothing.
        if (!copy)
            break;
        fill(*copy, *item);
        // Add takes the copy over only when it answers true; a refused copy still belongs to this
        // loop and must be freed here.
        if (!Add(copy))
            delete copy;
    }
}

// The type is checked before the clear, so a refused assignment leaves the list as it was. The
// copies keep the inserted state that the item's own Assign gives them; the as-new forms below set
// it themselves.
bool TBasicObjectList::Assign(const TBasicDataObject& other, bool onlyRanges)
{
    const TBasicObjectList* list = SameTypeList(other);
    if (!list)
        return false;
    Clear();
    AppendCopiesOf(*list, [onlyRanges](TBasicDataObject& copy, const TBasicDataObject& item) {
        copy.Assign(item, onlyRanges);
    });
    return true;
}

// Only the type id is compared here, so the other object need not be a list. Properties are
// matched by position, and the loop stops at the shorter of the two property lists.
bool TBasicObjectList::AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns)
{
    if (other.GetTypeId() != FTypeId)
        return false;
    // The object's own rule for its values; the items, though sub-objects, are not touched.
    const bool sendsAll = onlyRanges && other.SendColumns().Contains(0);
    for (unsigned i = 0; i < FProperties.Count() && i < other.GetPropertyCount(); ++i) {
        TObjectProperty* property = FProperties[i];
        if (!SkipsColumn(other, property->GetColumn(), onlyRanges, withLinkColumns, sendsAll))
            property->Assign(*other.GetProperty(i));
    }
    return true;
}

bool TBasicObjectList::AssignAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    if (!SameTypeList(other))
        return false;
    Clear();
    return AppendAsNew(other, onlyRanges);
}

// Differs from AssignAsNew in what becomes of the old items: the stored ones stay listed with the
// deleted flag, so that the next Update deletes their records and inserts the copies.
bool TBasicObjectList::ReplaceAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    if (!SameTypeList(other))
        return false;
    MarkAllDeleted();
    return AppendAsNew(other, onlyRanges);
}

bool TBasicObjectList::AppendAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    const TBasicObjectList* list = SameTypeList(other);
    if (!list)
        return false;
    // The column is the source list's link column, not this list's. It is set to "0" in each copy,
    // and PrepareItemInsert writes the real parent id into this list's own link column when the
    // copy is saved.
    const uint32_t link = list->FLinkColumn;
    AppendCopiesOf(*list, [onlyRanges, link](TBasicDataObject& copy, const TBasicDataObject& item) {
        copy.AssignAsNew(item, onlyRanges);
        copy.SetInserted(true);
        // The copy belongs to no stored owner yet.
        if (link != 0)
            if (TObjectProperty* column = copy.GetPropertyByColumn(link))
                column->SetAsString(QStringLiteral("0"));
    });
    return true;
}

// Like ReplaceAsNew, this marks the old items deleted and flags the copies as inserted, but it
// fills them with AssignContents and leaves the link column as that call set it.
bool TBasicObjectList::AssignContents(const TBasicDataObject& other, bool onlyRanges)
{
    const TBasicObjectList* list = SameTypeList(other);
    if (!list)
        return false;
    MarkAllDeleted();
    AppendCopiesOf(*list, [onlyRanges](TBasicDataObject& copy, const TBasicDataObject& item) {
        copy.AssignContents(item, onlyRanges);
        copy.SetInserted(true);
    });
    return true;
}

// In place, the records are matched to the items by position and no item is created or freed.
// Otherwise the list is emptied and built anew from the records.
void TBasicObjectList::ApplyReplyXml(const _xmlNode* element, bool shallowWhenNew, bool inPlace)
{
    const std::vector<const _xmlNode*> children = ChildElements(element);
    if (inPlace) {
        // The count takes in child elements of every name, not just records, so that position i in
        // the reply is position i in the list. If the numbers differ, nothing is applied.
        if (children.size() != GetCount())
            return;
        for (std::size_t i = 0; i < children.size(); ++i)
            if (IsElementNamed(children[i], "record"))
                GetItem(unsigned(i))->ApplyReplyXml(children[i], shallowWhenNew, inPlace);
        return;
    }
    // A typed list whose items the factory cannot make keeps its items.
    if (!IsMixed())
        delete CreateKnownItem();
    // The type was tried just above because the old items cannot be brought back once this has
    // run. An error raised later, at a bad record, leaves the list holding the records read up to
    // then.
    Clear();
    for (const _xmlNode* child : children) {
        if (!IsElementNamed(child, "record"))
            continue;
        TBasicDataObject* item = nullptr;
        if (IsMixed()) {
            // The items of a mixed list have no common type, so each record must name its own. A
            // record without a type, or with one the factory does not make, ends the reading with
            // the invalid-reply error.
            if (!HasAttribute(child, "type"))
                RaiseInvalidServerReply();
            item = TDataObjectFactory::CreateByType(uint16_t(AttributeInt(child, "type")), false);
            if (!item)
                RaiseInvalidServerReply();
            Add(item);
        } else {
            item = AddNew();
            if (!item)
                RaiseInvalidServerReply();
        }
        item->ApplyReplyXml(child, shallowWhenNew, inPlace);
    }
}

// The call is passed on to the items, and an item that is itself a list passes it on to its own.
// The flags combine as bits: 5 clears inserted and modified and leaves deleted alone.
void TBasicObjectList::ClearFlags(unsigned flags)
{
    if (flags & sfInserted)
        FInserted = false;
    if (flags & sfDeleted)
        FDeleted = false;
    if (flags & sfModified)
        FModified = false;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->ClearFlags(flags);
}

void TBasicObjectList::ClearStateFlags()
{
    ClearFlags(sfInserted | sfDeleted | sfModified);
}

// Only the order is changed, as an undoable removal leaves the item attached to the list. With A,
// B, C listed, removing B records index 1, and undoing that puts B back between A and C. The test
// with IndexOf keeps an item from being listed twice.
void TBasicObjectList::Undo(TUndoAction& action)
{
    if (!action.FObject)
        return;
    if (action.FKind == TUndoAction::akItemRemoved) {
        if (FItems.IndexOf(action.FObject) < 0)
            FItems.Insert(action.FObject, action.FIndex);
    } else if (action.FKind == TUndoAction::akItemAdded) {
        // The item leaves the order but is neither detached nor freed here.
        FItems.Extract(action.FObject);
    }
}

void TBasicObjectList::ClearValues()
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->ClearValues();
}

void TBasicObjectList::WriteXml(QList<QByteArray>& lines, bool standalone, bool full) const
{
    // The declaration and the outer object element are written for the outermost list only; the
    // items are called with standalone false, so that a tree gives one document.
    const bool wrapped = !FParent || standalone;
    if (wrapped) {
        lines << XmlDeclaration;
        lines << QByteArrayLiteral("<object>");
    }
    // The count includes deleted items, which the loop below writes too, so the number agrees with
    // the records that follow. The type and link attributes come only with the full form, and
    // ReadXml refuses a record without the type.
    QByteArray record = "<record listcount=\"" + QByteArray::number(GetCount()) + "\"";
    if (full)
        record += " type=\"" + QByteArray::number(FTypeId) + "\" linkcolumn=\"" + QByteArray::number(FLinkColumn)
            + "\" parenttypecolumn=\"" + QByteArray::number(FParentTypeColumn) + "\"";
    record += " >";
    lines << record;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->WriteXml(lines, false, full);
    lines << QByteArrayLiteral("</record>");
    if (wrapped)
        lines << QByteArrayLiteral("</object>");
}

// Takes the list's type from the XML, and the two column numbers where they are given; an absent
// one keeps its present value. Items already listed stay, and the ones read are appended.
void TBasicObjectList::ReadXml(const _xmlNode* element)
{
    if (!HasAttribute(element, "type"))
        RaiseInvalidServerReply();
    FTypeId = uint16_t(AttributeInt(element, "type"));
    if (HasAttribute(element, "linkcolumn"))
        FLinkColumn = uint16_t(AttributeInt(element, "linkcolumn"));
    if (HasAttribute(element, "parenttypecolumn"))
        FParentTypeColumn = AttributeUInt32(element, "parenttypecolumn");
    for (const _xmlNode* child : ChildElements(element)) {
        if (!IsElementNamed(child, "record"))
            continue;
        auto* item = new TBasicDataObject(0, nullptr, 0, false);
        // Attach is used rather than Add, because the item still has type id 0 and Add would
        // refuse it in a typed list. Attaching before reading means the item already belongs to
        // the list if ReadXml raises an error.
        Attach(item, GetCount());
        item->ReadXml(child);
    }
}

// ---- requests

namespace {

// The numbers 3, 7 and 12 give "3;7;12", and no numbers give an empty text. Ids and types are
// joined separately, so position is all that ties a type to its id.
QString JoinNumbers(const std::vector<uint32_t>& numbers)
{
    QStringList texts;
    texts.reserve(qsizetype(numbers.size()));
    for (uint32_t number : numbers)
        texts.append(QString::number(number));
    return texts.join(u';');
}

// Ends, on every way out of a save, the batch that a list without a parent began.
class TListBatchEnd {
public:
    explicit TListBatchEnd(bool root) : FRoot(root) {}
    ~TListBatchEnd()
    {
        if (!FRoot)
            return;
        // The link is looked up again, and the batch ended only if it is still active, because a
        // save can be left before the batch began or without any link at all.
        if (TDataServerLink* link = DataServerLink(); link && link->IsBatchActive())
            link->EndBatch();
    }
    TListBatchEnd(const TListBatchEnd&) = delete;
    TListBatchEnd& operator=(const TListBatchEnd&) = delete;

private:
    bool FRoot;
};

// Whether the data-access client collects a tree's requests into one batch; a list whose
// requests have no link to go through makes none, batched or not.
bool BatchEnabled()
{
    TDataServerLink* link = DataServerLink();
    return link && link->IsBatchEnabled();
}

} // namespace

void TBasicObjectList::Load(unsigned mode)
{
    // The parent's id and type are taken afresh at every load. They go to the query if one has
    // been made; otherwise they are set aside in FParentParameters, where GetQuery picks them up
    // should a query be needed after all.
    if (FParent) {
        if (FQuery) {
            const QStringList parameters{QString::number(FParent->GetId()), QString::number(FParent->GetTypeId())};
            FQuery->SetParameters(&parameters);
        } else {
            FParentParameters = {true, FParent->GetId(), FParent->GetTypeId()};
        }
    }
    if (BatchEnabled()) {
        LoadInOneRequest(RequireDataServerLink(), mode);
        return;
    }
    if (QueryId() != 0) {
        // A type the factory does not make is reported before the query runs and before the
        // list is emptied. The item made to tell it becomes the first one listed, or goes when
        // the query lists none: a big year's book loads some three hundred thousand lists, and
        // an item made and freed for each of them was as much work and memory as a whole
        // entry's VAT lines.
        std::unique_ptr<TBasicDataObject> first(CreateKnownItem());
        // The store of the process names a parent's children from its index without the rows
        // of a select, and the query need not be made.
        std::vector<uint32_t> ids;
        TDataServerLink& link = RequireDataServerLink();
        // The direct call by parent id and type holds only while no query exists. Once there is
        // one, its own parameters count, and they may be others than the parent's.
        const bool listed = FParent && !FQuery
                                ? link.ListedChildIds(QueryId(), FParentParameters.Id, FParentParameters.Type, ids)
                                : link.ListedIds(QueryId(), QueryParameters(), ids);
        // Only when the link cannot name the ids itself is the query made and run. The id is the
        // first field of each row, and a row without that field counts as id 0.
        if (!listed) {
            TSelectQuery* query = GetQuery();
            query->Run();
            const TSelectResult* result = query->GetResult();
            ids.reserve(result->GetRecordCount());
            for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
                const TSelectField* field = result->GetRecord(r)->GetField(0);
                ids.push_back(field ? uint32_t(field->AsInteger()) : 0);
            }
        }
        Clear();
        // Room for the items at once, in the order and among the sub-objects.
        FItems.Reserve(unsigned(ids.size()));
        FSubObjects.Reserve(FSubObjects.Count() + unsigned(ids.size()));
        for (const uint32_t id : ids) {
            // The first round takes the item made above; release then leaves the pointer null, so
            // the later rounds go to AddNew. Its result is used untested, since the creation of
            // the first item showed that the factory makes the type.
            TBasicDataObject* item = first.release();
            if (item)
                Attach(item, FItems.Count());
            else
                item = AddNew();
            item->SetId(id);
        }
    }
    // Without a query id the steps above are passed over, and the items already listed are loaded
    // again by the ids they hold.
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        FItems.AskAhead(i);
        RequireDataServerLink().LoadObject(*FItems[i], mode);
    }
}

void TBasicObjectList::LoadInOneRequest(TDataServerLink& link, unsigned mode)
{
    // The ids (and, in a mixed list, the types) of the query's rows, or of the live items of
    // a list that has no query.
    std::vector<uint32_t> ids;
    std::vector<uint32_t> types;
    if (QueryId() != 0) {
        TSelectQuery* query = GetQuery();
        query->Run();
        const TSelectResult* result = query->GetResult();
        for (unsigned r = 0; r < result->GetRecordCount(); ++r) {
            const TSelectRecord* row = result->GetRecord(r);
            const TSelectField* id = row->GetField(0);
            const TSelectField* type = IsMixed() ? row->GetField(1) : nullptr;
            ids.push_back(id ? uint32_t(id->AsInteger()) : 0);
            // A type is pushed for each id, even as 0, to keep both vectors equally long; the
            // request carries the types for a mixed list only.
            types.push_back(type ? uint32_t(type->AsInteger()) : 0);
        }
    } else {
        for (unsigned i = 0; i < FItems.Count(); ++i) {
            if (FItems[i]->IsDeleted())
                continue;
            ids.push_back(FItems[i]->GetId());
            types.push_back(FItems[i]->GetTypeId());
        }
    }
    // With no ids there is nothing to ask for: no request is sent and the reply handling below
    // does not run.
    if (ids.empty())
        return;
    TRequestFields request{{"action", QStringLiteral("6")},
                           {"objecttype", QString::number(FTypeId)},
                           {"mode", QString::number(mode)},
                           {"id", JoinNumbers(ids)}};
    if (IsMixed())
        request.emplace_back("type", JoinNumbers(types));
    std::vector<uint32_t> columns;
    // The request names either the columns wanted or those to leave out, never both; the wanted
    // ones win when both ranges are set.
    if (!FRetrieveColumns.IsEmpty()) {
        FRetrieveColumns.GetColumns(columns);
        request.emplace_back("columns", JoinNumbers(columns));
    } else if (!FRetrieveSkipColumns.IsEmpty()) {
        FRetrieveSkipColumns.GetColumns(columns);
        request.emplace_back("skipcolumns", JoinNumbers(columns));
    }
    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    link.Execute(request, reply);
    LoadReplyXml(reply);
    // Not in place: the list is emptied and its items are made from the records of the reply, in
    // the order of the reply.
    ApplyReplyXml(RootElement(FReplyXml), true, false);
}

// Runs just before an item is inserted, not when it is added, because the parent's id is 0 until
// the store assigns one. Under a parent with id 41 and type 7, the link column gets "41" and the
// parent type column "7". A column number of 0, or one the item has no property for, is passed
// over.
void TBasicObjectList::PrepareItemInsert(TBasicDataObject& item) const
{
    if (!FParent)
        return;
    if (FLinkColumn != 0)
        if (TObjectProperty* link = item.GetPropertyByColumn(FLinkColumn))
            link->SetAsString(QString::number(FParent->GetId()));
    if (FParentTypeColumn != 0)
        if (TObjectProperty* type = item.GetPropertyByColumn(FParentTypeColumn))
            type->SetAsString(QString::number(FParent->GetTypeId()));
}

// Answers whether the save goes into a batch. A list without a parent opens the batch; a sub-list
// adds to the one already open. The entry with the count must come before the items' own entries,
// and the count must equal the number of items the caller then sends.
bool TBasicObjectList::BeginBatchedSave(const char* action, unsigned count)
{
    if (!BatchEnabled())
        return false;
    TDataServerLink& link = RequireDataServerLink();
    if (!FParent)
        link.BeginBatch();
    link.AddToBatch({{"action", QString::fromLatin1(action)},
                     {"objecttype", QString::number(FTypeId)},
                     {"listcount", QString::number(count)}});
    return true;
}

// A sub-list sends nothing, since its entries leave with the batch of the topmost list. The
// inserted flags are cleared after the sending, so an error raised by SendBatch leaves the items
// marked for insertion.
void TBasicObjectList::EndBatchedSave()
{
    if (FParent)
        return;
    RequireDataServerLink().SendBatch();
    ClearFlags(sfInserted);
}

uint32_t TBasicObjectList::Insert(const Dbstorage::TDuplicationInfo* duplication, const uint32_t* dictSaveParam)
{
    // Declared before the batch begins, so that its destructor runs on a normal return and on an
    // exception from any step below.
    const TListBatchEnd batchEnd(FParent == nullptr);
    const bool batching = BeginBatchedSave("4", GetInsertedCount());
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        TBasicDataObject* item = FItems[i];
        if (!item->IsInserted())
            continue;
        PrepareItemInsert(*item);
        RequireDataServerLink().InsertObject(*item, duplication, dictSaveParam);
        // Within a batch nothing is stored before the batch is sent.
        if (!batching)
            item->SetInserted(false);
    }
    if (batching)
        EndBatchedSave();
    // This is the list's own id, not that of an inserted item.
    return FId;
}

void TBasicObjectList::Update(bool dismiss, const Dbstorage::TDuplicationInfo* duplication)
{
    const TListBatchEnd batchEnd(FParent == nullptr);
    // The count goes only into a batch: without one, a walk over every item (a big year's
    // book holds 300,000) is spared.
    const bool batching = BatchEnabled() && BeginBatchedSave("5", GetChangedCount());
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        FItems.AskAhead(i);
        TBasicDataObject* item = FItems[i];
        TDataServerLink& link = RequireDataServerLink();
        // The order of the tests matters. A new object starts out with its modified flag set, so
        // testing that first would send a new item as an update. An item bearing several flags
        // gets one request, as GetChangedCount counts it once.
        if (item->IsInserted()) {
            PrepareItemInsert(*item);
            link.InsertObject(*item, duplication, nullptr);
            if (!batching)
                item->SetInserted(false);
        } else if (item->IsDeleted()) {
            link.DeleteObject(*item);
        } else if (item->IsModified()) {
            link.UpdateObject(*item, dismiss, duplication);
        }
    }
    if (batching)
        EndBatchedSave();
}

void TBasicObjectList::Delete()
{
    // A sub-list's items go with their owner's batch.
    if (FParent && BatchEnabled())
        return;
    // Referential items are left out, so their records are not deleted through this list. The
    // items themselves stay listed and keep their flags.
    std::vector<uint32_t> ids;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (!FItems[i]->IsReferential())
            ids.push_back(FItems[i]->GetId());
    if (!ids.empty())
        RequireDataServerLink().DeleteObjects(FTypeId, ids);
}

// With batching on, one request names all the items; otherwise the link is called once for each.
void TBasicObjectList::Release()
{
    if (!BatchEnabled()) {
        for (unsigned i = 0; i < FItems.Count(); ++i)
            RequireDataServerLink().ReleaseObject(*FItems[i]);
        return;
    }
    std::vector<uint32_t> ids;
    std::vector<uint32_t> types;
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        ids.push_back(FItems[i]->GetId());
        types.push_back(FItems[i]->GetTypeId());
    }
    TRequestFields request{
        {"action", QStringLiteral("7")}, {"objecttype", QString::number(FTypeId)}, {"id", JoinNumbers(ids)}};
    if (IsMixed())
        request.emplace_back("type", JoinNumbers(types));
    RequireDataServerLink().ExecuteToText(request);
}

bool TBasicObjectList::IsInUse()
{
    std::vector<uint32_t> ids;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        ids.push_back(FItems[i]->GetId());
    // Any answer but "NO" counts as in use, an empty or unexpected one included. Blanks around the
    // word and its case make no difference.
    return TrimmedUpper(RequireDataServerLink().IsInUseReply(FTypeId, ids)) != "NO";
}

void TBasicObjectList::CollectRetrieveColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types)
{
    // The type is entered in the vector before the sub-objects are asked, so types that contain
    // lists of each other do not recurse without end. Only the first list met for a type decides
    // its columns.
    if (std::find(types.begin(), types.end(), FTypeId) != types.end())
        return;
    // The columns are read from a prototype, so an empty list can name them too.
    std::unique_ptr<TBasicDataObject> prototype(CreateKnownItem());
    types.push_back(FTypeId);
    for (unsigned i = 0; i < prototype->GetPropertyCount(); ++i) {
        const unsigned column = prototype->GetProperty(i)->GetColumn();
        if (Wanted(FRetrieveColumns, FRetrieveSkipColumns, column))
            columns.push_back(column);
    }
    // The prototype is given the list's ranges before its sub-objects are asked, because it starts
    // with none of its own.
    if (!FRetrieveColumns.IsEmpty())
        prototype->SetRetrieveColumns(FRetrieveColumns);
    if (!FRetrieveSkipColumns.IsEmpty())
        prototype->SetRetrieveSkipColumns(FRetrieveSkipColumns);
    for (unsigned i = 0; i < prototype->GetSubObjectCount(); ++i)
        prototype->GetSubObject(i)->CollectRetrieveColumns(columns, types);
}

void TBasicObjectList::CollectSendColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types)
{
    // The prototype does the collecting under the list's send range, so the result does not depend
    // on the items listed.
    std::unique_ptr<TBasicDataObject> prototype(CreateKnownItem());
    prototype->SetSendColumns(FSendColumns);
    prototype->CollectSendColumns(columns, types);
}

// ---- the item order

unsigned TBasicObjectList::GetCount() const
{
    return FItems.Count();
}

unsigned TBasicObjectList::GetActiveCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        n += !FItems[i]->IsDeleted();
    return n;
}

// The query is made at the first request for it, which spares lists that never need one. It takes
// over the stored query id and parent parameters; from then on it holds the values that count, and
// QueryId and QueryParameters read them from it.
TSelectQuery* TBasicObjectList::GetQuery() const
{
    if (!FQuery) {
        FQuery = std::make_unique<TSelectQuery>();
        FQuery->SetQueryId(FQueryId);
        if (FParentParameters.Given) {
            const QStringList parameters{QString::number(FParentParameters.Id), QString::number(FParentParameters.Type)};
            FQuery->SetParameters(&parameters);
        }
    }
    return FQuery.get();
}

// The id is kept in one place at a time: in FQueryId until the query exists, and in the query
// afterwards. Read it through QueryId, as FQueryId may be out of date once there is a query.
void TBasicObjectList::SetListQueryId(uint32_t queryId)
{
    if (FQuery)
        FQuery->SetQueryId(queryId);
    else
        FQueryId = queryId;
}

uint32_t TBasicObjectList::QueryId() const
{
    return FQuery ? FQuery->GetQueryId() : FQueryId;
}

QStringList TBasicObjectList::QueryParameters() const
{
    if (FQuery)
        return FQuery->GetParameters();
    if (!FParentParameters.Given)
        return QStringList();
    return {QString::number(FParentParameters.Id), QString::number(FParentParameters.Type)};
}

TBasicDataObject* TBasicObjectList::GetItem(unsigned index) const
{
    return index < FItems.Count() ? FItems[index] : nullptr;
}

// Counts only the items not marked deleted. With A, B (deleted) and C listed, n = 1 passes A,
// skips B and gives C. Null when fewer than n + 1 such items exist.
TBasicDataObject* TBasicObjectList::GetActiveItem(unsigned n) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        if (FItems[i]->IsDeleted())
            continue;
        if (n == 0)
            return FItems[i];
        --n;
    }
    return nullptr;
}

unsigned TBasicObjectList::GetInsertedCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        n += FItems[i]->IsInserted();
    return n;
}

unsigned TBasicObjectList::GetDeletedCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        n += FItems[i]->IsDeleted();
    return n;
}

// An item with several flags counts once. Update announces this number in its batch, so the
// condition here must cover the same items as the branches there.
unsigned TBasicObjectList::GetChangedCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        const TBasicDataObject* item = FItems[i];
        n += item->IsDeleted() || item->IsInserted() || item->IsModified();
    }
    return n;
}

bool TBasicObjectList::GetOwnsItems() const
{
    return FOwnsItemsFlag;
}

void TBasicObjectList::SetOwnsItems(bool owns)
{
    FOwnsItemsFlag = owns;
}

// A quicksort around the middle item. For the keys 3, 1, 2 the pivot is 1: the 3 and the 1 change
// places, and the range with 3 and 2 is sorted next. Items that compare equal may change their
// order.
void TBasicObjectList::SortRange(int lo, int hi, int sortKey)
{
    if (lo < 0 || hi >= int(FItems.Count()) || lo >= hi)
        return;
    const int mid = (lo + hi) / 2;
    // The pivot is a copy made by the factory. When the factory makes none for the list's type,
    // the range stays unsorted.
    std::unique_ptr<TBasicDataObject> pivot(CreateItem());
    if (!pivot)
        return;
    pivot->AssignAsNew(*FItems[unsigned(mid)], false);
    int i = lo;
    int j = hi;
    while (i <= j) {
        // The bounds only guard against a Compare that is not a consistent order.
        while (i < hi && FItems[unsigned(i)]->Compare(*pivot, sortKey) < 0)
            ++i;
        while (j > lo && pivot->Compare(*FItems[unsigned(j)], sortKey) < 0)
            --j;
        if (i <= j) {
            if (i != j)
                FItems.Exchange(FItems[unsigned(i)], FItems[unsigned(j)]);
            ++i;
            --j;
        }
    }
    // Freed before the recursion, so that the levels above do not each hold a copy while the
    // deeper ones run.
    pivot.reset();
    if (lo < j)
        SortRange(lo, j, sortKey);
    if (i < hi)
        SortRange(i, hi, sortKey);
}

unsigned TBasicObjectList::GetSelectedCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        n += FItems[i]->IsSelected();
    return n;
}

unsigned TBasicObjectList::GetSelectedActiveCount() const
{
    unsigned n = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        n += FItems[i]->IsSelected() && !FItems[i]->IsDeleted();
    return n;
}

// Ties the item to the list first and then gives it its place in the order. An item entered in
// FItems alone would be listed without having the list as its parent.
void TBasicObjectList::Attach(TBasicDataObject* item, unsigned index)
{
    item->SetParent(this);
    FItems.Insert(item, index);
}

TBasicDataObject* TBasicObjectList::AddNew()
{
    TBasicDataObject* item = CreateItem();
    if (item)
        Attach(item, FItems.Count());
    return item;
}

// On false the item is untouched and still belongs to the caller; on true the list has it. A mixed
// list accepts any type, a typed one only its own.
bool TBasicObjectList::Add(TBasicDataObject* item)
{
    if (!item || (!IsMixed() && item->GetTypeId() != FTypeId))
        return false;
    Attach(item, FItems.Count());
    return true;
}

// Without a project above the list, or when the project gives no action, nothing is recorded; the
// change to the list stands all the same.
void TBasicObjectList::RecordItemAction(uint8_t kind, TBasicDataObject* item, uint32_t index)
{
    TDBAppProject* project = GetProject();
    if (!project)
        return;
    if (TUndoAction* action = project->NewUndoAction()) {
        action->FKind = kind;
        action->FTarget = this;
        action->FObject = item;
        action->FIndex = index;
    }
}

TBasicDataObject* TBasicObjectList::AddNewUndoable()
{
    TBasicDataObject* item = AddNew();
    if (item)
        RecordItemAction(TUndoAction::akItemAdded, item, uint32_t(IndexOf(item)));
    return item;
}

// The group is opened before the item is added, so that the action recorded on the way falls into
// it. If no item could be made, the group is cancelled rather than left empty in the history.
TBasicDataObject* TBasicObjectList::AddNewInUndoGroup(uint32_t tag)
{
    TDBAppProject* project = GetProject();
    if (project)
        project->BeginUndoGroup(tag);
    TBasicDataObject* item = AddNewUndoable();
    if (project) {
        if (item)
            project->EndUndoGroup();
        else
            project->CancelUndoGroup();
    }
    return item;
}

TBasicDataObject* TBasicObjectList::InsertNew(unsigned index)
{
    TBasicDataObject* item = CreateItem();
    if (item)
        Attach(item, index);
    return item;
}

TBasicDataObject* TBasicObjectList::InsertNewUndoable(unsigned index)
{
    TBasicDataObject* item = InsertNew(index);
    // Records the place the item really has in the order, not the index that was asked for.
    if (item)
        RecordItemAction(TUndoAction::akItemAdded, item, uint32_t(IndexOf(item)));
    return item;
}

TBasicDataObject* TBasicObjectList::InsertNewInUndoGroup(uint32_t tag, unsigned index)
{
    TDBAppProject* project = GetProject();
    if (project)
        project->BeginUndoGroup(tag);
    TBasicDataObject* item = InsertNewUndoable(index);
    if (project) {
        if (item)
            project->EndUndoGroup();
        else
            project->CancelUndoGroup();
    }
    return item;
}

bool TBasicObjectList::InsertItem(TBasicDataObject* item, unsigned index)
{
    if (!item || (!IsMixed() && item->GetTypeId() != FTypeId))
        return false;
    Attach(item, index);
    return true;
}

// Frees the item, so the caller's pointer is no longer valid after true. An item that is not in
// the order, such as one taken out by RemoveUndoable, is refused. It leaves both the order and the
// sub-objects before it is deleted, so that neither keeps a pointer to it.
bool TBasicObjectList::Remove(TBasicDataObject* item)
{
    if (!FItems.Extract(item))
        return false;
    RemoveSubObject(item);
    delete item;
    return true;
}

TBasicDataObject* TBasicObjectList::TakeAt(unsigned index)
{
    TBasicDataObject* item = GetItem(index);
    if (!item)
        return nullptr;
    FItems.ExtractAt(index);
    // Cuts the tie to the list, so that the item is handed over without a parent and the caller
    // must see to it.
    item->SetParent(nullptr);
    return item;
}

bool TBasicObjectList::DeleteAt(unsigned index)
{
    TBasicDataObject* item = GetItem(index);
    return item && Remove(item);
}

bool TBasicObjectList::RemoveUndoable(TBasicDataObject* item)
{
    const int index = FItems.IndexOf(item);
    if (index < 0)
        return false;
    // The item stays attached so that Undo can put it back; the undo machinery detaches it
    // before it frees it.
    FItems.ExtractAt(unsigned(index));
    // The index is the one the item had before it was taken out, which is where Undo inserts it
    // again.
    RecordItemAction(TUndoAction::akItemRemoved, item, uint32_t(index));
    return true;
}

bool TBasicObjectList::RemoveInUndoGroup(uint32_t tag, TBasicDataObject* item)
{
    TDBAppProject* project = GetProject();
    if (project)
        project->BeginUndoGroup(tag);
    const bool removed = RemoveUndoable(item);
    if (project) {
        if (removed)
            project->EndUndoGroup();
        else
            project->CancelUndoGroup();
    }
    return removed;
}

// An inserted item has no stored record to delete, so it is removed and freed at once and the
// pointer must not be used afterwards. Any other stays listed with its flag, for Update to delete
// its record.
void TBasicObjectList::MarkDeleted(TBasicDataObject* item)
{
    if (!item || FItems.IndexOf(item) < 0)
        return;
    if (item->IsInserted())
        Remove(item);
    else
        item->SetDeleted(true);
}

void TBasicObjectList::Clear()
{
    FItems.Clear();
}

void TBasicObjectList::MarkAllDeleted()
{
    unsigned i = 0;
    while (i < FItems.Count()) {
        TBasicDataObject* item = FItems[i];
        if (item->IsInserted()) {
            // The index stays put here, because the next item moves into the freed place. With a
            // stored, an inserted and another stored item, the second is removed at index 1 and
            // the third is then flagged at that same index.
            Remove(item);
        } else {
            item->SetDeleted(true);
            ++i;
        }
    }
}

// The two objects keep their places in the order and trade contents through a temporary one.
// Exchange does the opposite: it swaps the places and leaves the contents alone.
bool TBasicObjectList::ExchangeValues(TBasicDataObject* a, TBasicDataObject* b)
{
    if (!a || !b)
        return false;
    std::unique_ptr<TBasicDataObject> temporary(CreateKnownItem());
    temporary->AssignContents(*a, false);
    a->AssignContents(*b, false);
    b->AssignContents(*temporary, false);
    return true;
}

bool TBasicObjectList::Exchange(TBasicDataObject* a, TBasicDataObject* b)
{
    return FItems.Exchange(a, b);
}

// Moves contents between the items; the objects keep their places. The contents of the earlier
// range go to the end of the later one, and what follows them moves forward by count1. With A, B,
// C, the ranges (0, 2) and (2, 1) give C, A, B.
bool TBasicObjectList::ExchangeRanges(unsigned start1, unsigned count1, unsigned start2, unsigned count2)
{
    const unsigned count = FItems.Count();
    if (count == 0 || count1 == 0 || count2 == 0)
        return false;
    // The sums are formed in 64 bits, because in 32 bits a start of 4294967295 with a count of 2
    // would wrap to 1 and pass. After this test the 32-bit sums below cannot overflow.
    if (uint64_t(start1) + count1 > count || uint64_t(start2) + count2 > count)
        return false;
    // The steps below rely on the first range being the earlier one, so the arguments may come in
    // either order. Ranges that overlap are refused.
    if (start2 < start1) {
        std::swap(start1, start2);
        std::swap(count1, count2);
    }
    if (start2 < start1 + count1)
        return false;
    // Reported before any content moves.
    delete CreateKnownItem();
    const unsigned end = start2 + count2;
    std::vector<std::unique_ptr<TBasicDataObject>> copies;
    for (unsigned k = 0; k < count1; ++k) {
        copies.emplace_back(CreateKnownItem());
        copies.back()->AssignContents(*FItems[start1 + k], false);
    }
    // Goes upwards, so that each item is read before it is overwritten. The first count1 items are
    // overwritten at the start, which is why their contents were copied beforehand.
    for (unsigned i = start1 + count1; i < end; ++i)
        FItems[i - count1]->AssignContents(*FItems[i], false);
    for (unsigned k = 0; k < count1; ++k)
        FItems[end - count1 + k]->AssignContents(*copies[k], false);
    return true;
}

void TBasicObjectList::Sort(int sortKey)
{
    // The test for an empty list comes first because Count() - 1 would wrap around in unsigned
    // arithmetic.
    if (FItems.Count() != 0)
        SortRange(0, int(FItems.Count()) - 1, sortKey);
}

int TBasicObjectList::IndexOf(TBasicDataObject* item) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i] == item)
            return int(i);
    return -1;
}

// The position among the items not marked deleted, the reverse of GetActiveItem. A deleted item
// gives -1 even though it is listed, as it is skipped before the comparison.
int TBasicObjectList::GetActiveIndex(TBasicDataObject* item) const
{
    int active = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i) {
        if (FItems[i]->IsDeleted())
            continue;
        if (FItems[i] == item)
            return active;
        ++active;
    }
    return -1;
}

// Gives the first match, deleted items included. New items share the id 0 until the store assigns
// one, so a search for 0 finds merely the first of them.
TBasicDataObject* TBasicObjectList::FindById(uint32_t id) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->GetId() == id)
            return FItems[i];
    return nullptr;
}

TBasicDataObject* TBasicObjectList::FindByOrdinal(uint32_t ordinal) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->GetOrdinal() == ordinal)
            return FItems[i];
    return nullptr;
}

// One above the highest ordinal, deleted items included, so gaps are not filled: 1, 2 and 7 give
// 8. An empty list gives 1.
uint32_t TBasicObjectList::GetNextOrdinal() const
{
    uint32_t highest = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        highest = std::max(highest, FItems[i]->GetOrdinal());
    return highest + 1;
}

// Numbers the items from 1 in their present order, deleted ones included. GetNextOrdinal then
// answers the number of items plus one.
void TBasicObjectList::RenumberOrdinals()
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetOrdinal(i + 1);
}

void TBasicObjectList::SelectAll()
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetSelected(true);
}

void TBasicObjectList::UnselectAll()
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetSelected(false);
}
