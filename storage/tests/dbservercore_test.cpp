#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/querydata.h"

#include "foundation/strutils.h"
#include "foundation/xmlutils.h"
#include "dbservertexts.h"
#include "storemodel.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <libxml/tree.h>

using namespace Network;
using namespace Storemodel;

namespace {

const QByteArray ActionText13 = QStringLiteral("Zażądano operacji nieznanego typu.").toUtf8();

// A store whose select query 1 lists the customers' names (with the caption below) and
// whose query 2 has no rows.
class TQueryStore : public TTestStore {
public:
    void ExecuteQuery(Dbstorage::TQueryData& query) override
    {
        if (query.QueryId != 1 && query.QueryId != 2)
            Dbstorage::RaiseStoreError(28);
        LastParameters = query.Parameters;
        AddResultColumn(query, 2051, 6, QStringLiteral("Imię/nazwisko <\"nazwa\"> & co"));
        if (query.QueryId == 2)
            return;
        for (const QByteArray& value : Values)
            query.Rows.append(value);
    }
    QList<QByteArray> Values;
    QList<QString> LastParameters;
};

class TTestServer : public TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override { WriteError(13); }
};

class DBServerCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbserverTexts::Install();
        UseStoreModel();
    }

    QByteArray Run(const QList<QByteArray>& lines)
    {
        QBuffer reply;
        reply.open(QIODevice::ReadWrite);
        server.Execute(lines, reply);
        return reply.data();
    }

    static QByteArray Reply(const QByteArray& body) { return body + "\r\n" + MD5HexString(TrimControls(body)); }
    static QByteArray Failure(int code, const QByteArray& text)
    {
        return Reply("FAIL\r\n" + QByteArray::number(code) + "\r\n" + text);
    }

    uint32_t StoreCustomer(const QString& name)
    {
        TCustomer customer;
        customer.Name.SetAsString(name);
        store.InsertObject(customer);
        return customer.GetId();
    }

    TQueryStore store;
    TTestServer server{store};
};

} // namespace

TEST_F(DBServerCore, UnknownActionIsFailure13)
{
    const QByteArray expected = "FAIL\r\n13\r\n" + ActionText13 + "\r\n0AC3828EA6F2C76D7CEF362B1EF80F77";
    EXPECT_EQ(Run({"action=99"}), expected);
    EXPECT_EQ(Run({"action="}), expected);
    EXPECT_EQ(Run({"action=21"}), expected);
}

TEST_F(DBServerCore, RequestWithoutActionIsFailure7)
{
    EXPECT_EQ(Run({"objecttype=101"}), Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
    // Only the unprefixed request of a batch counts.
    EXPECT_EQ(Run({"1_action=11", "1_objecttype=101", "1_id=1"}),
              Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
}

TEST_F(DBServerCore, ReplyForms)
{
    QBuffer reply;
    reply.open(QIODevice::ReadWrite);
    Run({"action=7", "objecttype=101", "id=1"}); // points the server at a reply stream
    struct Case {
        const char* what;
        std::function<void()> write;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"OK", [&] { server.WriteOk(); }, "OK\r\nE0AA021E21DDDBD6D8CECEC71E9CF564"},
        {"empty", [&] { server.WriteResult(QString(), true); }, "\r\nD41D8CD98F00B204E9800998ECF8427E"},
        {"blank ends", [&] { server.WriteResult(QStringLiteral("\r\n42 \r\n"), true); },
         "\r\n42 \r\n\r\n" + MD5HexString("42")},
        {"ANSI", [&] { server.WriteResult(QStringLiteral("ł"), false); }, Reply("\xB3")},
        {"YES", [&] { server.WriteYes(); }, Reply("YES")},
        {"NULL", [&] { server.WriteNull(); }, Reply("NULL")},
        {"bare FAIL", [&] { server.WriteFail(); }, Reply("FAIL")},
    };
    for (const Case& c : cases) {
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        server.Execute({"action=7", "objecttype=101", "id=1"}, stream);
        stream.buffer().clear();
        stream.seek(0);
        c.write();
        EXPECT_EQ(stream.data(), c.bytes) << c.what;
    }
}

TEST_F(DBServerCore, ErrorTexts)
{
    EXPECT_EQ(server.GetErrorText(14), QStringLiteral("Obiekt nie istnieje."));
    EXPECT_EQ(server.GetErrorText(27),
              QStringLiteral("Przekroczona maksymalna liczba wierszy w źródłowym CSV (5000). Aby zaimportować więcej "
                             "danych należy podzielić je na części."));
    EXPECT_EQ(server.GetErrorText(45), QStringLiteral("Nieprawidłowy format sygnatury użytkownika."));
    for (int code : {0, 26, 46, -3})
        EXPECT_EQ(server.GetErrorText(code), QString()) << code;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    server.Execute({"action=7", "objecttype=1"}, stream); // missing id: failure 7
    stream.buffer().clear();
    stream.seek(0);
    server.WriteError(-26);
    EXPECT_EQ(stream.data(), Reply("FAIL\r\n-26\r\n"));
}

TEST_F(DBServerCore, InsertStoresEveryColumn)
{
    EXPECT_EQ(Run({"action=4", "objecttype=101", "2051=Łódź & co"}), Reply("id=1"));
    EXPECT_EQ(Run({"action=4", "objecttype=101", "2051=Second"}), Reply("id=2"));
    TCustomer customer;
    customer.SetId(1);
    store.LoadObject(customer);
    EXPECT_EQ(customer.Name.AsString(), QStringLiteral("Łódź & co"));
}

TEST_F(DBServerCore, InsertWithAMissingColumnStoresNothing)
{
    EXPECT_EQ(Run({"action=4", "objecttype=101"}), Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
    EXPECT_EQ(store.ObjectCount(CustomerType), 0u);
}

TEST_F(DBServerCore, InsertDuplicateModes)
{
    StoreCustomer(QStringLiteral("A"));
    // Overwrite: the stored duplicate's id and no new object.
    EXPECT_EQ(Run({"action=4", "objecttype=101", "2051=A", "duplicates=3", "duplicationparam=0"}), Reply("id=1"));
    EXPECT_EQ(store.ObjectCount(CustomerType), 1u);
    // Refuse.
    EXPECT_EQ(Run({"action=4", "objecttype=101", "2051=A", "duplicates=1", "duplicationparam=0"}),
              Failure(23, QStringLiteral("Obiekt już istnieje, a duplikaty nie są dozwolone.").toUtf8()));
    // Without its parameter the mode is not applied at all.
    EXPECT_EQ(Run({"action=4", "objecttype=101", "2051=A", "duplicates=1"}), Reply("id=2"));
    EXPECT_EQ(store.ObjectCount(CustomerType), 2u);
}

TEST_F(DBServerCore, UnknownObjectTypeIsFailure12)
{
    const QByteArray failure = Failure(12, QStringLiteral("Zażądano operacji na obiekcie nieznanego typu.").toUtf8());
    EXPECT_EQ(Run({"action=4", "objecttype=999", "1=x"}), failure);
    EXPECT_EQ(Run({"action=5", "objecttype=999", "id=1"}), failure);
    EXPECT_EQ(Run({"action=6", "objecttype=999", "id=1"}), failure);
    // 65637 would be type 101 if it were cut to 16 bits.
    EXPECT_EQ(Run({"action=6", "objecttype=65637", "id=1"}), failure);
}

TEST_F(DBServerCore, RetrieveWritesTheObjectXml)
{
    const QString name = QStringLiteral("<a & \"b\" 'c'>\r\nsecond line\nthird");
    StoreCustomer(name);
    const QByteArray reply = Run({"action=6", "objecttype=101", "id=1", "mode=0", "columns=2051"});
    const QList<QByteArray> lines = TextToLines(reply);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1], "<object>");
    EXPECT_EQ(lines[6], MD5HexString(TrimControls(reply.left(reply.lastIndexOf("\r\n")))));
    const XmlDocument document = XmlParseText(reply.left(reply.lastIndexOf("\r\n")));
    ASSERT_TRUE(document);
    const xmlNode* record = xmlDocGetRootElement(document.get())->children;
    while (record && record->type != XML_ELEMENT_NODE)
        record = record->next;
    ASSERT_TRUE(record);
    const xmlNode* field = record->children;
    while (field && field->type != XML_ELEMENT_NODE)
        field = field->next;
    ASSERT_TRUE(field);
    EXPECT_EQ(XmlVariableValue(xmlHasProp(field, BAD_CAST "column")), "2051");
    TCustomer stored;
    stored.SetId(1);
    store.LoadObject(stored);
    EXPECT_TRUE(stored.Name.AsString().contains(u'\n'));
    EXPECT_EQ(QString::fromUtf8(XmlVariableValue(xmlHasProp(field, BAD_CAST "value"))), stored.Name.AsString());
}

TEST_F(DBServerCore, RetrieveOfAnUnstoredObjectIsFailure14)
{
    EXPECT_EQ(Run({"action=6", "objecttype=101", "id=7"}), Failure(14, QStringLiteral("Obiekt nie istnieje.").toUtf8()));
    EXPECT_EQ(Run({"action=6", "objecttype=101"}), Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
}

TEST_F(DBServerCore, UpdateChangesOnlyTheSentColumns)
{
    TEntry entry(true);
    entry.Name.SetAsString(QStringLiteral("old"));
    entry.Note.SetAsString(QStringLiteral("kept"));
    store.InsertObject(entry);
    EXPECT_EQ(Run({"action=5", "objecttype=100", "id=1", "2006=new%0D%0Aline"}), Reply("OK"));
    TEntry stored(true);
    stored.SetId(1);
    store.LoadObject(stored);
    EXPECT_EQ(stored.Name.AsString(), QStringLiteral("old"));
    EXPECT_EQ(stored.Note.AsString(), QStringLiteral("new\r\nline"));
    EXPECT_EQ(Run({"action=5", "objecttype=100", "id=9", "2001=x"}), Failure(14, QStringLiteral("Obiekt nie istnieje.").toUtf8()));
}

TEST_F(DBServerCore, DeleteReleaseInUseExists)
{
    for (int i = 0; i < 7; ++i)
        StoreCustomer(QString::number(i));
    EXPECT_EQ(Run({"action=8", "objecttype=101", "id=3;5;7"}), Reply("OK"));
    EXPECT_EQ(store.ObjectCount(CustomerType), 4u);
    EXPECT_EQ(Run({"action=8", "objecttype=101", "id=1;999"}), Reply("OK"));
    EXPECT_EQ(store.ObjectCount(CustomerType), 3u);
    EXPECT_EQ(Run({"action=11", "objecttype=101", "id=2"}), Reply("YES"));
    EXPECT_EQ(Run({"action=11", "objecttype=101", "id=3"}), Reply("NO"));
    EXPECT_EQ(Run({"action=11", "objecttype=555", "id=3"}), Failure(5, QStringLiteral("Nie można wykonać żądanej operacji, gdyż serwer bazy danych nie działa prawidłowo, kwerenda ma błędną składnię lub zaistniał konflikt w dostępie do danych.").toUtf8()));
    EXPECT_EQ(Run({"action=7", "objecttype=101", "id=999"}), Reply("OK"));
    EXPECT_EQ(Run({"action=10", "objecttype=101", "id=999"}), Reply("NO"));
    EXPECT_EQ(Run({"action=10", "objecttype=101"}), Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
    EXPECT_EQ(Run({"action=8", "id=1"}), Failure(7, QStringLiteral("Zapytanie do serwera jest nieprawidłowe.").toUtf8()));
}

TEST_F(DBServerCore, CountAndUniqueColumns)
{
    StoreCustomer(QStringLiteral("a"));
    StoreCustomer(QStringLiteral("b"));
    EXPECT_EQ(Run({"action=14", "objecttype=101"}), Reply("2"));
    EXPECT_EQ(Run({"action=14", "objecttype=101", "dictsaveparam=1"}), Reply("2"));
    EXPECT_EQ(TextToLines(Run({"action=14", "objecttype=555"})).value(1), "5");
    EXPECT_EQ(Run({"action=16", "objecttype=101"}), Reply("OK"));
    TColsRange unique;
    unique.Include(0);
    unique.Include(2051);
    unique.Include(204);
    store.FindContainer(CustomerType)->SetUniqueColumns(unique);
    EXPECT_EQ(Run({"action=16", "objecttype=101"}), Reply("204;2051"));
    EXPECT_EQ(TextToLines(Run({"action=16", "objecttype=555"})).value(1), "5");
}

TEST_F(DBServerCore, SelectQueryDocument)
{
    store.Values = {"ABC", "X<Y\nZ", "\"q\" & 'a'"};
    const QByteArray reply = Run({"action=3", "query=1", "0=p0", "2=p2"});
    EXPECT_EQ(store.LastParameters, QList<QString>{QStringLiteral("p0")});
    const QByteArray body = reply.left(reply.lastIndexOf("\r\n"));
    EXPECT_EQ(body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n<columns>\r\n"
                    "<column symbol=\"2051\" type=\"6\" alias=\""
                        + QStringLiteral("Imię/nazwisko &lt;&quot;nazwa&quot;&gt; &amp; co").toUtf8()
                        + "\" />\r\n</columns>\r\n"
                          "<record><fld value=\"ABC\" /></record>\r\n"
                          "<record><fld value=\"X&lt;Y&#13;&#10;Z\" /></record>\r\n"
                          "<record><fld value=\"&quot;q&quot; &amp; &apos;a&apos;\" /></record>\r\n"
                          "</select>\r\n");
    EXPECT_TRUE(XmlParseText(body));

    const QByteArray empty = Run({"action=3", "query=2"});
    EXPECT_FALSE(empty.contains("<record>"));
    EXPECT_TRUE(empty.contains("</columns>\r\n</select>"));
    EXPECT_EQ(TextToLines(Run({"action=3", "query=9"})).value(1), "28");
    EXPECT_EQ(TextToLines(Run({"action=3"})).value(1), "7");
}

TEST_F(DBServerCore, DirectOperationsRaiseWithTheCodeInTheClient)
{
    StoreCustomer(QStringLiteral("A"));
    TCustomer duplicate;
    duplicate.Name.SetAsString(QStringLiteral("A"));
    Dbstorage::TDuplicationInfo refuse;
    refuse.Duplicates = 1;
    GetDatabaseClient().SetLastErrorCode(0);
    try {
        server.LocalInsertObject(duplicate, &refuse, nullptr);
        ADD_FAILURE() << "duplicate inserted";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Obiekt już istnieje, a duplikaty nie są dozwolone."));
    }
    EXPECT_EQ(GetDatabaseClient().LastErrorCode(), 23);

    Dbstorage::TDuplicationInfo overwrite;
    overwrite.Duplicates = 3;
    EXPECT_EQ(server.LocalInsertObject(duplicate, &overwrite, nullptr), 1u);
    EXPECT_EQ(store.ObjectCount(CustomerType), 1u);

    TCustomer fresh;
    fresh.Name.SetAsString(QStringLiteral("B"));
    EXPECT_EQ(server.LocalInsertObject(fresh, nullptr, nullptr), 2u);

    // An object whose own send columns are empty overwrites its duplicate with every column,
    // whatever a sub-object of it was given to send.
    TEntry stored;
    stored.Name.SetAsString(QStringLiteral("E"));
    stored.Note.SetAsString(QStringLiteral("old"));
    store.InsertObject(stored);
    TEntry again;
    again.Name.SetAsString(QStringLiteral("E"));
    again.Note.SetAsString(QStringLiteral("new"));
    TSmartColsRange customerName;
    customerName.Include(2051);
    again.Customer->SetSendColumns(customerName);
    EXPECT_EQ(server.LocalInsertObject(again, &overwrite, nullptr), stored.GetId());
    TEntry read(true);
    read.SetId(stored.GetId());
    server.LocalLoadObject(read);
    EXPECT_EQ(read.Note.AsString(), QStringLiteral("new"));

    TCustomer missing;
    missing.SetId(99);
    EXPECT_THROW(server.LocalLoadObject(missing), EDatabaseError);
    EXPECT_EQ(GetDatabaseClient().LastErrorCode(), 14);
    EXPECT_THROW(server.LocalUpdateObject(missing, nullptr), EDatabaseError);
    Dbstorage::TQueryData query;
    query.QueryId = 77;
    EXPECT_THROW(server.LocalExecuteQuery(query), EDatabaseError);
    EXPECT_EQ(GetDatabaseClient().LastErrorCode(), 28);
}
