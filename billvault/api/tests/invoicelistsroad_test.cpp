// The invoice, receipt and payment document lists as the host reaches them: select XML that
// xmllint accepts, a caption for every named column in both languages, the RR fund's name.
#include "billvault/api/billvault.h"
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/queries/queryengine.h"
#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/storlib.h"
#include "platform/os/programfolder.h"
#include "storage/querydata.h"
#include "tools/owfixture/owfixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InvoiceListsRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        ListsFolder = new QTemporaryDir;
        const QString path = ListsFolder->filePath(QStringLiteral("ow.dat"));
        Owfixture::TOwFixtureOptions options{8, false, "FV271MOR16_BCK"};
        options.LinesPerDocument = 3;
        options.OtherDocuments = true;
        Owfixture::WriteOwFixture(path, options);
        Vault().InitLibrary();
        // The library's Polish texts and the English ones in a shell of their own.
        const TBillvaultTestShells shells = LoadBillvaultTestShells();
        PolishShell = shells.Polish;
        EnglishShell = shells.English;
        Vault().SetStoragePath(path.toUtf8());
        ListsLoaded = Vault().LoadDatabase();
    }
    static void TearDownTestSuite()
    {
        Guiglossa::Glossa().QDX_ActivateShell(PolishShell);
        Guiglossa::Glossa().QDX_FreeShell(EnglishShell);
        delete ListsFolder;
        ListsFolder = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ListsLoaded); }
    void TearDown() override { Guiglossa::Glossa().QDX_ActivateShell(PolishShell); }

    static Billvaultapi::TBillvault& Vault() { return Billvaultapi::Billvault(); }

    static Dbstorage::TQueryData RunInside(uint32_t id, const QList<QString>& parameters)
    {
        Dbstorage::TQueryData query;
        query.QueryId = id;
        query.Parameters = parameters;
        Dbstorage::ExecuteOrdwellQuery(*Dbstorage::GetDBStorage(), query);
        return query;
    }

    static inline QTemporaryDir* ListsFolder = nullptr;
    static inline bool ListsLoaded = false;
    static inline int PolishShell = 0;
    static inline int EnglishShell = 0;
};

struct TListsRoadCase {
    uint32_t Query;
    QList<QByteArray> Options;
    int Rows;
};

// The eight invoices (three lines each) fall on 1 to 8 January; invoices 1, 3, 5 and 7 have a
// cash-in voucher, 1 and 5 a remittance form; one cash-out voucher, one RR invoice, one receipt.
const TListsRoadCase ListsRoadCases[] = {
    {25, {}, 8},  {25, {"", "", "1"}, 8}, {26, {}, 0},  {27, {"", "", "1"}, 0}, {28, {}, 0},
    {29, {}, 1},  {29, {"", "", "1"}, 1}, {31, {}, 1},  {31, {"", "", "1"}, 1},
    {46, {}, 8},  {46, {"", "", "1"}, 24}, {46, {"2024-01-02", "2024-01-03", "1"}, 6},
    {47, {}, 0},  {48, {}, 0},             {49, {}, 0},  {50, {}, 1},  {50, {"", "", "1"}, 1},
    {52, {}, 1},  {52, {"", "", "1"}, 1}, {58, {}, 4},  {59, {}, 1},  {60, {}, 2},  {61, {}, 7},
    {62, {}, 4},  {63, {}, 1},             {64, {}, 2},
    // The import's list: the invoices, the RR invoice and the receipt, with the payment columns too.
    {35, {}, 10}, {35, {"", "", "", "1"}, 10},
};

TEST_F(InvoiceListsRoad, EverySelectXmlIsWellFormed)
{
    QTemporaryDir folder;
    for (const TListsRoadCase& c : ListsRoadCases) {
        std::vector<const char*> options;
        for (const QByteArray& option : c.Options)
            options.push_back(option.constData());
        STORLIB_QUERYPARAMS params{options.data(), uint32_t(options.size())};
        char* buffer = nullptr;
        uint32_t size = 0;
        ASSERT_TRUE(Vault().ExecuteQuery(c.Query, &params, &buffer, &size)) << c.Query;
        const QByteArray xml(buffer, qsizetype(size) - 1);
        Vault().FreeMem(buffer);
        EXPECT_EQ(xml.count("<record>"), c.Rows) << c.Query << " " << c.Options.join(',').constData();
        const QString path = folder.filePath(QStringLiteral("query%1.xml").arg(c.Query));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << c.Query << lint.readAllStandardError().constData();
    }
}

TEST_F(InvoiceListsRoad, EveryNamedColumnHasACaptionInBothLanguages)
{
    // The object type, id and kind columns are declared without a key; the keys of the link to
    // the invoice data (1882) and of the payment-tracking flag (1859) have no text, so those
    // columns show no caption either.
    const QList<QByteArray> keyless{"12", "1881", "781", "1792"};
    for (int shell : {PolishShell, EnglishShell}) {
        Guiglossa::Glossa().QDX_ActivateShell(shell);
        for (const TListsRoadCase& c : ListsRoadCases) {
            QList<QString> parameters;
            for (const QByteArray& option : c.Options)
                parameters.append(QString::fromLatin1(option));
            const Dbstorage::TQueryData query = RunInside(c.Query, parameters);
            for (qsizetype i = 0; i < query.ColumnNumbers.size(); ++i) {
                const bool keyed = (!keyless.contains(query.ColumnNumbers[i]) ||
                                    (c.Query >= 58 && query.ColumnNumbers[i] == "1881")) &&
                                   query.ColumnNumbers[i] != "1882" && query.ColumnNumbers[i] != "1859";
                EXPECT_EQ(query.ColumnCaptions[i].isEmpty(), !keyed)
                    << c.Query << " column " << query.ColumnNumbers[i].constData() << " shell " << shell;
            }
        }
    }
    Guiglossa::Glossa().QDX_ActivateShell(PolishShell);
    const Dbstorage::TQueryData rr = RunInside(50, {});
    EXPECT_EQ(rr.ColumnCaptions[rr.ColumnNumbers.indexOf("713")], QByteArray("Fundusz"));
    EXPECT_EQ(rr.Rows[rr.ColumnNumbers.indexOf("713")], QByteArray("Fundusz Promocji Mleka"));
    Guiglossa::Glossa().QDX_ActivateShell(EnglishShell);
    const Dbstorage::TQueryData english = RunInside(50, {});
    EXPECT_EQ(english.Rows[english.ColumnNumbers.indexOf("713")], QByteArray("Milk Promotion Fund"));
    // Payment modes by name: the generated invoices keep the default, not applicable.
    const Dbstorage::TQueryData vat = RunInside(46, {});
    EXPECT_EQ(vat.Rows[vat.ColumnNumbers.indexOf("1905")], QByteArray("n/a"));
}

} // namespace
