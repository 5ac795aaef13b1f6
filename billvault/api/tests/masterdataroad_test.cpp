// The customer, product and stock queries as the host reaches them: through the library
// object over a generated Ordwell database, as select XML with the library's own captions.
#include "billvault/api/billvault.h"
#include "billvault/api/tests/billvaultshells.h"
#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/storlib.h"
#include "platform/os/programfolder.h"
#include "storage/querydata.h"
#include "tools/owfixture/owfixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TMasterDataRoadCase {
    uint32_t Query;
    std::vector<const char*> Options;
    int Rows;
};

// Columns declared without a caption: the object type, id and document type of the stock
// note lists, the event id, and the two product columns the library has no text for.
bool HasNoCaptionOfItsOwn(const QByteArray& column)
{
    static const QList<QByteArray> uncaptioned{"12", "1591", "1792", "1551", "470", "474"};
    return uncaptioned.contains(column);
}

class MasterDataRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        RoadFolder = new QTemporaryDir;
        RoadPath = RoadFolder->filePath(QStringLiteral("ow.dat"));
        Owfixture::TOwFixtureOptions options;
        options.Customers = 12;
        options.StockedProducts = 6;
        options.StockEvents = 60;
        options.StockNotes = 8;
        Owfixture::WriteOwFixture(RoadPath, options);
        Billvaultapi::Billvault().InitLibrary();
        Billvaultapi::Billvault().LoadLanguages();
    }
    static void TearDownTestSuite()
    {
        delete RoadFolder;
        RoadFolder = nullptr;
    }
    void SetUp() override
    {
        Billvaultapi::Billvault().SetStoragePath(RoadPath.toUtf8());
        ASSERT_TRUE(Billvaultapi::Billvault().LoadDatabase());
    }

    static QByteArray SelectXml(uint32_t query, const std::vector<const char*>& options)
    {
        STORLIB_QUERYPARAMS params{options.empty() ? nullptr : const_cast<const char**>(options.data()),
                                   uint32_t(options.size())};
        char* buffer = nullptr;
        uint32_t size = 0;
        if (!Billvaultapi::Billvault().ExecuteQuery(query, &params, &buffer, &size))
            return QByteArray();
        QByteArray xml(buffer, qsizetype(size) - 1);
        Billvaultapi::Billvault().FreeMem(buffer);
        return xml;
    }

    static QTemporaryDir* RoadFolder;
    static QString RoadPath;
};

QTemporaryDir* MasterDataRoad::RoadFolder = nullptr;
QString MasterDataRoad::RoadPath;

const TMasterDataRoadCase MasterDataRoadCases[] = {
    {16, {}, 12},          {23, {"1"}, 12},
    {18, {}, 12},          {17, {"1"}, 6},
    {19, {}, 6},           {24, {"0", "1"}, 3},
    {40, {"2"}, 6},        {80, {"1"}, 6},
    {80, {"1", "2024-01-01", "2024-01-31"}, 1},
    {82, {}, 8},           {83, {}, 2},
    {84, {}, 2},           {85, {}, 2},
    {86, {}, 2},           {88, {"", "", "1"}, 4},
    {89, {}, 2},           {90, {"2024-01-01", "2024-12-31", "1"}, 4},
    {91, {}, 2},
};

TEST_F(MasterDataRoad, EverySelectXmlPassesXmllint)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    for (const TMasterDataRoadCase& c : MasterDataRoadCases) {
        const QByteArray xml = SelectXml(c.Query, c.Options);
        ASSERT_FALSE(xml.isEmpty()) << c.Query << ": error " << Billvaultapi::Billvault().GetLastError();
        EXPECT_EQ(xml.count("<record>"), c.Rows) << c.Query;
        const QString path = RoadFolder->filePath(QStringLiteral("select%1.xml").arg(c.Query));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        file.close();
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), path});
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0) << c.Query << ": " << lint.readAllStandardError().constData();
    }
    // The generated customers' names carry XML specials.
    EXPECT_TRUE(SelectXml(18, {}).contains("Klient 1 &amp; Syn &lt;sp. j.&gt;"));
}

TEST_F(MasterDataRoad, EveryColumnHasItsCaptionInBothLanguages)
{
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    const int polish = glossa.QDX_GetActiveShell();
    // The English texts in a shell of their own, read from the library's resources.
    const int english = LoadBillvaultEnglishShell();

    for (int shell : {polish, english}) {
        glossa.QDX_ActivateShell(shell);
        for (const TMasterDataRoadCase& c : MasterDataRoadCases) {
            Dbstorage::TQueryData query;
            query.QueryId = c.Query;
            for (const char* option : c.Options)
                query.Parameters.append(QString::fromLatin1(option));
            Dbstorage::GetDBStorage()->ExecuteQuery(query);
            for (qsizetype i = 0; i < query.ColumnNumbers.size(); ++i) {
                const QByteArray& column = query.ColumnNumbers[i];
                EXPECT_EQ(query.ColumnCaptions[i].isEmpty(), HasNoCaptionOfItsOwn(column))
                    << c.Query << " column " << column.constData() << (shell == polish ? " pl" : " en");
            }
        }
    }
    glossa.QDX_ActivateShell(polish);
    Dbstorage::TQueryData events;
    events.QueryId = 80;
    events.Parameters = {QStringLiteral("1")};
    Dbstorage::GetDBStorage()->ExecuteQuery(events);
    EXPECT_EQ(events.ColumnCaptions[3], QStringLiteral("Zmiana ilości").toUtf8());
    glossa.QDX_FreeShell(english);
}

} // namespace
