// libbillvault.so as qm loads it: through qm's binding, in a process that has its own ledger
// store, data server, data-object factory and resources. The library keeps all of its own.
#include "foundation/billvaultlib.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Billvault;

// A text the library handed out, released through the library.
struct THostText {
    // Stays null when the library hands out nothing; the destructor then passes that null on.
    char* Buffer = nullptr;
    // Counts the terminating zero: "FV 0004/2024" has 12 characters and a Size of 13.
    std::uint32_t Size = 0;
    // The memory is the library's, so it must go back through the library's own release. That call
    // uses the binding, so a text has to go out of scope before FreeBillvault. Do not copy one
    // either: both copies would release the same buffer.
    ~THostText() { Vaultkit_FreeMem(Buffer); }
    QByteArray Bytes() const { return Buffer ? QByteArray(Buffer, qsizetype(Size) - 1) : QByteArray(); }
};

// The tests share one bound library and one folder of database files. The library keeps its store
// from one test to the next, so a test that reads data loads the file it needs first and does not
// rely on what ran before it.
class VaultkitHost : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Has to be set before SetUp asks ProgramFile for the library's path.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        // The host's own world, as qm's start-up makes it.
        TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
        Network::InstallDataServerLink();
        Network::GetDBServer();
        // Held by pointer so that TearDownTestSuite decides when the folder and the files in it
        // are removed.
        Folder = new QTemporaryDir;
        Plain = Folder->filePath(QStringLiteral("ow.dat"));
        Packed = Folder->filePath(QStringLiteral("ow-packed.dat"));
        // The two stores differ in their invoices, three here and five in the packed one. Tests
        // use this to tell which store is loaded: invoice 3 is in both, 4 and 5 only in the packed
        // one.
        WriteFixture(Plain, {QStringLiteral("3")});
        WriteFixture(Packed, {QStringLiteral("5"), QStringLiteral("--packed")});
        ImportMonth = Folder->filePath(QStringLiteral("ow-march.dat"));
        WriteFixture(ImportMonth, {QStringLiteral("--import-month")});
    }
    static void TearDownTestSuite()
    {
        // The library is unloaded before the folder that holds its database files goes away.
        FreeBillvault();
        delete Folder;
        Folder = nullptr;
    }
    void SetUp() override
    {
        // The null pointer shows that nothing is bound. That is so before the first test, and
        // again if the unloading test stops before it has bound the library anew.
        if (!Vaultkit_LoadDatabase)
            InitBillvault(Platform::ProgramFile(QStringLiteral("billvault.dll")));
    }

    // Returns void because the ASSERT macros need it. A failed one leaves only this function, so
    // the set-up goes on and the tests that load the file fail in turn.
    static void WriteFixture(const QString& path, QStringList arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral(QM_OWFIXTURE_TOOL), QStringList{path} + arguments);
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
    }
    // The path is set first and the load then reads from it. The bytes are held in a local so that
    // the pointer stays valid through both calls.
    static bool Load(const QString& path)
    {
        const QByteArray bytes = path.toUtf8();
        Vaultkit_SetStoragePath(bytes.constData());
        return Vaultkit_LoadDatabase() == 1;
    }

    // The query's result as the host reads it.
    static std::unique_ptr<TSelectResult> Query(uint32_t id, std::vector<const char*> options)
    {
        // Only points at the caller's options, which must live until the query returns.
        STORLIB_QUERYPARAMS params{options.data(), std::uint32_t(options.size())};
        THostText text;
        // A failed query gives null, so callers check the result before they read rows from it.
        if (Vaultkit_ExecuteQuery(id, &params, &text.Buffer, &text.Size) != 1)
            return nullptr;
        auto result = std::make_unique<TSelectResult>();
        // The XML is parsed into the result here, before the text is released at the end of the
        // function.
        result->ReadXml(text.Bytes());
        return result;
    }
    // The values of the columns named by their numbers in the rows whose document number is
    // given, one text a row.
    static QStringList Rows(const TSelectResult& result, uint32_t numberColumn, const char* number,
                            std::initializer_list<uint32_t> columns)
    {
        QStringList rows;
        for (unsigned i = 0; i < result.GetRecordCount(); ++i) {
            const TSelectRecord* record = result.GetRecord(i);
            // The column numbers must be in the result, as their fields are used straight away.
            // The document number is compared as text, and rows of other documents are left out.
            if (record->FieldBySymbol(numberColumn)->GetValue() != QLatin1String(number))
                continue;
            QStringList values;
            for (uint32_t column : columns)
                values << record->FieldBySymbol(column)->GetValue();
            // Values are parted by one space and keep their own spaces, so "Drewno bukowe 23" is
            // two values.
            rows << values.join(u' ');
        }
        return rows;
    }

    // Static because SetUpTestSuite fills them once for the whole suite.
    static QTemporaryDir* Folder;
    static QString Plain;
    static QString Packed;
    static QString ImportMonth;
};

QTemporaryDir* VaultkitHost::Folder = nullptr;
QString VaultkitHost::Plain;
QString VaultkitHost::Packed;
QString VaultkitHost::ImportMonth;

TEST_F(VaultkitHost, ExportsExactlyTheTwentyEntries)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(QM_BILLVAULT_LIBRARY)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0);
    QSet<QByteArray> names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        // A symbol line has three parts: address, type and name. The empty piece after the last
        // line break has fewer and is dropped.
        if (parts.size() == 3)
            names.insert(parts[2]);
    }
    const QSet<QByteArray> entries = {
        "Vaultkit_SetStoragePath", "Vaultkit_LoadDatabase",   "Vaultkit_StoreDatabase",
        "Vaultkit_ResetStorage",   "Vaultkit_RetrieveObject", "Vaultkit_DiscardObject",
        "Vaultkit_InsertObject",   "Vaultkit_UpdateObject",   "Vaultkit_DeleteObject",
        "Vaultkit_ObjectExists",   "Vaultkit_GetObjectTemplate", "Vaultkit_ExecuteQuery",
        "Vaultkit_GetNextSeqNo",   "Vaultkit_GetCurrencyId",  "Vaultkit_GetCurrencyISO",
        "Vaultkit_IsApplicationRunning", "Vaultkit_GetLastError", "Vaultkit_GetLastErrorMsg",
        "Vaultkit_FreeMem",        "Vaultkit_LoadLanguages"};
    // Comparing whole sets fails on a missing entry and on an extra one alike. Names are not
    // filtered by prefix, so any other symbol that slips into the exports shows up too.
    EXPECT_EQ(names, entries);
}

TEST_F(VaultkitHost, ReadsAnOrdwellDatabaseAndLeavesTheHostsOwnAlone)
{
    // Taken before the first load, to be compared once both databases have been read.
    TDataObjectFactory* hostFactory = TDataObjectFactory::GetCurrent();
    Datacore::TDataServerLink* hostLink = Datacore::DataServerLink();
    Network::TDBServerCore* hostServer = Network::RegisteredDBServer();
    Dbstorage::TDBStorage* hostStore = Dbstorage::GetDBStorage();
    const unsigned hostTables = hostStore->ContainerCount();

    // Both forms of the file must give the same customer. The packed one comes last and stays
    // loaded for the checks after the loop.
    for (const QString& path : {Plain, Packed}) {
        ASSERT_TRUE(Load(path)) << path.toStdString();
        THostText customer;
        ASSERT_EQ(Vaultkit_RetrieveObject(16, 1, &customer.Buffer, &customer.Size, 0), 1);
        EXPECT_EQ(customer.Size, std::strlen(customer.Buffer) + 1);
        // The text is UTF-8, with the ampersand and the angle brackets of the name escaped as XML
        // requires.
        EXPECT_TRUE(customer.Bytes().contains("Zakład Usług Leśnych „Gałąź” Żaneta Ćwik &amp; Syn &lt;Łódź&gt;"));
        EXPECT_TRUE(customer.Bytes().endsWith("</object>\r\n"));
        EXPECT_EQ(Vaultkit_ObjectExists(28, 3), 1);
    }
    EXPECT_EQ(Vaultkit_ObjectExists(28, 5), 1) << "the packed store holds five invoices";
    // The currency code is found although it is given in lower case.
    EXPECT_EQ(Vaultkit_GetCurrencyId("usd"), 3u);

    EXPECT_EQ(TDataObjectFactory::GetCurrent(), hostFactory);
    EXPECT_EQ(Datacore::DataServerLink(), hostLink);
    EXPECT_EQ(Network::RegisteredDBServer(), hostServer);
    EXPECT_EQ(Dbstorage::GetDBStorage(), hostStore);
    // The same pointer alone would not show that the store was left untouched, so the number of
    // its containers and their contents are checked as well.
    EXPECT_EQ(hostStore->ContainerCount(), hostTables);
    for (unsigned i = 0; i < hostStore->ContainerCount(); ++i)
        EXPECT_EQ(hostStore->GetContainer(i)->Count(), 0u) << "the host's store holds nothing of Ordwell's";
    EXPECT_EQ(Platform::FindResourceModule(QStringLiteral("qm")), nullptr) << "the library brings no module of qm's name";
}

TEST_F(VaultkitHost, ACraftedStoreFailsAndTheLoadedOneAnswersAsBefore)
{
    ASSERT_TRUE(Load(Plain));
    QFile good(Plain);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // The second case swaps the first 14 bytes for others of the same length and keeps the rest in
    // place; the third is whole but for its last two bytes, so the fault only shows at the very
    // end of reading.
    const std::pair<const char*, QByteArray> crafted[] = {
        {"21 bytes", bytes.left(21)},
        {"a data sign", QByteArray("FV300MOR17____") + bytes.mid(14)},
        {"cut last table", bytes.left(bytes.size() - 2)},
    };
    for (const auto& [what, content] : crafted) {
        const QString path = Folder->filePath(QStringLiteral("crafted.dat"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closed so that the content is on disk before the library opens the file.
        file.close();
        THostText missing;
        // Asking for an object that does not exist puts a known 14 in the last error, and the
        // check after the refused load must find 14 there again.
        EXPECT_EQ(Vaultkit_RetrieveObject(16, 424242, &missing.Buffer, &missing.Size, 0), 0);
        ASSERT_EQ(Vaultkit_GetLastError(), 14u);
        EXPECT_FALSE(Load(path)) << what;
        EXPECT_EQ(Vaultkit_GetLastError(), 14u) << what;
        // Invoice 3 present and 4 absent is the mark of the plain store, so the refused file
        // neither emptied nor replaced it.
        EXPECT_EQ(Vaultkit_ObjectExists(28, 3), 1) << what;
        EXPECT_EQ(Vaultkit_ObjectExists(28, 4), 0) << what;
    }
    // An empty file holds no archive to refuse: it reads nothing and the loaded store stays.
    const QString empty = Folder->filePath(QStringLiteral("empty.dat"));
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    // Unlike the crafted files this counts as a success, so a return of 1 does not prove that the
    // store was replaced.
    EXPECT_TRUE(Load(empty));
    EXPECT_EQ(Vaultkit_ObjectExists(28, 3), 1);
    EXPECT_EQ(Vaultkit_ObjectExists(28, 4), 0);
}

// The invoice import's loop as qm runs it: query 35 for a month, then every listed document
// fetched by the object type of its document type and its id, and freed; then the reset.
TEST_F(VaultkitHost, TheImportLoopFetchesEveryListedDocument)
{
    ASSERT_TRUE(Load(Packed));
    const char* options[] = {"1;2;5;7", "2024-01-01", "2024-01-31"};
    // The count must match the array, as the library is given nothing else to tell where the
    // options end.
    STORLIB_QUERYPARAMS params{options, 3};
    THostText list;
    ASSERT_EQ(Vaultkit_ExecuteQuery(35, &params, &list.Buffer, &list.Size), 1);
    EXPECT_EQ(list.Size, std::strlen(list.Buffer) + 1);

    // Each record's first three values: object type, id, document type.
    const QRegularExpression record(QStringLiteral("<record>\\s*<fld value=\"(\\d+)\" />\\s*<fld value=\"(\\d+)\" />"
                                                   "\\s*<fld value=\"(\\d+)\" />"));
    int fetched = 0;
    // A record that does not fit the pattern is passed over here without a word; the count after
    // the loop is what catches it.
    for (const QRegularExpressionMatch& row : record.globalMatch(QString::fromUtf8(list.Bytes()))) {
        // Four document types are asked for, but this store answers with type 1 only.
        EXPECT_EQ(row.captured(3), QStringLiteral("1"));
        // Declared inside the loop, so each document is released before the next is fetched.
        THostText document;
        // Both the object type and the id come from the listed record, so the list alone has to be
        // enough to find the document.
        ASSERT_EQ(Vaultkit_RetrieveObject(row.captured(1).toUInt(), row.captured(2).toUInt(), &document.Buffer,
                                          &document.Size, 0),
                  1);
        EXPECT_TRUE(document.Bytes().endsWith("</object>\r\n"));
        ++fetched;
    }
    EXPECT_EQ(fetched, 5);

    const QString xml = Folder->filePath(QStringLiteral("query35.xml"));
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(list.Bytes());
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml});
    // Where xmllint cannot be started this is false and the check of the XML is skipped instead of
    // failing.
    if (lint.waitForFinished(30000)) {
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();
    }

    // Empties the library's store, so the invoice fetched a moment ago is gone.
    Vaultkit_ResetStorage();
    EXPECT_EQ(Vaultkit_ObjectExists(28, 1), 0);
}

TEST_F(VaultkitHost, UnloadingLeavesNoResourceModuleBehind)
{
    ASSERT_TRUE(Load(Plain));
    EXPECT_NE(Platform::FindResourceModule(QStringLiteral("billvault")), nullptr);
    FreeBillvault();
    // Unloading clears the pointer, which is what SetUp looks at to decide whether to bind again.
    EXPECT_EQ(Vaultkit_LoadDatabase, nullptr);
    EXPECT_EQ(Platform::FindResourceModule(QStringLiteral("billvault")), nullptr);

    // Loaded again, it attaches anew.
    InitBillvault(Platform::ProgramFile(QStringLiteral("billvault.dll")));
    // A new load works after the second binding, and the library stays bound for the tests that
    // follow.
    ASSERT_TRUE(Load(Packed));
    EXPECT_EQ(Vaultkit_ObjectExists(28, 5), 1);
}

} // namespace

namespace {

TEST_F(VaultkitHost, NextNumberFollowsTheNumbersThatFitTheTemplate)
{
    ASSERT_TRUE(Load(Plain));
    // Counted in days from 30 December 1899: 1 January 2024 is 45292, and 31 + 29 days more give
    // 45352.
    const double march2024 = 45352; // 2024-03-01
    THostText next;
    // The store's three invoices make the next number 4. The width of 4 pads it to 0004, and
    // #RRRR# becomes the year of the date.
    ASSERT_EQ(Vaultkit_GetNextSeqNo(1, march2024, "FV ", "/#RRRR#", 4, &next.Buffer, &next.Size), 1);
    EXPECT_EQ(next.Bytes(), "FV 0004/2024");
    EXPECT_EQ(next.Size, 13u);
    THostText fresh;
    // The suffix now carries the month too, and no stored number has that form, so counting starts
    // at 1. A width of 0 means no padding.
    ASSERT_EQ(Vaultkit_GetNextSeqNo(1, march2024, "FV ", "/#RRRR#/#MM#", 0, &fresh.Buffer, &fresh.Size), 1);
    EXPECT_EQ(fresh.Bytes(), "FV 1/2024/03");

    THostText none;
    const std::uint32_t before = Vaultkit_GetLastError();
    // Returns 0 like a failure but leaves the last error alone, so a caller cannot tell the reason
    // from the error code.
    EXPECT_EQ(Vaultkit_GetNextSeqNo(22, march2024, "FV ", "", 4, &none.Buffer, &none.Size), 0);
    EXPECT_EQ(none.Buffer, nullptr);
    EXPECT_EQ(Vaultkit_GetLastError(), before) << "a fiscal receipt asks the server nothing";
    // The largest 32-bit width is refused with an error of its own and no text is handed out, so
    // the same variable can serve both calls.
    EXPECT_EQ(Vaultkit_GetNextSeqNo(1, march2024, "FV ", "", 4294967295u, &none.Buffer, &none.Size), 0);
    EXPECT_EQ(Vaultkit_GetLastError(), 28u);
    EXPECT_EQ(none.Buffer, nullptr);
}

} // namespace

namespace {

// The store holds the rates in hundredths of a per cent (2300 and 800); what the host reads
// gives them, and computes with them, in per cent.
TEST_F(VaultkitHost, RatesStoredInHundredthsGivePerCentFiguresToTheGrosz)
{
    // This store alone has the March and April 2024 invoices with more than one rate.
    ASSERT_TRUE(Load(ImportMonth));
    // The VAT sales register, VAT invoices of domestic sales: one row a rate, the rate column
    // as stored.
    const std::unique_ptr<TSelectResult> april =
        Query(44, {"2024-04-01", "2024-04-30", "1", "0", "0", "0", "0", "1", "0", "0", "0"});
    ASSERT_NE(april, nullptr);
    EXPECT_EQ(Rows(*april, 864, "FV 5/04/2024", {870, 871, 872, 873}),
              QStringList({"2300.000000 100.000000 23.000000 123.000000"}));
    const std::unique_ptr<TSelectResult> march =
        Query(44, {"2024-03-01", "2024-03-31", "1", "0", "0", "0", "0", "1", "0", "0", "0"});
    // The two lines at 23 % fall into one row: 200 + 10 = 210 net, 48.30 tax, 258.30 gross. The 8
    // % row has 50, 4 and 54, and the totals are 260, 52.30 and 312.30. Computing with the stored
    // 2300 as a per cent figure would make the first tax 4830.
    ASSERT_NE(march, nullptr);
    // 2 x 100.00 and 10.00 at 23 %, 50.00 at 8 %; the invoice's totals on each row.
    EXPECT_EQ(Rows(*march, 864, "FV 1/03/2024", {870, 871, 872, 873, 874, 875, 876}),
              QStringList({"2300.000000 210.000000 48.300000 258.300000 260.000000 52.300000 312.300000",
                           "800.000000 50.000000 4.000000 54.000000 260.000000 52.300000 312.300000"}));

    // The VAT invoices' export, a row a line: the rate as a number in per cent.
    const std::unique_ptr<TSelectResult> lines = Query(46, {"2024-03-01", "2024-03-31", "1"});
    ASSERT_NE(lines, nullptr);
    // Here the two 23 % lines stay apart, with 46 and 2.3 of tax, which add up to the 48.30 of the
    // register. The figures come without trailing zeros, unlike those of query 44.
    EXPECT_EQ(Rows(*lines, 1793, "FV 1/03/2024", {213, 468, 215, 216, 217}),
              QStringList({"Drewno bukowe 23 200 46 246", QStringLiteral("Usługa cięcia 8 50 4 54"),
                           "Drewno bukowe 23 10 2.3 12.3"}));
    // A rate of nought is written as 0, not left empty.
    EXPECT_EQ(Rows(*lines, 1793, "FV 2/03/2024", {468, 217}), QStringList({"0 1000"}));
    Vaultkit_ResetStorage();
}

} // namespace
