// What the attach routine gives the currency and stock actions: ratebook bound from the
// program folder, the rate update's messages kept when the process cannot show a box, and the
// document lines' stock data asked of the library's own server; and the document-language
// loader its boxes.
#include "billvault/api/billvault.h"
#include "billvault/api/hostdialogboxes.h"
#include "billvault/currexchngrates/currexchngrates.h"
#include "billvault/server/rateupdatemessages.h"
#include "billvault/settings/languagesex.h"

#include "invoices/model/stockdatasource.h"
#include "platform/os/programfolder.h"
#include "storage/databaseclient.h"
#include "storage/request.h"

#include <gtest/gtest.h>

namespace {

class VaultActionsRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Billvaultapi::Billvault().InitLibrary();
        Billvaultapi::Billvault().LoadLanguages();
    }
};

TEST_F(VaultActionsRoad, AttachBindsRatebookAndTheLinesStockSource)
{
    EXPECT_NE(Currexchngrates::Ratebook_GetTableCount, nullptr);
    EXPECT_NE(Zoreradarod::StockDataSource(), nullptr);
    // The loader's messages go to the host's dialog service.
    Owsettings::TDocLangBoxes* installed = Owsettings::SetDocLangBoxes(nullptr);
    Owsettings::SetDocLangBoxes(installed);
    EXPECT_EQ(installed, &Billvaultapi::HostDocLangBoxes());
}

TEST_F(VaultActionsRoad, WithoutAWidgetApplicationTheLoadersQuestionIsAnsweredNo)
{
    // No widget layer in this process: nothing waits on a box, and No leaves a file as it is.
    EXPECT_EQ(Billvaultapi::HostDocLangBoxes().MessageBox(QStringLiteral("?"), QStringLiteral("Ordwell"), 0x24), 0);
}

TEST_F(VaultActionsRoad, WithoutRatebookTheUpdateAnswersNoAfterItsMessage)
{
    Currexchngrates::FreeCurrExchngRates();
    Network::RecordedRateMessages().clear();
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("51"));
    client.Request().Add("exaction", QStringLiteral("4"));
    client.Request().Add("ratesdate", QStringLiteral("2024-03-01"));
    EXPECT_EQ(client.ExecuteToText(), "NO");
    // No widget layer in this process: the text is kept, nothing waits on a box.
    ASSERT_EQ(Network::RecordedRateMessages().size(), 1);
    EXPECT_TRUE(Network::RecordedRateMessages()[0].endsWith(QStringLiteral("Cannot initialize ratebook.dll")));
    Currexchngrates::InitCurrExchngRates(QStringLiteral(QM_TEST_BIN_DIR "/libratebook.so"));
}

} // namespace
