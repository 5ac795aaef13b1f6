#pragma once
// qm's ledger store: the one in-memory database of the running program, one table per stored
// ledger type, read from and written to the company's data archive (qm.dat and the backups)
// as a whole. The generic store supplies tables, indexes, object operations and the archive
// format; this class fixes the ledger's schema (which tables, in which archive order, since
// which archive version, with which indexes), the archive signs qm reads, the repair of VAT
// records written before their sale and reception dates were stored, the ledger's select
// queries and the captions of its columns and queries.
//
// Used on the GUI thread only, without locks.
#include "storage/dbstoragecore.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Dbstorage {

class TDBStorage : public TDBStorageCore {
public:
    // Registers the ledger's tables, in archive order.
    TDBStorage();
    ~TDBStorage() override;

    // The repair of old VAT records: consumed once every table of an archive is in place.
    void AfterLoad(const TArchiveInformation& information) override;
    // Notes a VAT-record table written before the sale and reception dates were stored and
    // fills their reception dates from the issue dates at once.
    void AfterContainerRead(TGlobalContainer& table) override;
    // The ledger's select queries (1 and 20 to 47). Raises a bare store error code: 22 for
    // an unknown query, 7 for a child list without its owner, 5 for a missing table, 28 for
    // invalid parameters.
    void ExecuteQuery(TQueryData& query) override;
    // The child lists' ids (the queries of the typed lists' items), told from the link index.
    bool ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids) override;
    bool ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType, std::vector<uint32_t>& ids) override;
    // Every archive, qm.dat or a backup, passes here: a repair requested by an earlier,
    // failed read never carries over.
    void ReadArchive(QIODevice& stream) override;

    // Captions in the current interface language, looked up anew on every call. Object types
    // have none; of the queries only the customers list offered for CSV exchange (24).
    QString GetTableAlias(int typeId) const override;
    QString GetQueryAlias(int queryId) const override;
    QString GetColumnAlias(uint32_t column) const override;

    // One of the three archive signs qm reads, compared exactly.
    bool IsKnownArchiveSign(const QByteArray& sign) const override;
    // Whether an archive signed `archiveSign` holds a table that exists since `sinceSign`:
    // never for "TMP"; otherwise the archive is not older (an empty since-sign holds always).
    bool IsArchiveSignNotOlder(const QByteArray& sinceSign, const QByteArray& archiveSign) const override;

    // Set while an archive being read holds VAT records older than their date columns.
    bool IsRepairPending() const { return FRepairPending; }

private:
    void RegisterTables();
    void RepairVatRecordSaleDates();

    // Query blocks.
    void SelectChildIds(TQueryData& query, int typeId, uint32_t idColumn, uint32_t linkColumn);
    void SelectMemoDictionary(TQueryData& query);
    void SelectCustomers(TQueryData& query);
    void SelectBooks(TQueryData& query);
    void SelectBookItemTemplates(TQueryData& query);
    void SelectVatRegister(TQueryData& query);
    void SelectMonthsTable(TQueryData& query);
    void SelectNextSeqNo(TQueryData& query);
    void SelectSeqNosInUse(TQueryData& query);
    void SelectLastSeqNo(TQueryData& query);
    void SelectInternalReceipts(TQueryData& query);
    void SelectCostUpdateReceipts(TQueryData& query);

    bool FRepairPending = false;
};

// The process-wide store, created on the first call (a throwing constructor leaves it
// unset and the exception passes on); it lives until the process ends.
TDBStorage* GetDBStorage();

// Called by start-up right after the data archive was loaded: what was kept of the former
// data (the process-wide equipment record) is let go. Kept, the record would still carry the
// former company's loaded items, which the book's entries are matched against, and would never
// be stored in a loaded company's store that lacks it.
void AfterStorageLoaded();

} // namespace Dbstorage
