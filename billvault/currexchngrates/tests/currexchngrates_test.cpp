/*
 * Runs the exchange-rate update against a loopback HTTPS server that plays the bank, and checks
 * which files it asks for, what it loads and what it tells the user. The fixture binds the rate
 * library, points the shared server settings at the loopback server and fixes the clock; a test
 * then queues replies, calls the update and reads back the recorded paths, messages and table
 * contents. Queued replies go out in the order they were added, so they must follow the order of
 * the requests: the directories first, then the tables. The settings, the clock and the binding
 * belong to the whole process, which is why the fixture puts them back after each test.
 */
#include "billvault/currexchngrates/currexchngrates.h"

#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Currexchngrates;

namespace {

const QString kRatesLibrary = QStringLiteral(QM_TEST_BIN_DIR "/libratebook.so");

// A missing sample records a failure but does not stop the test: the unopened file reads as empty,
// so the caller goes on with an empty body and later checks may fail as well.
QByteArray NbpSample(const char* name)
{
    QFile file(QStringLiteral("/work/shared/data/nbp/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing sample " << name;
    return file.readAll();
}

// Keeps the messages in the order they were raised. The "failed: " prefix lets a test tell a
// communication failure from a table that was not found, and an empty list shows that the update
// stayed silent.
class RecordingRateMessages : public TCurrExchngRatesMessages {
public:
    void TablesNotFound() override { Shown << QStringLiteral("not found"); }
    void CommunicationFailed(const QString& error) override { Shown << QStringLiteral("failed: ") + error; }
    QStringList Shown;
};

class CurrExchngRatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The binding comes first because the Ratebook_ calls in the tests go through function
        // pointers that this call fills.
        InitCurrExchngRates(kRatesLibrary);
        // NbpServer() gives access to the shared settings themselves, so the copy has to be taken
        // before the next lines overwrite them.
        Saved = NbpServer();
        NbpServer().BaseUrl = Server.Url(QString());
        NbpServer().CAFile = Server.CAFile();
        qputenv("QM_NBP_CA_FILE", Server.CAFile().toUtf8());
        // With the clock in March 2023 the tests expect the 2023 directory under the name dir.txt
        // and that of 2022 as dir2022.txt.
        Platform::SetFixedDateTime(QDateTime(QDate(2023, 3, 2), QTime(12, 0)));
    }
    void TearDown() override
    {
        Platform::ResetClock();
        qunsetenv("QM_NBP_CA_FILE");
        // Restores the whole structure, so a test may also change TimeoutSeconds without undoing
        // it.
        NbpServer() = Saved;
        FreeCurrExchngRates();
    }
    // Lists the paths in the order the server recorded them. A redirect that is followed adds a
    // path of its own.
    QList<QByteArray> Paths() const
    {
        QList<QByteArray> paths;
        for (const QmTesting::TRecordedRequest& request : Server.Requests())
            paths << request.Path;
        return paths;
    }

    QmTesting::TLoopbackHttpsServer Server;
    RecordingRateMessages Messages;
    TNbpServer Saved;
};

// For 2 January 2023 the A and B tables of 2023 (3 and 4 January) are too late, so the newest of
// December are taken: a251z221230 over a250z221229, and b052z221228. The c lines are passed over
// even where their date would fit.
TEST_F(CurrExchngRatesTest, EarlyJanuaryFindsDecemberTablesInTheOrderOfTheRequests)
{
    // The byte order mark is a literal of its own because a hex escape runs on through following
    // hex digits, and the "a" after it would be read as one.
    const QByteArray dir2022 = "\xEF\xBB\xBF" "a250z221229\r\nb052z221228\r\nc251z221230\r\na251z221230\r\n";
    const QByteArray dir2023 = "\xEF\xBB\xBF" "c001z230103\r\na001z230103\r\nb001z230104\r\n";
    // Kind 0 searches for A and then for B, and each search reads both directories again, so the
    // same pair is queued twice.
    for (int letter = 0; letter < 2; ++letter) {
        Server.AddReply(dir2022);
        Server.AddReply(dir2023);
    }
    Server.AddReply(NbpSample("a042z230301.xml"));
    Server.AddReply(NbpSample("b004z060125.xml"));

    ASSERT_TRUE(Ratebook_Update(0, EncodeDate(2023, 1, 2), Messages));
    EXPECT_TRUE(Messages.Shown.isEmpty());
    EXPECT_EQ(Paths(), (QList<QByteArray>{"/dane/kursy/xml/dir2022.txt", "/dane/kursy/xml/dir.txt",
                                          "/dane/kursy/xml/dir2022.txt", "/dane/kursy/xml/dir.txt",
                                          "/dane/kursy/xml/a251z221230.xml", "/dane/kursy/xml/b052z221228.xml"}));
    // Table 0 is the A table and table 1 the B table, in the order they were fetched.
    ASSERT_EQ(Ratebook_GetTableCount(), 2u);
    const int usd = Ratebook_FindCurrencyByCode(0, "USD");
    ASSERT_GE(usd, 0);
    EXPECT_DOUBLE_EQ(Ratebook_GetCurrencyRate(0, usd), 4.4094);
    EXPECT_EQ(Ratebook_GetCurrencyDenominator(0, usd), 1u);
    const int idr = Ratebook_FindCurrencyByCode(0, "IDR");
    ASSERT_GE(idr, 0);
    // The rate is quoted for this many units of the currency, so a rate means nothing without its
    // denominator.
    EXPECT_EQ(Ratebook_GetCurrencyDenominator(0, idr), 10000u);
    const int afn = Ratebook_FindCurrencyByCode(1, "AFN");
    ASSERT_GE(afn, 0);
    EXPECT_DOUBLE_EQ(Ratebook_GetCurrencyRate(1, afn), 6.3253);
    EXPECT_EQ(Ratebook_GetCurrencyDenominator(1, afn), 100u);
    // A currency the table lacks gives a negative index; USD stands only in the A table.
    EXPECT_LT(Ratebook_FindCurrencyByCode(1, "USD"), 0);
    EXPECT_EQ(Ratebook_GetCurrencyCount(0), 33u);
    EXPECT_EQ(Ratebook_GetCurrencyCount(1), 146u);
    char number[32];
    Ratebook_GetTableNo(0, number, sizeof number);
    // The number and the date come from the XML itself: the file asked for was a251z221230, but
    // the sample served under that name is table 042 of 1 March 2023.
    EXPECT_STREQ(number, "042/A/NBP/2023");
    EXPECT_EQ(Ratebook_GetTableDate(0), EncodeDate(2023, 3, 1));
    EXPECT_EQ(Ratebook_FindCurrencyByCountry(1, "Afganistan"), afn);
    EXPECT_EQ(Ratebook_FindCurrencyByName(0, "dolar amerykański"), usd);
}

TEST_F(CurrExchngRatesTest, TheBanksLayoutIsReadThroughFilesThatMovedBehindRedirects)
{
    const QString folder = QStringLiteral("/dane/kursy/xml/");
    Server.ServeFile(folder + "dir2022.txt", "a250z221229\r\n");
    // The directory moved within the site, the table to another address of it.
    Server.ServeRedirect(folder + "dir.txt", folder + "biezace/dir.txt");
    Server.ServeFile(folder + "biezace/dir.txt", "\xEF\xBB\xBF" "a041z230228\r\na042z230301\r\n");
    Server.ServeRedirect(folder + "a042z230301.xml", Server.Url(folder + "archiwum/a042z230301.xml"), 302);
    Server.ServeFile(folder + "archiwum/a042z230301.xml", NbpSample("a042z230301.xml"));

    // Kind 'A' makes one search and loads one table. a042z230301 is newer than anything in the
    // 2022 directory, so it wins; three files take five requests because two of them are
    // redirected.
    ASSERT_TRUE(Ratebook_Update('A', EncodeDate(2023, 3, 2), Messages));
    EXPECT_TRUE(Messages.Shown.isEmpty());
    EXPECT_EQ(Paths(), (QList<QByteArray>{"/dane/kursy/xml/dir2022.txt", "/dane/kursy/xml/dir.txt",
                                          "/dane/kursy/xml/biezace/dir.txt", "/dane/kursy/xml/a042z230301.xml",
                                          "/dane/kursy/xml/archiwum/a042z230301.xml"}));
    ASSERT_EQ(Ratebook_GetTableCount(), 1u);
    char number[32];
    Ratebook_GetTableNo(0, number, sizeof number);
    EXPECT_STREQ(number, "042/A/NBP/2023");

    // A redirect to plain HTTP is not followed.
    Server.ServeRedirect(folder + "a042z230301.xml", QStringLiteral("http://127.0.0.1:%1%2archiwum/a042z230301.xml")
                                                         .arg(Server.Port())
                                                         .arg(folder));
    // The directories are still served as before, so this update gets as far as the table and
    // fails only at the last hop.
    EXPECT_FALSE(Ratebook_Update('A', EncodeDate(2023, 3, 2), Messages));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith(QStringLiteral("failed: ")));
}

TEST(NbpServerTest, TheBanksAddressUnlessTheEnvironmentNamesAnother)
{
    // A null value means the variable was not set, an empty one that it was set to nothing; the
    // end of the test needs the difference to restore it exactly.
    const QByteArray saved = qgetenv("QM_NBP_BASE_URL");
    qunsetenv("QM_NBP_BASE_URL");
    EXPECT_EQ(NbpTablesFolder(NbpServerFromEnvironment()), QStringLiteral("https://static.nbp.pl/dane/kursy/xml/"));
    // The closing slash must not be doubled when the folder is appended.
    qputenv("QM_NBP_BASE_URL", "https://127.0.0.1:8443/");
    EXPECT_EQ(NbpTablesFolder(NbpServerFromEnvironment()), QStringLiteral("https://127.0.0.1:8443/dane/kursy/xml/"));
    if (saved.isNull())
        qunsetenv("QM_NBP_BASE_URL");
    else
        qputenv("QM_NBP_BASE_URL", saved);
}

// The update gives up before it uses the network: nothing is requested, and the message is "not
// found", not a communication failure.
TEST_F(CurrExchngRatesTest, ADateBeforeTheFirstTableSendsNothing)
{
    EXPECT_FALSE(Ratebook_Update(0, EncodeDate(2002, 1, 1), Messages));
    EXPECT_EQ(Messages.Shown, QStringList{QStringLiteral("not found")});
    EXPECT_TRUE(Server.Requests().isEmpty());
}

// The refusal shows only in the return value; neither message is raised.
TEST_F(CurrExchngRatesTest, AnUnknownTableKindFailsSilently)
{
    EXPECT_FALSE(Ratebook_Update('C', EncodeDate(2023, 1, 2), Messages));
    EXPECT_TRUE(Messages.Shown.isEmpty());
    EXPECT_TRUE(Server.Requests().isEmpty());
}

// There is no directory of 2001 to look in, so one request is enough. The search takes a table
// dated on the very day asked for, and the upper-case A002Z020103 comes back in lower case.
TEST_F(CurrExchngRatesTest, ADateIn2002FetchesOnlyThatYearsDirectory)
{
    Server.AddReply("a001z020102\nA002Z020103\n");
    EXPECT_EQ(FindRateTableUrl('a', EncodeDate(2002, 1, 3)), Server.Url(QStringLiteral("/dane/kursy/xml/a002z020103.xml")));
    EXPECT_EQ(Paths(), QList<QByteArray>{"/dane/kursy/xml/dir2002.txt"});
}

TEST_F(CurrExchngRatesTest, BothTablesAreRequired)
{
    const QByteArray onlyA = "a001z230103\n";
    // Even replies answer for the 2022 directory and odd ones for 2023. A is found as a001z230103
    // but B is not, and the count of four requests shows that the A table was not downloaded on
    // its own.
    for (int reply = 0; reply < 4; ++reply)
        Server.AddReply(reply % 2 ? onlyA : QByteArray());
    EXPECT_FALSE(Ratebook_Update(0, EncodeDate(2023, 1, 5), Messages));
    EXPECT_EQ(Messages.Shown, QStringList{QStringLiteral("not found")});
    EXPECT_EQ(Server.Requests().size(), 4);
}

TEST_F(CurrExchngRatesTest, AFailedDownloadOrBadTableIsACommunicationFailure)
{
    Server.AddReply("", 404);
    EXPECT_FALSE(Ratebook_Update('A', EncodeDate(2023, 1, 5), Messages));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith(QStringLiteral("failed: ")));

    // Without this the next size check would count the message of the first update too.
    Messages.Shown.clear();
    Server.AddReply("");
    Server.AddReply("a001z230103\n");
    // Both directories are read properly here, so the failure comes from parsing the table, and
    // the message says so.
    Server.AddReply("<html>not a table</html>");
    EXPECT_FALSE(Ratebook_Update('a', EncodeDate(2023, 1, 5), Messages));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains(QStringLiteral("rate table"))) << Messages.Shown[0].toStdString();
}

TEST_F(CurrExchngRatesTest, OnlyAverageRateTablesOverHttpsAreLoaded)
{
    // Loading straight from an address skips the directory search, so each request here is for a
    // table.
    const std::uint32_t table = Ratebook_CreateTable();
    char error[256];
    // Buy and sell rates only: no average rate to hold.
    Server.AddReply(NbpSample("c073z070413.xml"));
    EXPECT_FALSE(Ratebook_UpdateTableFromURL(table, Server.Url(QStringLiteral("/dane/kursy/xml/c073z070413.xml")).toUtf8()));
    Ratebook_GetLastError(error, sizeof error);
    EXPECT_TRUE(QByteArray(error).contains("USD")) << error;
    // Plain HTTP is never spoken.
    EXPECT_FALSE(Ratebook_UpdateTableFromURL(table, "http://127.0.0.1:1/dane/kursy/xml/a001z230103.xml"));
    EXPECT_EQ(Server.Requests().size(), 1);
    // The failed loads leave no currencies in the table.
    EXPECT_EQ(Ratebook_GetCurrencyCount(table), 0u);
    // A short buffer gets the start of the message, terminated.
    char shortBuffer[4];
    Ratebook_GetLastError(shortBuffer, sizeof shortBuffer);
    // Four bytes hold three characters and the terminator.
    EXPECT_EQ(std::strlen(shortBuffer), 3u);
}

// Script prepares the server before the update starts; TableKind 0 asks for both tables.
struct TStalledServerCase {
    const char* Name;
    char TableKind;
    std::function<void(QmTesting::TLoopbackHttpsServer&)> Script;
};

// However far the update got, the wait for a stalled server ends when the time-out has passed
// since that wait started, with the time-out's own text; the worker is joined, not left behind.
// When it ends is the benchmarks' to time (currexchngrates_bench).
TEST_F(CurrExchngRatesTest, AStalledServerEndsTheUpdateWhenTheTimeOutHasPassedSinceItsStart)
{
    const QByteArray dir2022 = "a250z221229\r\n";
    const QByteArray dir2023 = "a001z230103\r\n";
    const TStalledServerCase cases[] = {
        {"never answers", 0, [](QmTesting::TLoopbackHttpsServer& server) { server.SetNeverAnswer(true); }},
        {"answers the first directory slowly, then stalls", 0,
         [&](QmTesting::TLoopbackHttpsServer& server) {
             // 600 ms is within the one-second time-out set below, so the first directory is
             // accepted and the stall falls on the second.
             server.AddDelayedReply(dir2022, 600);
             server.AddStall();
         }},
        {"answers the directories, then stalls on the table", 'A',
         [&](QmTesting::TLoopbackHttpsServer& server) {
             server.AddReply(dir2022);
             server.AddDelayedReply(dir2023, 300);
             server.AddStall();
         }},
    };
    for (const TStalledServerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh server, since a stall or a refusal to answer would carry over
        // into the next one. The settings must then be pointed at it again, because SetUp aimed
        // them at the fixture's server.
        QmTesting::TLoopbackHttpsServer server;
        NbpServer().BaseUrl = server.Url(QString());
        NbpServer().CAFile = server.CAFile();
        qputenv("QM_NBP_CA_FILE", server.CAFile().toUtf8());
        NbpServer().TimeoutSeconds = 1;
        c.Script(server);
        Messages.Shown.clear();
        EXPECT_FALSE(Ratebook_Update(c.TableKind, EncodeDate(2023, 1, 5), Messages));
        // The seconds in the text are fixed and do not follow TimeoutSeconds, which is 1 here.
        // Joining the messages also proves that there was exactly one.
        EXPECT_EQ(Messages.Shown.join(u'|').toStdString(),
                  "failed: Connection timeout. Remote host did not respond for more than 30 seconds.");
    }
}

// Each letter's search of the directories waits the time-out from its own start, so a slow
// server that answers every search within it is read to the end even when the whole update
// takes longer. Each search's first directory comes a little over half the time-out after the
// search reached the server: the two searches together outlast one time-out for certain, and
// each leaves the rest of its own to a busy machine's handshakes. (How long the whole update
// takes is timed by currexchngrates_bench.)
TEST_F(CurrExchngRatesTest, EachDirectorySearchHasTheTimeOutToItself)
{
    NbpServer().TimeoutSeconds = 3;
    // Milliseconds: 3 x 550 = 1650 for each search. Two make 3300, more than the 3000 of one
    // time-out, while each search keeps 1350 to spare.
    const int held = NbpServer().TimeoutSeconds * 550;
    for (int letter = 0; letter < 2; ++letter) {
        Server.AddDelayedReply("a250z221229\r\nb052z221228\r\n", held);
        Server.AddReply("a001z230103\r\nb001z230104\r\n");
    }
    Server.AddReply(NbpSample("a042z230301.xml"));
    Server.AddReply(NbpSample("b004z060125.xml"));
    EXPECT_TRUE(Ratebook_Update(0, EncodeDate(2023, 1, 5), Messages));
    EXPECT_TRUE(Messages.Shown.isEmpty()) << Messages.Shown.join(u'|').toStdString();
    EXPECT_EQ(Ratebook_GetTableCount(), 2u);
}

// An empty found stands for no matching line.
struct RateTableNameCase {
    const char* directory;
    char letter;
    int year, month, day;
    const char* found;
};

class RateTableNameTable : public ::testing::TestWithParam<RateTableNameCase> {};

TEST_P(RateTableNameTable, TheNewestLineOfTheFormNotAfterTheDate)
{
    const RateTableNameCase c = GetParam();
    EXPECT_EQ(FindRateTableName(c.directory, c.letter, EncodeDate(c.year, c.month, c.day)), QByteArray(c.found));
}

// The date limit is inclusive: 4 January finds a002z230104, 3 January a001z230103 and 2 January
// nothing. A line must be a table name and nothing else. One with a path, a query or a space
// around it is skipped whole, not trimmed, so it cannot steer the request elsewhere, and the older
// a001z230103 is returned. A byte order mark, a carriage return and upper-case letters are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, RateTableNameTable,
    ::testing::Values(
        RateTableNameCase{"a001z230103\na002z230104\n", 'a', 2023, 1, 4, "a002z230104"},
        RateTableNameCase{"a001z230103\na002z230104\n", 'a', 2023, 1, 3, "a001z230103"},
        RateTableNameCase{"a001z230103\na002z230104\n", 'a', 2023, 1, 2, ""},
        RateTableNameCase{"a001z230103\n../a002z230104\na003z230105?x=1\n", 'a', 2023, 1, 10, "a001z230103"},
        RateTableNameCase{"a001z230103\na002z230104/../../x\n", 'a', 2023, 1, 10, "a001z230103"},
        RateTableNameCase{"\xEF\xBB\xBF" "B001Z230103\r\n", 'b', 2023, 1, 10, "b001z230103"},
        RateTableNameCase{"b001z230103\nc002z230104\n", 'a', 2023, 1, 10, ""},
        RateTableNameCase{"a001z230103\n a002z230104\na003z230105 \r\n", 'a', 2023, 1, 10, "a001z230103"}));

TEST(CurrExchngRatesBindingTest, TheLibraryExportsItsFifteenEntriesAndAnIncompleteOneIsRefused)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kRatesLibrary});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList entries;
    // nm prints the address, the type and the name; "T" marks a function defined in the library,
    // and the prefix leaves out its other symbols.
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n'))
        if (line.contains(" T Ratebook_"))
            entries << QString::fromLatin1(line.mid(line.indexOf("Ratebook_")));
    EXPECT_EQ(entries.size(), 15) << entries.join(QLatin1Char(' ')).toStdString();

    try {
        InitCurrExchngRates(QStringLiteral(QM_TEST_BIN_DIR "/../brokenlibs/ratebook/libratebook.so"));
        ADD_FAILURE() << "an incomplete library was bound";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot initialize ratebook.dll");
    }
    // The failed binding leaves this pointer null, so no entry of the incomplete library stays
    // callable through it.
    EXPECT_EQ(Ratebook_GetCurrencyRate, nullptr);
    EXPECT_THROW(InitCurrExchngRates(QStringLiteral("/nonexistent/libratebook.so")), Exception);
}

} // namespace
