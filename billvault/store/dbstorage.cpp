#include "billvault/store/dbstorage.h"

#include "billvault/store/itemlistqueries.h"

#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dateproperty.h"
#include "datacore/objectproperty.h"
#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "storage/globalcontainer.h"
#include "storage/storedtree.h"
#include "storage/storeerror.h"
#include "storage/versionsigns.h"
#include "storage/zipex.h"

#include <QBuffer>

#include <cmath>
#include <memory>

namespace Dbstorage {

namespace {

constexpr uint32_t OrdwellUnknownQuery = 22;
constexpr int OrdwellCurrencyType = 31;
constexpr int OrdwellInterestRateType = 90;
constexpr int OrdwellDocumentDataType = 20;
constexpr int OrdwellCurrenciesResource = 11003;
constexpr int OrdwellInterestRatesResource = 11004;

struct TOrdwellTable {
    int TypeId;
    const char* FileName;  // empty: the table lives in memory only
    const char* SinceSign; // the oldest archive sign whose archives hold the table
    uint32_t Unique[2];    // unique columns, 0 for none
    bool HasDirectory;
    int DirectoryType;
    uint32_t Links[2];     // columns of the link indexes, in the order they are added
};

// The schema of Ordwell's archive: this order is the order of the sections in "ow.dat".
constexpr TOrdwellTable OrdwellTables[] = {
    {16, "Data\\customers.dat", "", {422, 0}, true, 18, {0, 0}},
    {18, "Data\\customersdir.dat", "", {0, 0}, false, 0, {0, 0}},
    {17, "Data\\products.dat", "", {462, 464}, true, 19, {0, 0}},
    {19, "Data\\productsdir.dat", "", {0, 0}, false, 0, {0, 0}},
    {31, "Data\\currencies.dat", "", {0, 0}, false, 0, {0, 0}},
    {11, "Data\\remarks.dat", "", {0, 0}, false, 0, {0, 0}},
    {20, "Data\\basicdocumentdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {21, "Data\\basicdocuments.dat", "", {0, 0}, false, 0, {0, 0}},
    {22, "Data\\basicinvoicedata.dat", "", {0, 0}, false, 0, {0, 0}},
    {23, "Data\\basicinvoices.dat", "", {0, 0}, false, 0, {0, 0}},
    {24, "Data\\paymentterms.dat", "", {0, 0}, false, 0, {0, 0}},
    {25, "Data\\saledocumentdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {26, "Data\\saledocuments.dat", "", {0, 0}, false, 0, {0, 0}},
    {27, "Data\\reginvoicerecords.dat", "", {0, 0}, false, 0, {212, 0}},
    {28, "Data\\regularinvoices.dat", "", {0, 0}, false, 0, {0, 0}},
    {29, "Data\\regularinvoicedata.dat", "", {0, 0}, false, 0, {0, 0}},
    {30, "Data\\productquantity.dat", "", {0, 0}, false, 0, {0, 0}},
    {34, "Data\\receiptrecords.dat", "", {0, 0}, false, 0, {452, 0}},
    {32, "Data\\receipts.dat", "", {0, 0}, false, 0, {0, 0}},
    {33, "Data\\receiptdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {37, "Data\\margininvoicerecords.dat", "", {0, 0}, false, 0, {562, 0}},
    {35, "Data\\margininvoices.dat", "", {0, 0}, false, 0, {0, 0}},
    {36, "Data\\margininvoicedata.dat", "", {0, 0}, false, 0, {0, 0}},
    // Registered with the directory flag but no directory type: no directory is kept.
    {39, "Data\\dailyreportdata.dat", "", {0, 0}, true, 0, {0, 0}},
    {38, "Data\\dailyreports.dat", "", {0, 0}, false, 0, {0, 0}},
    {40, "Data\\dailyrecords.dat", "", {0, 0}, false, 0, {582, 0}},
    {41, "Data\\crtdocuments.dat", "", {0, 0}, false, 0, {0, 0}},
    {42, "Data\\crtdocumentdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {44, "Data\\crtnotes.dat", "", {0, 0}, false, 0, {0, 0}},
    {43, "Data\\crtnotedata.dat", "", {0, 0}, false, 0, {0, 0}},
    {45, "Data\\rrinvoices.dat", "", {0, 0}, false, 0, {0, 0}},
    {46, "Data\\rrinvoicedata.dat", "", {0, 0}, false, 0, {0, 0}},
    {47, "Data\\rrinvoicerecords.dat", "", {0, 0}, false, 0, {1942, 0}},
    {48, "Data\\paymentdocuments.dat", "", {0, 0}, false, 0, {0, 0}},
    {49, "Data\\paymentdocumentdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {50, "Data\\remittanceformdata.dat", "", {0, 0}, false, 0, {0, 0}},
    {51, "Data\\remittanceforms.dat", "", {0, 0}, false, 0, {823, 0}},
    {52, "Data\\paymentreceipts.dat", "", {0, 0}, false, 0, {842, 0}},
    {55, "Data\\crtsubrecord.dat", "", {0, 0}, false, 0, {0, 0}},
    {56, "Data\\crtinvoicerecord.dat", "", {0, 0}, false, 0, {1126, 0}},
    {57, "Data\\crtinvoicedata.dat", "", {0, 0}, false, 0, {0, 0}},
    {58, "Data\\crtinvoice.dat", "", {0, 0}, false, 0, {0, 0}},
    {59, "Data\\payments.dat", "FV191MOR11_BCK", {0, 0}, false, 0, {1192, 1193}},
    {60, "Data\\reminderrecords.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {1230, 0}},
    {61, "Data\\reminders.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    // The one name that does not end in ".dat": Ordwell's archives carry it so.
    {62, "Data\\reminderdata.h", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {64, "Data\\interestrecords.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {1320, 0}},
    {66, "Data\\interestnotes.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {65, "Data\\interestnotedata.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {68, "Data\\vindicationdocuments.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {67, "Data\\vindicationdocumentdata.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {63, "Data\\appointeddates.dat", "FV193MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {69, "Data\\invoicecycles.dat", "FV200MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {70, "Data\\customertocycleassignments.dat", "FV200MOR12_BCK", {0, 0}, false, 0, {1443, 0}},
    {71, "Data\\accountingnotedata.dat", "FV220MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {72, "Data\\accountingnotes.dat", "FV220MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {73, "Data\\accountingnoterecords.dat", "FV220MOR12_BCK", {0, 0}, false, 0, {1495, 0}},
    {74, "Data\\stockitems.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {1512, 0}},
    {75, "Data\\stocks.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {76, "Data\\stockitemevents.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {1552, 0}},
    {77, "Data\\inventorydocumentdata.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {78, "Data\\inventorydocuments.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {79, "Data\\gdnrecords.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {1612, 0}},
    {80, "Data\\gdndata.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {81, "Data\\gdns.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {82, "Data\\grnsimplerecords.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {1734, 0}},
    {83, "Data\\grndata.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {84, "Data\\grns.dat", "FV230MOR12_BCK", {0, 0}, false, 0, {0, 0}},
    {87, "Data\\fiscalreceiptrecords.dat", "FV260MOR13_BCK", {0, 0}, false, 0, {1782, 0}},
    {86, "Data\\fiscalreceipts.dat", "FV260MOR13_BCK", {0, 0}, false, 0, {1762, 0}},
    {85, "Data\\fiscalreceiptdata.dat", "FV260MOR13_BCK", {0, 0}, false, 0, {1753, 0}},
    // The statutory interest rates: seeded from the library's resources, never in a file.
    {90, "", "FV261MOR14_BCK", {0, 0}, false, 0, {0, 0}},
    {91, "Data\\actualissuers.dat", "FV262MOR15_BCK", {0, 0}, false, 0, {2062, 0}},
    {92, "Data\\actualrecipients.dat", "FV270MOR16_BCK", {0, 0}, false, 0, {2082, 0}},
    {93, "Data\\orderitems.dat", "FV271MOR16_BCK", {0, 0}, false, 0, {2102, 0}},
    {94, "Data\\materials.dat", "FV271MOR16_BCK", {0, 0}, false, 0, {2135, 0}},
    {95, "Data\\orderdata.dat", "FV271MOR16_BCK", {0, 0}, false, 0, {0, 0}},
    {96, "Data\\orders.dat", "FV271MOR16_BCK", {0, 0}, false, 0, {0, 0}},
};
static_assert(std::size(OrdwellTables) == 78);

TQueryEngine& OrdwellQueryEngine()
{
    static TQueryEngine engine;
    return engine;
}

std::function<void(TDBStorage&)>& OrdwellStoreReplaced()
{
    static std::function<void(TDBStorage&)> handler;
    return handler;
}

TDBStorage*& OrdwellStoreInstance()
{
    static TDBStorage* store = nullptr;
    return store;
}

} // namespace

// The plain archive: the head with its 8 reserved bytes, then every table with a file name,
// in registration order, whatever the store's sign. Under an older sign the newer tables
// still follow; a reader of that sign stops before them, as the tables newer than a sign all
// come after the ones it holds.
QByteArray TDBStorage::OrdwellArchiveBytes() const
{
    CheckSignsToWrite();
    qint64 estimate = OrdwellArchiveHeaderSize;
    for (unsigned i = 0; i < FContainers.Count(); ++i)
        estimate += 18 + qint64(FContainers[i]->Count()) * 64;
    QByteArray archive;
    Datacore::TBinaryWriter out(archive, estimate);
    out.WriteRaw(FArchiveSign.constData(), FArchiveSign.size());
    out.WriteLE<double>(QDateTimeToDateTime(Platform::CurrentDateTime()));
    const char reserved[8] = {};
    out.WriteRaw(reserved, sizeof reserved);
    for (unsigned i = 0; i < FContainers.Count(); ++i) {
        const TGlobalContainer* table = FContainers[i];
        if (!table->GetFileName().isEmpty())
            table->WriteSection(out);
    }
    out.Finish();
    return archive;
}

namespace {

// A table already holding objects is left as it is.
void SeedOrdwellTable(TDBStorage& store, const Platform::ResourceModule* resources, int type, int resource)
{
    TGlobalContainer* table = store.FindContainer(type);
    if (table && table->Count() == 0)
        table->LoadFromResource(resources, resource, true);
}

const Platform::ResourceModule* BillvaultResources()
{
    return Platform::FindResourceModule(QString::fromLatin1(BillvaultResourceModule));
}

} // namespace

const TVersionSigns& OrdwellArchiveSigns()
{
    static const TVersionSigns signs{"FV190MOR10_BCK", "FV190MOR11_BCK", "FV191MOR11_BCK", "FV193MOR12_BCK",
                                     "FV200MOR12_BCK", "FV220MOR12_BCK", "FV230MOR12_BCK", "FV260MOR13_BCK",
                                     "FV261MOR14_BCK", "FV262MOR15_BCK", "FV270MOR16_BCK", "FV271MOR16_BCK"};
    return signs;
}

TDBStorage::TDBStorage()
{
    for (const TOrdwellTable& entry : OrdwellTables) {
        TColsRange unique;
        for (uint32_t column : entry.Unique) {
            if (column != 0)
                unique.Include(column);
        }
        TGlobalContainer* table =
            RegisterContainer(entry.TypeId, QByteArray(entry.SinceSign), QString::fromLatin1(entry.FileName),
                              entry.HasDirectory, entry.DirectoryType, &unique);
        for (uint32_t column : entry.Links) {
            if (column != 0)
                table->AddIndex(column);
        }
    }
}

TDBStorage::~TDBStorage() = default;

void TDBStorage::ExecuteQuery(TQueryData& query)
{
    // The item lists' queries first: every object with a sub-list loads through them.
    if (ExecuteItemListQuery(*this, query))
        return;
    const TQueryEngine& engine = OrdwellQueryEngine();
    if (!engine)
        RaiseStoreError(OrdwellUnknownQuery);
    engine(*this, query);
}

void TDBStorage::WriteArchive(QBuffer& stream, bool pack) const
{
    QByteArray archive = OrdwellArchiveBytes();
    if (pack)
        archive = Zipex::ZipData(archive);
    if (stream.isOpen())
        stream.close();
    stream.setData(archive);
    stream.open(QIODevice::ReadWrite);
    // As the core leaves it: a plain archive at its end, a packed one at its start.
    stream.seek(pack ? 0 : archive.size());
}

void TDBStorage::SaveArchiveFile(const QString& fileName, bool pack, Platform::FileKind kind) const
{
    QByteArray archive = OrdwellArchiveBytes();
    if (pack)
        archive = Zipex::ZipData(archive);
    QString error;
    if (!Platform::WriteFileAtomic(fileName, archive, kind, &error))
        throw Exception(error);
}

void TDBStorage::ReadArchiveHeader(QIODevice& stream, TArchiveInformation& information) const
{
    TDBStorageCore::ReadArchiveHeader(stream, information);
    // The reserved field is skipped unread; whatever it holds, the tables start after it.
    if (stream.size() < OrdwellArchiveHeaderSize || !stream.seek(OrdwellArchiveHeaderSize))
        throw ECorruptedStorage();
}

bool TDBStorage::IsKnownArchiveSign(const QByteArray& sign) const
{
    return OrdwellArchiveSigns().IsKnown(sign);
}

bool TDBStorage::IsArchiveSignNotOlder(const QByteArray& sinceSign, const QByteArray& archiveSign) const
{
    if (archiveSign == ReservedSign)
        return false;
    return OrdwellArchiveSigns().Ordinal(sinceSign) <= OrdwellArchiveSigns().Ordinal(archiveSign);
}

bool TDBStorage::IsDocumentInPeriod(const TBasicDataObject& document, double begin, double end) const
{
    if (begin == 0.0 && end == 0.0)
        return true;
    const uint32_t dataId = LinkedId(document, 1832);
    if (dataId == 0)
        return false;
    const TGlobalContainer* table = FindContainer(OrdwellDocumentDataType);
    const TBasicDataObject* data = table ? table->FindById(dataId) : nullptr;
    const auto* issued = data ? dynamic_cast<const TDateProperty*>(data->GetPropertyByColumn(1795)) : nullptr;
    if (!issued)
        return false;
    // The issue date as stored; the bounds reduced to whole days.
    const double day = double(issued->GetValue());
    return day >= std::trunc(begin) && day <= std::trunc(end);
}

void TDBStorage::SeedFromResources(const Platform::ResourceModule* resources)
{
    SeedOrdwellTable(*this, resources, OrdwellCurrencyType, OrdwellCurrenciesResource);
    SeedInterestRates(resources);
}

void TDBStorage::SeedInterestRates(const Platform::ResourceModule* resources)
{
    SeedOrdwellTable(*this, resources, OrdwellInterestRateType, OrdwellInterestRatesResource);
}

void SetQueryEngine(TQueryEngine engine)
{
    OrdwellQueryEngine() = std::move(engine);
}

TDBStorage* GetDBStorage()
{
    TDBStorage*& store = OrdwellStoreInstance();
    if (!store)
        store = new TDBStorage; // lives until the process ends or a reset replaces it
    return store;
}

void ResetDBStorage()
{
    TDBStorage*& store = OrdwellStoreInstance();
    std::unique_ptr<TDBStorage> old(store);
    store = new TDBStorage;
    if (OrdwellStoreReplaced())
        OrdwellStoreReplaced()(*store);
}

void SetStoreReplacedHandler(std::function<void(TDBStorage&)> handler)
{
    OrdwellStoreReplaced() = std::move(handler);
}

void SeedStoreFromResources()
{
    GetDBStorage()->SeedFromResources(BillvaultResources());
}

} // namespace Dbstorage
