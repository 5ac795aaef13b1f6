// The data layer wired together as the program runs it: data objects and select queries go
// through the installed link to a registered data server over a real store, sub-lists make
// their own requests, and what was saved survives the archive.
#include "storage/localdataserverlink.h"

#include "datacore/basicobjectlist.h"
#include "datacore/publiclist.h"
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dataobjectrequests.h"
#include "storage/dbservercore.h"
#include "storage/objectlistaccess.h"
#include "storage/request.h"

#include "dbservertexts.h"
#include "storemodel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Network;
using namespace Storemodel;

namespace {

// The model's store with a table for the folders, which have no properties of their own.
class TLinkStore : public TTestStore {
public:
    TLinkStore() { RegisterContainer(FolderType, "", QStringLiteral("Data\\folders.dat"), false, 0, nullptr); }
};

// A concrete server that keeps the request lines it was sent. Its extended action answers
// "OK" with the news that the public lists changed.
class TLinkServer : public TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override { WriteResult(QStringLiteral("OK\r\n<meta>\r\n<updatelists />\r\n</meta>"), true); }
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Requests.append(lines);
        TDBServerCore::Execute(lines, reply);
    }
    // The action-6 replies of the folders, when set, replace the server's own.
    void DoRetrieveObject() override
    {
        if (RetrieveReply.isEmpty())
            TDBServerCore::DoRetrieveObject();
        else
            WriteResult(RetrieveReply, true);
    }
    QList<QList<QByteArray>> Requests;
    QString RetrieveReply;
};

TSmartColsRange AllColumns()
{
    TSmartColsRange all;
    all.Include(0);
    return all;
}

QStringList Labels(const TItemsList& list)
{
    QStringList labels;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        labels << list.GetTypedItem(i)->Label.AsString();
    return labels;
}

class DataServerLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbserverTexts::Install();
        UseStoreModel();
        RegisterDBServer(&Server);
    }
    void TearDown() override { RegisterDBServer(nullptr); }

    // An entry with its customer and the items "first" and "second", saved through the data
    // objects.
    uint32_t InsertEntry()
    {
        TEntry entry;
        entry.Name.SetAsString(QStringLiteral("FV 3/2024"));
        entry.Note.SetAsString(QStringLiteral("dwie linie\r\ndruga"));
        entry.Customer->Name.SetAsString(QStringLiteral("Nowak & syn"));
        entry.Items->AddItem(QStringLiteral("first"));
        entry.Items->AddItem(QStringLiteral("second"));
        return TDataObjectRequests::Insert(entry, nullptr, nullptr);
    }
    // The entry as the data objects read it back.
    void ExpectEntry(uint32_t id, const QStringList& labels)
    {
        TEntry back;
        back.SetId(id);
        TDataObjectRequests::Load(back, 0);
        EXPECT_EQ(back.Name.AsString(), QStringLiteral("FV 3/2024"));
        EXPECT_EQ(back.Note.AsString(), QStringLiteral("dwie linie\r\ndruga"));
        EXPECT_EQ(back.Customer->GetId(), back.CustomerId.GetValue());
        EXPECT_EQ(back.Customer->Name.AsString(), QStringLiteral("Nowak & syn"));
        EXPECT_EQ(Labels(*back.Items), labels);
        for (unsigned i = 0; i < back.Items->GetCount(); ++i)
            EXPECT_EQ(back.Items->GetTypedItem(i)->EntryId.GetValue(), id);
    }

    TLinkStore Store;
    TLinkServer Server{Store};
};

} // namespace

TEST_F(DataServerLink, InstallerWiresTheFrameworkToTheServer)
{
    EXPECT_NE(dynamic_cast<TLocalDataServerLink*>(Datacore::DataServerLink()), nullptr);
    EXPECT_NE(Dbstorage::ObjectListAccess(), nullptr);
}

TEST_F(DataServerLink, TreeWithSubListSavesLoadsUpdatesAndSurvivesTheArchive)
{
    const uint32_t id = InsertEntry();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Store.ObjectCount(EntryType), 1u);
    EXPECT_EQ(Store.ObjectCount(CustomerType), 1u);
    ASSERT_EQ(Store.ObjectCount(ItemType), 2u);
    // The list stored its items with the parent's id and type.
    for (uint32_t itemId : {1u, 2u}) {
        auto* stored = static_cast<TItem*>(Store.FindContainer(ItemType)->FindById(itemId));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->EntryId.GetValue(), id);
        EXPECT_EQ(stored->ParentType.GetValue(), uint32_t(EntryType));
    }

    // A select query through the link.
    TSelectQuery query;
    query.SetQueryId(EntriesQuery);
    query.Run();
    const TSelectResult* result = query.GetResult();
    ASSERT_EQ(result->GetRecordCount(), 1u);
    EXPECT_EQ(result->GetRecord(0)->GetField(0)->AsInteger(), int(id));
    EXPECT_EQ(result->GetRecord(0)->GetField(1)->GetValue(), QStringLiteral("FV 3/2024"));

    ExpectEntry(id, {QStringLiteral("first"), QStringLiteral("second")});

    // Change the first item, delete the second.
    {
        TEntry entry;
        entry.SetId(id);
        TDataObjectRequests::Load(entry, 0);
        // Loaded items keep the modified flag they were made with: that flag sends the edit.
        entry.ClearFlags(TBasicDataObject::sfInserted | TBasicDataObject::sfDeleted);
        entry.SetSendColumns(AllColumns());
        entry.Items->SetSendColumns(AllColumns());
        entry.Items->GetTypedItem(0)->Label.SetAsString(QStringLiteral("first, changed"));
        entry.Items->MarkDeleted(entry.Items->GetTypedItem(1));
        TDataObjectRequests::Update(entry, false, nullptr);
        // The deleted item stays listed with its flag.
        EXPECT_EQ(entry.Items->GetCount(), 2u);
        EXPECT_EQ(entry.Items->GetActiveCount(), 1u);
    }
    EXPECT_EQ(Store.ObjectCount(ItemType), 1u);
    EXPECT_EQ(Store.ObjectCount(CustomerType), 1u);
    ExpectEntry(id, {QStringLiteral("first, changed")});

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("qm.dat"));
    Store.SaveArchiveFile(file, true, Platform::FileKind::Private);

    TLinkStore reread;
    reread.LoadArchiveFile(file);
    TLinkServer rereadServer{reread};
    RegisterDBServer(&rereadServer);
    EXPECT_EQ(reread.ObjectCount(EntryType), 1u);
    EXPECT_EQ(reread.ObjectCount(ItemType), 1u);
    ExpectEntry(id, {QStringLiteral("first, changed")});
    // The store's own tree reading goes through the framework's lists as well.
    TEntry retrieved;
    retrieved.SetId(id);
    reread.RetrieveObjectTree(retrieved);
    EXPECT_EQ(Labels(*retrieved.Items), QStringList{QStringLiteral("first, changed")});
}

TEST_F(DataServerLink, ObjectWithoutPropertiesTravelsAsRequestLines)
{
    TFolder folder;
    folder.Items->AddItem(QStringLiteral("a"));
    folder.Items->AddItem(QStringLiteral("b"));
    const uint32_t id = TDataObjectRequests::Insert(folder, nullptr, nullptr);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(Server.Requests.first(), (QList<QByteArray>{"action=4", "objecttype=105"}));
    EXPECT_EQ(Store.ObjectCount(FolderType), 1u);
    EXPECT_EQ(folder.Items->GetTypedItem(1)->ParentType.GetValue(), uint32_t(FolderType));
    EXPECT_FALSE(folder.Items->GetTypedItem(0)->IsInserted());

    TFolder back;
    back.SetId(id);
    Server.Requests.clear();
    TDataObjectRequests::Load(back, 2);
    ASSERT_FALSE(Server.Requests.isEmpty());
    EXPECT_EQ(Server.Requests.first(),
              (QList<QByteArray>{"action=6", "objecttype=105", "mode=2", "id=" + QByteArray::number(id)}));
    EXPECT_EQ(Labels(*back.Items), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // With a retrieve range the load names the tree's columns (a retrieve range starts out
    // holding 0, every column).
    TFolder narrow;
    narrow.SetId(id);
    TRetrieveColsRange label;
    label.Include(2101).Exclude(0);
    narrow.SetRetrieveColumns(label);
    Server.Requests.clear();
    TDataObjectRequests::Load(narrow, 0);
    EXPECT_EQ(Server.Requests.first().last(), "columns=2101");

    // An item of a folder and one of an entry with the same id stay apart.
    TEntry entry;
    entry.Items->AddItem(QStringLiteral("entry's"));
    TDataObjectRequests::Insert(entry, nullptr, nullptr);
    ASSERT_EQ(entry.GetId(), id);
    TFolder again;
    again.SetId(id);
    TDataObjectRequests::Load(again, 0);
    EXPECT_EQ(Labels(*again.Items), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(DataServerLink, DamagedLoadReplyIsTheInvalidReplyError)
{
    TFolder folder;
    const uint32_t id = TDataObjectRequests::Insert(folder, nullptr, nullptr);
    TFolder back;
    back.SetId(id);
    Server.RetrieveReply = QStringLiteral("<object><record>");
    try {
        TDataObjectRequests::Load(back, 0);
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Nieprawidłowa odpowiedź serwera."));
    }
}

TEST_F(DataServerLink, ListRequestsGoThroughTheClient)
{
    TEntry entry;
    entry.Items->AddItem(QStringLiteral("x"));
    entry.Items->AddItem(QStringLiteral("y"));
    TDataObjectRequests::Insert(entry, nullptr, nullptr);

    Server.Requests.clear();
    EXPECT_FALSE(entry.Items->IsInUse());
    EXPECT_EQ(Server.Requests.last(), (QList<QByteArray>{"action=10", "objecttype=102", "id=1;2"}));

    TDataObjectRequests::Delete(*entry.Items);
    EXPECT_EQ(Server.Requests.last(), (QList<QByteArray>{"action=8", "objecttype=102", "id=1;2"}));
    EXPECT_EQ(Store.ObjectCount(ItemType), 0u);
    EXPECT_EQ(Store.ObjectCount(EntryType), 1u);
}

TEST_F(DataServerLink, FailedSelectKeepsTheServersCode)
{
    TSelectQuery query;
    query.SetQueryId(99);
    EXPECT_THROW(query.Run(), EDatabaseError);
    EXPECT_EQ(GetDatabaseClient().LastErrorCode(), 5);
}

TEST_F(DataServerLink, ReplyNewsDropsThePublicLists)
{
    TPublicList::SetListMaker([](uint32_t) { return new TBasicObjectList(ItemType, nullptr, 0, 0); });
    TPublicList list(7);
    ASSERT_NE(list.GetList(), nullptr);
    ASSERT_TRUE(list.IsLoaded());
    TRequest& request = GetDatabaseClient().Request();
    request.Clear();
    request.Add("action", QStringLiteral("51"));
    EXPECT_EQ(GetDatabaseClient().ExecuteToText(), "OK");
    EXPECT_FALSE(list.IsLoaded());
    TPublicList::SetListMaker(nullptr);
}
