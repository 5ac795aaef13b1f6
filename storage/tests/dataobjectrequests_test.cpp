#include "storage/dataobjectrequests.h"

#include "datacore/basicobjectlist.h"
#include "storage/databaseclient.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/request.h"

#include "dbservertexts.h"
#include "storemodel.h"

#include <gtest/gtest.h>

using namespace Network;
using namespace Storemodel;

namespace {

class TRecordingServer : public TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override { WriteError(13); }
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Requests.append(lines);
        TDBServerCore::Execute(lines, reply);
    }
    QList<QList<QByteArray>> Requests;
};

class DataObjectRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbserverTexts::Install();
        UseStoreModel();
        RegisterDBServer(&server);
    }
    void TearDown() override { RegisterDBServer(nullptr); }

    TTestStore store;
    TRecordingServer server{store};
};

} // namespace

TEST_F(DataObjectRequests, InsertSavesOwnedSubObjectsFirstAndSkipsReferentialOnes)
{
    TEntry entry;
    entry.Name.SetAsString(QStringLiteral("entry"));
    entry.Customer->Name.SetAsString(QStringLiteral("owned"));
    entry.Note.SetAsString(QStringLiteral("7"));
    auto* referential = new TCustomer(&entry, 2006, true);
    referential->Name.SetAsString(QStringLiteral("referential"));
    entry.Items->AddItem(QStringLiteral("item"));

    const uint32_t id = TDataObjectRequests::Insert(entry, nullptr, nullptr);
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(store.ObjectCount(CustomerType), 1u);
    EXPECT_EQ(entry.Customer->GetId(), 1u);
    EXPECT_EQ(entry.CustomerId.AsString(), QStringLiteral("1"));
    EXPECT_EQ(entry.Note.AsString(), QStringLiteral("7"));
    EXPECT_EQ(referential->GetId(), 0u);
    EXPECT_EQ(store.ObjectCount(ItemType), 1u);

    TEntry loaded;
    loaded.SetId(id);
    TDataObjectRequests::Load(loaded, 0);
    EXPECT_EQ(loaded.Customer->Name.AsString(), QStringLiteral("owned"));
}

namespace {

// A store whose item inserts fail while asked to: a disk that fills up half way through a save.
class TFailingStore : public TTestStore {
public:
    void InsertObject(TBasicDataObject& object) override
    {
        if (object.GetTypeId() == ItemType && FailItems)
            throw uint32_t(5);
        TTestStore::InsertObject(object);
    }
    bool FailItems = false;
};

} // namespace

TEST(DataObjectRequestsRetry, AnItemStoredBeforeItsSubListFailedIsUpdatedNotInsertedAgain)
{
    DbserverTexts::Install();
    UseStoreModel();
    TFailingStore store;
    TRecordingServer server{store};
    RegisterDBServer(&server);

    // A new entry with an item in a list being saved; the item's insert fails.
    TBasicObjectList entries(EntryType, nullptr, 0, 0);
    auto* entry = new TEntry;
    entry->Name.SetAsString(QStringLiteral("entry"));
    entry->SetInserted(true);
    entries.Add(entry);
    entry->Items->AddItem(QStringLiteral("item"));
    store.FailItems = true;
    EXPECT_ANY_THROW(entries.Insert(nullptr, nullptr));
    EXPECT_EQ(store.ObjectCount(EntryType), 1u);

    // Saved again once the disk has room: the entry is not stored a second time.
    store.FailItems = false;
    entries.Update(false, nullptr);
    EXPECT_EQ(store.ObjectCount(EntryType), 1u);
    EXPECT_EQ(store.ObjectCount(ItemType), 1u);
    RegisterDBServer(nullptr);
}

TEST_F(DataObjectRequests, RequestRoadFields)
{
    TCustomer customer;
    customer.SetId(4);
    TDataObjectRequests::Delete(customer);
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=8", "objecttype=101", "id=4"}));
    TDataObjectRequests::DeleteObjects(CustomerType, {9});
    EXPECT_EQ(server.Requests.last().last(), "id=9");
    TDataObjectRequests::DeleteObjects(CustomerType, {3, 5});
    EXPECT_EQ(server.Requests.last().last(), "id=3;5");
    EXPECT_FALSE(TDataObjectRequests::IsInUse(customer));
    EXPECT_FALSE(TDataObjectRequests::Exists(customer));

    TCustomer referential(nullptr, 0, true);
    const auto before = server.Requests.size();
    TDataObjectRequests::Delete(referential);
    TDataObjectRequests::Update(referential, false, nullptr);
    EXPECT_FALSE(TDataObjectRequests::IsInUse(referential));
    EXPECT_EQ(server.Requests.size(), before);

    TDataObjectRequests::PrepareUpdateRequest(customer, true, nullptr);
    QList<QByteArray> lines;
    GetDatabaseClient().Request().WriteToStrings(lines, -1);
    EXPECT_EQ(lines, (QList<QByteArray>{"action=5", "objecttype=101", "id=4", "dismiss="}));

    Dbstorage::TDuplicationInfo duplication;
    TDataObjectRequests::PrepareInsertRequest(customer, &duplication, nullptr);
    lines.clear();
    GetDatabaseClient().Request().WriteToStrings(lines, -1);
    EXPECT_EQ(lines, (QList<QByteArray>{"action=4", "objecttype=101", "duplicates=0", "duplicationparam=0",
                                        "duplicationcolumns=", "2051="}));
}

TEST_F(DataObjectRequests, ReleaseVisitsTheTree)
{
    // The list makes no request of its own: its items release themselves.
    TEntry entry;
    entry.SetId(1);
    entry.Items->AddItem(QStringLiteral("item"))->SetId(5);
    TDataObjectRequests::Release(entry);
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(server.Requests[0][1], "objecttype=100");
    EXPECT_EQ(server.Requests[1][1], "objecttype=101");
    EXPECT_EQ(server.Requests[2], (QList<QByteArray>{"action=7", "objecttype=102", "id=5"}));
}
