#pragma once
// A store of ledger-sized sample records for the archive tool, the benchmarks and the fuzz
// target: book-entry-like records (document number, dates, description, five amounts,
// links to a customer and a month) and customers, under the ledger's data and archive signs.
// The ledger model replaces it once its own types exist.
#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "storage/dbstoragecore.h"
#include "storage/versionsigns.h"

#include <cstdint>

namespace Storesample {

enum : uint16_t { CustomerType = 16, EntryType = 18 };

const Dbstorage::TVersionSigns& DataSigns();
const Dbstorage::TVersionSigns& ArchiveSigns();

class TSampleFactory : public TDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override;
    bool ColumnExistsInVersion(const QByteArray& columnSign, const QByteArray& storedSign) override;
    bool IsKnownSignature(const QByteArray& sign) override;
};

// Registers the sample factory (once) and makes it current.
void UseSampleModel();

class TSampleStore : public Dbstorage::TDBStorageCore {
public:
    TSampleStore();
    void ExecuteQuery(Dbstorage::TQueryData& query) override;
    bool IsKnownArchiveSign(const QByteArray& sign) const override;
    bool IsArchiveSignNotOlder(const QByteArray& since, const QByteArray& sign) const override;
};

// Fills the store with `entries` generated entries and one customer per ten entries.
void Generate(TSampleStore& store, uint32_t entries);

} // namespace Storesample
