#include "ledger/model/itemslistseam.h"

#include "datacore/objectproperty.h"

#include <memory>

TBasicObjectList::TBasicObjectList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn,
                                   uint32_t parentTypeColumn)
    : TBasicDataObject(typeId, parent, linkColumn, false), FParentTypeColumn(parentTypeColumn)
{
    FItems.SetOwnsItems(false);
}

void TBasicObjectList::SetSendColumns(const TSmartColsRange& range)
{
    FSendColumns = range;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->SetSendColumns(TSmartColsRange(range));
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

bool TBasicObjectList::Assign(const TBasicDataObject& other, bool onlyRanges)
{
    auto* list = dynamic_cast<const TBasicObjectList*>(&other);
    if (!list || list->GetTypeId() != GetTypeId())
        return false;
    Clear();
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        TBasicDataObject* source = list->GetItem(i);
        if (source->IsDeleted())
            continue;
        TBasicDataObject* copy = TDataObjectFactory::CreateByType(GetTypeId(), false);
        if (!copy)
            break;
        copy->Assign(*source, onlyRanges);
        Attach(copy, -1);
    }
    return true;
}

bool TBasicObjectList::AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns)
{
    auto* list = dynamic_cast<const TBasicObjectList*>(&other);
    if (!list || list->GetTypeId() != GetTypeId())
        return false;
    // The list has no properties of its own and leaves its items alone.
    (void)onlyRanges;
    (void)withLinkColumns;
    return true;
}

bool TBasicObjectList::AssignAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    auto* list = dynamic_cast<const TBasicObjectList*>(&other);
    if (!list || list->GetTypeId() != GetTypeId())
        return false;
    Clear();
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        TBasicDataObject* source = list->GetItem(i);
        if (source->IsDeleted())
            continue;
        TBasicDataObject* copy = TDataObjectFactory::CreateByType(GetTypeId(), false);
        if (!copy)
            break;
        copy->AssignAsNew(*source, onlyRanges);
        copy->SetInserted(true);
        if (list->GetLinkColumn() != 0)
            if (TObjectProperty* link = copy->GetPropertyByColumn(list->GetLinkColumn()))
                link->SetAsString(QStringLiteral("0"));
        Attach(copy, -1);
    }
    return true;
}

bool TBasicObjectList::AssignContents(const TBasicDataObject& other, bool onlyRanges)
{
    auto* list = dynamic_cast<const TBasicObjectList*>(&other);
    if (!list || list->GetTypeId() != GetTypeId())
        return false;
    MarkAllDeleted();
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        TBasicDataObject* source = list->GetItem(i);
        if (source->IsDeleted())
            continue;
        TBasicDataObject* copy = TDataObjectFactory::CreateByType(GetTypeId(), false);
        if (!copy)
            break;
        copy->AssignContents(*source, onlyRanges);
        copy->SetInserted(true);
        Attach(copy, -1);
    }
    return true;
}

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

void TBasicObjectList::ClearValues()
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        FItems[i]->ClearValues();
}

unsigned TBasicObjectList::GetActiveCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (!FItems[i]->IsDeleted())
            ++count;
    return count;
}

TBasicDataObject* TBasicObjectList::GetActiveItem(unsigned n) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (!FItems[i]->IsDeleted() && n-- == 0)
            return FItems[i];
    return nullptr;
}

unsigned TBasicObjectList::GetInsertedCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->IsInserted())
            ++count;
    return count;
}

unsigned TBasicObjectList::GetDeletedCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->IsDeleted())
            ++count;
    return count;
}

void TBasicObjectList::Attach(TBasicDataObject* item, int index)
{
    item->SetParent(this);
    if (index < 0 || unsigned(index) >= FItems.Count())
        FItems.Add(item);
    else
        FItems.Insert(item, unsigned(index));
}

TBasicDataObject* TBasicObjectList::AddNew()
{
    TBasicDataObject* item = TDataObjectFactory::CreateByType(GetTypeId(), false);
    if (item)
        Attach(item, -1);
    return item;
}

TBasicDataObject* TBasicObjectList::Add(TBasicDataObject* item)
{
    if (!item || (item->GetTypeId() != GetTypeId() && GetTypeId() != 0xFFFF))
        return item;
    Attach(item, -1);
    return item;
}

bool TBasicObjectList::Remove(TBasicDataObject* item)
{
    int index = IndexOf(item);
    if (index < 0)
        return false;
    return DeleteAt(unsigned(index));
}

bool TBasicObjectList::DeleteAt(unsigned index)
{
    if (index >= FItems.Count())
        return false;
    TBasicDataObject* item = FItems[index];
    FItems.ExtractAt(index);
    RemoveSubObject(item);
    delete item;
    return true;
}

void TBasicObjectList::MarkDeleted(TBasicDataObject* item)
{
    if (item->IsInserted())
        Remove(item);
    else
        item->SetDeleted(true);
}

void TBasicObjectList::Clear()
{
    // The items stay attached (and are freed with the list); only the order forgets them.
    FItems.Clear();
}

void TBasicObjectList::MarkAllDeleted()
{
    unsigned i = 0;
    while (i < FItems.Count()) {
        TBasicDataObject* item = FItems[i];
        if (item->IsInserted()) {
            DeleteAt(i);
        } else {
            item->SetDeleted(true);
            ++i;
        }
    }
}

int TBasicObjectList::IndexOf(TBasicDataObject* item) const
{
    return FItems.IndexOf(item);
}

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

TBasicDataObject* TBasicObjectList::FindById(uint32_t id) const
{
    for (unsigned i = 0; i < FItems.Count(); ++i)
        if (FItems[i]->GetId() == id)
            return FItems[i];
    return nullptr;
}
