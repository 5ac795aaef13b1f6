// The query engine as the host reaches it: through the library object, with its own texts.
#include "billvault/api/billvault.h"
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/store/codenames.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "foundation/storlib.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/crtnotedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "storage/databaseclient.h"
#include "tools/owfixture/owfixture.h"

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TQueryRoadText {
    char* Buffer = nullptr;
    uint32_t Size = 0;
    ~TQueryRoadText() { Billvaultapi::Billvault().FreeMem(Buffer); }
    QByteArray Bytes() const { return Buffer ? QByteArray(Buffer, qsizetype(Size) - 1) : QByteArray(); }
};

// The rows of a select XML as lists of values; fails on malformed XML.
QList<QList<QByteArray>> QueryRoadRecords(const QByteArray& xml)
{
    QList<QList<QByteArray>> records;
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!document) {
        ADD_FAILURE() << "not well-formed:\n" << xml.constData();
        return records;
    }
    for (const xmlNode* node = xmlDocGetRootElement(document)->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "record") != 0)
            continue;
        QList<QByteArray> values;
        for (const xmlNode* field = node->children; field; field = field->next) {
            if (field->type != XML_ELEMENT_NODE)
                continue;
            xmlChar* value = xmlGetProp(field, BAD_CAST "value");
            values.append(reinterpret_cast<const char*>(value));
            xmlFree(value);
        }
        records.append(values);
    }
    xmlFreeDoc(document);
    return records;
}

class QueryRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        RoadFolder = new QTemporaryDir;
        RoadPath = RoadFolder->filePath(QStringLiteral("ow.dat"));
        Owfixture::WriteOwFixture(RoadPath, Owfixture::TOwFixtureOptions{12, false, "FV271MOR16_BCK"});
        Vault().InitLibrary();
        // The library loads its Polish texts only; the English ones for the caption table.
        const TBillvaultTestShells shells = LoadBillvaultTestShells();
        PolishShell = shells.Polish;
        EnglishShell = shells.English;
    }
    static void TearDownTestSuite()
    {
        ActivateShell(PolishShell);
        Guiglossa::Glossa().QDX_FreeShell(EnglishShell);
        delete RoadFolder;
        RoadFolder = nullptr;
    }
    void SetUp() override
    {
        Vault().SetStoragePath(RoadPath.toUtf8());
        ASSERT_TRUE(Vault().LoadDatabase());
    }
    static Billvaultapi::TBillvault& Vault() { return Billvaultapi::Billvault(); }
    static void ActivateShell(int shell) { Guiglossa::Glossa().QDX_ActivateShell(shell); }
    void TearDown() override { ActivateShell(PolishShell); }

    static inline int PolishShell = 0;
    static inline int EnglishShell = 0;

    static QTemporaryDir* RoadFolder;
    static QString RoadPath;
};

QTemporaryDir* QueryRoad::RoadFolder = nullptr;
QString QueryRoad::RoadPath;

TEST_F(QueryRoad, UnservedNumbersFailWithTheServersText)
{
    for (uint32_t id : {0u, 78u, 97u, 200u}) {
        TQueryRoadText result;
        EXPECT_FALSE(Vault().ExecuteQuery(id, nullptr, &result.Buffer, &result.Size)) << id;
        EXPECT_EQ(Vault().GetLastError(), 22u) << id;
        TQueryRoadText message;
        ASSERT_TRUE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size));
        const QByteArray expected = QStringLiteral("Zażądano wykonania nieistniejącej kwerendy.").toUtf8();
        EXPECT_EQ(message.Bytes(), expected) << id;
        EXPECT_EQ(message.Size, uint32_t(expected.size() + 1)) << "the size counts the NUL";
    }
}

// Query 35 as the import runs it, then every listed document fetched, freed, and the store
// emptied.
TEST_F(QueryRoad, TheImportListsThenFetchesEveryDocument)
{
    const char* options[] = {"1;2;5;7", "2024-01-01", "2024-01-31"};
    STORLIB_QUERYPARAMS params{options, 3};
    TQueryRoadText list;
    ASSERT_TRUE(Vault().ExecuteQuery(35, &params, &list.Buffer, &list.Size));
    const QList<QList<QByteArray>> rows = QueryRoadRecords(list.Bytes());
    ASSERT_EQ(rows.size(), 12) << "the generated invoices fall on 1 to 12 January";
    for (const QList<QByteArray>& row : rows) {
        ASSERT_EQ(row.size(), 14);
        const uint16_t type = Zoreradarod::DocumentTypeToObjectType(row[2].toUInt());
        ASSERT_EQ(type, 28);
        char* object = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(Vault().RetrieveObject(type, row[1].toUInt(), &object, &size, 0)) << row[3].constData();
        EXPECT_TRUE(QByteArray(object).contains(row[3]));
        Vault().FreeMem(object);
    }
    EXPECT_EQ(rows.first()[3], QByteArray("FV 1/2024"));
    EXPECT_EQ(rows.first()[6], QByteArray("Odbiorca 1 spółka jawna"));
    EXPECT_EQ(rows.first()[11], QByteArray("PLN"));

    Vault().ResetStorage();
    TQueryRoadText empty;
    ASSERT_TRUE(Vault().ExecuteQuery(35, &params, &empty.Buffer, &empty.Size));
    EXPECT_TRUE(QueryRoadRecords(empty.Bytes()).isEmpty());
}

// The host's import fetches documents by the thousand: every copy handed out is freed by the
// host, and nothing stays behind in the library (run under AddressSanitizer, a leak fails it).
TEST_F(QueryRoad, AThousandRetrieveAndFreeCyclesAnswerAlike)
{
    QByteArray first;
    for (int cycle = 0; cycle < 1000; ++cycle) {
        const uint32_t id = uint32_t(cycle % 12) + 1;
        char* object = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(Vault().RetrieveObject(28, id, &object, &size, 0)) << cycle;
        ASSERT_EQ(size, uint32_t(qstrlen(object) + 1)) << cycle;
        if (cycle == 0) {
            first = QByteArray(object);
        } else if (id == 1) {
            ASSERT_EQ(QByteArray(object), first) << cycle;
        }
        Vault().FreeMem(object);
    }
}

TEST_F(QueryRoad, AnInvoiceLoadedInsideCarriesItsRecordsInStoreOrder)
{
    Zoreradarod::TRegularInvoice invoice;
    invoice.SetId(3);
    Dbstorage::GetDBStorage()->RetrieveObjectTree(invoice);
    ASSERT_EQ(invoice.GetRecordsList()->GetCount(), 1u);
    QStringList names;
    invoice.GetProductNames(names, false);
    EXPECT_EQ(names, QStringList{QStringLiteral("Usługa transportowa nr 2")});
}

struct TCaptionCase {
    const char* What;
    std::function<QString()> Lookup;
    const char* Polish;
    const char* English;
};

TEST_F(QueryRoad, CaptionsAndCodeNamesInBothLanguages)
{
    const Dbstorage::TDBStorage& store = *Dbstorage::GetDBStorage();
    const TCaptionCase cases[] = {
        {"column 212 has no key", [&] { return store.GetColumnAlias(212); }, "", ""},
        {"column 213", [&] { return store.GetColumnAlias(213); }, "Produkt", "Product"},
        {"column 422", [&] { return store.GetColumnAlias(422); }, "Imię/nazwisko/nazwa", "Name"},
        {"column 1795", [&] { return store.GetColumnAlias(1795); }, "Data wystawienia", "Date of issue"},
        {"column 1475, the key with a blank", [&] { return store.GetColumnAlias(1475); }, "", ""},
        {"column 1192, an empty text", [&] { return store.GetColumnAlias(1192); }, "", ""},
        {"column 328 has no text", [&] { return store.GetColumnAlias(328); }, "", ""},
        {"column 430", [&] { return store.GetColumnAlias(430); }, "REGON", "REGON"},
        {"column 1756", [&] { return store.GetColumnAlias(1756); }, "Godzina sprzedaży", "Time of sale"},
        {"column 1924", [&] { return store.GetColumnAlias(1924); }, "Warunki płatności", "Payment terms"},
        {"query 35 has no caption", [&] { return store.GetQueryAlias(35); }, "", ""},
        {"query 55", [&] { return store.GetQueryAlias(55); }, "Zest. dzienne", "Daily reports"},
        {"table 16", [&] { return store.GetTableAlias(16); }, "Kontrahenci", ""},
        {"table 31", [&] { return store.GetTableAlias(31); }, "", ""},
        {"document type 15", [&] { return store.GetDocumentTypeName(15); }, "Wezwanie do zapłaty", "Payment demand"},
        {"document type 22", [&] { return store.GetDocumentTypeName(22); }, "", ""},
        {"JPK type 0", [&] { return store.GetJpkInvoiceTypeName(0); }, "n/d", "n/a"},
        {"scope 3", [&] { return store.GetInvoiceScopeName(3); }, "rozliczenie końcowe", "final settlement"},
        {"scope 0", [&] { return store.GetInvoiceScopeName(0); }, "", ""},
        {"payment mode 7", [] { return Dbstorage::PaymentModeName(7); }, "n/d", "n/a"},
        {"payment mode 11", [] { return Dbstorage::PaymentModeName(11); }, "", ""},
        {"fiscal payment mode 4", [] { return Dbstorage::FiscalPaymentModeName(4); }, "czek", "cheque"},
        {"fiscal payment mode 0", [] { return Dbstorage::FiscalPaymentModeName(0); }, "", ""},
    };
    ASSERT_NE(PolishShell, EnglishShell);
    for (int shell : {PolishShell, EnglishShell}) {
        ActivateShell(shell);
        for (const TCaptionCase& c : cases)
            EXPECT_EQ(c.Lookup(), QString::fromUtf8(shell == PolishShell ? c.Polish : c.English)) << c.What;
    }
    // A shell named by index, whichever is active.
    ActivateShell(PolishShell);
    EXPECT_EQ(Dbstorage::PaymentModeName(7, EnglishShell), QStringLiteral("n/a"));
    EXPECT_EQ(Dbstorage::PaymentModeName(7, -1), QStringLiteral("n/d"));
}

// The columns of a select XML: symbol and caption of each.
QList<std::pair<QByteArray, QByteArray>> QueryRoadColumns(const QByteArray& xml)
{
    QList<std::pair<QByteArray, QByteArray>> columns;
    xmlDocPtr document = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!document)
        return columns;
    for (const xmlNode* node = xmlDocGetRootElement(document)->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, BAD_CAST "columns") != 0)
            continue;
        for (const xmlNode* column = node->children; column; column = column->next) {
            if (column->type != XML_ELEMENT_NODE)
                continue;
            xmlChar* symbol = xmlGetProp(column, BAD_CAST "symbol");
            xmlChar* alias = xmlGetProp(column, BAD_CAST "alias");
            columns.append(std::pair{QByteArray(reinterpret_cast<const char*>(symbol)), QByteArray(reinterpret_cast<const char*>(alias))});
            xmlFree(symbol);
            xmlFree(alias);
        }
    }
    xmlFreeDoc(document);
    return columns;
}

// One document of each kind the sales queries list, beside the fixture's VAT invoices, with
// names that XML must escape.
void AddSalesRoadDocuments()
{
    Dbstorage::TDBStorage& store = *Dbstorage::GetDBStorage();
    const auto head = [](Zoreradarod::TBasicInvoice& document, const char* number, unsigned type) {
        Zoreradarod::TBasicDocumentData* data = document.GetDocumentData();
        data->DocumentType.SetValue(type);
        data->SerialNo.SetValue(QString::fromUtf8(number));
        data->DateOfIssue.SetValue(EncodeDate(2024, 1, 15));
        data->BaseCurrency.SetValue(1);
        document.GetInvoiceData()->VatDate.SetValue(EncodeDate(2024, 1, 15));
        if (Zoreradarod::TCustomer* recipient = document.GetRecipient())
            recipient->Name.SetValue(QStringLiteral("Łąka & <Syn> \"Ćma\""));
    };
    Zoreradarod::TMarginInvoice margin;
    head(margin, "FM 1/2024", 9);
    margin.GetPaymentTerms()->Mode.SetValue(1);
    store.InsertObjectTree(margin);
    Zoreradarod::TCrtInvoice correction;
    head(correction, "FK 1/2024", 5);
    correction.GetCrtData()->SerialNo.SetValue(QStringLiteral("FV 1/2024"));
    store.InsertObjectTree(correction);
    Zoreradarod::TCrtNote note;
    head(note, "NK 1/2024", 4);
    note.GetNoteData()->IncorrectData.SetValue(QStringLiteral("a < b"));
    store.InsertObjectTree(note);
    Zoreradarod::TDailyReport daily;
    head(daily, "DZS 1/2024", 10);
    store.InsertObjectTree(daily);
}

// Every sales query through the C interface: well-formed select XML that xmllint accepts, a
// caption for every column but the hidden ones, the payment-tracking flag and the memo
// dictionary's, in both languages.
// The table and query captions are fetched as 8-bit text and widened from the ANSI code page
// (Polish letters come through, a character the code page lacks becomes '?'); the column
// captions are fetched as wide text and keep every character.
TEST_F(QueryRoad, TableAndQueryCaptionsPassThroughTheAnsiCodePage)
{
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    struct TSetText {
        const char* Section;
        const char* Key;
        const char16_t* Text;
        std::function<QString()> Lookup;
        const char* Shown;
    };
    const Dbstorage::TDBStorage& store = *Dbstorage::GetDBStorage();
    const TSetText cases[] = {
        {"DBALIASES", "DB_CUSTOMERS", u"Kontrahenci \u2713", [&] { return store.GetTableAlias(16); }, "Kontrahenci ?"},
        {"QUERYALIASES", "QRY_DEMANDS_CSVLIST", u"Wezwania do zapłaty \u2713",
         [&] { return store.GetQueryAlias(71); }, "Wezwania do zapłaty ?"},
        {"DBALIASES", "REGINVOICERECORD_PRODUCT", u"Produkt \u2713", [&] { return store.GetColumnAlias(213); },
         "Produkt \u2713"},
    };
    for (const TSetText& c : cases) {
        const int section = glossa.QDX_GetSectionIndex(c.Section);
        const int line = glossa.QDX_GetValueIndex(section, c.Key);
        ASSERT_GE(line, 0) << c.Key;
        const QString before = QDX_LngStrW(c.Section, c.Key);
        glossa.QDX_SetValueW(section, line, c.Text);
        EXPECT_EQ(c.Lookup(), QString::fromUtf8(c.Shown)) << c.Key;
        glossa.QDX_SetValueW(section, line, reinterpret_cast<const char16_t*>(before.utf16()));
        EXPECT_EQ(QDX_LngStrW(c.Section, c.Key), before);
    }
}

TEST_F(QueryRoad, SalesQueriesGiveCheckedXmlWithCaptions)
{
    AddSalesRoadDocuments();
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const char* period[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "0", "0", "0"};
    const char* audit[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "0"};
    struct TRoadQuery {
        uint32_t Id;
        const char** Options;
        uint32_t Count;
        int Rows;
    };
    const TRoadQuery queries[] = {
        {1, nullptr, 0, 0},      {30, period, 3, 1},     {32, period, 3, 1},  {33, period, 3, 1},
        {34, period, 3, 1},      {51, period, 3, 0},     {53, period, 3, 0},  {54, period, 3, 1},
        {55, period, 3, 0},      {109, audit, 9, 14},    {44, period, 11, 12},
    };
    for (int shell : {PolishShell, EnglishShell}) {
        ActivateShell(shell);
        for (const TRoadQuery& q : queries) {
            STORLIB_QUERYPARAMS params{q.Options, q.Count};
            TQueryRoadText result;
            ASSERT_TRUE(Vault().ExecuteQuery(q.Id, &params, &result.Buffer, &result.Size)) << q.Id;
            EXPECT_EQ(QueryRoadRecords(result.Bytes()).size(), q.Rows) << q.Id;
            for (const auto& [symbol, alias] : QueryRoadColumns(result.Bytes())) {
                // The payment-tracking flag's key has no text.
                const bool hidden =
                    q.Id == 1 || symbol == "12" || symbol == "13" || symbol == "1881" || symbol == "1859";
                EXPECT_EQ(alias.isEmpty(), hidden) << q.Id << " column " << symbol.constData();
            }
            if (xmllint.isEmpty() || shell != PolishShell)
                continue;
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("select.xml"));
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(result.Bytes());
            out.close();
            QProcess lint;
            lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), file});
            ASSERT_TRUE(lint.waitForFinished(30000));
            EXPECT_EQ(lint.exitCode(), 0) << q.Id << lint.readAllStandardError().constData();
        }
    }
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
}

// The code names the audit list and the margin list show, in the active language.
TEST_F(QueryRoad, SalesQueriesNameTheirCodes)
{
    AddSalesRoadDocuments();
    const char* audit[] = {"2024-01-12", "2024-01-15", "1", "0", "1", "1", "1", "1", "0"};
    STORLIB_QUERYPARAMS params{audit, 9};
    TQueryRoadText result;
    ASSERT_TRUE(Vault().ExecuteQuery(109, &params, &result.Buffer, &result.Size));
    const QList<QList<QByteArray>> rows = QueryRoadRecords(result.Bytes());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(6, 2), (QList<QByteArray>{"F-ra VAT", "VAT"}));
    EXPECT_EQ(rows[1].mid(6, 2), (QList<QByteArray>{QStringLiteral("F-ra korygująca").toUtf8(), "KOREKTA"}));
    EXPECT_EQ(rows[2].mid(6, 2), (QList<QByteArray>{QStringLiteral("F-ra marża").toUtf8(), "VAT"}));
    EXPECT_EQ(rows[1][8], QStringLiteral("Łąka & <Syn> \"Ćma\"").toUtf8());

    const char* margin[] = {"2024-01-01", "2024-01-31", "1"};
    STORLIB_QUERYPARAMS marginParams{margin, 3};
    TQueryRoadText list;
    ASSERT_TRUE(Vault().ExecuteQuery(30, &marginParams, &list.Buffer, &list.Size));
    const QList<QList<QByteArray>> margins = QueryRoadRecords(list.Bytes());
    ASSERT_EQ(margins.size(), 1);
    EXPECT_EQ(margins[0][7], QByteArray("przelew"));
}

// Fewer parameters than the audit list needs (9): a recorded failure with the server's text.
TEST_F(QueryRoad, TheAuditListRefusesTooFewParameters)
{
    const char* options[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1"};
    STORLIB_QUERYPARAMS params{options, 8u};
    TQueryRoadText result;
    EXPECT_FALSE(Vault().ExecuteQuery(109, &params, &result.Buffer, &result.Size));
    EXPECT_EQ(Vault().GetLastError(), 28u);
    TQueryRoadText message;
    ASSERT_TRUE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size));
    EXPECT_EQ(message.Bytes(), QStringLiteral("Nieprawidłowe parametry kwerendy.").toUtf8());
}

// The sales register reads its eleven lines without counting them: with one missing it
// fails as a list read past its end, with no server error recorded.
TEST_F(QueryRoad, TheSalesRegisterWithALineMissingFailsWithoutARecord)
{
    const char* options[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "1", "1", "0"};
    for (uint32_t count : {10u, 2u, 0u}) {
        TQueryRoadText unknown;
        ASSERT_FALSE(Vault().ExecuteQuery(200, nullptr, &unknown.Buffer, &unknown.Size));
        ASSERT_EQ(Vault().GetLastError(), 22u);
        STORLIB_QUERYPARAMS params{options, count};
        TQueryRoadText result;
        EXPECT_FALSE(Vault().ExecuteQuery(44, &params, &result.Buffer, &result.Size)) << count;
        EXPECT_EQ(result.Buffer, nullptr) << count;
        EXPECT_EQ(Vault().GetLastError(), 0u) << count;
        TQueryRoadText message;
        EXPECT_FALSE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size)) << count;
    }
    STORLIB_QUERYPARAMS params{options, 11u};
    TQueryRoadText result;
    EXPECT_TRUE(Vault().ExecuteQuery(44, &params, &result.Buffer, &result.Size));
}

// A query that always reads a parameter it is not given fails as any failure that is no
// server error does: 0, and the error record stays cleared (the earlier error gone too).
TEST_F(QueryRoad, AQueryWithoutTheParameterItAlwaysReadsFailsWithoutARecord)
{
    struct TMissingParameterCase {
        uint32_t Id;
        QList<QByteArray> Options;
    };
    const TMissingParameterCase cases[] = {
        {20, {}}, {65, {"1"}}, {66, {}}, {67, {}}, {80, {}},
    };
    for (const TMissingParameterCase& c : cases) {
        TQueryRoadText unknown;
        ASSERT_FALSE(Vault().ExecuteQuery(200, nullptr, &unknown.Buffer, &unknown.Size));
        ASSERT_EQ(Vault().GetLastError(), 22u);
        std::vector<const char*> options;
        for (const QByteArray& option : c.Options)
            options.push_back(option.constData());
        STORLIB_QUERYPARAMS params{options.data(), uint32_t(options.size())};
        TQueryRoadText result;
        EXPECT_FALSE(Vault().ExecuteQuery(c.Id, &params, &result.Buffer, &result.Size)) << c.Id;
        EXPECT_EQ(result.Buffer, nullptr) << c.Id;
        EXPECT_EQ(Vault().GetLastError(), 0u) << c.Id;
        TQueryRoadText message;
        EXPECT_FALSE(Vault().GetLastErrorMsg(&message.Buffer, &message.Size)) << c.Id;
    }
    // Given the parameter, each runs.
    const char* owner[] = {"1", "1"};
    for (uint32_t id : {20u, 65u, 66u, 67u, 80u}) {
        STORLIB_QUERYPARAMS params{owner, id == 65 ? 2u : 1u};
        TQueryRoadText result;
        EXPECT_TRUE(Vault().ExecuteQuery(id, &params, &result.Buffer, &result.Size)) << id;
    }
}

// The payment-tracking flag of the invoice lists is declared with a key that has no text in
// either language: its column shows no caption, while its neighbours have theirs.
TEST_F(QueryRoad, ThePaymentTrackingColumnOfTheInvoiceListHasNoCaption)
{
    const char* options[] = {"", "", "1"};
    STORLIB_QUERYPARAMS params{options, 3};
    for (int shell : {PolishShell, EnglishShell}) {
        ActivateShell(shell);
        TQueryRoadText result;
        ASSERT_TRUE(Vault().ExecuteQuery(25, &params, &result.Buffer, &result.Size));
        QMap<QByteArray, QByteArray> aliases;
        for (const auto& [symbol, alias] : QueryRoadColumns(result.Bytes()))
            aliases.insert(symbol, alias);
        ASSERT_TRUE(aliases.contains("1859")) << shell;
        EXPECT_EQ(aliases.value("1859"), QByteArray()) << shell;
        EXPECT_TRUE(result.Bytes().contains("<column symbol=\"1859\" alias=\"\"")) << shell;
        EXPECT_FALSE(aliases.value("1890").isEmpty()) << shell;
        EXPECT_FALSE(aliases.value("326").isEmpty()) << shell;
    }
}

// The product, currency and item lists name their captions themselves: a key without a
// text (the price resolution, the stock item, the receipts' and rates' ids) gives an empty one,
// and the price list shows the gross price under the plain price caption.
TEST_F(QueryRoad, ProductCurrencyAndItemListCaptions)
{
    struct {
        uint32_t Id;
        bool English;
        QList<QByteArray> Options;
        QStringList Captions;
    } const cases[] = {
        {17, false, {}, {"Id produktu", "Nazwa", "PKWiU", "J.m.", "Rabat", "Cena netto", "Stawka VAT",
                         "Cena brutto", "", "", "Stan magazynowy", "Fiskalny"}},
        {19, false, {}, {"Id produktu", "Nazwa", "Nazwa fiskalna", "PKWiU", "J.m.", "Rabat", "Cena netto",
                         "Stawka VAT", "Cena brutto", "Fiskalny"}},
        {40, false, {}, {"Id produktu", "Nazwa", "J.m.", "Cena", "", "", "Stan magazynowy"}},
        {40, true, {}, {"Product id", "Name", "Unit", "Price", "", "", "Stock quantity"}},
        {21, false, {}, {"Id waluty", "Nazwa polska", "Nazwa angielska", "Kod ISO", QStringLiteral("Tabela kursów")}},
        {22, false, {}, {"Id waluty", "Nazwa polska", "Nazwa angielska", "Kod ISO", QStringLiteral("Bieżący kurs"),
                         "Data kursu"}},
        {22, true, {}, {"Currency id", "Polish name", "English name", "ISO code", "Current rate", "Rate date"}},
        {56, false, {"1"}, {""}},
        {66, false, {"1"}, {""}},
        {95, true, {}, {""}},
    };
    for (const auto& c : cases) {
        ActivateShell(c.English ? EnglishShell : PolishShell);
        std::vector<const char*> options;
        for (const QByteArray& option : c.Options)
            options.push_back(option.constData());
        STORLIB_QUERYPARAMS params{options.data(), uint32_t(options.size())};
        TQueryRoadText result;
        ASSERT_TRUE(Vault().ExecuteQuery(c.Id, &params, &result.Buffer, &result.Size)) << c.Id;
        QStringList captions;
        for (const auto& column : QueryRoadColumns(result.Bytes()))
            captions.append(QString::fromUtf8(column.second));
        EXPECT_EQ(captions, c.Captions) << c.Id << (c.English ? " en" : " pl");
    }
}

// The receipts', remittances' and rates' id columns look their captions up under their own
// keys: a text given to a key shows as the column's caption.
TEST_F(QueryRoad, ItemListIdColumnsLookUpTheirCaptionKeys)
{
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    const int section = glossa.QDX_GetSectionIndex("DBALIASES");
    ASSERT_GE(section, 0);
    const struct {
        uint32_t Id;
        const char* Key;
        const char16_t* Text;
    } cases[] = {
        {56, "PAYMENTRECEIPT_ID", u"Id dowodu wpłaty"},
        {57, "REMITTANCEFORM_ID", u"Id przelewu"},
        {95, "INTERESTRATE_ID", u"Id stopy"},
    };
    for (const auto& c : cases) {
        ASSERT_LT(glossa.QDX_GetValueIndex(section, c.Key), 0) << c.Key << " has a text already";
        ASSERT_GE(glossa.QDX_AddValue(section, c.Key, c.Text), 0) << c.Key;
        const char* option = "1";
        STORLIB_QUERYPARAMS params{&option, 1};
        TQueryRoadText result;
        const bool answered = Vault().ExecuteQuery(c.Id, &params, &result.Buffer, &result.Size);
        glossa.QDX_DeleteValue(section, glossa.QDX_GetValueIndex(section, c.Key));
        ASSERT_TRUE(answered) << c.Id;
        QStringList captions;
        for (const auto& column : QueryRoadColumns(result.Bytes()))
            captions.append(QString::fromUtf8(column.second));
        EXPECT_EQ(captions, QStringList{QString::fromUtf16(c.Text)}) << c.Id;
        EXPECT_LT(glossa.QDX_GetValueIndex(section, c.Key), 0) << c.Key;
    }
}

// A reply as the select result writes it: every row gathered first, then the document's
// lines joined. Empty, `failed` set and the client's error code in `code`, when the query
// fails.
QByteArray ResultWrittenReply(uint32_t id, const QStringList& options, bool& failed, uint32_t& code)
{
    TSelectQuery query;
    query.SetQueryId(id);
    if (!options.isEmpty())
        query.SetParameters(&options);
    failed = false;
    code = 0;
    Network::GetDatabaseClient().SetLastErrorCode(0);
    try {
        query.Execute(0);
    } catch (const Exception&) {
        failed = true;
        code = uint32_t(Network::GetDatabaseClient().LastErrorCode());
        return QByteArray();
    }
    QList<QByteArray> lines;
    query.GetResult()->WriteXml(lines);
    return Datacore::JoinXmlLines(lines) + "\r\n";
}

// Every number of the catalogue (and some that none serves), with several sets of options,
// over a database holding documents of every kind: the reply written as the engine makes its
// rows is byte for byte the one the result writes, failures included.
TEST_F(QueryRoad, RepliesWrittenAsTheRowsComeMatchTheResultsDocument)
{
    Owfixture::TOwFixtureOptions fixture{40, false, "FV271MOR16_BCK"};
    fixture.LinesPerDocument = 3;
    fixture.OtherDocuments = true;
    fixture.ImportMonth = true;
    fixture.Customers = 12;
    fixture.StockedProducts = 6;
    fixture.StockEvents = 30;
    fixture.StockNotes = 8;
    fixture.FiscalReceipts = 10;
    fixture.AccountingNotes = 5;
    const QString path = RoadFolder->filePath(QStringLiteral("every-kind.dat"));
    Owfixture::WriteOwFixture(path, fixture);
    Vault().SetStoragePath(path.toUtf8());
    ASSERT_TRUE(Vault().LoadDatabase());
    AddSalesRoadDocuments();
    const QList<QStringList> optionSets = {
        {},
        {"2024-01-01", "2024-12-31", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"2024-03-01", "2024-03-31", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0"},
        {"1;2;3;4;5;6;7;8;9;10", "2024-01-01", "2024-12-31", "1"},
        {"", "", "1"},
        {"1"},
    };
    int compared = 0;
    for (uint32_t id = 0; id <= 110; ++id) {
        for (const QStringList& options : optionSets) {
            QList<QByteArray> bytes;
            for (const QString& option : options)
                bytes.append(option.toLatin1());
            QList<const char*> pointers;
            for (const QByteArray& option : bytes)
                pointers.append(option.constData());
            STORLIB_QUERYPARAMS params{pointers.data(), uint32_t(pointers.size())};
            TQueryRoadText reply;
            // A failure the server does not number keeps the client's code of the one before.
            Network::GetDatabaseClient().SetLastErrorCode(0);
            const bool answered = Vault().ExecuteQuery(id, &params, &reply.Buffer, &reply.Size);
            const uint32_t replyCode = Vault().GetLastError();
            bool failed = false;
            uint32_t resultCode = 0;
            const QByteArray written = ResultWrittenReply(id, options, failed, resultCode);
            const QByteArray what = QByteArray::number(id) + " " + options.join(u',').toLatin1();
            ASSERT_EQ(answered, !failed) << what.constData();
            EXPECT_EQ(replyCode, resultCode) << what.constData();
            if (!answered)
                continue;
            ASSERT_EQ(reply.Size, uint32_t(written.size() + 1)) << what.constData();
            EXPECT_EQ(reply.Buffer[reply.Size - 1], '\0');
            EXPECT_TRUE(reply.Bytes() == written) << what.constData();
            ++compared;
        }
    }
    EXPECT_GT(compared, 400) << "most numbers answer";
}

} // namespace
