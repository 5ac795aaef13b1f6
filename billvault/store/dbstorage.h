#pragma once
// billvault's invoice store: the whole Ordwell database in memory, one table per stored type
// of the invoice model, read all or nothing from Ordwell's archive ("ow.dat", plain or as a
// one-entry ZIP). The generic store supplies tables, indexes, object operations and the
// archive sections; this class fixes Ordwell's schema (78 tables, their archive order, the
// archive sign since which each exists, directories and link indexes), the twelve archive
// signs Ordwell wrote, and the archive's 30-byte head (sign, time, 8 reserved bytes).
//
// One thread, no locks. billvault never writes the Ordwell database; the archive writer
// serves the test fixtures and keeps the layout in one place.
#include "foundation/datetime.h"
#include "storage/dbstoragecore.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace Platform {
class ResourceModule;
}

namespace Dbstorage {

class TVersionSigns;

class TDBStorage : public TDBStorageCore {
public:
    // Registers the 78 tables with their link indexes, in archive order; fills nothing.
    TDBStorage();
    ~TDBStorage() override;

    // The select queries: the item lists' own (ExecuteItemListQuery), the rest handed to the
    // installed query engine (SetQueryEngine); without one any other number is unknown (store
    // error 22).
    void ExecuteQuery(TQueryData& query) override;
    // The head (sign, time, 8 zero bytes) and every table with a file name, in registration
    // order; packed as a one-entry ZIP when asked. Exception when either sign is not one the
    // store or the factory reads: such an archive would be written as if sound and never
    // read again.
    void WriteArchive(QBuffer& stream, bool pack) const override;
    // The same archive written to a temporary file beside the target and renamed over it.
    void SaveArchiveFile(const QString& fileName, bool pack, Platform::FileKind kind) const override;
    // The core's head (at least 22 bytes, a known archive sign, the time), then the position
    // moves past the 8 reserved bytes without looking at them. ECorruptedStorage when the
    // stream is too short for them.
    void ReadArchiveHeader(QIODevice& stream, TArchiveInformation& information) const override;

    // One of the twelve archive signs, compared exactly.
    bool IsKnownArchiveSign(const QByteArray& sign) const override;
    // Never for an archive signed "TMP"; otherwise whether the ordinal of the table's first
    // sign (0 for an empty or unknown one) is not above the archive sign's.
    bool IsArchiveSignNotOlder(const QByteArray& sinceSign, const QByteArray& archiveSign) const override;

    // Captions by number from billvault's language texts, active language: the customers' (16)
    // and products' (17) tables, the CSV-list queries ("QUERYALIASES") and the columns of the
    // invoice model ("DBALIASES"); any other number gives the empty text.
    QString GetTableAlias(int typeId) const override;
    QString GetQueryAlias(int queryId) const override;
    QString GetColumnAlias(uint32_t column) const override;
    // Display names of codes ("DBALIASES", active language): document types 1 to 21, JPK
    // invoice types 0 to 4, invoice scopes 1 to 3; any other code gives the empty text.
    virtual QString GetDocumentTypeName(unsigned documentType) const;
    virtual QString GetJpkInvoiceTypeName(unsigned jpkInvoiceType) const;
    virtual QString GetInvoiceScopeName(int scope) const;

    // Whether the document's issue date (column 1795 of the document data its column 1832
    // names) lies within the whole days of the bounds; both bounds 0 admit every document.
    virtual bool IsDocumentInPeriod(const TBasicDataObject& document, double begin, double end) const;

    // Document number templates: a prefix and a suffix whose date tokens (#RRRR#, #RR#,
    // #YYYY#, #YY#, #MM#, #M#, #DD#, #D#, any case) take the values of the date, each token
    // once at most; a number fits a pattern when it is the prefix, digits only and the suffix.
    virtual QString ExpandSeqNoTemplate(const QString& pattern, TDateTime date) const;
    // The running number between prefix and suffix (by their lengths, unchecked); 0 when none.
    virtual int ExtractSeqNo(const QString& number, const QString& prefix, const QString& suffix) const;
    virtual bool MatchesSeqNoPattern(const QString& number, const QString& prefix, const QString& suffix) const;
    // Replaces the first occurrence of `token`, found regardless of case.
    virtual void ReplaceTemplateToken(QString& text, const QString& token, const QString& replacement) const;

    // Fills the currency (31) and interest-rate (90) tables from RCDATA 11003 and 11004 of
    // `resources` when they are empty; ids 1, 2, ... in line order.
    void SeedFromResources(const Platform::ResourceModule* resources);
    // The interest-rate table alone, when it is empty.
    void SeedInterestRates(const Platform::ResourceModule* resources);

private:
    QByteArray OrdwellArchiveBytes() const;
};

// The twelve archive signs Ordwell wrote, oldest first; the last is the current one.
const TVersionSigns& OrdwellArchiveSigns();
// The size of the archive's head: 14 bytes of sign, 8 of time, 8 reserved.
constexpr qint64 OrdwellArchiveHeaderSize = 30;

// The query engine the store hands its selects to (installed by the query catalogue). It
// raises a bare store error code as the store does (22 an unknown query number).
using TQueryEngine = std::function<void(TDBStorage& store, TQueryData& query)>;
void SetQueryEngine(TQueryEngine engine);

// The process-wide store, created on first use (constructing registers every table).
TDBStorage* GetDBStorage();
// Destroys the store and at once puts a new, empty one with the full registry in its place
// (empty signs, nothing seeded). The store-replaced handler runs with the new store before
// the old one is destroyed, so whatever holds the store can move over first.
void ResetDBStorage();
// Called by ResetDBStorage with the new store; one handler (the request server's).
void SetStoreReplacedHandler(std::function<void(TDBStorage& store)> handler);

// Seeds the process-wide store from billvault's own resources (module "billvault"), once, by
// the library's attach routine.
void SeedStoreFromResources();

// The name under which billvault's resources are registered.
inline constexpr char BillvaultResourceModule[] = "billvault";

} // namespace Dbstorage
