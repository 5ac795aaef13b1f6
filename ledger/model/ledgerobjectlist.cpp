#include "ledger/model/ledgerobjectlist.h"

#include "datacore/dataobjectfactory.h"

#include <algorithm>

namespace Qmdataspace {

TLedgerObjectList::TLedgerObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn,
                                     uint32_t parentTypeColumn, uint32_t queryId)
    : TBasicDataObject(typeId, parent, linkColumn, false), FParentTypeColumn(parentTypeColumn), FQueryId(queryId)
{
}

void TLedgerObjectList::ClearFlags(unsigned flags)
{
    TBasicDataObject::ClearFlags(flags);
    for (TBasicDataObject* item : FItems)
        item->ClearFlags(flags);
}

void TLedgerObjectList::ClearStateFlags()
{
    ClearFlags(sfInserted | sfDeleted | sfModified);
}

unsigned TLedgerObjectList::GetActiveCount() const
{
    return unsigned(std::count_if(FItems.begin(), FItems.end(), [](const TBasicDataObject* item) {
        return !item->IsDeleted();
    }));
}

TBasicDataObject* TLedgerObjectList::GetItem(unsigned index) const
{
    return index < FItems.size() ? FItems[index] : nullptr;
}

TBasicDataObject* TLedgerObjectList::GetActiveItem(unsigned n) const
{
    for (TBasicDataObject* item : FItems) {
        if (item->IsDeleted())
            continue;
        if (n == 0)
            return item;
        --n;
    }
    return nullptr;
}

TBasicDataObject* TLedgerObjectList::AddNew()
{
    TBasicDataObject* item = TDataObjectFactory::CreateByType(GetTypeId(), false);
    if (!item)
        return nullptr;
    item->SetParent(this);
    FItems.push_back(item);
    return item;
}

bool TLedgerObjectList::Add(TBasicDataObject* item)
{
    if (!item || item->GetTypeId() != GetTypeId())
        return false;
    item->SetParent(this);
    FItems.push_back(item);
    return true;
}

bool TLedgerObjectList::Remove(TBasicDataObject* item)
{
    auto found = std::find(FItems.begin(), FItems.end(), item);
    if (found == FItems.end())
        return false;
    FItems.erase(found);
    RemoveSubObject(item);
    delete item;
    return true;
}

void TLedgerObjectList::MarkDeleted(TBasicDataObject* item)
{
    if (item->IsInserted())
        Remove(item);
    else
        item->SetDeleted(true);
}

void TLedgerObjectList::MarkAllDeleted()
{
    // Removing a never-stored item shifts the rest down: the walk stays at the same index.
    for (std::size_t i = 0; i < FItems.size();) {
        TBasicDataObject* item = FItems[i];
        if (item->IsInserted()) {
            Remove(item);
        } else {
            item->SetDeleted(true);
            ++i;
        }
    }
}

int TLedgerObjectList::IndexOf(const TBasicDataObject* item) const
{
    auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

TBasicDataObject* TLedgerObjectList::FindById(uint32_t id) const
{
    for (TBasicDataObject* item : FItems)
        if (item->GetId() == id)
            return item;
    return nullptr;
}

} // namespace Qmdataspace
