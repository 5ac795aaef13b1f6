#pragma once
// A customers-like model for the CSV exchange tests: customers with a name (the unique
// column), an address, a VAT id, an amount and a date, listed in a directory whose items name
// a customer by id; and a table without a directory. Columns are the tests' own, so the model
// lives beside the store's test model in one process.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "storage/dbstoragecore.h"
#include "storage/storeerror.h"

#include <vector>

namespace Csvmodel {

enum : uint16_t { CustomerType = 110, DirItemType = 111, PlainType = 112 };
enum : uint16_t { NameColumn = 2301, AddressColumn = 2302, VatIdColumn = 2303, AmountColumn = 2304, DateColumn = 2305 };

class TCsvFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray&, const QByteArray&) override { return true; }
    bool IsKnownSignature(const QByteArray&) override { return true; }
};

// Registers the factory (once) and makes it current.
void UseCsvModel();

class TCustomer : public TBasicDataObject {
public:
    TCustomer() : TBasicDataObject(CustomerType, nullptr, 0, false) {}
    // The same VAT id, or without one on either side the same name ignoring case.
    bool IsDuplicateOf(const TBasicDataObject& other) const override;

    TVarcharProperty Name{this, QString(), NameColumn};
    TTextProperty Address{this, QString(), AddressColumn};
    TVarcharProperty VatId{this, QString(), VatIdColumn};
    TDoubleProperty Amount{this, 0, AmountColumn};
    TDateProperty Date{this, 0, DateColumn};
};

class TDirItem : public TBasicDataObject {
public:
    TDirItem() : TBasicDataObject(DirItemType, nullptr, 0, false) {}
    TUnsignedIntegerProperty CustomerRef{this, 0, 2351};
};

class TPlain : public TBasicDataObject {
public:
    TPlain() : TBasicDataObject(PlainType, nullptr, 0, false) {}
    TVarcharProperty Text{this, QString(), 2361};
};

class TCsvStore : public Dbstorage::TDBStorageCore {
public:
    TCsvStore();
    // Query 24: the listed customers' id, name, address and VAT id.
    void ExecuteQuery(Dbstorage::TQueryData& query) override;
    bool IsKnownArchiveSign(const QByteArray&) const override { return true; }
    bool IsArchiveSignNotOlder(const QByteArray&, const QByteArray&) const override { return true; }

    // Stores a customer and lists it in the directory; its id.
    uint32_t AddListed(const QString& name, const QString& vatId = QString());
    // The listed customers' names, in directory order.
    std::vector<QString> ListedNames();
    TCustomer* Listed(const QString& name);
};

} // namespace Csvmodel
