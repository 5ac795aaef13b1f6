/*
 * Drives the CSV exchange objects of the client side without a network. An export gets its cells
 * from a data server link installed by the fixture, which records the query and hands back the
 * lists a test has filled. An import, or the request for capabilities, goes to a loopback client
 * that passes the request lines through the server's reader and runs the import over a store in
 * memory. A test sets options on the utility, acts through its item, and then looks at the
 * exported lines, at the fields the client last received, or at the store's names.
 */
#include "csvmodel.h"

#include "datacore/dataserverlink.h"
#include "foundation/textmorphlib.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"
#include "storage/csvimport.h"
#include "storage/databaseerror.h"
#include "storage/networkclient.h"
#include "storage/postarray.h"
#include "storage/querydata.h"
#include "storage/request.h"

#include <QBuffer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Dataexchange;

namespace {

// Recodes with the external iconv program, so expected bytes do not come from the converters under
// test; the program has to be on the path.
QByteArray Iconv(const QByteArray& input, const char* from, const char* to)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
                {QStringLiteral("-f"), QString::fromLatin1(from), QStringLiteral("-t"), QString::fromLatin1(to)});
    iconv.write(input);
    // iconv reads until its input ends: with the channel left open it would go on waiting and the
    // next line would run to its 30-second limit.
    iconv.closeWriteChannel();
    iconv.waitForFinished(30000);
    return iconv.readAllStandardOutput();
}

// The data server's side of the import, in process: the request lines go through the
// server's reader into the import action over a test store. The last request's fields stay
// readable.
class TLoopbackClient : public Network::TNetworkClient {
public:
    // Keeps a reference, so the store has to outlive the client.
    explicit TLoopbackClient(Csvmodel::TCsvStore& store) : FStore(store) {}

    void Execute(QIODevice& reply, const Network::TRequest* request) override
    {
        reply.write(ExecuteToText(request));
    }
    void ExecuteToStrings(QList<QByteArray>& lines, const Network::TRequest* request) override
    {
        lines = Network::TextToLines(ExecuteToText(request));
    }
    // The other two forms end here as well. The request is written out as lines and parsed back,
    // so an import sees what a server would have read; its count is returned as decimal text.
    QByteArray ExecuteToText(const Network::TRequest* request) override
    {
        // A null pointer means the client's own request, got from Request().
        QList<QByteArray> lines;
        (request ? *request : Request()).WriteToStrings(lines, 0);
        // Filled before the import runs, so a test can still read the fields after the import has
        // failed.
        Sent.LoadFromStrings(lines);
        if (Sent.GetInt("action") == 21)
            return Capabilities;
        // Whatever is not action 21 is run as an import; the action number is not checked further.
        Network::TCsvImportHooks hooks;
        try {
            return QByteArray::number(Network::DoCsvImport(Sent, FStore, hooks));
        } catch (uint32_t code) {
            // The import reports a refusal by throwing a bare number. The caller sees it in two
            // ways: as the last error code and as an EDatabaseError, for example 24 and "FAIL 24".
            SetLastErrorCode(int(code));
            throw Network::EDatabaseError(QStringLiteral("FAIL %1").arg(code));
        }
    }

    Network::TPostArray Sent;
    // The reply to action 21, given out as it stands; empty until a test sets it.
    QByteArray Capabilities;

private:
    Csvmodel::TCsvStore& FStore;
};

// The data server's direct select as the export reaches it: query 24 answers the lists the
// test sets; the last query's number and parameters stay readable. Installed for the life of
// the object.
class TAnswerLink : public Datacore::TDataServerLink {
public:
    // Remembers the link found in place and gives it back on destruction, so links that overlap
    // have to be destroyed in the reverse order of their creation.
    TAnswerLink() : FPrevious(Datacore::DataServerLink()) { Datacore::SetDataServerLink(this); }
    ~TAnswerLink() override { Datacore::SetDataServerLink(FPrevious); }

    // The query's number is recorded, not checked: whatever is asked gets Answer. Values is one
    // flat list of cells, row after row, so its length has to be a multiple of the number of
    // columns.
    void ExecuteQuery(uint32_t queryId, bool, uint32_t, uint32_t, const QStringList& parameters,
                      Datacore::TServerLists& lists) override
    {
        LastQuery = queryId;
        LastParams = parameters;
        lists.ColumnNumbers = Answer.ColumnNumbers;
        lists.Aliases = Answer.ColumnCaptions;
        lists.Types = Answer.ColumnTypes;
        lists.Values = Answer.Rows;
    }
    // An export does nothing but select. The overrides for loading and changing objects therefore
    // mark the test as failed, without throwing, if one is reached.
    void LoadObject(TBasicDataObject&, unsigned) override { ADD_FAILURE() << "no load expected"; }
    uint32_t InsertObject(TBasicDataObject&, const Dbstorage::TDuplicationInfo*, const uint32_t*) override
    {
        ADD_FAILURE() << "no insert expected";
        return 0;
    }
    void UpdateObject(TBasicDataObject&, bool, const Dbstorage::TDuplicationInfo*) override
    {
        ADD_FAILURE() << "no update expected";
    }
    void DeleteObject(TBasicDataObject&) override { ADD_FAILURE() << "no delete expected"; }
    void ReleaseObject(TBasicDataObject&) override { ADD_FAILURE() << "no release expected"; }
    void DeleteObjects(uint16_t, const std::vector<uint32_t>&) override { ADD_FAILURE() << "no delete expected"; }
    QByteArray IsInUseReply(uint16_t, const std::vector<uint32_t>&) override { return "NO"; }
    // May not return to its caller, hence the exception.
    [[noreturn]] void RaiseInvalidServerReply() override
    {
        throw Network::EDatabaseError(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
    }

    Dbstorage::TQueryData Answer;
    uint32_t LastQuery = 0;
    QStringList LastParams;

private:
    Datacore::TDataServerLink* FPrevious;
};

// Each test starts with one item for customers, query 24 and the columns 2301 to 2303 both
// possible and selected, but with no rows.
class CsvExchange : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Set before ProgramFile is asked for the library's path, which lies in that folder.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }
    void SetUp() override
    {
        Csvmodel::UseCsvModel();
        Utility.SetClient(&Client);
        // Query 24's shape: the customer's id, name, address and VAT id, plus an amount, a
        // date, a date-time and a time for the conversions.
        Answer.ColumnNumbers = {"1", "2301", "2302", "2303", "2304", "2305", "2306", "2307"};
        // The address caption holds a line break on purpose: a header has to be flattened as well.
        Answer.ColumnCaptions = {"Id", "Imię/nazwisko/nazwa", "Adres\r\npocztowy", "NIP", "Kwota", "Data",
                                 "Chwila", "Godzina"};
        // In the order of the column numbers: 10 is the address, the one text that gets flattened;
        // 5 is the amount, 8 the date, 7 the date-time and 9 the time.
        Answer.ColumnTypes = {"3", "6", "10", "6", "5", "8", "7", "9"};
        Item = Utility.AddItem(Csvmodel::CustomerType);
        Item->SetQueryId(24);
        // The amount and the date columns stay out of the possible ones; a test that wants them
        // selects them by number.
        for (unsigned column : {2301u, 2302u, 2303u})
            Item->PossibleColumns().Add(column);
        Item->SelectAllColumns();
    }
    // Appends cells to the flat list, so a call has to pass eight values, one for each column
    // number, in that order. Rows pile up until a test clears them.
    void AddRow(const QList<QByteArray>& values) { Answer.Rows += values; }
    QList<QByteArray> Export()
    {
        QList<QByteArray> lines;
        Item->ExportCsv(lines);
        return lines;
    }

    // Declared before Client, which refers to it, and so destroyed after it.
    Csvmodel::TCsvStore Store;
    TLoopbackClient Client{Store};
    // Holds the address of Client and is declared after it, so it goes first.
    TCsvExchangeUtility Utility;
    TCsvExchangeItem* Item = nullptr;
    TAnswerLink Link;
    // Another name for the link's own answer: rows added here are what the next query returns.
    Dbstorage::TQueryData& Answer = Link.Answer;
};

TEST_F(CsvExchange, DefaultsOfTheUtilityAndItem)
{
    // A new utility, since the fixture's already has a client and an item.
    TCsvExchangeUtility utility;
    EXPECT_EQ(utility.FieldSeparator(), ',');
    EXPECT_EQ(utility.DecimalSeparator(), '.');
    EXPECT_EQ(utility.DateFormat(), QByteArray("YYYYMMDD"));
    EXPECT_TRUE(utility.TimeFormat().isEmpty());
    EXPECT_EQ(utility.Charset(), 12);
    EXPECT_TRUE(utility.IncludesHeaders());
    EXPECT_TRUE(utility.FlattenMultiLineText());
    EXPECT_EQ(utility.ImportMode(), 1u);
    TCsvExchangeItem* item = utility.AddItem(16);
    EXPECT_EQ(item->ObjectType(), 16u);
    EXPECT_TRUE(item->ImportAllowed() && item->ExportAllowed());
    EXPECT_EQ(item->QueryId(), 0u);
}

TEST_F(CsvExchange, ColumnSelection)
{
    TCsvExchangeItem* item = Utility.AddItem(5);
    // The repeated 30 is held once, so three columns remain.
    for (unsigned column : {30u, 10u, 20u, 30u})
        item->PossibleColumns().Add(column);
    EXPECT_EQ(item->PossibleColumns().Count(), 3u);
    // Single selections keep the order in which they were made, and the second 30 changes nothing:
    // the result is 30, 5000.
    item->SelectColumn(30);
    item->SelectColumn(5000); // not among the possible ones: selected all the same
    item->SelectColumn(30);
    EXPECT_EQ(item->SelectedColumns(), (std::vector<uint32_t>{30, 5000}));
    item->DeselectColumn(5000);
    // Replaces the selection by the possible columns in ascending order; the 30 selected earlier
    // does not stay in front.
    item->SelectAllColumns();
    EXPECT_EQ(item->SelectedColumns(), (std::vector<uint32_t>{10, 20, 30}));
    item->ClearSelection();
    EXPECT_TRUE(item->IsSelectionEmpty());
    item->SelectColumn(20);
    // Adding a range skips column 0 and what is already selected: to the 20 selected above, the
    // range 0, 20, 30 adds just 30.
    TColsRange more;
    more.Include(30);
    more.Include(0);
    more.Include(20);
    item->SelectColumns(more);
    EXPECT_EQ(item->SelectedColumns(), (std::vector<uint32_t>{20, 30}));
}

TEST_F(CsvExchange, FloatToCsvTextKeepsDigitsSignAndSeparator)
{
    // The point in the number's text becomes the separator asked for; a whole number gets neither
    // a separator nor trailing zeros.
    EXPECT_EQ(Item->FloatToCsvText(-1234.5, ','), QByteArray("-1234,5"));
    EXPECT_EQ(Item->FloatToCsvText(2, ';'), QByteArray("2"));
    EXPECT_EQ(Item->FloatToCsvText(1e20, ','), QByteArray("120")); // "1e+20": letter and "+" dropped
}

TEST_F(CsvExchange, ExportWritesHeaderAndRecordLines)
{
    // Covers three treatments in one record: the quotes in the name are doubled and the value
    // enclosed in quotes, the address break becomes one space, and the amount keeps its four
    // decimals while its point turns into a comma.
    AddRow({"7", "Firma \"A\"", "ul. Długa 1\r\nKraków", "123-456-78-90", "1234.5000", "", "", ""});
    Item->SelectColumn(2304);
    Item->SelectColumn(9999); // the query lacks it: left out everywhere
    Item->SetQueryParams({QStringLiteral("p1")});
    Utility.SetFieldSeparator(';');
    Utility.SetDecimalSeparator(',');
    EXPECT_EQ(Export(), (QList<QByteArray>{"Imię/nazwisko/nazwa;Adres pocztowy;NIP;Kwota",
                                           "\"Firma \"\"A\"\"\";ul. Długa 1 Kraków;123-456-78-90;1234,5000"}));
    EXPECT_EQ(Link.LastQuery, 24u);
    EXPECT_EQ(Link.LastParams, QStringList{QStringLiteral("p1")});

    Utility.SetIncludesHeaders(false);
    Utility.SetFlattenMultiLineText(false);
    const QList<QByteArray> lines = Export();
    // The record is still one entry of the list, although its quoted address now contains a line
    // break.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("\"ul. Długa 1\r\nKraków\""));
}

TEST_F(CsvExchange, EveryLineBreakOfATextIsFlattenedOrKeptWholeAsCrLf)
{
    struct Case {
        const char* Name;
        QByteArray Stored;
    };
    const Case cases[] = {
        {"CR LF", "ul. Długa 1\r\nKraków"},
        {"LF", "ul. Długa 1\nKraków"},
        {"CR", "ul. Długa 1\rKraków"},
    };
    Utility.SetIncludesHeaders(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // AddRow appends, so without this the second case would export two records.
        Answer.Rows.clear();
        AddRow({"7", "Firma", c.Stored, "", "0", "", "", ""});
        Utility.SetFlattenMultiLineText(true);
        // CR LF counts as one break and gives one space, not two.
        EXPECT_EQ(Export(), QList<QByteArray>{"Firma,ul. Długa 1 Kraków,"});
        // Kept breaks come out as CR LF whichever form was stored, and the break forces the
        // quotes.
        Utility.SetFlattenMultiLineText(false);
        EXPECT_EQ(Export(), QList<QByteArray>{"Firma,\"ul. Długa 1\r\nKraków\","});
    }
    // A Varchar's breaks are made whole too, but only a Text is flattened.
    Answer.Rows.clear();
    AddRow({"7", "Firma", "", "a\nb", "0", "", "", ""});
    Utility.SetFlattenMultiLineText(true);
    EXPECT_EQ(Export(), QList<QByteArray>{"Firma,,\"a\r\nb\""});
}

TEST_F(CsvExchange, NothingIsExportedWithoutSelectionOrPermission)
{
    // There is a row to export, and headers are on, so an empty result can come only from the
    // missing selection or, further down, from the missing permission.
    AddRow({"7", "Firma", "", "", "0", "", "", ""});
    Item->ClearSelection();
    EXPECT_TRUE(Export().isEmpty());
    Item->SelectAllColumns();
    Item->SetExportAllowed(false);
    EXPECT_TRUE(Export().isEmpty());
}

TEST_F(CsvExchange, ExportFormatsDatesAndTimes)
{
    AddRow({"1", "A", "", "", "1.5000", "2019-05-07", "2019-05-07 08:09:10", "08:09:10"});
    // Empty dates stay empty, and a time of midnight is exported as an empty value too, while an
    // amount of zero is written as 0.
    AddRow({"2", "B", "", "", "0", "", "", "00:00:00"});
    Item->ClearSelection();
    for (unsigned column : {2301u, 2304u, 2305u, 2306u, 2307u})
        Item->SelectColumn(column);
    Utility.SetIncludesHeaders(false);
    // No time format is set, so times come out in full with milliseconds; a date-time is the date
    // format, a space and the time.
    EXPECT_EQ(Export(), (QList<QByteArray>{"A,1.5000,20190507,20190507 08:09:10.000,08:09:10.000", "B,0,,,"}));

    Utility.SetDateFormat("dd.mm.yyyy");
    Utility.SetTimeFormat("hh:nn");
    Utility.SetFieldSeparator(';');
    // Without a format of its own the date-time column follows the two formats just set.
    EXPECT_EQ(Export().first(), QByteArray("A;1.5000;07.05.2019;07.05.2019 08:09;08:09"));
    // Changes the date-time column alone. The first mm gives the month, 05, and the one after hh
    // gives the minutes, 09.
    Utility.SetDateTimeFormat("yyyy-mm-dd hh:mm");
    EXPECT_EQ(Export().first(), QByteArray("A;1.5000;07.05.2019;2019-05-07 08:09;08:09"));
}

TEST_F(CsvExchange, ExportInWindows1250ReadsBackThroughIconv)
{
    AddRow({"1", "Łódź", "", "", "0", "", "", ""});
    Utility.SetCharset(11);
    Utility.SetIncludesHeaders(false);
    const QList<QByteArray> lines = Export();
    ASSERT_EQ(lines.size(), 1);
    // The d is written as \x64 because a plain d after \xf3 would be read as a further digit of
    // that escape.
    EXPECT_EQ(lines[0], QByteArray("\xa3\xf3\x64\x9f,,"));
    EXPECT_EQ(Iconv(lines[0], "WINDOWS-1250", "UTF-8"), QByteArray("Łódź,,"));
}

TEST_F(CsvExchange, ImportSendsTheSettingsAndReturnsTheServersCount)
{
    // Already listed, so mode 2 skips its record below and the count is 1.
    Store.AddListed(QStringLiteral("Stara"));
    Utility.SetFieldSeparator(';');
    Utility.SetDecimalSeparator(',');
    Utility.SetImportMode(2);
    Utility.SetCharset(11);
    Item->ClearSelection();
    Item->SelectColumn(2301);
    Item->SelectColumn(2303);
    // The lines are bytes in the chosen charset. Only the last holds letters outside ASCII, so
    // only that one has to be recoded.
    const QList<QByteArray> file = {"Nazwa;NIP", "Stara;1", Iconv("Łódź;2", "UTF-8", "WINDOWS-1250")};
    EXPECT_EQ(Item->ImportCsv(file), 1);
    EXPECT_EQ(Store.ListedNames(), (std::vector<QString>{QStringLiteral("Stara"), QStringLiteral("Łódź")}));

    const Network::TPostArray& sent = Client.Sent;
    EXPECT_EQ(sent.GetText("action"), QStringLiteral("15"));
    EXPECT_EQ(sent.GetText("objecttype"), QString::number(Csvmodel::CustomerType));
    EXPECT_EQ(sent.GetText("columns"), QStringLiteral("2301;2303"));
    EXPECT_EQ(sent.GetText("csvfieldseparator"), QStringLiteral(";"));
    EXPECT_EQ(sent.GetText("csvdecimalseparator"), QStringLiteral(","));
    EXPECT_EQ(sent.GetText("csvdateformat"), QStringLiteral("YYYYMMDD"));
    EXPECT_EQ(sent.GetText("csvimportmode"), QStringLiteral("2"));
    // The field's presence is the setting: with headers off it is left out altogether, as the end
    // of the test checks.
    EXPECT_TRUE(sent.HasField("csvincludesheaders"));
    // The header travels with the data, for the server to skip. Lines are joined by CR LF with
    // none after the last, and the text has already been decoded from the charset.
    EXPECT_EQ(sent.GetText("csvdata"), QStringLiteral("Nazwa;NIP\r\nStara;1\r\nŁódź;2"));

    Utility.SetIncludesHeaders(false);
    EXPECT_EQ(Item->ImportCsv({"Trzecia;3"}), 1);
    EXPECT_FALSE(Client.Sent.HasField("csvincludesheaders"));
}

TEST_F(CsvExchange, EverySelectedColumnIsSentInItsOrder)
{
    // Column 0 is a number like any other: its values are the file's all the same, and the
    // server reads and ignores what the type has no column for.
    Utility.SetFieldSeparator(';');
    Utility.SetIncludesHeaders(false);
    Item->ClearSelection();
    // Selected singly, column 0 is kept, unlike in a range given to SelectColumns.
    for (unsigned column : {2303u, 0u, 2301u})
        Item->SelectColumn(column);
    // 5 goes to column 2303, x to column 0, which the type lacks, and Nowa to the name in 2301.
    EXPECT_EQ(Item->ImportCsv({"5;x;Nowa"}), 1);
    EXPECT_EQ(Client.Sent.GetText("columns"), QStringLiteral("2303;0;2301"));
    EXPECT_EQ(Store.ListedNames(), std::vector<QString>{QStringLiteral("Nowa")});
}

TEST_F(CsvExchange, AFileInAnotherCodePageOrWithZeroBytesIsSentWholeAsItDecodes)
{
    Store.AddListed(QStringLiteral("Stara"));
    Utility.SetFieldSeparator(';');
    Utility.SetIncludesHeaders(false);
    Item->ClearSelection();
    Item->SelectColumn(2301);
    Item->SelectColumn(2303);
    // Bytes that are not UTF-8 while UTF-8 is chosen decode as replacement characters; a zero
    // byte is the character U+0000 and what follows it is sent all the same.
    const struct {
        uint8_t charset;
        // Lines with a zero byte are built with an explicit length; otherwise the text would end
        // at that byte.
        QByteArray line;
        QString sent;
    } cases[] = {
        {12, Iconv("Łódź;2", "UTF-8", "WINDOWS-1250"), QStringLiteral("\uFFFD\uFFFDd\uFFFD;2")},
        {12, QByteArray("A\0B;2", 5), QStringView(u"A\u0000B;2", 5).toString()},
        {11, QByteArray("\xa3\0\x9f;3", 5), QStringView(u"Ł\u0000ź;3", 5).toString()},
        {12, QByteArray("\0;4", 3), QStringView(u"\u0000;4", 3).toString()},
    };
    for (const auto& c : cases) {
        Utility.SetCharset(c.charset);
        // Empties the last request, so that a case which sent nothing cannot pass on the fields of
        // the one before.
        Client.Sent.LoadFromStrings({});
        // What the server makes of a U+0000 is the server's matter; here the request counts.
        try {
            Item->ImportCsv({"Nowa;1", c.line});
        } catch (const Network::EDatabaseError&) {
            // A refusal is accepted only for lines with a U+0000; the other case has to be
            // imported without one.
            EXPECT_TRUE(c.sent.contains(QChar(u'\0'))) << int(c.charset);
        }
        EXPECT_EQ(Client.Sent.GetText("csvdata"), QStringLiteral("Nowa;1\r\n") + c.sent) << int(c.charset);
    }
}

TEST_F(CsvExchange, ImportFailureReachesTheCallerWithItsCode)
{
    Item->ClearSelection();
    Item->SelectColumn(2303); // the unique name column is missing
    EXPECT_THROW(Item->ImportCsv({"1"}), Network::EDatabaseError);
    // The number thrown by the import comes through unchanged to the client.
    EXPECT_EQ(Client.LastErrorCode(), 24);
}

TEST_F(CsvExchange, CapabilitiesRoundTrip)
{
    Item->SetImportAllowed(false);
    // Added between the two items that survive, so reading also shows that the later one moves up.
    Utility.AddItem(17)->SetQueryId(5); // no possible columns: drops out when read
    TCsvExchangeItem* other = Utility.AddItem(20);
    other->SetQueryId(30);
    other->PossibleColumns().Add(7);
    QList<QByteArray> lines;
    Utility.WriteCapabilitiesXml(lines);
    EXPECT_EQ(lines.mid(0, 9), (QList<QByteArray>{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<csvcapabilities>",
                                                  "\t<object>", "\t\t<type>110</type>", "\t\t<import>0</import>",
                                                  "\t\t<export>1</export>", "\t\t<query>24</query>",
                                                  "\t\t<possiblecolumns>2301;2302;2303</possiblecolumns>",
                                                  "\t\t<selectedcolumns>2301;2302;2303</selectedcolumns>"}));
    // An item without a selection still gets the element, with no text in it.
    EXPECT_TRUE(lines.contains("\t\t<selectedcolumns></selectedcolumns>"));
    EXPECT_EQ(lines.last(), QByteArray("</csvcapabilities>"));

    TCsvExchangeUtility read;
    ASSERT_TRUE(read.ReadCapabilitiesXml(lines));
    EXPECT_TRUE(read.CapabilitiesLoaded());
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.GetItem(0)->ObjectType(), 110u);
    EXPECT_FALSE(read.GetItem(0)->ImportAllowed());
    EXPECT_TRUE(read.GetItem(0)->ExportAllowed());
    EXPECT_EQ(read.GetItem(0)->SelectedColumns(), (std::vector<uint32_t>{2301, 2302, 2303}));
    // Type 20 was the third item written and is the second one read, since type 17 dropped out.
    EXPECT_EQ(read.GetItem(1)->ObjectType(), 20u);
    EXPECT_EQ(read.GetItem(1)->PossibleColumns().Get(0), 7u);
}

TEST_F(CsvExchange, CapabilitiesReadingRules)
{
    struct Case {
        const char* Name;
        QByteArray Xml;
        bool Accepted;
        unsigned Items;
    };
    // A text that is malformed or has another root is refused and leaves the earlier item 99 in
    // place. An accepted one replaces the list even if none of its objects is usable, so the case
    // without a query ends with no items.
    const Case cases[] = {
        {"malformed", "<csvcapabilities><object>", false, 1},
        {"other root", "<capabilities/>", false, 1},
        {"no query", "<csvcapabilities><object><type>5</type><possiblecolumns>1</possiblecolumns></object>"
                     "</csvcapabilities>",
         true, 0},
        {"import 2 and repeats", "<csvcapabilities><x/><object><type>5</type><type>6</type><query>2</query>"
                                 "<import>2</import><possiblecolumns>3;1;3</possiblecolumns>"
                                 "<selectedcolumns>1;1</selectedcolumns></object></csvcapabilities>",
         true, 1},
    };
    for (const Case& c : cases) {
        TCsvExchangeUtility utility;
        // Shows whether a reading kept or replaced what was there.
        utility.AddItem(99);
        EXPECT_EQ(utility.ReadCapabilitiesXml({c.Xml}), c.Accepted) << c.Name;
        ASSERT_EQ(utility.Count(), c.Items) << c.Name;
        EXPECT_EQ(utility.CapabilitiesLoaded(), c.Accepted) << c.Name;
    }
    TCsvExchangeUtility utility;
    ASSERT_TRUE(utility.ReadCapabilitiesXml({cases[3].Xml}));
    const TCsvExchangeItem* item = utility.GetItem(0);
    // Of two type elements the later wins. An import value of 2 counts as allowed, a missing
    // export element as not allowed, and repeated columns are taken once.
    EXPECT_EQ(item->ObjectType(), 6u);
    EXPECT_TRUE(item->ImportAllowed());
    EXPECT_FALSE(item->ExportAllowed());
    EXPECT_EQ(item->PossibleColumns().Count(), 2u);
    EXPECT_EQ(item->SelectedColumns(), std::vector<uint32_t>{1});
}

TEST_F(CsvExchange, RetrieveCapabilitiesAsksOnlyOnce)
{
    // The accepted reply replaces the list, so the one item counted below is type 5, not the
    // fixture's customers.
    Client.Capabilities = "<csvcapabilities><object><type>5</type><query>2</query>"
                          "<possiblecolumns>1</possiblecolumns></object></csvcapabilities>";
    Utility.RetrieveCapabilities();
    EXPECT_EQ(Client.Sent.GetText("action"), QStringLiteral("21"));
    ASSERT_EQ(Utility.Count(), 1u);
    // From here a second request would be answered with empty text; the list has to stay as the
    // first call left it.
    Client.Capabilities.clear();
    Utility.RetrieveCapabilities();
    EXPECT_EQ(Utility.Count(), 1u);
}

} // namespace
