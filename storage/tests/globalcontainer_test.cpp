#include "storage/globalcontainer.h"

#include "datacore/corruptedstorage.h"
#include "foundation/textmorphlib.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/maxindexsizeexceeded.h"
#include "storemodel.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Storemodel;
using Dbstorage::ECorruptedStorage;
using Dbstorage::TGlobalContainer;

QByteArray ContainerU32(uint32_t v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// A customer record: 4-byte id, then the name as a 1-byte length and its bytes.
QByteArray CustomerRecord(uint32_t id, const QByteArray& name)
{
    return ContainerU32(id) + char(name.size()) + name;
}

QByteArray Section(const char* sign, uint32_t count, uint32_t lastId, const QByteArray& records)
{
    return QByteArray(sign) + ContainerU32(count) + ContainerU32(lastId) + records;
}

class GlobalContainerTest : public ::testing::Test {
protected:
    // Seeding decodes its records with the text library.
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }
    void SetUp() override { UseStoreModel(); }

    // Reads the bytes as the customers table's section.
    void Read(const QByteArray& bytes, const QByteArray& archiveSign = "QM120MOR13_BCK")
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        Customers()->ReadFromStream(buffer, archiveSign);
    }
    QByteArray Write(TGlobalContainer* table)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        table->WriteToStream(buffer);
        return buffer.data();
    }
    TGlobalContainer* Customers() { return Store.FindContainer(CustomerType); }
    uint32_t AddCustomer(const QString& name)
    {
        TCustomer customer;
        customer.Name.SetAsString(name);
        Store.InsertObject(customer);
        return customer.GetId();
    }

    TTestStore Store;
};

TEST_F(GlobalContainerTest, EmptyTableWritesEighteenBytes)
{
    for (int i = 0; i < 7; ++i)
        AddCustomer(QStringLiteral("c%1").arg(i));
    Customers()->Clear();
    const QByteArray expected("QM510MOR18\x00\x00\x00\x00\x07\x00\x00\x00", 18);
    EXPECT_EQ(Write(Customers()), expected);
    // Ids are never handed out twice, not even after a clear.
    EXPECT_EQ(AddCustomer(QStringLiteral("next")), 8u);
}

TEST_F(GlobalContainerTest, SectionRoundTrip)
{
    AddCustomer(QStringLiteral("Kowalski"));
    AddCustomer(QStringLiteral("Żółć sp. z o.o."));
    const QByteArray bytes = Write(Customers());
    Customers()->Clear();
    Read(bytes);
    ASSERT_EQ(Customers()->Count(), 2u);
    EXPECT_EQ(Customers()->GetLastId(), 2u);
    EXPECT_EQ(static_cast<TCustomer*>(Customers()->FindById(2))->Name.AsString(), QStringLiteral("Żółć sp. z o.o."));
    EXPECT_EQ(Customers()->GetContainerInformation().Sign, QByteArray("QM510MOR18"));
    EXPECT_EQ(Customers()->GetContainerInformation().Count, 2u);
}

TEST_F(GlobalContainerTest, DamagedSectionsRaiseAndLeaveTheTableAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const QByteArray good = CustomerRecord(1, "a") + CustomerRecord(2, "b");
    const Case cases[] = {
        {"shorter than a header", QByteArray("QM510MOR18\x01\x00", 12)},
        {"unknown data sign", Section("QM999MOR99", 2, 2, good)},
        {"archive sign as data sign", Section("QM120MOR13", 0, 0, QByteArray()).replace("QM120MOR13", "QM12_BCK__")},
        {"last id above the limit", Section("QM510MOR18", 0, 52428801, QByteArray())},
        {"object id 0", Section("QM510MOR18", 1, 5, CustomerRecord(0, "a"))},
        {"object id above the last id", Section("QM510MOR18", 2, 1, good)},
        {"cut inside a record", Section("QM510MOR18", 2, 2, good.left(good.size() - 1))},
        {"count beyond the bytes", Section("QM510MOR18", 0x40000000, 2, good)},
        {"name length beyond the bytes", Section("QM510MOR18", 1, 1, ContainerU32(1) + char(200) + "x")},
    };
    AddCustomer(QStringLiteral("kept"));
    const QByteArray before = Write(Customers());
    for (const Case& c : cases) {
        EXPECT_THROW(Read(c.bytes), ECorruptedStorage) << c.name;
        EXPECT_EQ(Write(Customers()), before) << c.name;
        EXPECT_EQ(Customers()->FindById(1)->GetId(), 1u) << c.name;
    }
}

TEST_F(GlobalContainerTest, ARepeatedIdIsReadAndTheLaterRecordAnswersToIt)
{
    Read(Section("QM510MOR18", 2, 2, CustomerRecord(1, "a") + CustomerRecord(1, "b")));
    ASSERT_EQ(Customers()->Count(), 2u);
    EXPECT_EQ(Customers()->GetObject(0)->GetProperty(0)->AsString(), "a");
    EXPECT_EQ(Customers()->FindById(1), Customers()->GetObject(1));
    // Taking out the earlier record leaves the later one, still stored, answering to the id.
    Customers()->DeleteAt(0);
    ASSERT_EQ(Customers()->Count(), 1u);
    EXPECT_EQ(Customers()->FindById(1), Customers()->GetObject(0));
}

TEST_F(GlobalContainerTest, ReadingSizesTheIdIndexToTheLastIdInOneStep)
{
    // Ids handed out before the save and since deleted leave the last id far above the
    // records; the index still covers every id up to it, as the header says.
    struct Case {
        const char* name;
        uint32_t count;
        uint32_t lastId;
        QByteArray records;
    };
    const Case cases[] = {
        {"one record, last id far above it", 1, 5000, CustomerRecord(3, "a")},
        {"no records", 0, 70000, QByteArray()},
        {"records up to the last id", 2, 2, CustomerRecord(1, "a") + CustomerRecord(2, "b")},
    };
    for (const Case& c : cases) {
        Read(Section("QM510MOR18", c.count, c.lastId, c.records));
        EXPECT_EQ(Customers()->GetIdIndex().Size(), std::size_t(c.lastId) + 1) << c.name;
        EXPECT_EQ(Customers()->NextId(), c.lastId + 1) << c.name;
    }
}

TEST_F(GlobalContainerTest, AcceptsTheLargestLastId)
{
    Read(Section("QM510MOR18", 1, 52428800, CustomerRecord(52428800, "x")));
    EXPECT_EQ(Customers()->GetLastId(), 52428800u);
    ASSERT_NE(Customers()->FindById(52428800), nullptr);

    // The next id does not fit the index: nothing is stored and the last id stays.
    TCustomer customer;
    EXPECT_THROW(Store.InsertObject(customer), Dbstorage::EMaxIndexSizeExceeded);
    EXPECT_EQ(Customers()->GetLastId(), 52428800u);
    EXPECT_EQ(Customers()->Count(), 1u);
    EXPECT_EQ(customer.GetId(), 0u);
}

TEST_F(GlobalContainerTest, EmptyStreamReadsNothing)
{
    AddCustomer(QStringLiteral("kept"));
    Read(QByteArray());
    EXPECT_EQ(Customers()->Count(), 1u);
}

TEST_F(GlobalContainerTest, OlderDataSignKeepsDefaultsOfNewerColumns)
{
    // An entry record under QM500MOR18 has no stock-taking flag (added in QM510MOR18): id,
    // name, customer id and note only.
    const QByteArray record = ContainerU32(3) + char(2) + "ab" + ContainerU32(9) + QByteArray("\x03\x00", 2) + "xyz";
    QByteArray bytes = Section("QM500MOR18", 1, 3, record);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TGlobalContainer* entries = Store.FindContainer(EntryType);
    entries->ReadFromStream(buffer, "QM120MOR13_BCK");
    auto* entry = static_cast<TEntry*>(entries->FindById(3));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name.AsString(), QStringLiteral("ab"));
    EXPECT_EQ(entry->CustomerId.GetValue(), 9u);
    EXPECT_EQ(entry->Note.AsString(), QStringLiteral("xyz"));
    EXPECT_EQ(entry->Stocktaking.AsString(), TEntry(true).Stocktaking.AsString());
}

TEST_F(GlobalContainerTest, ColumnIndexesFollowInsertsAndRemovals)
{
    TGlobalContainer* items = Store.FindContainer(ItemType);
    auto* a = new TItem();
    a->EntryId.SetValue(4);
    auto* b = new TItem();
    b->EntryId.SetValue(4);
    items->Insert(a);
    items->Insert(b);
    Dbstorage::TDataObjectsMultiIndex* index = items->FindIndex(2102);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Count(4), 2u);
    items->Remove(a);
    EXPECT_EQ(index->Count(4), 1u);
    EXPECT_EQ(index->Get(4, 0), b);
    EXPECT_EQ(items->FindById(1), nullptr);
    // A table refuses an object of another type.
    TCustomer stranger;
    EXPECT_EQ(items->Insert(&stranger), -1);
}

} // namespace

namespace {

TEST_F(GlobalContainerTest, SeedsFromAResourceWithIds)
{
    AddCustomer(QStringLiteral("replaced"));
    Customers()->LoadFromResource(900, false);
    ASSERT_EQ(Customers()->Count(), 3u);
    EXPECT_EQ(static_cast<TCustomer*>(Customers()->FindById(2))->Name.AsString(), QStringLiteral("Kowalski, Jan"));
    // A quoted value spans lines; values beyond the properties are ignored.
    TCustomer expected;
    expected.Name.SetAsString(QStringLiteral("Wiele\r\nlinii"));
    EXPECT_EQ(static_cast<TCustomer*>(Customers()->FindById(9))->Name.AsString(), expected.Name.AsString());
    EXPECT_EQ(Customers()->FindById(1), nullptr);
    EXPECT_EQ(Customers()->GetLastId(), 9u);
    EXPECT_EQ(AddCustomer(QStringLiteral("next")), 10u);
}

TEST_F(GlobalContainerTest, SeedsFromAResourceWithNewIds)
{
    Customers()->LoadFromResource(901, true);
    ASSERT_EQ(Customers()->Count(), 2u);
    EXPECT_EQ(static_cast<TCustomer*>(Customers()->FindById(1))->Name.AsString(), QStringLiteral("Nowak"));
    EXPECT_EQ(static_cast<TCustomer*>(Customers()->FindById(2))->Name.AsString(), QStringLiteral("Kowalski"));
}

TEST_F(GlobalContainerTest, SeedingWithNewIdsIndexesEachObjectOnce)
{
    TGlobalContainer* items = Store.FindContainer(ItemType);
    items->AddIndex(2103);
    // What the table held before is withdrawn from the indexes with it.
    auto* old = new TItem();
    old->EntryId.SetValue(4);
    old->ParentType.SetValue(100);
    items->Insert(old);

    items->LoadFromResource(903, true);
    ASSERT_EQ(items->Count(), 3u);
    Dbstorage::TDataObjectsMultiIndex* links = items->FindIndex(2102);
    Dbstorage::TDataObjectsMultiIndex* types = items->FindIndex(2103);
    struct Case {
        Dbstorage::TDataObjectsMultiIndex* index;
        uint32_t key;
        std::vector<uint32_t> ids;
    };
    const Case cases[] = {
        {links, 4, {1, 2}}, {links, 7, {3}}, {types, 100, {1, 3}}, {types, 101, {2}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> listed;
        for (std::size_t k = 0; k < c.index->Count(c.key); ++k)
            listed.push_back(c.index->Get(c.key, k)->GetId());
        EXPECT_EQ(listed, c.ids) << c.index->GetColumn() << " " << c.key;
    }
    EXPECT_EQ(static_cast<TItem*>(items->FindById(3))->Label.AsString(), QStringLiteral("third"));
}

// Records are decoded as the text library decodes comma-separated values: a double quote opens
// a quoted value only as its first character, elsewhere it is part of the value.
TEST_F(GlobalContainerTest, SeedingDecodesRecordsAsTheTextLibraryDoes)
{
    Customers()->LoadFromResource(904, false);
    const struct {
        uint32_t Id;
        const char* Name;
    } cases[] = {
        {3, "O\"Brien"},
        {4, "Kowalski, Jan"},
        {5, "Biuro \"Rachunki\""},
        {6, "Wiele\r\nlinii"},
        {7, "Ostatni"},
    };
    ASSERT_EQ(Customers()->Count(), std::size(cases));
    for (const auto& c : cases) {
        const auto* customer = static_cast<TCustomer*>(Customers()->FindById(c.Id));
        ASSERT_NE(customer, nullptr) << c.Id;
        TCustomer expected;
        expected.Name.SetAsString(QString::fromUtf8(c.Name));
        EXPECT_EQ(customer->Name.AsString(), expected.Name.AsString()) << c.Id;
    }
}

TEST_F(GlobalContainerTest, MissingOrShortResourceLeavesTheTable)
{
    AddCustomer(QStringLiteral("kept"));
    Customers()->LoadFromResource(902, false); // 2 bytes
    Customers()->LoadFromResource(999, false); // none
    EXPECT_EQ(Customers()->Count(), 1u);
}

TEST_F(GlobalContainerTest, TableFileRoundTrip)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    AddCustomer(QStringLiteral("Nowak"));
    // The file is saved under its name as it stands: no folder is made for it, and a save
    // into a folder that does not exist fails.
    EXPECT_THROW(Customers()->SaveToFile(), Exception);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Data")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Data")));
    Customers()->SaveToFile();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("Data/customers.dat")));
    TTestStore other;
    other.FindContainer(CustomerType)->LoadFromFile();
    EXPECT_EQ(other.ObjectCount(CustomerType), 1u);
    // A table that only later archives carry does not read its file alone.
    TLater later;
    Store.InsertObject(later);
    Store.FindContainer(LaterType)->SaveToFile();
    other.FindContainer(LaterType)->LoadFromFile();
    EXPECT_EQ(other.ObjectCount(LaterType), 0u);
    QDir::setCurrent(previous);
}

} // namespace
