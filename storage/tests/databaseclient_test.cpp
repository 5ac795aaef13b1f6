/*
 * Tests the database client against a server object in the same process. A test either sets a
 * canned reply, to see how the client checks and takes apart exact bytes, or leaves it null, so
 * that the request runs through the server core to the test store. A reply goes through unpacking,
 * the digest check, the removal of a meta block and the test for a failure reply before its text
 * comes back. Since the client finds its server through a global registration, the fixture
 * registers it before each test and removes it afterwards.
 */
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/request.h"
#include "storage/zipex.h"

#include "foundation/strutils.h"
#include "dbservertexts.h"
#include "storemodel.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Network;

namespace {

// The one message expected for each kind of damage: a missing or wrong digest, a cut packed reply,
// a broken meta block.
const QString InvalidReply = QStringLiteral("Nieprawidłowa odpowiedź serwera.");

// A server that answers every request with the bytes it is given and keeps the lines it got.
class TCannedServer : public TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override {}
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        Lines = lines;
        // Null and empty differ here: a null array hands the request to the real server core,
        // while an empty one is sent as a reply without bytes.
        if (Canned.isNull())
            TDBServerCore::Execute(lines, reply);
        else
            reply.write(Canned);
    }
    QByteArray Canned;
    QList<QByteArray> Lines;
};

class DatabaseClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        DbserverTexts::Install();
        Storemodel::UseStoreModel();
        RegisterDBServer(&server);
    }
    void TearDown() override { RegisterDBServer(nullptr); }

    // The digest covers the body without its blank ends, so Reply("OK\r\n") ends in the same
    // digest as Reply("OK").
    static QByteArray Reply(const QByteArray& body) { return body + "\r\n" + MD5HexString(TrimControls(body)); }

    // The client's text, or the failure's message with "!" in front.
    QByteArray Text(const QByteArray& canned)
    {
        server.Canned = canned;
        // Folding both outcomes into one value lets a single comparison cover success and failure.
        try {
            return client.ExecuteToText();
        } catch (const EDatabaseError& e) {
            return "!" + e.Message().toUtf8();
        }
    }

    Storemodel::TTestStore store;
    TCannedServer server{store};
    TDatabaseClient client;
};

} // namespace

TEST_F(DatabaseClient, ChecksTheDigestLine)
{
    const QByteArray invalid = "!" + InvalidReply.toUtf8();
    struct Case {
        const char* what;
        QByteArray canned;
        QByteArray text;
    };
    // The row with blank ends shows that trimming serves the digest only: the text keeps its
    // leading blank lines and loses just the line break in front of the digest line.
    const Case cases[] = {
        {"reply word", Reply("OK"), "OK"},
        {"lower-case digest", "OK\r\n" + MD5HexString("OK").toLower(), "OK"},
        {"two lines", Reply("a\r\nb"), "a\r\nb"},
        {"blank line and the empty digest", "\r\nD41D8CD98F00B204E9800998ECF8427E", ""},
        {"blank ends do not count", "\r\n\r\nOK\r\n\r\n" + MD5HexString("OK"), "\r\n\r\nOK\r\n"},
        {"one line", "OK", invalid},
        {"nothing", "", invalid},
        {"only blanks", " \r\n \r\n", invalid},
        {"wrong digest", "OK\r\n" + MD5HexString("NO"), invalid},
        {"digest with a blank", "OK\r\n" + MD5HexString("OK") + " ", invalid},
        {"no server", QByteArray(), invalid},
    };
    for (const Case& c : cases) {
        // A null reply marks the row without a server. Text still gets a non-null empty array, and
        // the server is registered again after each row so that the next one starts alike.
        if (c.canned.isNull())
            RegisterDBServer(nullptr);
        EXPECT_EQ(Text(c.canned.isNull() ? QByteArray("") : c.canned), c.text) << c.what;
        RegisterDBServer(&server);
    }
}

TEST_F(DatabaseClient, FailureRepliesRaiseWithTheCode)
{
    // A known starting code, so that the 23 below can only come from the reply.
    client.SetLastErrorCode(0);
    EXPECT_EQ(Text(Reply("FAIL\r\n23\r\n" + QStringLiteral("Obiekt już istnieje.").toUtf8())),
              "!" + QStringLiteral("Obiekt już istnieje.").toUtf8());
    EXPECT_EQ(client.LastErrorCode(), 23);
    // More than three lines are no failure reply: they come back as they stand, and the last
    // code stays.
    EXPECT_EQ(Text(Reply("FAIL\r\n5\r\nfirst\r\nsecond")), "FAIL\r\n5\r\nfirst\r\nsecond");
    EXPECT_EQ(client.LastErrorCode(), 23);
    // A code that is no number reads as 0 and replaces the 23, while the message is still raised.
    EXPECT_EQ(Text(Reply("FAIL\r\nx\r\nm")), "!m");
    EXPECT_EQ(client.LastErrorCode(), 0);
    // The 9 is a marker: none of the next three replies may change it. The word FAIL counts in
    // capitals only, so "fail" comes back as ordinary text.
    client.SetLastErrorCode(9);
    EXPECT_EQ(Text(Reply("fail\r\n1\r\nm")), "fail\r\n1\r\nm");
    EXPECT_EQ(Text(Reply("OK\r\n")), "OK\r\n");
    EXPECT_EQ(Text("OK\r\nBAD"), "!" + InvalidReply.toUtf8());
    EXPECT_EQ(client.LastErrorCode(), 9); // success and damage leave it
}

TEST_F(DatabaseClient, MetaBlockIsAppliedAndStripped)
{
    int dicts = 0;
    int lists = 0;
    // The hooks belong to the class, not to this client, and they refer to local counters. They
    // are cleared at the end, or a later reply would call into variables that are gone.
    TDatabaseClient::SetMetaHooks([&] { ++dicts; }, [&] { ++lists; });
    // The block is found despite capitals and blanks around its tags, each known element runs its
    // hook once, and the unknown one is passed over.
    EXPECT_EQ(Text(Reply("OK\r\n  <META> \r\n<updatedicts/>\r\n<updatelists/><other/>\r\n </META>  ")), "OK");
    EXPECT_EQ(dicts, 1);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(Text(Reply("<meta>\r\n<updatedicts/>\r\n</meta>")), "");
    EXPECT_EQ(dicts, 2);
    // A closing tag without an opening one, and content that is not well-formed, both make the
    // whole reply invalid.
    EXPECT_EQ(Text(Reply("OK\r\n</meta>")), "!" + InvalidReply.toUtf8());
    EXPECT_EQ(Text(Reply("<meta>\r\n<a>\r\n</meta>")), "!" + InvalidReply.toUtf8());
    TDatabaseClient::SetMetaHooks({}, {});
}

TEST_F(DatabaseClient, PackedRepliesAreUnpackedFirst)
{
    // Body and digest line are packed together, so the digest can be checked only after unpacking.
    EXPECT_EQ(Text(Zipex::ZipData(Reply("YES"))), "YES");
    QByteArray damaged = Zipex::ZipData(Reply("YES"));
    damaged.chop(damaged.size() / 2);
    EXPECT_EQ(Text(damaged), "!" + InvalidReply.toUtf8());
}

TEST_F(DatabaseClient, ReplyStreamAndLines)
{
    server.Canned = Reply("a\r\nb");
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // These 11 bytes are longer than the 6 written next, so a stream that was not emptied first
    // would show the rest of them.
    stream.write("old content");
    client.Execute(stream);
    EXPECT_EQ(stream.data(), "a\r\nb\r\n");
    QList<QByteArray> lines{"x"};
    client.ExecuteToStrings(lines);
    EXPECT_EQ(lines, (QList<QByteArray>{"a", "b"}));

    server.Canned = Reply("FAIL\r\n1\r\nm");
    EXPECT_THROW(client.Execute(stream), EDatabaseError);
    // The stream held 6 bytes from the first call; a failure empties it too, so no old reply can
    // be mistaken for a new one.
    EXPECT_EQ(stream.size(), 0);
}

TEST_F(DatabaseClient, BatchSendsEveryRequestWithItsIndex)
{
    server.Canned = Reply("OK");
    // Without BeginBatch the call adds nothing, and ending a batch that never began does no harm.
    client.AddToBatch();
    EXPECT_EQ(client.BatchCount(), 0u);
    client.EndBatch();
    EXPECT_FALSE(client.BatchActive());

    client.BeginBatch();
    client.Request().Add("action", QStringLiteral("4"));
    client.AddToBatch();
    // The batch keeps what was added, so the request can be cleared and filled again for the next
    // entry.
    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("5"));
    client.AddToBatch();
    client.ExecuteToText();
    // One call carries both requests: the first keeps its plain names, the second has "1_" in
    // front.
    EXPECT_EQ(server.Lines, (QList<QByteArray>{"action=4", "1_action=5"}));
    EXPECT_EQ(client.BatchCount(), 2u);
    client.EndBatch();
    EXPECT_EQ(client.BatchCount(), 0u);
    EXPECT_FALSE(client.IsBatchEnabled());
}

TEST_F(DatabaseClient, WholeRoadThroughTheServer)
{
    // Canned stays null in this test, so the server core itself answers, here with error 13.
    client.Request().Add("action", QStringLiteral("99"));
    try {
        client.ExecuteToText();
        ADD_FAILURE() << "unknown action answered";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Zażądano operacji nieznanego typu."));
    }
    EXPECT_EQ(client.LastErrorCode(), 13);

    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("4"));
    client.Request().Add("objecttype", QStringLiteral("101"));
    // Requests travel as lines, so a value with a line break and a percent sign has to be encoded
    // on the way; the load at the end compares it unchanged.
    client.Request().Add("2051", QStringLiteral("Kowalski\nsp. j. 100%"));
    EXPECT_EQ(client.ExecuteToText(), "id=1");
    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("11"));
    client.Request().Add("objecttype", QStringLiteral("101"));
    client.Request().Add("id", QStringLiteral("1"));
    EXPECT_EQ(client.ExecuteToText(), "YES");
    Storemodel::TCustomer stored;
    stored.SetId(1);
    store.LoadObject(stored);
    EXPECT_EQ(stored.Name.AsString(), QStringLiteral("Kowalski\nsp. j. 100%"));
}
