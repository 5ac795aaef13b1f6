#include "storemodel.h"

#include "storage/localdataserverlink.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Storemodel {

const Dbstorage::TVersionSigns DataSigns{"QM100MOR12", "QM110MOR13", "QM120MOR13", "QM130MOR13", "QM200MOR14",
                                         "QM210MOR15", "QM300MOR16", "QM310MOR16", "QM400MOR17", "QM410MOR17",
                                         "QM420MOR17", "QM500MOR18", "QM510MOR18"};
const Dbstorage::TVersionSigns ArchiveSigns{"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"};

TBasicDataObject* TStoreFactory::CreateObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case EntryType: return new TEntry(flat);
    case CustomerType: return new TCustomer();
    case ItemType: return new TItem();
    case DirItemType: return new TDirItem();
    case LaterType: return new TLater();
    case FolderType: return new TFolder(flat);
    default: return nullptr;
    }
}

void UseStoreModel()
{
    static TStoreFactory factory;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
    Network::InstallDataServerLink();
}

bool TCustomer::IsDuplicateOf(const TBasicDataObject& other) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    return customer && customer->Name.AsString() == Name.AsString();
}

bool TEntry::IsDuplicateOf(const TBasicDataObject& other) const
{
    const auto* entry = dynamic_cast<const TEntry*>(&other);
    return entry && entry->Name.AsString() == Name.AsString();
}

TItem* TItemsList::AddItem(const QString& label)
{
    TItem* item = AddNewTyped();
    item->Label.SetAsString(label);
    item->SetInserted(true);
    return item;
}

TFolder::TFolder(bool flat) : TBasicDataObject(FolderType, nullptr, 0, false)
{
    if (!flat)
        Items = new TItemsList(this, 2102, 2103);
}

TEntry::TEntry(bool flat) : TBasicDataObject(EntryType, nullptr, 0, false)
{
    if (flat)
        return;
    Customer = new TCustomer(this, 2004);
    Items = new TItemsList(this, 2102, 2103);
}

TTestStore::TTestStore()
{
    SetDataSign("QM510MOR18");
    SetArchiveSign("QM120MOR13_BCK");
    RegisterContainer(CustomerType, "", QStringLiteral("Data\\customers.dat"), true, DirItemType, nullptr);
    RegisterContainer(DirItemType, "", QStringLiteral("Data\\customersdir.dat"), false, 0, nullptr);
    RegisterContainer(EntryType, "", QStringLiteral("Data\\entries.dat"), false, 0, nullptr);
    RegisterContainer(ItemType, "", QStringLiteral("Data\\items.dat"), false, 0, nullptr)->AddIndex(2102);
    RegisterContainer(LaterType, "QM110MOR13_BCK", QStringLiteral("Data\\later.dat"), false, 0, nullptr);
}

void TTestStore::ExecuteQuery(Dbstorage::TQueryData& query)
{
    if (query.QueryId == ItemsQuery) {
        if (query.Parameters.size() != 2)
            Dbstorage::RaiseStoreError(Dbstorage::ErrorInvalidQueryParameters);
        AddResultColumn(query, 2100, 3, QString());
        const uint32_t parentId = query.Parameters[0].toUInt();
        const uint32_t parentType = query.Parameters[1].toUInt();
        const Dbstorage::TGlobalContainer* items = FindContainer(ItemType);
        for (unsigned k = 0; k < items->Count(); ++k) {
            const auto* item = static_cast<const TItem*>(items->GetObject(k));
            if (item->EntryId.GetValue() == parentId && item->ParentType.GetValue() == parentType)
                query.Rows.append(QByteArray::number(item->GetId()));
        }
        return;
    }
    if (query.QueryId == EntriesQuery) {
        AddResultColumn(query, 2000, 3, QStringLiteral("Id"));
        AddResultColumn(query, 2001, 6, QStringLiteral("Name"));
        const Dbstorage::TGlobalContainer* entries = FindContainer(EntryType);
        for (unsigned k = 0; k < entries->Count(); ++k) {
            const auto* entry = static_cast<const TEntry*>(entries->GetObject(k));
            query.Rows.append(QByteArray::number(entry->GetId()));
            query.Rows.append(entry->Name.AsString().toUtf8());
        }
        return;
    }
    Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
}

} // namespace Storemodel
