// The CSV exchange over the whole road: the utility's requests go through the data-access
// client to a data server whose action 15 is the CSV import, and its export runs query 24 on
// the server's direct road.
#include "csvmodel.h"
#include "dbservertexts.h"

#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"
#include "storage/csvimport.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/localdataserverlink.h"

#include <gtest/gtest.h>

namespace {

class TCsvServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override {}
};

class CsvServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The program folder comes first, because ProgramFile looks the library up in it.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }
    void SetUp() override
    {
        DbserverTexts::Install();
        Csvmodel::UseCsvModel();
        // The server is registered by address, so TearDown takes it out again before the fixture's
        // members are destroyed.
        Network::RegisterDBServer(&Server);
        Network::InstallDataServerLink();
        Item = Utility.AddItem(Csvmodel::CustomerType);
        Item->SetQueryId(24);
        // These are query 24's columns without the id, in the same order: name, address, VAT id.
        // The import lines carry their three fields in this order too.
        for (unsigned column : {2301u, 2302u, 2303u})
            Item->PossibleColumns().Add(column);
        Item->SelectAllColumns();
        Utility.SetIncludesHeaders(false);
        Utility.SetImportMode(2);
    }
    void TearDown() override { Network::RegisterDBServer(nullptr); }

    static QList<QByteArray> Lines(int count)
    {
        QList<QByteArray> lines;
        for (int i = 0; i < count; ++i)
            lines << QByteArray("Firma ") + QByteArray::number(i) + ",,";
        return lines;
    }

    // Store stands before Server because the server is built on it; members are made in this order
    // and destroyed in reverse.
    Csvmodel::TCsvStore Store;
    TCsvServer Server{Store};
    Dataexchange::TCsvExchangeUtility Utility;
    Dataexchange::TCsvExchangeItem* Item = nullptr;
};

TEST_F(CsvServer, FiveThousandLinesAreImportedAndOneMoreIsRefused)
{
    // The window joins the lines with CR LF and saves a last line break as one more, empty line.
    QList<QByteArray> lines = Lines(5000);
    lines << QByteArray();
    // The list has 5001 entries here, but the empty last one is not counted, so the limit of 5000
    // is met exactly.
    EXPECT_EQ(Item->ImportCsv(lines), 5000);

    lines = Lines(5001);
    lines << QByteArray();
    try {
        Item->ImportCsv(lines);
        FAIL() << "5001 lines were accepted";
    } catch (const Network::EDatabaseError& e) {
        EXPECT_EQ(Network::GetDatabaseClient().LastErrorCode(), 27);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("(5000)"))) << e.Message().toStdString();
    }
    // The refused import stored nothing, not even its first 5000 lines: the count is still that of
    // the first run.
    EXPECT_EQ(Store.ListedNames().size(), 5000u);
}

TEST_F(CsvServer, ExportedFileImportsBackIntoAnEmptyStore)
{
    // Quotes and Polish letters make the round trip depend on both the quoting and the charset.
    // The second customer has no VAT id.
    Store.AddListed(QStringLiteral("Łódź \"Sp\""), QStringLiteral("123"));
    Store.AddListed(QStringLiteral("Kraków"));
    Utility.SetCharset(11);
    QList<QByteArray> lines;
    Item->ExportCsv(lines);
    ASSERT_EQ(lines.size(), 2);

    Utility.SetImportMode(1);
    // The store still holds both customers at this point, yet mode 1 ends with two names, not
    // four.
    EXPECT_EQ(Item->ImportCsv(lines), 2);
    EXPECT_EQ(Store.ListedNames(), (std::vector<QString>{QStringLiteral("Łódź \"Sp\""), QStringLiteral("Kraków")}));
}

} // namespace
