/*
 * Reads stored objects one by one into a single reused tree. Read sets the id and lets Refill walk
 * the tree, copying stored values over the old ones, while RefillList matches list items to the
 * stored ones. Where the store has no object, Reset goes back to the untouched pristine tree. A
 * false from any level travels up to Read, which then builds a new tree through the store. List
 * items move between the lists and a pool of spares shared by type.
 */
#include "storage/objecttreereader.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"
#include "storage/storedtree.h"

namespace Dbstorage {

namespace {

constexpr uint16_t MixedListType = 0xFFFF;

} // namespace

TObjectTreeReader::TObjectTreeReader(TDBStorageCore& store, uint16_t typeId) : FStore(store), FTypeId(typeId) {}

TObjectTreeReader::~TObjectTreeReader() = default;

TBasicDataObject* TObjectTreeReader::Read(uint32_t id)
{
    if (FTree && FPristine) {
        try {
            // The id goes in first: Refill looks the object up by it, and Reset does not restore
            // the root's id.
            FTree->SetId(id);
            if (Refill(*FTree, *FPristine))
                return FTree.get();
        } catch (...) {
            // A read cut short leaves the tree half filled: the next starts from a new one.
            FTree.reset();
            throw;
        }
    }
    FTree.reset(TDataObjectFactory::CreateByType(FTypeId, false));
    if (!FTree)
        return nullptr;
    // This second tree is never filled, since Reset copies its values and Refill compares
    // sub-object counts with it. Without it the next Read makes a new tree again.
    if (!FPristine)
        FPristine.reset(TDataObjectFactory::CreateByType(FTypeId, false));
    FTree->SetId(id);
    FStore.RetrieveObjectTree(*FTree);
    return FTree.get();
}

bool TObjectTreeReader::Refill(TBasicDataObject& object, const TBasicDataObject& pristine)
{
    if (object.GetSubObjectCount() != pristine.GetSubObjectCount())
        return false;
    const TGlobalContainer* table = FStore.FindContainer(object.GetTypeId());
    const TBasicDataObject* stored = table ? table->FindById(object.GetId()) : nullptr;
    if (!stored)
        return Reset(object, pristine);
    // The values must be in before the loop, because each sub-object's id is derived from this
    // object through its link column.
    object.AssignValues(*stored, false, true);
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList()) {
            if (!RefillList(object, *sub))
                return false;
            continue;
        }
        sub->SetId(LinkedId(object, sub->GetLinkColumn()));
        if (!Refill(*sub, *pristine.GetSubObject(i)))
            return false;
    }
    return true;
}

bool TObjectTreeReader::RefillList(const TBasicDataObject& owner, TBasicDataObject& list)
{
    const TObjectListAccess& access = RequireObjectListAccess();
    std::vector<TBasicDataObject*> found;
    StoredListItems(FStore, owner.GetId(), owner.GetTypeId(), list, found);
    // Null comes from two cases, a list of mixed types and a type the factory does not make; both
    // rebuild the list below.
    const TBasicDataObject* pristine = list.GetTypeId() == MixedListType ? nullptr : PristineItem(list.GetTypeId());
    // Items of a list of mixed types may not fit their next use: such a list is made anew.
    if (!pristine) {
        if (list.GetListedCount() != 0)
            access.DropItemsFrom(list, 0);
        for (const TBasicDataObject* stored : found) {
            TBasicDataObject* item = access.AddNewItem(list);
            item->SetId(stored->GetId());
            FStore.RetrieveObjectTree(*item);
        }
        return true;
    }
    const unsigned kept = list.GetListedCount();
    std::size_t n = 0;
    // Items are reused by position. With 5 in the list and 3 stored, items 0 to 2 are refilled and
    // n stops at 3, so 3 and 4 become spares; with 3 in the list and 5 stored, two more are
    // appended.
    for (; n < found.size() && n < kept; ++n) {
        TBasicDataObject* item = list.GetListedItem(unsigned(n));
        item->SetId(found[n]->GetId());
        if (!Refill(*item, *pristine))
            return false;
    }
    // Items left over wait for a longer list of their type; a longer list takes waiting ones
    // before it makes new ones.
    std::vector<std::unique_ptr<TBasicDataObject>>& spare = FSpareItems[list.GetTypeId()];
    if (n < kept) {
        std::vector<TBasicDataObject*> taken;
        access.TakeItemsFrom(list, unsigned(n), taken);
        for (TBasicDataObject* item : taken)
            spare.emplace_back(item);
    }
    for (; n < found.size(); ++n) {
        // The spare keeps ownership until AppendItem succeeds, and only then is it released. If
        // the item does not fit, it stays in the pool and a new item is made.
        if (!spare.empty() && access.AppendItem(list, spare.back().get())) {
            TBasicDataObject* item = spare.back().release();
            // Popped before Refill, which may reach this same vector through a nested list of the
            // same type.
            spare.pop_back();
            item->SetId(found[n]->GetId());
            if (!Refill(*item, *pristine))
                return false;
            continue;
        }
        TBasicDataObject* item = access.AddNewItem(list);
        item->SetId(found[n]->GetId());
        FStore.RetrieveObjectTree(*item);
    }
    return true;
}

bool TObjectTreeReader::Reset(TBasicDataObject& object, const TBasicDataObject& pristine)
{
    // EmptyLists restores the lists and sub-object ids, and the values follow. If the shape
    // differs, the values are not touched and Read discards the tree.
    if (!EmptyLists(object, pristine))
        return false;
    object.AssignValues(pristine, false, true);
    return true;
}

bool TObjectTreeReader::EmptyLists(TBasicDataObject& object, const TBasicDataObject& pristine)
{
    if (object.GetSubObjectCount() != pristine.GetSubObjectCount())
        return false;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList()) {
            // An empty list is skipped before the list access is requested, as that raises when
            // none is installed.
            if (sub->GetListedCount() != 0) {
                std::vector<TBasicDataObject*> taken;
                RequireObjectListAccess().TakeItemsFrom(*sub, 0, taken);
                std::vector<std::unique_ptr<TBasicDataObject>>& spare = FSpareItems[sub->GetTypeId()];
                for (TBasicDataObject* item : taken)
                    spare.emplace_back(item);
            }
            continue;
        }
        const TBasicDataObject& made = *pristine.GetSubObject(i);
        sub->SetId(made.GetId());
        if (!EmptyLists(*sub, made))
            return false;
    }
    return true;
}

const TBasicDataObject* TObjectTreeReader::PristineItem(uint16_t typeId)
{
    // The lookup creates a null entry for a new type. If the factory makes nothing the entry stays
    // null, and the next call asks again.
    std::unique_ptr<TBasicDataObject>& item = FPristineItems[typeId];
    if (!item)
        item.reset(TDataObjectFactory::CreateByType(typeId, false));
    return item.get();
}

} // namespace Dbstorage
