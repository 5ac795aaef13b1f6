/*
 * Keeps the tables of the store, one per type id, and works on single objects and on whole object
 * trees in them. The list of tables owns them and a second index finds them by type; TableOf
 * raises a store error for an unknown type where FindContainer gives null. In a tree, an owner's
 * link column names each sub-object that is not a list, while the items of a list carry the id of
 * their parent, and this decides the order in which trees are stored and read. Deleting first
 * retrieves the tree from the store, then takes out what was found. Trees with lists need a list
 * access installed beforehand.
 */
#include "storage/dbstoragecore.h"

#include "foundation/xmlutils.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/numbers.h"
#include "storage/duplicationinfo.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"
#include "storage/storedtree.h"

#include <map>
#include <memory>
#include <typeinfo>

namespace Dbstorage {

namespace {

// Not owned: nothing here deletes it, so the installed object must outlive every use of the
// store's lists. It is null until SetObjectListAccess is called.
TObjectListAccess* GObjectListAccess = nullptr;

const TObjectListAccess& ListAccess()
{
    return RequireObjectListAccess();
}

void SetIdAt(TBasicDataObject& object, uint32_t column, uint32_t id)
{
    // An object without a property at this column is left as it is. The id is handed over as
    // decimal text, so the property's own conversion applies.
    if (TObjectProperty* property = object.GetPropertyByColumn(column))
        property->SetAsString(QString::number(id));
}


} // namespace

TObjectListAccess::~TObjectListAccess() = default;

TObjectListAccess* ObjectListAccess()
{
    return GObjectListAccess;
}

const TObjectListAccess& RequireObjectListAccess()
{
    // Callers that can do without list access ask ObjectListAccess, which may return null; this
    // one never returns without an access.
    if (!GObjectListAccess)
        throw Exception(QStringLiteral("The store cannot handle object lists: no list access is installed."));
    return *GObjectListAccess;
}

void SetObjectListAccess(TObjectListAccess* access)
{
    GObjectListAccess = access;
}

TDBStorageCore::TDBStorageCore()
{
    // The list frees the tables, which is why the destructor has nothing to do. ReplaceContainers
    // switches this off for the moment in which it exchanges a table.
    FContainers.SetOwnsItems(true);
}

TDBStorageCore::~TDBStorageCore() = default;

unsigned TDBStorageCore::ContainerCount() const
{
    return FContainers.Count();
}

TGlobalContainer* TDBStorageCore::GetContainer(unsigned position) const
{
    // A position past the end gives null instead of reading beyond the list.
    return position < FContainers.Count() ? FContainers[position] : nullptr;
}

unsigned TDBStorageCore::FilterEntitiesInStrings(QList<QByteArray>& strings) const
{
    // Each string is replaced in place. The number returned is that of all strings, not of those
    // that changed.
    for (QByteArray& s : strings)
        s = XmlEscape(s);
    return unsigned(strings.size());
}

TGlobalContainer* TDBStorageCore::RegisterContainer(int typeId, const QByteArray& sinceArchiveSign,
                                                    const QString& fileName, bool addsToDirectory, int directoryType,
                                                    const TColsRange* uniqueColumns)
{
    // The first registration of a type wins: a second one gets the existing table back, and its
    // file name, directory settings and unique columns are ignored.
    if (TGlobalContainer* existing = FindContainer(typeId))
        return existing;
    auto table = std::make_unique<TGlobalContainer>(typeId, this, sinceArchiveSign);
    table->SetFileName(fileName);
    table->SetAddsToDirectory(addsToDirectory);
    table->SetDirectoryType(directoryType);
    if (uniqueColumns)
        table->SetUniqueColumns(*uniqueColumns);
    // The index holds a plain pointer and the list is the owner, so the table is released from the
    // local pointer only after the list has it.
    FContainerIndex.Add(uint32_t(typeId), table.get());
    FContainers.Add(table.get());
    return table.release();
}

TGlobalContainer* TDBStorageCore::FindContainer(int typeId) const
{
    // A negative type would turn into a large unsigned key, -1 into 4294967295, so it is answered
    // before the index is asked.
    return typeId < 0 ? nullptr : FContainerIndex.Find(uint32_t(typeId));
}

TGlobalContainer& TDBStorageCore::TableOf(int typeId) const
{
    TGlobalContainer* table = FindContainer(typeId);
    if (!table)
        RaiseStoreError(ErrorNoTable);
    return *table;
}

void TDBStorageCore::AddResultColumn(TQueryData& query, uint32_t column, int typeCode, const QString& caption) const
{
    // The three lists run in parallel: position k in each describes the same column, so they must
    // grow together.
    query.ColumnNumbers.append(QByteArray::number(column));
    query.ColumnTypes.append(QByteArray::number(typeCode));
    query.ColumnCaptions.append(caption.toUtf8());
}

void TDBStorageCore::InsertObject(TBasicDataObject& object)
{
    // The caller's object never enters the table. A new object with its values does, and the
    // caller's object then takes the id that this copy has after the insertion. Until Insert has
    // returned, the copy belongs to the local pointer, which frees it if Insert throws.
    TGlobalContainer& table = TableOf(object.GetTypeId());
    std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateByType(object.GetTypeId(), true));
    if (!copy)
        RaiseStoreError(ErrorNoTable);
    copy->AssignValues(object, false, true);
    table.Insert(copy.get());
    object.SetId(copy.release()->GetId());
}

void TDBStorageCore::LoadObject(TBasicDataObject& object)
{
    TGlobalContainer& table = TableOf(object.GetTypeId());
    TBasicDataObject* stored = table.FindById(object.GetId());
    if (!stored) {
        // A referential object may name something the store does not hold; it keeps its present
        // values and no error is raised.
        if (object.IsReferential())
            return;
        RaiseStoreError(ErrorObjectNotStored);
    }
    object.AssignValues(*stored, false, true);
}

void TDBStorageCore::OverwriteStored(TGlobalContainer& table, TBasicDataObject& stored, const TBasicDataObject& object)
{
    // Values that leave every index key as it was (a book saved back with its entries) are
    // copied in and the object entered again where its keys keep it: nothing can fail there,
    // so no copy of the old values is made for the way back.
    if (table.KeepsIndexKeys(stored, object)) {
        stored.AssignValues(object, true, true);
        table.ReenterInIndexes(&stored);
        return;
    }
    // The stored copy is withdrawn from the column indexes while its values change; should the
    // new values not fit an index, the old ones come back, so the table stays consistent.
    std::unique_ptr<TBasicDataObject> before(TDataObjectFactory::CreateByType(stored.GetTypeId(), true));
    // This copy is the only way back, because the assignment below overwrites the values in place.
    if (before)
        before->AssignValues(stored, false, true);
    table.RemoveFromIndexes(&stored);
    stored.AssignValues(object, true, true);
    try {
        table.AddToIndexes(&stored);
    } catch (...) {
        // The old values return before the object enters the indexes again, so that it is listed
        // under its former keys. The first exception then goes on, and the caller learns that the
        // update was refused.
        if (before)
            stored.AssignValues(*before, false, true);
        table.AddToIndexes(&stored);
        throw;
    }
}

TBasicDataObject* TDBStorageCore::UpdateObject(const TBasicDataObject& object)
{
    TGlobalContainer& table = TableOf(object.GetTypeId());
    TBasicDataObject* stored = table.FindById(object.GetId());
    if (!stored)
        RaiseStoreError(ErrorObjectNotStored);
    OverwriteStored(table, *stored, object);
    // The returned object belongs to the table; the caller must not delete it, nor use it after it
    // has been removed.
    return stored;
}

void TDBStorageCore::SetLinkValues(TBasicDataObject& list, TBasicDataObject& item, const TBasicDataObject& parent) const
{
    // For a parent with id 12 and type 5, the item gets 12 in the list's link column and, where
    // the list has a parent-type column, 5 in that one. Column 0 means that there is none. The
    // parent must have its final id by now.
    if (list.GetLinkColumn() != 0)
        SetIdAt(item, list.GetLinkColumn(), parent.GetId());
    if (const uint32_t typeColumn = ListAccess().ParentTypeColumn(list))
        SetIdAt(item, typeColumn, parent.GetTypeId());
}

void TDBStorageCore::InsertObjectTree(TBasicDataObject& object)
{
    if (object.IsReferential())
        return;
    // Sub-objects that are not lists go in first, since the object has to carry their ids when it
    // is copied into its table: a sub-object stored as 7 puts 7 into the object's link column. A
    // referential one is not stored, but the id it already has is still written into the link.
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList())
            continue;
        InsertObjectTree(*sub);
        SetIdAt(object, sub->GetLinkColumn(), sub->GetId());
    }
    InsertObject(object);
    // Lists wait until the object is stored, because only then is the id known that their items
    // must carry. The links are set before each item goes in, as the table receives a copy and
    // would not see a later change.
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* list = object.GetSubObject(i);
        if (!list->IsObjectList())
            continue;
        for (unsigned k = 0; k < list->GetListedCount(); ++k) {
            TBasicDataObject* item = list->GetListedItem(k);
            SetLinkValues(*list, *item, object);
            InsertObjectTree(*item);
        }
    }
}

void TDBStorageCore::UpdateObjectTree(TBasicDataObject& object)
{
    if (object.IsReferential())
        return;
    // The object must already be stored, otherwise this raises before any of its sub-objects is
    // touched.
    UpdateObject(object);
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (!sub->IsObjectList()) {
            // The owner's link column decides which stored object is updated; whatever id the
            // sub-object had before is replaced.
            sub->SetId(LinkedId(object, sub->GetLinkColumn()));
            UpdateObjectTree(*sub);
            continue;
        }
        for (unsigned k = 0; k < sub->GetListedCount(); ++k) {
            TBasicDataObject* item = sub->GetListedItem(k);
            // The flags are asked in this order and the first that is set decides. An item with
            // none of them is passed over together with its own sub-objects, so a change deeper
            // down is reached only through an item marked as modified. A new item gets its links
            // first, since its parent may have been unknown to it.
            if (item->IsInserted()) {
                SetLinkValues(*sub, *item, object);
                InsertObjectTree(*item);
            } else if (item->IsDeleted()) {
                DeleteSubObject(item->GetTypeId(), item->GetId());
            } else if (item->IsModified()) {
                UpdateObjectTree(*item);
            }
        }
    }
}

void StoredListItems(TDBStorageCore& store, uint32_t ownerId, uint16_t ownerType, const TBasicDataObject& sub,
                     std::vector<TBasicDataObject*>& found)
{
    // The result starts empty even if the type has no table. The pointers put into it stay the
    // table's property and hold only as long as the objects remain stored.
    found.clear();
    TGlobalContainer* items = store.FindContainer(sub.GetTypeId());
    if (!items)
        return;
    const uint32_t link = sub.GetLinkColumn();
    const uint32_t typeColumn = ListAccess().ParentTypeColumn(sub);
    if (TDataObjectsMultiIndex* index = items->FindIndex(link)) {
        // With an index on the parent-type column too, an item must also carry the
        // parent's type there (the value that index lists it under).
        const bool typeIndexed = typeColumn != 0 && items->FindIndex(typeColumn);
        // Only the entries under the owner's id are visited. With owner 12 of type 5, an item that
        // carries 12 but type 6 belongs to another kind of parent with the same number, and the
        // check below passes it over.
        const std::size_t count = index->Count(ownerId);
        found.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            TBasicDataObject* candidate = index->Get(ownerId, k);
            if (typeIndexed) {
                const auto* p = dynamic_cast<const TUnsignedIntegerProperty*>(candidate->GetPropertyByColumn(typeColumn));
                if (!p || p->GetValue() != ownerType)
                    continue;
            }
            found.push_back(candidate);
        }
        return;
    }
    // Without an index on the link column the whole table is walked and the link value alone
    // decides. Items whose link is not an unsigned property are skipped.
    for (unsigned k = 0; k < items->Count(); ++k) {
        TBasicDataObject* candidate = items->GetObject(k);
        const auto* p = dynamic_cast<const TUnsignedIntegerProperty*>(candidate->GetPropertyByColumn(link));
        if (p && p->GetValue() == ownerId)
            found.push_back(candidate);
    }
}

uint32_t LinkedId(const TBasicDataObject& object, uint32_t column)
{
    const TObjectProperty* property = object.GetPropertyByColumn(column);
    // An object without that column counts as linked to 0.
    if (!property)
        return 0;
    // Links are unsigned properties as a rule: their number is read without making its text,
    // with the same result (the text's low 32 bits are the number itself).
    if (typeid(*property) == typeid(TUnsignedIntegerProperty))
        return static_cast<const TUnsignedIntegerProperty*>(property)->GetValue();
    // The test above matches the exact class only, so a class derived from it is read through its
    // text, as all other kinds of property are.
    return uint32_t(TextToInt(property->AsString()));
}

TBasicDataObject* StoredSubObject(TDBStorageCore& store, const TBasicDataObject& storedOwner, const TBasicDataObject& sub)
{
    TGlobalContainer* table = store.FindContainer(sub.GetTypeId());
    // Null stands for both cases, a type without a table and a link to an object that is not
    // stored.
    return table ? table->FindById(LinkedId(storedOwner, sub.GetLinkColumn())) : nullptr;
}

void TDBStorageCore::RetrieveObjectTree(TBasicDataObject& object)
{
    TGlobalContainer* table = FindContainer(object.GetTypeId());
    TBasicDataObject* stored = table ? table->FindById(object.GetId()) : nullptr;
    // A missing table or object is no error here: the object stays as it was, apart from the id
    // its caller gave it. Code that relies on the values must check that the object is stored, as
    // CollectStoredTree does.
    if (!stored)
        return;
    object.AssignValues(*stored, false, true);
    // Each level of the recursion has a vector of its own, so the calls for the items cannot
    // disturb the loop that runs over this one.
    std::vector<TBasicDataObject*> found;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (!sub->IsObjectList()) {
            // The link is read from the values copied just above, so this has to follow that
            // assignment. Referential sub-objects are filled too, unlike in the walks that store
            // or remove a tree.
            sub->SetId(LinkedId(object, sub->GetLinkColumn()));
            RetrieveObjectTree(*sub);
            continue;
        }
        const TObjectListAccess& access = ListAccess();
        // Items left from an earlier retrieval would otherwise mix with the new ones;
        // DeleteObjects uses one tree for many ids and depends on this.
        access.ClearItems(*sub);
        StoredListItems(*this, object.GetId(), object.GetTypeId(), *sub, found);
        for (const TBasicDataObject* stored : found) {
            TBasicDataObject* item = access.AddNewItem(*sub);
            item->SetId(stored->GetId());
            RetrieveObjectTree(*item);
        }
    }
}

void TDBStorageCore::RemoveObjectTree(TBasicDataObject& object)
{
    // What is only referred to stays in the store, and so does everything below it.
    if (object.IsReferential())
        return;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (!sub->IsObjectList()) {
            RemoveObjectTree(*sub);
            continue;
        }
        for (unsigned k = 0; k < sub->GetListedCount(); ++k)
            RemoveObjectTree(*sub->GetListedItem(k));
    }
    // The object goes last, after its sub-objects and list items. One that has already left its
    // table is passed over, while a type without a table raises an error.
    TGlobalContainer& table = TableOf(object.GetTypeId());
    if (TBasicDataObject* stored = table.FindById(object.GetId()))
        table.Remove(stored);
}

void TDBStorageCore::DeleteObject(int typeId, uint32_t id)
{
    TGlobalContainer& table = TableOf(typeId);
    // Deleting an id that is not stored is no error; a type without a table is one.
    if (!table.FindById(id))
        return;
    std::unique_ptr<TBasicDataObject> tree(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
    if (!tree)
        RaiseStoreError(ErrorNoTable);
    // The new tree knows nothing but its id. Retrieving it finds the sub-objects and items that
    // belong to it in the store, and exactly this tree is then removed.
    tree->SetId(id);
    RetrieveObjectTree(*tree);
    RemoveObjectTree(*tree);
}

namespace {

// The stored objects of a tree by table, as RemoveObjectTree would take them out.
void CollectStoredTree(TDBStorageCore& store, TBasicDataObject& object,
                       std::map<TGlobalContainer*, std::vector<TBasicDataObject*>>& stored)
{
    // The same rule as in RemoveObjectTree: referential objects are not taken out.
    if (object.IsReferential())
        return;
    TGlobalContainer* table = store.FindContainer(object.GetTypeId());
    if (!table)
        RaiseStoreError(ErrorNoTable);
    // An object the store does not hold was not retrieved: its sub-objects are not its own.
    TBasicDataObject* found = table->FindById(object.GetId());
    if (!found)
        return;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (!sub->IsObjectList()) {
            CollectStoredTree(store, *sub, stored);
            continue;
        }
        for (unsigned k = 0; k < sub->GetListedCount(); ++k)
            CollectStoredTree(store, *sub->GetListedItem(k), stored);
    }
    // Only the pointer is noted. Nothing leaves a table during the walk, so pointers collected
    // earlier stay valid.
    stored[table].push_back(found);
}

} // namespace

void TDBStorageCore::DeleteObjects(int typeId, const std::vector<uint32_t>& ids)
{
    TGlobalContainer& table = TableOf(typeId);
    // First all trees are collected, then each table gives up its objects in a single call. Three
    // ids with two list items each, of one item type, give a list of 3 and one of 6, and two calls
    // in place of nine removals.
    std::map<TGlobalContainer*, std::vector<TBasicDataObject*>> stored;
    // One tree serves every id: retrieving gives each sub-object the id its parent names and
    // refills each list, so nothing of the previous object is collected again.
    std::unique_ptr<TBasicDataObject> tree;
    for (const uint32_t id : ids) {
        if (!table.FindById(id))
            continue;
        // The tree is made at the first id that is really stored, so a list of unknown ids costs
        // no more than the lookups.
        if (!tree)
            tree.reset(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
        if (!tree)
            RaiseStoreError(ErrorNoTable);
        tree->SetId(id);
        RetrieveObjectTree(*tree);
        CollectStoredTree(*this, *tree, stored);
    }
    // Removal starts only after the last id was walked: taken out earlier, objects could no longer
    // be found by the retrievals that follow.
    for (auto& [container, objects] : stored)
        container->RemoveObjects(objects);
}

void TDBStorageCore::DeleteSubObject(int typeId, uint32_t id)
{
    // UpdateObjectTree comes here for list items marked as deleted; such an item leaves with its
    // own tree.
    DeleteObject(typeId, id);
}

void TDBStorageCore::FindDuplicates(const TBasicDataObject& object, const TDuplicationInfo& info,
                                    std::vector<uint32_t>& ids)
{
    TGlobalContainer* table = FindContainer(object.GetTypeId());
    if (!table)
        return;
    auto consider = [&](TBasicDataObject* candidate) {
        // The object itself, when it is already stored under its id, is not its own duplicate.
        // Null comes from directory items that name no stored object.
        if (!candidate || candidate->GetId() == object.GetId())
            return;
        if (!object.IsDuplicateOf(*candidate))
            return;
        // Refusing ends the search at the first duplicate through the error; the other modes go on
        // and collect all of them.
        if (info.Duplicates == TDuplicationInfo::RefuseDuplicates)
            RaiseStoreError(ErrorDuplicatedObject);
        ids.push_back(candidate->GetId());
    };
    if (info.DuplicationParam == 1 && table->GetDirectoryType() != 0) {
        // Only what the directory lists is looked at; a directory without a table lists nothing.
        TGlobalContainer* directory = FindContainer(table->GetDirectoryType());
        if (!directory)
            return;
        for (unsigned i = 0; i < directory->Count(); ++i) {
            const TBasicDataObject* item = directory->GetObject(i);
            if (item->GetPropertyCount() == 0)
                continue;
            // The first property of a directory item holds the id of the object it lists, so an
            // item with 42 there leads to the table's object 42.
            consider(table->FindById(uint32_t(TextToInt(item->GetProperty(0)->AsString()))));
        }
        return;
    }
    for (unsigned i = 0; i < table->Count(); ++i)
        consider(table->GetObject(i));
}

uint32_t TDBStorageCore::ResolveDuplicates(const TBasicDataObject& object, const TDuplicationInfo* info)
{
    if (!info || info->Duplicates == TDuplicationInfo::AllowDuplicates)
        return 0;
    TGlobalContainer* table = FindContainer(object.GetTypeId());
    if (!table)
        return 0;
    std::vector<uint32_t> ids;
    // The ids are gathered before anything changes, because the search walks the table by position
    // and a removal would move the objects under it. In the refusing mode a duplicate ends the
    // call here by a store error.
    FindDuplicates(object, *info, ids);

    if (info->Duplicates == TDuplicationInfo::DeleteDuplicates) {
        // Each duplicate alone leaves its table. A directory item that listed it stays and
        // names no stored object, as after ClearDirectory: every directory walk passes such
        // an item over, and ids are never handed out again.
        for (const uint32_t id : ids)
            if (TBasicDataObject* stored = table->FindById(id))
                table->Remove(stored);
        return 0;
    }
    if (info->Duplicates == TDuplicationInfo::OverwriteDuplicates) {
        // Each duplicate takes the incoming object's send columns as an update would, link
        // columns included: a tree stored with its sub-objects first ties the duplicate to them.
        for (const uint32_t id : ids)
            if (TBasicDataObject* stored = table->FindById(id))
                OverwriteStored(*table, *stored, object);
        // All duplicates are overwritten, but only the first id found is returned: with 4 and 9
        // found in this order, both take the new values and the answer is 4. Zero tells that
        // nothing was overwritten.
        return ids.empty() ? 0 : ids.front();
    }
    // Reached in the refusing mode when no duplicate was found.
    return 0;
}

void TDBStorageCore::AddToDirectory(const TBasicDataObject& object, const void* saveInformation)
{
    // Only the presence of the save information counts; its content is not read here.
    if (!saveInformation)
        return;
    TGlobalContainer* table = FindContainer(object.GetTypeId());
    if (!table || !table->GetAddsToDirectory() || table->GetDirectoryType() == 0)
        return;
    TGlobalContainer* directory = FindContainer(table->GetDirectoryType());
    if (!directory)
        return;
    std::unique_ptr<TBasicDataObject> item(TDataObjectFactory::CreateByType(uint16_t(directory->GetTypeId()), true));
    if (!item || item->GetPropertyCount() == 0)
        return;
    // The id is stored as text in the first property, where FindDuplicates and ClearDirectory read
    // it back.
    item->GetProperty(0)->SetAsString(QString::number(object.GetId()));
    // A negative result means the directory did not take the item, which then stays with the local
    // pointer and is freed.
    if (directory->Insert(item.get()) >= 0)
        item.release();
}

void TDBStorageCore::ClearContainer(int typeId)
{
    TableOf(typeId).Clear();
}

void TDBStorageCore::ClearAll()
{
    // The tables stay registered with their settings; only their contents go.
    for (unsigned i = 0; i < FContainers.Count(); ++i)
        FContainers[i]->Clear();
}

void TDBStorageCore::ClearDirectory(int typeId)
{
    TGlobalContainer& table = TableOf(typeId);
    // A table without a directory has no smaller selection to clear, so all of it is emptied.
    if (table.GetDirectoryType() == 0) {
        table.Clear();
        return;
    }
    TGlobalContainer& directory = TableOf(table.GetDirectoryType());
    // The position advances only when an item stays. After DeleteAt(0) the former item 1 stands at
    // 0, and a step forward would miss it.
    for (unsigned i = 0; i < directory.Count();) {
        const TBasicDataObject* item = directory.GetObject(i);
        // An item without properties is treated as naming id 0.
        const uint32_t id = item->GetPropertyCount() ? uint32_t(TextToInt(item->GetProperty(0)->AsString())) : 0;
        if (TBasicDataObject* stored = table.FindById(id)) {
            table.Remove(stored);
            directory.DeleteAt(i);
        } else {
            // An item that names no stored object of this table is left in the directory.
            ++i;
        }
    }
}

bool TDBStorageCore::ObjectExists(int typeId, uint32_t id) const
{
    return TableOf(typeId).FindById(id) != nullptr;
}

unsigned TDBStorageCore::ObjectCount(int typeId) const
{
    return TableOf(typeId).Count();
}

unsigned TDBStorageCore::FilteredObjectCount(int typeId, int) const
{
    return ObjectCount(typeId);
}

void TDBStorageCore::SelectLinkedIds(TQueryData& query, int typeId, uint32_t resultColumn, uint32_t indexColumn)
{
    if (query.Parameters.isEmpty())
        RaiseStoreError(ErrorInvalidRequest);
    AddResultColumn(query, resultColumn, 3, GetColumnAlias(resultColumn));
    // Called for its error alone: IndexedIds reports a missing table by returning false, and that
    // result is not looked at below.
    TableOf(typeId);
    std::vector<uint32_t> ids;
    IndexedIds(typeId, indexColumn, query.Parameters, ids);
    for (const uint32_t id : ids)
        query.Rows.append(QByteArray::number(id));
}

bool TDBStorageCore::ListedIds(uint32_t, const QStringList&, std::vector<uint32_t>&)
{
    // No list is answered from an index at this level; false tells the caller to run the query,
    // and the vector is left untouched.
    return false;
}

bool TDBStorageCore::ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType,
                                    std::vector<uint32_t>& ids)
{
    // The numbers are turned into the text parameters a query would have: parent 12 of type 5
    // becomes "12" and "5".
    return ListedIds(queryId, {QString::number(parentId), QString::number(parentType)}, ids);
}

bool TDBStorageCore::IndexedIds(int typeId, uint32_t indexColumn, const QStringList& parameters,
                                std::vector<uint32_t>& ids) const
{
    // Without a parameter there is no key to look up. The vector is emptied all the same, so no
    // ids from an earlier call remain in it.
    if (parameters.isEmpty()) {
        ids.clear();
        return false;
    }
    // Only the first parameter serves as the key; further ones, such as a parent type, are
    // ignored.
    return IndexedIds(typeId, indexColumn, uint32_t(TextToInt(parameters.first())), ids);
}

bool TDBStorageCore::IndexedIds(int typeId, uint32_t indexColumn, uint32_t key, std::vector<uint32_t>& ids) const
{
    ids.clear();
    TGlobalContainer* table = FindContainer(typeId);
    if (!table)
        return false;
    const TDataObjectsMultiIndex* index = table->FindIndex(indexColumn);
    // A table without an index on this column gives true with no ids, whereas false is kept for a
    // type that has no table.
    if (!index)
        return true;
    const std::size_t count = index->Count(key);
    ids.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        ids.push_back(index->Get(key, k)->GetId());
    return true;
}

// ReadArchive calls this last, when the live tables have already been replaced by those just read.
void TDBStorageCore::AfterLoad(const TArchiveInformation&) {}

// ReadArchive calls this for each table just read, before any live table is replaced:
// FindContainer still gives the old tables, and an exception thrown here leaves them in place.
void TDBStorageCore::AfterContainerRead(TGlobalContainer&) {}

QString TDBStorageCore::GetTableAlias(int) const
{
    return QString();
}

QString TDBStorageCore::GetQueryAlias(int) const
{
    return QString();
}

QString TDBStorageCore::GetColumnAlias(uint32_t) const
{
    // SelectLinkedIds uses this as the caption of its result column, which is therefore empty
    // unless a derived store supplies a name.
    return QString();
}

} // namespace Dbstorage
