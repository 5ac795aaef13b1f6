#pragma once
// A small model for the store's tests: an entry owning a single customer (through the entry's
// column 2004) and a list of items (linked back through the items' columns 2102 and 2103), a
// customers directory, and a table added in a later archive version. The factory knows the
// ledger's data signs through a TVersionSigns list, and the store its archive signs.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/dataobjectfactory.h"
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

enum : uint16_t { EntryType = 100, CustomerType = 101, ItemType = 102, DirItemType = 103, LaterType = 104 };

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

// Registers the factory and the list access (once) and makes the factory current.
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

// The smallest object list: its items are its sub-objects, listed in their own order.
class TItemsList : public TBasicDataObject {
public:
    TItemsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
        : TBasicDataObject(ItemType, parent, linkColumn, false), ParentTypeColumn(parentTypeColumn)
    {
    }
    bool IsObjectList() const override { return true; }
    unsigned GetListedCount() const override { return unsigned(Items.size()); }
    TBasicDataObject* GetListedItem(unsigned index) const override { return Items[index]; }

    TItem* AddItem(const QString& label);
    std::vector<TBasicDataObject*> Items;
    uint32_t ParentTypeColumn;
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
    void ExecuteQuery(Dbstorage::TQueryData&) override { Dbstorage::RaiseStoreError(5); }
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
