#include "storemodel.h"

#include "storage/storeerror.h"

namespace Storemodel {

const Dbstorage::TVersionSigns DataSigns{"QM100MOR12", "QM110MOR13", "QM120MOR13", "QM130MOR13", "QM200MOR14",
                                         "QM210MOR15", "QM300MOR16", "QM310MOR16", "QM400MOR17", "QM410MOR17",
                                         "QM420MOR17", "QM500MOR18", "QM510MOR18"};
const Dbstorage::TVersionSigns ArchiveSigns{"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"};

namespace {

class TItemsListAccess : public Dbstorage::TObjectListAccess {
public:
    uint32_t ParentTypeColumn(const TBasicDataObject& list) const override
    {
        return static_cast<const TItemsList&>(list).ParentTypeColumn;
    }
    void ClearItems(TBasicDataObject& list) const override { static_cast<TItemsList&>(list).Items.clear(); }
    TBasicDataObject* AddNewItem(TBasicDataObject& list) const override
    {
        return static_cast<TItemsList&>(list).AddItem(QString());
    }
};

} // namespace

TBasicDataObject* TStoreFactory::CreateObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case EntryType: return new TEntry(flat);
    case CustomerType: return new TCustomer();
    case ItemType: return new TItem();
    case DirItemType: return new TDirItem();
    case LaterType: return new TLater();
    default: return nullptr;
    }
}

void UseStoreModel()
{
    static TStoreFactory factory;
    static TItemsListAccess access;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
    Dbstorage::SetObjectListAccess(&access);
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
    auto* item = new TItem();
    item->SetParent(this);
    item->Label.SetAsString(label);
    Items.push_back(item);
    return item;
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

} // namespace Storemodel
