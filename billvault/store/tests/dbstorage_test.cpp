#include "storetestbase.h"

#include "billvault/store/itemlistqueries.h"

#include "datacore/basicdataobject.h"
#include "datacore/corruptedstorage.h"
#include "foundation/datetime.h"
#include "invoices/model/currency.h"
#include "invoices/model/interestrate.h"
#include "invoices/model/regularinvoice.h"
#include "platform/os/exception.h"
#include "platform/os/listerror.h"
#include "platform/os/resources.h"
#include "storage/globalcontainer.h"
#include "storage/multiindex.h"
#include "storage/querydata.h"
#include "storage/versionsigns.h"
#include "datacore/binaryio.h"
#include "datacore/objectproperty.h"

#include <QBuffer>
#include <QFile>

#include <memory>

namespace {

using Dbstorage::TDBStorage;
using Dbstorage::TGlobalContainer;
using Owfixture::TOwFixtureOptions;
using Storetest::OrdwellStoreTest;

const Platform::ResourceModule* BillvaultSeeds()
{
    return Platform::FindResourceModule(QStringLiteral("billvault"));
}

TEST_F(OrdwellStoreTest, RegistersTheSeventyEightTablesInArchiveOrder)
{
    TDBStorage store;
    ASSERT_EQ(store.ContainerCount(), 78u);
    EXPECT_EQ(store.GetContainer(0)->GetTypeId(), 16);
    EXPECT_EQ(store.GetContainer(4)->GetTypeId(), 31);
    EXPECT_EQ(store.GetContainer(77)->GetTypeId(), 96);
    unsigned withFile = 0;
    for (unsigned i = 0; i < store.ContainerCount(); ++i)
        withFile += store.GetContainer(i)->GetFileName().isEmpty() ? 0 : 1;
    EXPECT_EQ(withFile, 77u) << "only the interest rates live in memory alone";

    const TGlobalContainer* reminderData = store.FindContainer(62);
    EXPECT_EQ(reminderData->GetFileName(), QStringLiteral("Data\\reminderdata.h"));
    EXPECT_EQ(reminderData->GetSinceArchiveSign(), QByteArray("FV193MOR12_BCK"));
    const TGlobalContainer* rates = store.FindContainer(90);
    EXPECT_TRUE(rates->GetFileName().isEmpty());
    EXPECT_EQ(rates->GetSinceArchiveSign(), QByteArray("FV261MOR14_BCK"));
    EXPECT_TRUE(store.FindContainer(16)->GetSinceArchiveSign().isEmpty());

    // Directories: customers and products keep one; the daily statements' data is flagged
    // without a directory type, so none is kept.
    EXPECT_TRUE(store.FindContainer(16)->GetAddsToDirectory());
    EXPECT_EQ(store.FindContainer(16)->GetDirectoryType(), 18);
    EXPECT_EQ(store.FindContainer(17)->GetDirectoryType(), 19);
    EXPECT_TRUE(store.FindContainer(17)->GetUniqueColumns().Contains(462));
    EXPECT_TRUE(store.FindContainer(17)->GetUniqueColumns().Contains(464));
    EXPECT_TRUE(store.FindContainer(39)->GetAddsToDirectory());
    EXPECT_EQ(store.FindContainer(39)->GetDirectoryType(), 0);

    // Link indexes, the payments' two in their order.
    const TGlobalContainer* payments = store.FindContainer(59);
    ASSERT_EQ(payments->IndexCount(), 2u);
    EXPECT_EQ(payments->GetIndex(0)->GetColumn(), 1192u);
    EXPECT_EQ(payments->GetIndex(1)->GetColumn(), 1193u);
    EXPECT_NE(store.FindContainer(27)->FindIndex(212), nullptr);
    EXPECT_NE(store.FindContainer(85)->FindIndex(1753), nullptr);
    EXPECT_EQ(store.FindContainer(28)->IndexCount(), 0u);
    EXPECT_EQ(store.FindContainer(53), nullptr) << "the sales register has no table";
}

TEST_F(OrdwellStoreTest, KnowsTheTwelveArchiveSignsAndTheirOrder)
{
    TDBStorage store;
    for (const char* sign : {"FV190MOR10_BCK", "FV190MOR11_BCK", "FV191MOR11_BCK", "FV193MOR12_BCK", "FV200MOR12_BCK",
                             "FV220MOR12_BCK", "FV230MOR12_BCK", "FV260MOR13_BCK", "FV261MOR14_BCK", "FV262MOR15_BCK",
                             "FV270MOR16_BCK", "FV271MOR16_BCK"})
        EXPECT_TRUE(store.IsKnownArchiveSign(sign)) << sign;
    for (const char* sign : {"FV300MOR17", "", "fv271mor16_bck", "FV271MOR16_BCK ", "QM120MOR13_BCK"})
        EXPECT_FALSE(store.IsKnownArchiveSign(sign)) << sign;

    struct Case {
        const char* since;
        const char* archive;
        bool holds;
    };
    const Case cases[] = {
        {"", "FV190MOR10_BCK", true},
        {"FV191MOR11_BCK", "FV190MOR11_BCK", false},
        {"FV191MOR11_BCK", "FV191MOR11_BCK", true},
        {"FV191MOR11_BCK", "FV271MOR16_BCK", true},
        {"", "TMP", false},
        {"FV191MOR11_BCK", "XYZ", false},
        {"", "XYZ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.IsArchiveSignNotOlder(c.since, c.archive), c.holds) << c.since << " in " << c.archive;
}

TEST_F(OrdwellStoreTest, FixtureArchivesLoadPlainAndPacked)
{
    for (bool packed : {false, true}) {
        const QByteArray bytes = Owfixture::BuildOwFixture(TOwFixtureOptions{5, packed, "FV271MOR16_BCK"});
        if (packed) {
            EXPECT_TRUE(bytes.startsWith(QByteArray("PK\x03\x04", 4)));
        } else {
            EXPECT_TRUE(bytes.startsWith("FV271MOR16_BCK"));
            EXPECT_EQ(bytes.mid(22, 8), QByteArray(8, '\0')) << "the reserved field is written as zeros";
            EXPECT_EQ(bytes.mid(30, 10), QByteArray("FV300MOR17")) << "the first table right after the head";
        }
        TDBStorage store;
        store.SetDataSign("FV300MOR17");
        store.SetArchiveSign("FV271MOR16_BCK");
        store.LoadArchiveFile(WriteFile(packed ? "packed.dat" : "plain.dat", bytes));
        EXPECT_EQ(CountOf(store, 28), 5u);
        EXPECT_EQ(CountOf(store, 16), 3u + 2u * 5u) << "the fixed customers and each invoice's parties";
        EXPECT_EQ(CountOf(store, 31), 3u);
        EXPECT_EQ(CountOf(store, 59), 1u);
        const TBasicDataObject* customer = store.FindContainer(16)->FindById(1);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->GetPropertyByColumn(422)->AsString(), QString::fromUtf8(Owfixture::FixtureCustomerName));
    }
}

TEST_F(OrdwellStoreTest, TheReservedFieldIsSkippedUnread)
{
    QByteArray bytes = Owfixture::BuildOwFixture(TOwFixtureOptions{2, false, "FV271MOR16_BCK"});
    bytes.replace(22, 8, QByteArray(8, '\xFF'));
    TDBStorage store;
    LoadBytes(store, bytes);
    EXPECT_EQ(CountOf(store, 28), 2u);
}

TEST_F(OrdwellStoreTest, ADamagedArchiveLeavesTheLoadedTablesAsTheyWere)
{
    const QByteArray good = Owfixture::BuildOwFixture(TOwFixtureOptions{2, false, "FV271MOR16_BCK"});
    QByteArray unknownSign = good;
    unknownSign.replace(0, 14, "FV999MOR99_BCK");
    QByteArray dataSign = good;
    dataSign.replace(0, 14, QByteArray("FV300MOR17\0\0\0\0", 14));
    QByteArray cutLastTable = good;
    cutLastTable.chop(3);
    const std::pair<const char*, QByteArray> damaged[] = {
        {"unknown sign", unknownSign},
        {"a data sign", dataSign},
        {"21 bytes", good.left(21)},
        {"head without the reserved field", good.left(26)},
        {"cut last table", cutLastTable},
        {"damaged packing", Owfixture::BuildOwFixture(TOwFixtureOptions{2, true, "FV271MOR16_BCK"}).left(60)},
    };
    TDBStorage store;
    store.SetDataSign("FV300MOR17");
    store.SetArchiveSign("FV271MOR16_BCK");
    store.LoadArchiveFile(WriteFile("good.dat", good));
    ASSERT_EQ(CountOf(store, 28), 2u);
    for (const auto& [what, bytes] : damaged) {
        EXPECT_THROW(store.LoadArchiveFile(WriteFile("damaged.dat", bytes)), Exception) << what;
        EXPECT_EQ(CountOf(store, 28), 2u) << what;
        EXPECT_EQ(CountOf(store, 16), 7u) << what;
    }
    // An empty file holds no archive to refuse: it reads nothing and the tables stay.
    store.LoadArchiveFile(WriteFile("empty.dat", QByteArray()));
    EXPECT_EQ(CountOf(store, 28), 2u);
    EXPECT_EQ(CountOf(store, 16), 7u);
    EXPECT_THROW(store.LoadArchiveFile(FFolder.filePath("missing.dat")), Exception);
    EXPECT_EQ(CountOf(store, 28), 2u);
}

TEST_F(OrdwellStoreTest, TheArchiveWriterRefusesSignsNoReaderTakes)
{
    // Written as they stand, these would give an archive no reader of this store takes back.
    const struct {
        const char* archive;
        const char* data;
    } cases[] = {{"", "FV300MOR17"}, {"FV300MOR17", "FV300MOR17"}, {"FV999MOR99_BCK", "FV300MOR17"},
                 {"FV271MOR16_BCK", ""}, {"FV271MOR16_BCK", "FV999MOR99"}};
    for (const auto& c : cases) {
        TDBStorage store;
        store.SetArchiveSign(c.archive);
        store.SetDataSign(c.data);
        QBuffer stream;
        EXPECT_THROW(store.WriteArchive(stream, false), Exception) << c.archive << " " << c.data;
        EXPECT_THROW(store.SaveArchiveFile(FFolder.filePath("refused.dat"), false, Platform::FileKind::Private),
                     Exception)
            << c.archive << " " << c.data;
        EXPECT_FALSE(QFile::exists(FFolder.filePath("refused.dat")));
    }
    TDBStorage store;
    store.SetArchiveSign("FV271MOR16_BCK");
    store.SetDataSign("FV300MOR17");
    QBuffer stream;
    store.WriteArchive(stream, false);
    TDBStorage reader;
    reader.SetArchiveSign("FV271MOR16_BCK");
    reader.SetDataSign("FV300MOR17");
    stream.seek(0);
    EXPECT_NO_THROW(reader.ReadArchive(stream));
}

TEST_F(OrdwellStoreTest, AnOlderArchiveLeavesTheNewerTablesEmpty)
{
    TDBStorage store;
    LoadBytes(store, Owfixture::BuildOwFixture(TOwFixtureOptions{1, false, "FV271MOR16_BCK"}));
    ASSERT_EQ(CountOf(store, 59), 1u);

    // Payments exist since "FV191MOR11_BCK": an archive of the sign before holds none.
    LoadBytes(store, Owfixture::BuildOwFixture(TOwFixtureOptions{3, false, "FV190MOR11_BCK"}));
    EXPECT_EQ(CountOf(store, 28), 3u);
    EXPECT_EQ(CountOf(store, 16), 9u);
    EXPECT_EQ(CountOf(store, 59), 0u);

    store.LoadArchiveFile(WriteFile("packed.dat", Owfixture::BuildOwFixture(TOwFixtureOptions{3, true, "FV191MOR11_BCK"})));
    EXPECT_EQ(CountOf(store, 59), 1u);
}

// The writer puts every table with a file name into the archive, whatever the store's sign:
// under an older sign the newer tables follow the ones that sign holds, so its readers stop
// before them and a reader of the current sign finds them all.
TEST_F(OrdwellStoreTest, AnArchiveUnderAnOlderSignStillCarriesEveryTable)
{
    TDBStorage registry;
    const Dbstorage::TVersionSigns& signs = Dbstorage::OrdwellArchiveSigns();
    for (unsigned i = 1; i < registry.ContainerCount(); ++i)
        EXPECT_LE(signs.Ordinal(registry.GetContainer(i - 1)->GetSinceArchiveSign()),
                  signs.Ordinal(registry.GetContainer(i)->GetSinceArchiveSign()))
            << "the tables newer than a sign come after the ones it holds, at table " << i;

    QByteArray bytes = Owfixture::BuildOwFixture(TOwFixtureOptions{2, false, "FV190MOR11_BCK"});
    TDBStorage older;
    LoadBytes(older, bytes);
    EXPECT_EQ(CountOf(older, 28), 2u);

    // The same bytes under the current sign: the payment written after the older tables is there.
    bytes.replace(0, 14, "FV271MOR16_BCK");
    TDBStorage current;
    LoadBytes(current, bytes);
    EXPECT_EQ(CountOf(current, 28), 2u);
    EXPECT_EQ(CountOf(current, 59), 1u);
}

TEST_F(OrdwellStoreTest, SeedsCurrenciesAndInterestRatesFromTheLibrarysResources)
{
    ASSERT_NE(BillvaultSeeds(), nullptr);
    TDBStorage store;
    store.SeedFromResources(BillvaultSeeds());
    const TGlobalContainer* currencies = store.FindContainer(31);
    ASSERT_EQ(currencies->Count(), 150u);
    auto currency = [&](uint32_t id) { return dynamic_cast<Zoreradarod::TCurrency*>(currencies->FindById(id)); };
    ASSERT_NE(currency(1), nullptr);
    EXPECT_EQ(currency(1)->Iso.AsString(), QStringLiteral("PLN"));
    EXPECT_EQ(currency(1)->NamePl.AsString(), QStringLiteral("złoty"));
    EXPECT_EQ(currency(1)->NamePlPlural59.AsString(), QStringLiteral("złotych"));
    EXPECT_EQ(currency(1)->Sign.AsString(), QStringLiteral("zł"));
    EXPECT_TRUE(currency(1)->NbpTable.AsString().isEmpty());
    EXPECT_EQ(currency(11)->Iso.AsString(), QStringLiteral("EUR"));
    EXPECT_EQ(currency(11)->Sign.AsString(), QStringLiteral("€"));
    EXPECT_EQ(currency(11)->NbpTable.AsString(), QStringLiteral("A"));
    EXPECT_EQ(currency(15)->Iso.AsString(), QStringLiteral("HUF"));
    EXPECT_EQ(currency(15)->Denominator.GetValue(), 100u);
    EXPECT_EQ(currency(16)->Denominator.GetValue(), 10000u) << "IDR";
    EXPECT_EQ(currency(36)->Iso.AsString(), QStringLiteral("AED"));
    EXPECT_EQ(currency(36)->NbpTable.AsString(), QStringLiteral("B"));
    EXPECT_EQ(currency(150)->Iso.AsString(), QStringLiteral("ZWR"));
    EXPECT_EQ(currency(150)->CurrentRate.GetValue(), 1.0);
    EXPECT_EQ(double(currency(150)->RateDate.GetValue()), 0.0);

    const TGlobalContainer* rates = store.FindContainer(90);
    ASSERT_EQ(rates->Count(), 30u);
    auto* newest = dynamic_cast<Zoreradarod::TInterestRate*>(rates->FindById(1));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(double(newest->Date.GetValue()), double(EncodeDate(2016, 1, 1)));
    EXPECT_DOUBLE_EQ(newest->Rate.GetValue(), 0.07);
    auto* oldest = dynamic_cast<Zoreradarod::TInterestRate*>(rates->FindById(30));
    EXPECT_EQ(double(oldest->Date.GetValue()), double(EncodeDate(1965, 1, 1)));

    // A filled table is not seeded again; a load replaces the currencies but keeps the rates,
    // which no archive holds.
    store.SeedFromResources(BillvaultSeeds());
    EXPECT_EQ(currencies->Count(), 150u);
    LoadBytes(store, Owfixture::BuildOwFixture(TOwFixtureOptions{0, false, "FV271MOR16_BCK"}));
    EXPECT_EQ(CountOf(store, 31), 3u);
    EXPECT_EQ(CountOf(store, 90), 30u);
}

TEST_F(OrdwellStoreTest, ResetPutsAnEmptyStoreInPlaceAndTellsItsHolderFirst)
{
    TDBStorage* before = Dbstorage::GetDBStorage();
    EXPECT_EQ(Dbstorage::GetDBStorage(), before);
    before->SetArchiveSign("FV271MOR16_BCK");
    before->SeedFromResources(BillvaultSeeds());

    TDBStorage* told = nullptr;
    unsigned tablesSeen = 0;
    Dbstorage::SetStoreReplacedHandler([&](TDBStorage& store) {
        told = &store;
        tablesSeen = store.ContainerCount();
    });
    Dbstorage::ResetDBStorage();
    Dbstorage::SetStoreReplacedHandler(nullptr);

    TDBStorage* after = Dbstorage::GetDBStorage();
    EXPECT_EQ(told, after);
    EXPECT_EQ(tablesSeen, 78u);
    EXPECT_TRUE(after->GetArchiveSign().isEmpty());
    EXPECT_EQ(CountOf(*after, 31), 0u) << "a reset does not seed";
    EXPECT_EQ(CountOf(*after, 90), 0u) << "nor are the statutory rates seeded again";
    Dbstorage::ResetDBStorage();
}

TEST_F(OrdwellStoreTest, ItemListQueriesListTheItemsOfAnOwner)
{
    TDBStorage store;
    LoadBytes(store, Owfixture::BuildOwFixture(TOwFixtureOptions{3, false, "FV271MOR16_BCK"}));
    store.SeedFromResources(BillvaultSeeds());
    auto run = [&](uint32_t queryId, QList<QString> parameters) {
        Dbstorage::TQueryData query;
        query.QueryId = queryId;
        query.Parameters = std::move(parameters);
        store.ExecuteQuery(query);
        EXPECT_EQ(query.ColumnNumbers.size(), 1);
        EXPECT_EQ(query.ColumnTypes.value(0), QByteArray("3"));
        return query;
    };

    // The records of the second invoice hang under its regular data (column 212).
    const TBasicDataObject* invoice = store.FindContainer(28)->FindById(2);
    ASSERT_NE(invoice, nullptr);
    const QString owner = invoice->GetPropertyByColumn(272)->AsString();
    Dbstorage::TQueryData lines = run(20, {owner});
    EXPECT_EQ(lines.ColumnNumbers.value(0), QByteArray("211"));
    EXPECT_EQ(lines.Rows.size(), 1);
    EXPECT_EQ(run(20, {owner + QStringLiteral("abc")}).Rows, lines.Rows) << "the digits of the text count";
    EXPECT_TRUE(run(20, {QStringLiteral("999999")}).Rows.isEmpty());
    EXPECT_TRUE(run(102, {QStringLiteral("1")}).Rows.isEmpty());
    EXPECT_EQ(run(95, {}).Rows.size(), 30) << "every interest rate, whatever the parameters";
    EXPECT_EQ(run(65, {QStringLiteral("0"), QStringLiteral("22")}).Rows, QList<QByteArray>{"1"});
    EXPECT_TRUE(run(65, {QStringLiteral("0"), QStringLiteral("65")}).Rows.isEmpty());

    // The owner is read without a look at the parameters: the missing line's own failure.
    Dbstorage::TQueryData withoutOwner;
    withoutOwner.QueryId = 66;
    EXPECT_THROW(store.ExecuteQuery(withoutOwner), EListError);
}

TEST_F(OrdwellStoreTest, OtherQueriesGoToTheInstalledEngine)
{
    TDBStorage store;
    Dbstorage::TQueryData query;
    query.QueryId = 35;
    try {
        store.ExecuteQuery(query);
        ADD_FAILURE() << "no engine: an unknown query";
    } catch (uint32_t code) {
        EXPECT_EQ(code, 22u);
    }
    uint32_t seen = 0;
    Dbstorage::SetQueryEngine([&](TDBStorage& on, Dbstorage::TQueryData& asked) {
        EXPECT_EQ(&on, &store);
        seen = asked.QueryId;
    });
    store.ExecuteQuery(query);
    Dbstorage::SetQueryEngine(nullptr);
    EXPECT_EQ(seen, 35u);
}

TEST_F(OrdwellStoreTest, TheIssueDateDecidesWhetherADocumentIsInThePeriod)
{
    TDBStorage store;
    LoadBytes(store, Owfixture::BuildOwFixture(TOwFixtureOptions{3, false, "FV271MOR16_BCK"}));
    const TBasicDataObject* second = store.FindContainer(28)->FindById(2); // issued 2024-01-02
    ASSERT_NE(second, nullptr);
    const double day = EncodeDate(2024, 1, 2);
    Zoreradarod::TRegularInvoice bare;

    EXPECT_TRUE(store.IsDocumentInPeriod(bare, 0, 0)) << "no bounds: not even looked at";
    EXPECT_FALSE(store.IsDocumentInPeriod(bare, day, day)) << "no document data";
    EXPECT_TRUE(store.IsDocumentInPeriod(*second, day, day + 0.75)) << "the end bound's time does not count";
    EXPECT_TRUE(store.IsDocumentInPeriod(*second, day + 0.5, day + 0.5));
    EXPECT_TRUE(store.IsDocumentInPeriod(*second, 0, day));
    EXPECT_FALSE(store.IsDocumentInPeriod(*second, day + 1, day + 5));
    EXPECT_FALSE(store.IsDocumentInPeriod(*second, day - 5, day - 1));
    EXPECT_FALSE(store.IsDocumentInPeriod(*second, day, 0)) << "an end of 0 with a real begin admits none";
}

// What a store holds, as far as a load decides it: the archive it writes (without its time of
// writing), the objects each id finds and the objects each index lists under each key.
QByteArray LoadedState(TDBStorage& store)
{
    QBuffer stream;
    store.WriteArchive(stream, false);
    QByteArray state = stream.data().mid(22);
    for (unsigned t = 0; t < store.ContainerCount(); ++t) {
        const TGlobalContainer& table = *store.GetContainer(t);
        for (uint32_t id = 0; id <= table.GetLastId() + 2; ++id)
            state += table.FindById(id) ? '1' : '0';
        for (unsigned i = 0; i < table.IndexCount(); ++i) {
            const Dbstorage::TDataObjectsMultiIndex& index = *table.GetIndex(i);
            for (uint32_t key = 0; key < index.Size(); ++key)
                for (std::size_t k = 0; k < index.Count(key); ++k)
                    state += QByteArray::number(key) + ':' + QByteArray::number(index.Get(key, k)->GetId()) + ' ';
        }
    }
    return state;
}

// The archive of the loaded store with one table's section written in an older data version:
// its records hold only the properties that version knew.
QByteArray ArchiveWithOlderSection(TDBStorage& store, int typeId, const QByteArray& olderSign)
{
    QBuffer written;
    store.WriteArchive(written, false);
    QByteArray archive;
    Datacore::TBinaryWriter out(archive, written.data().size());
    out.WriteRaw(written.data().constData(), 30);
    for (unsigned t = 0; t < store.ContainerCount(); ++t) {
        const TGlobalContainer& table = *store.GetContainer(t);
        if (table.GetFileName().isEmpty())
            continue;
        if (table.GetTypeId() != typeId) {
            table.WriteSection(out);
            continue;
        }
        out.WriteRaw(olderSign.constData(), olderSign.size());
        out.WriteLE<uint32_t>(table.Count());
        out.WriteLE<uint32_t>(table.GetLastId());
        for (unsigned i = 0; i < table.Count(); ++i) {
            const TBasicDataObject& object = *table.GetObject(i);
            out.WriteLE<uint32_t>(object.GetId());
            for (unsigned p = 0; p < object.GetPropertyCount(); ++p)
                if (object.GetProperty(p)->IsStoredIn(olderSign))
                    object.GetProperty(p)->WriteTo(out);
        }
    }
    out.Finish();
    return archive;
}

// A database loaded over a loaded one ends exactly as the same database loaded into a new
// store: with fewer objects and more, under an older archive sign (the newer tables emptied),
// with a table of an older data version (what it does not hold at a new object's values), and
// with what was changed in memory since discarded.
TEST_F(OrdwellStoreTest, ALoadOverALoadedStoreEndsAsALoadIntoANewOne)
{
    TOwFixtureOptions everyKind{5, false, "FV271MOR16_BCK"};
    everyKind.LinesPerDocument = 3;
    everyKind.OtherDocuments = true;
    everyKind.Customers = 4;
    everyKind.StockedProducts = 3;
    everyKind.StockEvents = 12;
    everyKind.StockNotes = 4;
    everyKind.FiscalReceipts = 4;
    everyKind.AccountingNotes = 2;
    const QByteArray full = Owfixture::BuildOwFixture(everyKind);
    // A table whose objects gained properties after the oldest data version: a section of
    // that version holds fewer values than the store's objects have.
    const QByteArray olderSign = "FV190MOR10";
    TDBStorage source;
    LoadBytes(source, full);
    int olderType = 0;
    for (unsigned t = 0; t < source.ContainerCount() && olderType == 0; ++t) {
        const TGlobalContainer& table = *source.GetContainer(t);
        if (table.Count() != 0 && !table.GetFileName().isEmpty() &&
            table.GetObject(0)->StoredProperties(olderSign) != table.GetObject(0)->StoredProperties("FV300MOR17"))
            olderType = table.GetTypeId();
    }
    ASSERT_NE(olderType, 0);
    const QByteArray olderSection = ArchiveWithOlderSection(source, olderType, olderSign);

    const std::pair<const char*, QByteArray> loads[] = {
        {"every kind", full},
        {"fewer documents", Owfixture::BuildOwFixture(TOwFixtureOptions{2, false, "FV271MOR16_BCK"})},
        {"an older archive", Owfixture::BuildOwFixture(TOwFixtureOptions{3, false, "FV190MOR11_BCK"})},
        {"every kind again", full},
        {"a table of an older version", olderSection},
        {"packed", Owfixture::BuildOwFixture(TOwFixtureOptions{4, true, "FV271MOR16_BCK"})},
    };
    TDBStorage over;
    for (const auto& [what, bytes] : loads) {
        // Changes in memory since the last load: values, an object more, an object less.
        for (unsigned t = 0; t < over.ContainerCount(); ++t) {
            TGlobalContainer& table = *over.GetContainer(t);
            if (table.Count() == 0 || table.GetFileName().isEmpty())
                continue;
            TBasicDataObject& first = *table.GetObject(0);
            for (unsigned p = 0; p < first.GetPropertyCount(); ++p)
                first.GetProperty(p)->SetAsString(QStringLiteral("1"));
        }
        if (over.FindContainer(28)->Count() != 0) {
            over.DeleteObject(28, over.FindContainer(28)->GetObject(0)->GetId());
            Zoreradarod::TRegularInvoice extra;
            over.InsertObjectTree(extra);
        }
        over.SetDataSign("FV300MOR17");
        over.SetArchiveSign("FV271MOR16_BCK");
        const QString file = WriteFile("load.dat", bytes);
        over.LoadArchiveFile(file);
        TDBStorage fresh;
        fresh.SetDataSign("FV300MOR17");
        fresh.SetArchiveSign("FV271MOR16_BCK");
        fresh.LoadArchiveFile(file);
        EXPECT_TRUE(LoadedState(over) == LoadedState(fresh)) << what;
    }
}

} // namespace
