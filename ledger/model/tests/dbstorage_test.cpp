#include "ledger/model/dbstorage.h"

#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/vatrecord.h"
#include "ledgertest.h"
#include "storage/globalcontainer.h"
#include "storage/zipex.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Dbstorage;
using Ledgertest::LedgerTest;

namespace {

constexpr int TableCount = 31;
constexpr qint64 ArchiveHeaderSize = 22;
constexpr qint64 EmptySectionSize = 18;

class LedgerStore : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        Configure(store);
    }
    static void Configure(TDBStorage& s)
    {
        s.SetDataSign("QM510MOR18");
        s.SetArchiveSign("QM120MOR13_BCK");
    }
    // Stores a flat object of the type; the table takes it and gives it the next id.
    template <class T>
    T* Add(TDBStorage& s)
    {
        std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(T().GetTypeId(), true));
        T* typed = dynamic_cast<T*>(made.get());
        EXPECT_GE(s.FindContainer(typed->GetTypeId())->Insert(typed), 0);
        made.release();
        return typed;
    }
    // An archive with the sign and only the first `sections` tables of the store.
    static QByteArray CraftArchive(const TDBStorage& s, const QByteArray& sign, unsigned sections)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Datacore::WriteRaw(buffer, sign.constData(), sign.size());
        Datacore::WriteLE<double>(buffer, 43000.5);
        for (unsigned i = 0; i < sections; ++i)
            s.GetContainer(i)->WriteToStream(buffer);
        return bytes;
    }
    static void Load(TDBStorage& s, QByteArray bytes)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        s.ReadArchive(buffer);
    }
    static QByteArray Save(const TDBStorage& s, bool pack)
    {
        QBuffer buffer;
        s.WriteArchive(buffer, pack);
        return buffer.data();
    }

    TDBStorage store;
};

struct TExpectedTable {
    int TypeId;
    const char* Since;
    const char* EntryName;
    uint32_t LinkColumn;
};

const TExpectedTable Registry[TableCount] = {
    {16, "", "Data\\customers.dat", 0},
    {17, "", "Data\\customersdir.dat", 0},
    {18, "", "Data\\bookitems.dat", 232},
    {19, "", "Data\\vatitems.dat", 262},
    {20, "", "Data\\bookmonths.dat", 282},
    {21, "", "Data\\books.dat", 0},
    {22, "", "Data\\companies.dat", 0},
    {23, "", "Data\\partners.dat", 402},
    {11, "", "Data\\remarks.dat", 0},
    {24, "", "Data\\equipmentrecorditems.dat", 450},
    {25, "", "Data\\equipmentrecords.dat", 0},
    {32, "", "Data\\basicdocumentdata.dat", 0},
    {33, "", "Data\\basicdocuments.dat", 0},
    {34, "", "Data\\internalreceiptdata.dat", 0},
    {35, "", "Data\\internalreceipts.dat", 0},
    {36, "", "Data\\bookitemtemplates.dat", 0},
    {37, "", "Data\\contributionmonths.dat", 767},
    {38, "", "Data\\contributions.dat", 0},
    {39, "", "Data\\fixedassetsrecords.dat", 0},
    {40, "", "Data\\fixedassets.dat", 840},
    {41, "", "Data\\depreciationyears.dat", 853},
    {42, "", "Data\\depreciationmonths.dat", 875},
    {43, "", "Data\\vatrecords.dat", 0},
    {44, "QM110MOR13_BCK", "Data\\employees.dat", 930},
    {45, "QM110MOR13_BCK", "Data\\salaries.dat", 0},
    {46, "QM110MOR13_BCK", "Data\\employeecontributionmonths.dat", 990},
    {47, "QM110MOR13_BCK", "Data\\employeecontributionyears.dat", 1003},
    {48, "QM110MOR13_BCK", "Data\\payrolls.dat", 0},
    {49, "QM110MOR13_BCK", "Data\\incidentalsalaryitems.dat", 1058},
    {50, "QM120MOR13_BCK", "Data\\costupdatereceiptdata.dat", 0},
    {51, "QM120MOR13_BCK", "Data\\costupdatereceipt.dat", 0},
};

TEST_F(LedgerStore, RegistersTheLedgerTablesInArchiveOrder)
{
    ASSERT_EQ(store.ContainerCount(), unsigned(TableCount));
    for (unsigned i = 0; i < unsigned(TableCount); ++i) {
        const TExpectedTable& expected = Registry[i];
        const TGlobalContainer* table = store.GetContainer(i);
        SCOPED_TRACE(expected.EntryName);
        EXPECT_EQ(table->GetTypeId(), expected.TypeId);
        EXPECT_EQ(table->GetSinceArchiveSign(), QByteArray(expected.Since));
        EXPECT_EQ(table->GetFileName(), QString::fromLatin1(expected.EntryName));
        EXPECT_EQ(store.FindContainer(expected.TypeId), table);
        if (expected.LinkColumn) {
            ASSERT_EQ(table->IndexCount(), 1u);
            EXPECT_EQ(table->GetIndex(0)->GetColumn(), expected.LinkColumn);
        } else {
            EXPECT_EQ(table->IndexCount(), 0u);
        }
        // Only the customers have a directory and a unique column: their name.
        EXPECT_EQ(table->GetAddsToDirectory(), expected.TypeId == 16);
        EXPECT_EQ(table->GetDirectoryType(), expected.TypeId == 16 ? 17 : 0);
        EXPECT_EQ(table->GetUniqueColumns().Contains(202), expected.TypeId == 16);
        EXPECT_EQ(table->GetUniqueColumns().IsEmpty(), expected.TypeId != 16);
    }
}

TEST_F(LedgerStore, TypesBuiltOnlyInMemoryHaveNoTable)
{
    for (int type : {26, 27, 28, 29, 30, 31, 52, 53, 54, 55, 56, 57, 58, 59, 60})
        EXPECT_EQ(store.FindContainer(type), nullptr) << type;
    try {
        store.ObjectCount(26);
        ADD_FAILURE() << "no error";
    } catch (uint32_t code) {
        EXPECT_EQ(code, 5u);
    }
}

TEST_F(LedgerStore, TheProcessWideStoreIsBuiltOnce)
{
    TDBStorage* first = GetDBStorage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetDBStorage(), first);
    EXPECT_EQ(first->ContainerCount(), unsigned(TableCount));
    AfterStorageLoaded();
}

TEST_F(LedgerStore, KnowsExactlyItsThreeArchiveSigns)
{
    for (const char* sign : {"QM100MOR12_BCK", "QM110MOR13_BCK", "QM120MOR13_BCK"})
        EXPECT_TRUE(store.IsKnownArchiveSign(sign)) << sign;
    for (const char* sign : {"", "QM510MOR18", "qm120mor13_bck", "QM120MOR13_BC", "QM130MOR13_BCK", "TMP"})
        EXPECT_FALSE(store.IsKnownArchiveSign(sign)) << sign;
}

TEST_F(LedgerStore, ReadsATableOnlyFromArchivesNotOlderThanIt)
{
    struct {
        const char* since;
        const char* archive;
        bool read;
    } cases[] = {
        {"TMP", "TMP", false},
        {"TMP", "QM120MOR13_BCK", false},
        {"", "", true},
        {"", "QM100MOR12_BCK", true},
        {"", "whatever", true},
        {"QM110MOR13_BCK", "QM100MOR12_BCK", false},
        {"QM110MOR13_BCK", "QM110MOR13_BCK", true},
        {"QM110MOR13_BCK", "QM120MOR13_BCK", true},
        {"QM120MOR13_BCK", "QM110MOR13_BCK", false},
        {"QM120MOR13_BCK", "QM120MOR13_BCK", true},
        {"QM120MOR13_BCK", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.IsArchiveSignNotOlder(c.since, c.archive), c.read) << c.since << " / " << c.archive;
}

TEST_F(LedgerStore, AnEmptyStoreSavesAHeaderAndOneEmptySectionPerTable)
{
    const QByteArray plain = Save(store, false);
    ASSERT_EQ(plain.size(), ArchiveHeaderSize + TableCount * EmptySectionSize);
    EXPECT_TRUE(plain.startsWith("QM120MOR13_BCK"));
    for (int i = 0; i < TableCount; ++i) {
        const QByteArray section = plain.mid(ArchiveHeaderSize + i * EmptySectionSize, EmptySectionSize);
        EXPECT_EQ(section.left(10), QByteArray("QM510MOR18")) << i;
        EXPECT_EQ(section.mid(10), QByteArray(8, '\0')) << i;
    }

    // Packed: a ZIP archive with one entry, the plain archive (the clock is frozen, so the
    // save time is the same).
    const QByteArray packed = Save(store, true);
    ASSERT_TRUE(Zipex::IsZipData(packed));
    const QByteArray end = packed.right(22);
    ASSERT_TRUE(end.startsWith("PK\x05\x06"));
    EXPECT_EQ(uchar(end[10]) | (uchar(end[11]) << 8), 1);
    EXPECT_EQ(Zipex::UnzipData(packed), plain);
}

TEST_F(LedgerStore, ArchivesRoundTripThroughAFileWithTheirContent)
{
    Add<Qmdataspace::TCustomer>(store)->Name.SetValue(QStringLiteral("Zakład Usług Różnych"));
    Add<Qmdataspace::TCostUpdateReceiptData>(store);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qm.dat"));
    for (bool pack : {false, true}) {
        store.SaveArchiveFile(file, pack, Platform::FileKind::Private);
        TDBStorage other;
        Configure(other);
        other.LoadArchiveFile(file);
        ASSERT_EQ(other.ObjectCount(16), 1u);
        EXPECT_EQ(dynamic_cast<Qmdataspace::TCustomer*>(other.FindContainer(16)->GetObject(0))->Name.GetValue(),
                  QStringLiteral("Zakład Usług Różnych"));
        EXPECT_EQ(other.ObjectCount(50), 1u);
    }
}

TEST_F(LedgerStore, AnOldArchiveLeavesTheTablesItPredatesEmpty)
{
    Add<Qmdataspace::TCustomer>(store);
    Add<Qmdataspace::TCostUpdateReceiptData>(store);

    struct {
        const char* sign;
        unsigned sections;
    } cases[] = {{"QM100MOR12_BCK", 23}, {"QM110MOR13_BCK", 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        TDBStorage loaded;
        Configure(loaded);
        // The newer tables held something before: reading the old archive empties them.
        Add<Qmdataspace::TCostUpdateReceiptData>(loaded);
        Load(loaded, CraftArchive(store, c.sign, c.sections));
        EXPECT_EQ(loaded.ObjectCount(16), 1u);
        EXPECT_EQ(loaded.ObjectCount(50), 0u);
        EXPECT_EQ(loaded.ObjectCount(51), 0u);
    }
}

TEST_F(LedgerStore, AnUnknownArchiveSignIsRefusedBeforeAnyTableChanges)
{
    Add<Qmdataspace::TCustomer>(store);
    TDBStorage loaded;
    Configure(loaded);
    Add<Qmdataspace::TCostUpdateReceiptData>(loaded);
    for (const char* sign : {"QM130MOR13_BCK", "QM510MOR18____", "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"}) {
        EXPECT_THROW(Load(loaded, CraftArchive(store, QByteArray(sign, 14), TableCount)), ECorruptedStorage);
        EXPECT_EQ(loaded.ObjectCount(16), 0u);
        EXPECT_EQ(loaded.ObjectCount(50), 1u);
    }
}

// VAT records written before the sale and reception dates were stored.
class VatRecordRepair : public LedgerStore {
protected:
    // The archive with the VAT-record section written under `recordSign`.
    QByteArray ArchiveWithRecordsUnder(const QByteArray& recordSign)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Datacore::WriteRaw(buffer, "QM120MOR13_BCK", 14);
        Datacore::WriteLE<double>(buffer, 43000.5);
        for (unsigned i = 0; i < store.ContainerCount(); ++i) {
            const TGlobalContainer* table = store.GetContainer(i);
            if (table->GetTypeId() != 43) {
                table->WriteToStream(buffer);
                continue;
            }
            Datacore::WriteRaw(buffer, recordSign.constData(), 10);
            Datacore::WriteLE<uint32_t>(buffer, table->Count());
            Datacore::WriteLE<uint32_t>(buffer, table->GetLastId());
            for (unsigned k = 0; k < table->Count(); ++k)
                buffer.write(Ledgertest::BinaryOf(*table->GetObject(k), recordSign));
        }
        return bytes;
    }
    Qmdataspace::TVatRecord* Record(TDBStorage& s, uint32_t id)
    {
        return dynamic_cast<Qmdataspace::TVatRecord*>(s.FindContainer(43)->FindById(id));
    }
    Qmdataspace::TBookItem* Entry(uint32_t vatRecordId, TDateTime eventDate)
    {
        auto* item = Add<Qmdataspace::TBookItem>(store);
        item->VatRecordId.SetValue(vatRecordId);
        item->EventDate.SetValue(eventDate);
        return item;
    }
};

TEST_F(VatRecordRepair, OldRecordsTakeReceptionFromIssueAndSaleFromTheirLastEntry)
{
    const TDateTime issue1 = EncodeDate(2017, 3, 2), issue2 = EncodeDate(2017, 4, 5), issue3 = EncodeDate(2017, 5, 9);
    for (TDateTime issue : {issue1, issue2, issue3}) {
        auto* record = Add<Qmdataspace::TVatRecord>(store);
        record->IssueDate.SetValue(issue);
    }
    Entry(1, EncodeDate(2017, 3, 1));
    Entry(0, EncodeDate(2017, 3, 3)); // no VAT record
    Entry(2, EncodeDate(2017, 4, 1));
    Entry(77, EncodeDate(2017, 4, 2)); // a record that does not exist
    Entry(2, EncodeDate(2017, 4, 4)); // the last entry of record 2 wins

    TDBStorage loaded;
    Configure(loaded);
    Load(loaded, ArchiveWithRecordsUnder("QM410MOR17"));
    EXPECT_FALSE(loaded.IsRepairPending());
    ASSERT_EQ(loaded.ObjectCount(43), 3u);
    EXPECT_EQ(Record(loaded, 1)->ReceptionDate.GetValue(), issue1);
    EXPECT_EQ(Record(loaded, 2)->ReceptionDate.GetValue(), issue2);
    EXPECT_EQ(Record(loaded, 3)->ReceptionDate.GetValue(), issue3);
    EXPECT_EQ(Record(loaded, 1)->SaleDate.GetValue(), EncodeDate(2017, 3, 1));
    EXPECT_EQ(Record(loaded, 2)->SaleDate.GetValue(), EncodeDate(2017, 4, 4));
    EXPECT_EQ(Record(loaded, 3)->SaleDate.GetValue(), TDateTime(0)); // no entry refers to it
}

TEST_F(VatRecordRepair, RecordsWrittenWithTheirDatesAreLeftAsRead)
{
    auto* record = Add<Qmdataspace::TVatRecord>(store);
    record->IssueDate.SetValue(EncodeDate(2019, 1, 10));
    record->SaleDate.SetValue(EncodeDate(2019, 1, 8));
    record->ReceptionDate.SetValue(EncodeDate(2019, 1, 12));
    Entry(1, EncodeDate(2019, 1, 31));
    for (const char* sign : {"QM500MOR18", "QM510MOR18"}) {
        SCOPED_TRACE(sign);
        TDBStorage loaded;
        Configure(loaded);
        Load(loaded, ArchiveWithRecordsUnder(sign));
        EXPECT_EQ(Record(loaded, 1)->SaleDate.GetValue(), EncodeDate(2019, 1, 8));
        EXPECT_EQ(Record(loaded, 1)->ReceptionDate.GetValue(), EncodeDate(2019, 1, 12));
    }
}

TEST_F(VatRecordRepair, AFailedReadLeavesNoRepairForTheNextArchive)
{
    auto* record = Add<Qmdataspace::TVatRecord>(store);
    record->SaleDate.SetValue(EncodeDate(2019, 2, 1));
    Entry(1, EncodeDate(2019, 2, 20));
    TDBStorage loaded;
    Configure(loaded);
    // An old VAT-record table followed by damage: the read fails after the repair was asked.
    QByteArray damaged = ArchiveWithRecordsUnder("QM410MOR17");
    damaged.chop(1);
    EXPECT_THROW(Load(loaded, damaged), ECorruptedStorage);
    EXPECT_TRUE(loaded.IsRepairPending());
    EXPECT_EQ(loaded.ObjectCount(43), 0u);
    // The next archive is current: nothing of it is repaired.
    Load(loaded, Save(store, false));
    EXPECT_FALSE(loaded.IsRepairPending());
    EXPECT_EQ(Record(loaded, 1)->SaleDate.GetValue(), EncodeDate(2019, 2, 1));
}

} // namespace
