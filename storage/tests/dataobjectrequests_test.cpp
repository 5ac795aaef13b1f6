/*
 * Tests how data objects and lists turn their saves, loads, deletes and releases into server
 * requests. The servers here record the lines of each call, so a test can compare both what was
 * sent and what reached the store. The first tests run with batching off and mostly let the server
 * core answer; the batch tests switch it on and give canned replies, which never touch the store.
 * The client is shared by the whole process, so its batch state and the registered server have to
 * be reset after each test.
 */
#include "storage/dataobjectrequests.h"

#include "datacore/basicobjectlist.h"
#include "foundation/strutils.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/request.h"

#include "dbservertexts.h"
#include "storemodel.h"

#include <gtest/gtest.h>

#include <functional>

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
        // Recorded before the server runs, so a request that fails is kept as well. Each call adds
        // one entry, which means a batch counts once however many requests it holds.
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
    // The third argument makes this customer referential: it hangs on the entry but is not saved
    // with it.
    auto* referential = new TCustomer(&entry, 2006, true);
    referential->Name.SetAsString(QStringLiteral("referential"));
    entry.Items->AddItem(QStringLiteral("item"));
    entry.SetInserted(true);

    const uint32_t id = TDataObjectRequests::Insert(entry, nullptr, nullptr);
    EXPECT_EQ(id, 1u);
    // A successful insert leaves the object's flags to its caller.
    EXPECT_TRUE(entry.IsInserted());
    EXPECT_EQ(store.ObjectCount(CustomerType), 1u);
    // The owned customer has to be stored before the entry, because its new id goes into the
    // entry's CustomerId and is saved with the entry.
    EXPECT_EQ(entry.Customer->GetId(), 1u);
    EXPECT_EQ(entry.CustomerId.AsString(), QStringLiteral("1"));
    // Taking over the sub-object's id must not disturb the entry's other properties.
    EXPECT_EQ(entry.Note.AsString(), QStringLiteral("7"));
    // Id 0 means it was never stored, which agrees with the customer count of 1 above.
    EXPECT_EQ(referential->GetId(), 0u);
    EXPECT_EQ(store.ObjectCount(ItemType), 1u);

    TEntry loaded;
    // A fresh object shows that the stored id is enough to bring the owned customer back with its
    // entry.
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
        // Only items fail, so the entry that owns them is already in the store when the error
        // comes.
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
    // There is no fixture here: the server is registered by hand and must be removed before it
    // goes out of scope at the end.
    RegisterDBServer(&server);

    // A new entry with an item in a list being saved; the item's insert fails.
    TBasicObjectList entries(EntryType, nullptr, 0, 0);
    auto* entry = new TEntry;
    entry->Name.SetAsString(QStringLiteral("entry"));
    entry->SetInserted(true);
    entries.Add(entry);
    entry->Items->AddItem(QStringLiteral("item"));
    store.FailItems = true;
    // The entry goes in first and its item fails afterwards, which leaves the tree half saved: one
    // entry, no item.
    EXPECT_ANY_THROW(entries.Insert(nullptr, nullptr));
    EXPECT_EQ(store.ObjectCount(EntryType), 1u);

    // Saved again once the disk has room: the entry is not stored a second time.
    store.FailItems = false;
    // The entry was flagged as inserted before the failed save. Were it still treated as new, this
    // update would store it again and the count would be 2.
    entries.Update(false, nullptr);
    EXPECT_EQ(store.ObjectCount(EntryType), 1u);
    EXPECT_EQ(store.ObjectCount(ItemType), 1u);
    RegisterDBServer(nullptr);
}

TEST_F(DataObjectRequests, RequestRoadFields)
{
    TCustomer customer;
    // No customer with id 4 was stored; the requests go out all the same, and neither the delete
    // nor the two questions raise an error.
    customer.SetId(4);
    TDataObjectRequests::Delete(customer);
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=8", "objecttype=101", "id=4"}));
    TDataObjectRequests::DeleteObjects(CustomerType, {9});
    EXPECT_EQ(server.Requests.last().last(), "id=9");
    // Several ids share one request, joined by semicolons, instead of one request each.
    TDataObjectRequests::DeleteObjects(CustomerType, {3, 5});
    EXPECT_EQ(server.Requests.last().last(), "id=3;5");
    EXPECT_FALSE(TDataObjectRequests::IsInUse(customer));
    EXPECT_FALSE(TDataObjectRequests::Exists(customer));

    TCustomer referential(nullptr, 0, true);
    // Nothing may be sent for a referential object: delete and update do nothing, and the question
    // of use is answered with false without asking the server.
    const auto before = server.Requests.size();
    TDataObjectRequests::Delete(referential);
    TDataObjectRequests::Update(referential, false, nullptr);
    EXPECT_FALSE(TDataObjectRequests::IsInUse(referential));
    EXPECT_EQ(server.Requests.size(), before);

    // Preparing only fills the shared client's request without sending it, so the lines are read
    // back from there. The true argument adds the "dismiss=" line.
    TDataObjectRequests::PrepareUpdateRequest(customer, true, nullptr);
    QList<QByteArray> lines;
    GetDatabaseClient().Request().WriteToStrings(lines, -1);
    EXPECT_EQ(lines, (QList<QByteArray>{"action=5", "objecttype=101", "id=4", "dismiss="}));

    Dbstorage::TDuplicationInfo duplication;
    // The duplication info adds its three lines even with default values. Unlike the update above,
    // the insert sends the name column although no send range was set and the name is empty.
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
    // Three requests: the entry, its customer and the item. An assertion, because the lines below
    // index into the list.
    ASSERT_EQ(server.Requests.size(), 3);
    EXPECT_EQ(server.Requests[0][1], "objecttype=100");
    EXPECT_EQ(server.Requests[1][1], "objecttype=101");
    EXPECT_EQ(server.Requests[2], (QList<QByteArray>{"action=7", "objecttype=102", "id=5"}));
}

// ---- with the client collecting a tree's requests into one batch

namespace {

// Records the request lines it gets; answers with the canned reply when there is one, as the
// store's server otherwise.
class TBatchServer : public TRecordingServer {
public:
    using TRecordingServer::TRecordingServer;
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        if (Canned.isNull()) {
            TRecordingServer::Execute(lines, reply);
            return;
        }
        Requests.append(lines);
        // Canned holds the body only. The digest line is added here, as the client refuses a reply
        // without it.
        reply.write(Canned + "\r\n" + MD5HexString(TrimControls(Canned)));
    }
    QByteArray Canned;
};

class DataObjectBatches : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbserverTexts::Install();
        UseStoreModel();
        RegisterDBServer(&server);
    }
    void TearDown() override
    {
        // The batch is switched off and ended even when a test stopped half way, since the client
        // outlives the fixture and would collect the next test's requests.
        GetDatabaseClient().SetBatchEnabled(false);
        GetDatabaseClient().EndBatch();
        RegisterDBServer(nullptr);
    }
    static void Batching(bool on) { GetDatabaseClient().SetBatchEnabled(on); }
    // A customer in the store, its flags cleared as after a load.
    TCustomer* StoredCustomer(const QString& name)
    {
        auto* customer = new TCustomer;
        customer->Name.SetAsString(name);
        // Call this before a canned reply is set: the real server has to answer for the customer
        // to be stored and get its id.
        TDataObjectRequests::Insert(*customer, nullptr, nullptr);
        customer->ClearStateFlags();
        return customer;
    }

    TTestStore store;
    TBatchServer server{store};
};

// A complete failure reply: the word, the code 5 and the message. The server adds the digest.
const QByteArray FailReply = "FAIL\r\n5\r\nBłąd zapisu";

} // namespace

TEST_F(DataObjectBatches, InsertOfARootSendsItsTreeAsOneBatch)
{
    Batching(true);
    TFolder folder;
    folder.SetInserted(true);
    folder.Items->AddItem(QStringLiteral("first"));
    folder.Items->AddItem(QStringLiteral("second"));
    // The canned id becomes both the return value and the folder's own id.
    server.Canned = "id=12";
    EXPECT_EQ(TDataObjectRequests::Insert(folder, nullptr, nullptr), 12u);

    // The batch: the root's opening request, its own insert and its list's; the items, which
    // have properties, went to the store directly.
    ASSERT_EQ(server.Requests.size(), 1);
    // The opening request has no prefix, the next two carry 1_ and 2_. The root therefore appears
    // twice, and listcount=2 stands for the two items, whose own inserts are not in the batch.
    EXPECT_EQ(server.Requests[0], (QList<QByteArray>{"action=4", "objecttype=105", "1_action=4", "1_objecttype=105",
                                                     "2_action=4", "2_objecttype=102", "2_listcount=2"}));
    EXPECT_EQ(folder.GetId(), 12u);
    // A canned reply does not reach the store, so these two items can only have come by the direct
    // road.
    EXPECT_EQ(store.ObjectCount(ItemType), 2u);
    // A batched insert clears the flags of the whole tree itself, whereas the insert without a
    // batch leaves the root's flag to the caller.
    EXPECT_FALSE(folder.IsInserted());
    EXPECT_FALSE(folder.Items->GetItem(0)->IsInserted());
    EXPECT_FALSE(folder.Items->GetItem(1)->IsInserted());
    EXPECT_FALSE(GetDatabaseClient().BatchActive());
}

TEST_F(DataObjectBatches, SaveOfARootListBatchesItsRequestsAndEndsTheBatchOnEveryExit)
{
    TBasicObjectList customers(CustomerType, nullptr, 0, 0);
    // Both customers are stored while batching is still off and no reply is canned, so they have
    // real ids for the lines compared below.
    TCustomer* kept = StoredCustomer(QStringLiteral("kept"));
    TCustomer* gone = StoredCustomer(QStringLiteral("gone"));
    customers.Add(kept);
    customers.Add(gone);
    // Marking keeps the object in the list: it drops out of listcount but is still sent as a
    // delete.
    customers.MarkDeleted(gone);
    auto* added = new TCustomer;
    added->Name.SetAsString(QStringLiteral("added"));
    added->SetInserted(true);
    customers.Add(added);
    // Drops the requests of the two setup inserts, so that entry 0 is the save under test.
    server.Requests.clear();
    Batching(true);

    // The list's request and the item's delete travel in one batch; the items with properties
    // update and insert themselves directly.
    server.Canned = "OK";
    customers.Update(false, nullptr);
    ASSERT_EQ(server.Requests.size(), 1);
    // The list counts 2, kept and added; the third customer appears only as the delete behind it.
    EXPECT_EQ(server.Requests[0], (QList<QByteArray>{"action=5", "objecttype=101", "listcount=2", "1_action=8",
                                                     "1_objecttype=101", "1_id=" + QByteArray::number(gone->GetId())}));
    // The count is 3, not 2: the canned OK answered the delete without running it, so the deleted
    // customer is still stored beside the kept and the added one.
    EXPECT_EQ(store.ObjectCount(CustomerType), 3u);
    EXPECT_FALSE(added->IsInserted());
    EXPECT_FALSE(GetDatabaseClient().BatchActive());

    // A batch that fails is ended all the same, and the next request goes alone.
    struct Case {
        const char* what;
        // The saves refer to the objects above and run one after another on the same state, so the
        // order of the rows matters.
        std::function<void()> save;
        QList<QByteArray> sent;
    };
    TFolder folder;
    folder.SetId(6);
    TCustomer customer;
    customer.SetId(kept->GetId());
    const QByteArray keptId = QByteArray::number(kept->GetId());
    // The list insert counts 0 because the added customer lost its inserted flag in the save
    // above. The list update sends the delete once more, since the marked customer is still in the
    // list.
    const Case cases[] = {
        {"list insert", [&] { customers.Insert(nullptr, nullptr); },
         {"action=4", "objecttype=101", "listcount=0"}},
        {"list update", [&] { customers.Update(false, nullptr); },
         {"action=5", "objecttype=101", "listcount=2", "1_action=8", "1_objecttype=101",
          "1_id=" + QByteArray::number(gone->GetId())}},
        {"object insert", [&] { TDataObjectRequests::Insert(folder, nullptr, nullptr); },
         {"action=4", "objecttype=105", "1_action=4", "1_objecttype=105", "2_action=4", "2_objecttype=102",
          "2_listcount=0"}},
        {"object update", [&] { TDataObjectRequests::Update(folder, false, nullptr); },
         {"action=5", "objecttype=105", "id=6", "1_action=5", "1_objecttype=105", "1_id=6", "2_action=5",
          "2_objecttype=102", "2_listcount=0"}},
        {"object delete", [&] { TDataObjectRequests::Delete(customer); },
         {"action=8", "objecttype=101", "id=" + keptId}},
    };
    // The same failure answers each row, so the rows differ only in the lines they send.
    server.Canned = FailReply;
    for (const Case& c : cases) {
        server.Requests.clear();
        EXPECT_THROW(c.save(), EDatabaseError) << c.what;
        ASSERT_EQ(server.Requests.size(), 1) << c.what;
        EXPECT_EQ(server.Requests[0], c.sent) << c.what;
        // A batch left open here would swallow the next row's request instead of sending it.
        EXPECT_FALSE(GetDatabaseClient().BatchActive()) << c.what;
    }
    // After the last failure a plain question must go out by itself, without a prefix or leftovers
    // of the failed batch.
    server.Canned = "YES";
    server.Requests.clear();
    EXPECT_TRUE(TDataObjectRequests::ObjectExists(CustomerType, 9));
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=11", "objecttype=101", "id=9"}));
}

TEST_F(DataObjectBatches, SubListsAndItemsLeaveTheirDeletesToTheirRootsBatch)
{
    TEntry entry;
    entry.SetId(3);
    entry.Items->AddItem(QStringLiteral("item"))->SetId(8);
    // With an id and no inserted flag the item passes for a stored one, so it is its parent that
    // keeps the delete below from being sent.
    entry.Items->GetItem(0)->SetInserted(false);
    Batching(true);
    // Only a list without a parent, or a root object, sends a batch.
    entry.Items->Delete();
    TDataObjectRequests::Delete(*entry.Items->GetItem(0));
    EXPECT_TRUE(server.Requests.isEmpty());
}

TEST_F(DataObjectBatches, LoadsKeepTheirReplyDocument)
{
    const QByteArray invalid = "Nieprawidłowa odpowiedź serwera.";
    TFolder folder;
    folder.SetId(7);
    {
        // Without batching the store's reply gives the fields; it stays with the object.
        Batching(false);
        // A record without fields is enough here, because the test looks only at whether the
        // document stays with the object.
        server.Canned = "<object>\r\n<record>\r\n</record>\r\n</object>";
        TDataObjectRequests::Load(folder, 0);
        EXPECT_NE(folder.GetReplyXml(), nullptr);
        folder.FreeReplyXml();
        EXPECT_EQ(folder.GetReplyXml(), nullptr);
    }
    Batching(true);
    // A batch reply holds the whole tree.
    server.Canned = "<object>\r\n<record type=\"105\" id=\"7\">\r\n<record listcount=\"1\">\r\n"
                    "<record type=\"102\" id=\"3\"><fld column=\"2101\" value=\"first\" /></record>\r\n"
                    "</record>\r\n</record>\r\n</object>";
    // One request loads the folder and its list. The records nest as folder, list, item, and the
    // item is created from the reply, as the folder's list starts out empty.
    TDataObjectRequests::Load(folder, 2);
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=6", "objecttype=105", "mode=2", "id=7"}));
    ASSERT_EQ(folder.Items->GetCount(), 1u);
    EXPECT_EQ(folder.Items->GetItem(0)->GetId(), 3u);
    EXPECT_EQ(dynamic_cast<TItem*>(folder.Items->GetItem(0))->Label.AsString(), QStringLiteral("first"));
    EXPECT_NE(folder.GetReplyXml(), nullptr);

    // A reply that is no XML leaves no document behind.
    server.Canned = "<object><record>";
    try {
        TDataObjectRequests::Load(folder, 0);
        ADD_FAILURE() << "a damaged reply was read";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message().toUtf8(), invalid);
    }
    // The document of the successful load before this one is gone too, so the folder never keeps a
    // reply that does not belong to its latest load.
    EXPECT_EQ(folder.GetReplyXml(), nullptr);

    // A list asks for all its items at once and is rebuilt from the reply; it releases them
    // at once too.
    TBasicObjectList items(ItemType, nullptr, 0, 0);
    // The ids are all that the load needs from these items; they go out joined as "3;4".
    items.AddNew()->SetId(3);
    items.AddNew()->SetId(4);
    // The skipped column travels in the request, which leaves it to the server to omit it.
    items.SetRetrieveSkipColumns(TSmartColsRange().Include(2103));
    server.Canned = "<object>\r\n<record type=\"102\" id=\"3\"><fld column=\"2101\" value=\"c\" /></record>\r\n"
                    "<record type=\"102\" id=\"4\"><fld column=\"2101\" value=\"d\" /></record>\r\n</object>";
    items.Load(0);
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=6", "objecttype=102", "mode=0", "id=3;4",
                                                         "skipcolumns=2103"}));
    // Still two items, not four: the reply's records take the place of the old ones.
    ASSERT_EQ(items.GetCount(), 2u);
    EXPECT_EQ(dynamic_cast<TItem*>(items.GetItem(1))->Label.AsString(), QStringLiteral("d"));
    EXPECT_NE(items.GetReplyXml(), nullptr);
    server.Canned = "OK";
    items.Release();
    EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=7", "objecttype=102", "id=3;4"}));
}

TEST_F(DataObjectBatches, ExistenceAndUseAreReadFromTheReplyWord)
{
    // Existence wants the word YES in any letter case and nothing else; an object is in use
    // unless the reply, trimmed and upper-cased, is NO.
    struct Case {
        QByteArray reply;
        bool exists;
        bool inUse;
    } const cases[] = {
        {"YES", true, true}, {"Yes", true, true}, {"yes", true, true}, {"YES ", false, true},
        {"OK", false, true}, {"NO", false, false}, {"no", false, false}, {" No\t", false, false},
    };
    TCustomer customer;
    customer.SetId(4);
    for (const Case& c : cases) {
        server.Canned = c.reply;
        EXPECT_EQ(TDataObjectRequests::ObjectExists(CustomerType, 4), c.exists) << c.reply.constData();
        EXPECT_EQ(TDataObjectRequests::IsInUse(customer), c.inUse) << c.reply.constData();
        // The last request is the question of use, action 10; the existence check before it sent
        // action 11.
        EXPECT_EQ(server.Requests.last(), (QList<QByteArray>{"action=10", "objecttype=101", "id=4"}));
    }
}

TEST_F(DataObjectRequests, UpdateSendsTheColumnsOfItsRangesOnly)
{
    // An empty send range sends no property; {0} sends all but the skipped ones.
    TEntry entry;
    entry.SetId(2);
    // Works on the entry by reference, so each call sees the ranges set since the last one. It
    // returns the column number in front of the equals sign, after checking the three lines that
    // open the request.
    const auto sentColumns = [&] {
        TDataObjectRequests::PrepareUpdateRequest(entry, false, nullptr);
        QList<QByteArray> lines;
        GetDatabaseClient().Request().WriteToStrings(lines, -1);
        EXPECT_EQ(lines.mid(0, 3), (QList<QByteArray>{"action=5", "objecttype=100", "id=2"}));
        QList<QByteArray> columns;
        for (const QByteArray& line : lines.mid(3))
            columns.append(line.left(line.indexOf('=')));
        return columns;
    };
    EXPECT_TRUE(sentColumns().isEmpty());
    QList<QByteArray> all;
    // The expected columns are taken in property order, so the comparisons below check the order
    // as well as the content.
    for (unsigned i = 0; i < entry.GetPropertyCount(); ++i)
        all.append(QByteArray::number(entry.GetProperty(i)->GetColumn()));
    // The second property is skipped further down, so there must be at least two.
    ASSERT_GE(all.size(), 2);
    entry.SetSendColumns(TSmartColsRange().Include(0));
    EXPECT_EQ(sentColumns(), all);
    // The send range still holds 0, which shows that a skipped column stays out even when all are
    // asked for.
    entry.SetSkipColumns(TSmartColsRange().Include(all[1].toUInt()));
    all.removeAt(1);
    EXPECT_EQ(sentColumns(), all);
}
