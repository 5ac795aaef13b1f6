#pragma once
// A small model for the store's tests: an entry owning a single customer (through the entry's
// column 2004) and a list of items (linked back through the items' columns 2102 and 2103), a
// folder without properties of its own that holds a list of the same items, a customers
// directory, and a table added in a later archive version. Select query 60 lists the items of
// a parent (its id and type), query 61 the entries (id and name). The factory knows the
// ledger's data signs through a TVersionSigns list, and the store its archive signs.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/itemslistbase.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/objectlistaccess.h"
#include "storage/storeerror.h"
#include "storage/versionsigns.h"

#include <vector>

namespace Storemodel {

enum : uint16_t {
    EntryType = 100,
    CustomerType = 101,
    ItemType = 102,
    DirItemType = 103,
    LaterType = 104,
    FolderType = 105
};
enum : uint32_t { ItemsQuery = 60, EntriesQuery = 61 };

extern const Dbstorage::TVersionSigns DataSigns;
extern const Dbstorage::TVersionSigns ArchiveSigns;

class TStoreFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override
    {
        return DataSigns.IsNotOlder(columnSign, storedSign);
    }
    bool IsKnownSignature(const QByteArray& sign) override { return DataSigns.IsKnown(sign); }
};

// Registers the factory (once), makes it current and installs the data layer's wiring
// (Network::InstallDataServerLink).
void UseStoreModel();

class TCustomer : public TBasicDataObject {
public:
    explicit TCustomer(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool referential = false)
        : TBasicDataObject(CustomerType, parent, linkColumn, referential)
    {
    }
    // Customers with the same name are duplicates.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;

    TVarcharProperty Name{this, QString(), 2051};
};

class TItem : public TBasicDataObject {
public:
    explicit TItem(TBasicDataObject* parent = nullptr) : TBasicDataObject(ItemType, parent, 0, false) {}

    TVarcharProperty Label{this, QString(), 2101};
    TUnsignedIntegerProperty EntryId{this, 0, 2102};
    TUnsignedIntegerProperty ParentType{this, 0, 2103};
};

class TItemsList : public TItemsListBase<TItem, ItemType, ItemsQuery> {
public:
    using TItemsListBase::TItemsListBase;
    // A new item, marked inserted as the model marks the items it adds.
    TItem* AddItem(const QString& label);
};

class TEntry : public TBasicDataObject {
public:
    explicit TEntry(bool flat = false);
    // Entries with the same name are duplicates.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;

    TVarcharProperty Name{this, QString(), 2001};
    TUnsignedIntegerProperty CustomerId{this, 0, 2004};
    TBooleanProperty Stocktaking{this, false, 2005, "QM510MOR18"}; // added in the newest data version
    TTextProperty Note{this, QString(), 2006};
    TCustomer* Customer = nullptr;
    TItemsList* Items = nullptr;
};

// Has no properties: it is loaded, inserted and updated through request lines.
class TFolder : public TBasicDataObject {
public:
    explicit TFolder(bool flat = false);
    TItemsList* Items = nullptr;
};

class TDirItem : public TBasicDataObject {
public:
    TDirItem() : TBasicDataObject(DirItemType, nullptr, 0, false) {}
    TUnsignedIntegerProperty CustomerRef{this, 0, 2151};
};

class TLater : public TBasicDataObject {
public:
    TLater() : TBasicDataObject(LaterType, nullptr, 0, false) {}
    TVarcharProperty Text{this, QString(), 2201};
};

// Tables in archive order: customers (directory 103), directory, entries, items (indexed
// on 2102), and "later", which archives carry from QM110MOR13_BCK on.
class TTestStore : public Dbstorage::TDBStorageCore {
public:
    TTestStore();
    // Queries 60 and 61; any other number is store error 5.
    void ExecuteQuery(Dbstorage::TQueryData& query) override;
    bool IsKnownArchiveSign(const QByteArray& sign) const override { return ArchiveSigns.IsKnown(sign); }
    bool IsArchiveSignNotOlder(const QByteArray& since, const QByteArray& sign) const override
    {
        return ArchiveSigns.IsNotOlder(since, sign);
    }
    void AfterContainerRead(Dbstorage::TGlobalContainer& table) override { ContainersRead.push_back(&table); }
    void AfterLoad(const Dbstorage::TArchiveInformation& information) override { Loads.push_back(information); }

    std::vector<Dbstorage::TGlobalContainer*> ContainersRead;
    std::vector<Dbstorage::TArchiveInformation> Loads;
};

} // namespace Storemodel
