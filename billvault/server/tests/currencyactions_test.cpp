// The currency table reseeded and its rates updated from the bank's tables, served by a
// loopback HTTPS server, with ratebook and the library's own texts loaded as in the program.
#include "servertestsupport.h"

#include "billvault/api/hostdialogboxes.h"
#include "billvault/currexchngrates/currexchngrates.h"
#include "billvault/server/rateupdatemessages.h"

#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "foundation/textmorphlib.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "invoices/model/currency.h"
#include "platform/os/clock.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/testing/loopbackhttpsserver.h"
#include "storage/globalcontainer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray CurrencyNbpSample(const char* name)
{
    QFile file(QStringLiteral("/work/shared/data/nbp/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing sample " << name;
    return file.readAll();
}

// The library's own boxes, which find the host's dialog service in the running process.
class TCurrencyTestBoxes {
public:
    TCurrencyTestBoxes() : FPrevious(Network::SetRateMessageBoxes(&Billvaultapi::HostDialogBoxes())) {}
    ~TCurrencyTestBoxes() { Network::SetRateMessageBoxes(FPrevious); }

private:
    Network::TRateMessageBoxes* FPrevious;
};

class CurrencyActions : public Servertest::VaultServerTest {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Guiglossa::InitGUIGlossa(Platform::ProgramFile(QStringLiteral("glossa.dll")));
        // The currency seed is decoded with the text library.
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Guiglossa::Glossa().QDX_SetResourceModule(Platform::FindResourceModule(QStringLiteral("billvault")));
        Languages::LoadEmbeddedGUILang(0, QList<int>{10102, 10002});
        Languages::GUILanguages().FindByCode(0)->Activate();
        Languages::GUILanguages().FindByCode(0)->Load();
    }
    void SetUp() override
    {
        VaultServerTest::SetUp();
        Currexchngrates::InitCurrExchngRates(QStringLiteral(QM_TEST_BIN_DIR "/libratebook.so"));
        FSavedNbp = Currexchngrates::NbpServer();
        Currexchngrates::NbpServer().BaseUrl = FNbp.Url(QString());
        Currexchngrates::NbpServer().CAFile = FNbp.CAFile();
        qputenv("QM_NBP_CA_FILE", FNbp.CAFile().toUtf8());
        Platform::SetFixedDateTime(QDateTime(QDate(2023, 3, 2), QTime(12, 0)));
        Network::RecordedRateMessages().clear();
    }
    void TearDown() override
    {
        Platform::ResetClock();
        qunsetenv("QM_NBP_CA_FILE");
        Currexchngrates::NbpServer() = FSavedNbp;
        Currexchngrates::FreeCurrExchngRates();
        VaultServerTest::TearDown();
    }
    // The currency table holds exactly these codes, in order.
    void SetCurrencies(std::initializer_list<const char*> codes)
    {
        FStore->ClearContainer(31);
        for (const char* code : codes) {
            Zoreradarod::TCurrency currency;
            currency.Iso.SetValue(QString::fromLatin1(code));
            FStore->InsertObject(currency);
        }
    }
    const Zoreradarod::TCurrency& Currency(unsigned position) const
    {
        return *dynamic_cast<const Zoreradarod::TCurrency*>(FStore->FindContainer(31)->GetObject(position));
    }
    void ServeTablesOf2023()
    {
        for (int letter = 0; letter < 2; ++letter) {
            FNbp.AddReply("a250z221229\r\nb052z221228\r\n");
            FNbp.AddReply("\xEF\xBB\xBF" "a042z230301\r\nb009z230301\r\n");
        }
        FNbp.AddReply(CurrencyNbpSample("a042z230301.xml"));
        FNbp.AddReply(CurrencyNbpSample("b004z060125.xml"));
    }
    static QByteArray Update(const char* date)
    {
        return AskExtended({{"exaction", "4"}, {"ratesdate", QString::fromLatin1(date)}});
    }

    QmTesting::TLoopbackHttpsServer FNbp;
    Currexchngrates::TNbpServer FSavedNbp;
};

TEST_F(CurrencyActions, ReseedingRenumbersTheSeedFromOne)
{
    SetCurrencies({"USD", "EUR"});
    EXPECT_EQ(AskExtended({{"exaction", "3"}}), "OK");
    const Dbstorage::TGlobalContainer* table = FStore->FindContainer(31);
    ASSERT_EQ(table->Count(), 150u);
    EXPECT_EQ(table->GetObject(0)->GetId(), 1u);
    EXPECT_EQ(Currency(0).Iso.GetValue(), QStringLiteral("PLN"));
    EXPECT_EQ(Currency(149).Iso.GetValue(), QStringLiteral("ZWR"));
    EXPECT_EQ(table->GetObject(149)->GetId(), 150u);
}

TEST_F(CurrencyActions, RatesComeFromTableAThenTableB)
{
    TRecordingDialogService dialogs;
    TCurrencyTestBoxes boxes;
    SetCurrencies({"PLN", "USD", "IDR", "AFN"});
    ServeTablesOf2023();
    EXPECT_EQ(ExtendedFailureOf({{"exaction", "4"}}), 7);

    EXPECT_EQ(Update("2023-03-02"), "OK");
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    // Not quoted by the bank: as it was.
    EXPECT_EQ(Currency(0).CurrentRate.GetValue(), 1.0);
    EXPECT_EQ(Currency(0).Denominator.GetValue(), 1u);
    EXPECT_EQ(Currency(0).RateDate.GetValue(), TDateTime(EmptyDate));
    EXPECT_EQ(Currency(1).CurrentRate.GetValue(), 4.4094);
    EXPECT_EQ(Currency(1).Denominator.GetValue(), 1u);
    EXPECT_EQ(Currency(1).RateDate.GetValue(), EncodeDate(2023, 3, 2));
    EXPECT_EQ(Currency(2).Denominator.GetValue(), 10000u);
    // Table B, and the last currency of the table is refreshed too.
    EXPECT_EQ(Currency(3).CurrentRate.GetValue(), 6.3253);
    EXPECT_EQ(Currency(3).Denominator.GetValue(), 100u);
    EXPECT_EQ(Currency(3).RateDate.GetValue(), EncodeDate(2023, 3, 2));
}

TEST_F(CurrencyActions, AnUnreachableServerAnswersNoAfterOneMessage)
{
    SetCurrencies({"USD"});
    Currexchngrates::NbpServer().BaseUrl = QStringLiteral("https://127.0.0.1:1");
    {
        TRecordingDialogService dialogs;
        TCurrencyTestBoxes boxes;
        EXPECT_EQ(Update("2023-03-02"), "NO");
        ASSERT_EQ(dialogs.Boxes.size(), 1);
        EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QStringLiteral(
            "Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP. Aktualizacja kursów wymiany walut jest "
            "niemożliwa. Komunikat błędu: ")))
            << dialogs.Boxes[0].Text.toStdString();
        EXPECT_EQ(dialogs.Boxes[0].Flags, unsigned(Vcl::MB_OK | Vcl::MB_ICONERROR));
    }
    // With no boxes installed the text is recorded, never shown.
    EXPECT_EQ(Update("2023-03-02"), "NO");
    ASSERT_EQ(Network::RecordedRateMessages().size(), 1);
    EXPECT_EQ(Currency(0).CurrentRate.GetValue(), 1.0);
}

// The bank's server takes the request and never answers: the update gives up when its time-out
// has passed (shortened here) and the user reads the time-out in the communication box. When it
// gives up is timed by currexchngrates_bench.
TEST_F(CurrencyActions, AServerThatNeverAnswersEndsInTheTimeOutBox)
{
    SetCurrencies({"USD"});
    Currexchngrates::NbpServer().TimeoutSeconds = 1;
    FNbp.SetNeverAnswer(true);
    TRecordingDialogService dialogs;
    TCurrencyTestBoxes boxes;
    EXPECT_EQ(Update("2023-03-02"), "NO");
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text.toStdString(),
              "Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP. Aktualizacja kursów wymiany walut jest "
              "niemożliwa. Komunikat błędu: Connection timeout. Remote host did not respond for more than 30 "
              "seconds.");
    EXPECT_EQ(Currency(0).CurrentRate.GetValue(), 1.0);
}

TEST_F(CurrencyActions, NoTableForTheDateAndNoRatebookAnswerNo)
{
    SetCurrencies({"USD"});
    EXPECT_EQ(Update("2001-12-31"), "NO");
    ASSERT_EQ(Network::RecordedRateMessages().size(), 1);
    EXPECT_EQ(Network::RecordedRateMessages()[0], QStringLiteral("Nie można odnaleźć tabeli kursów wymiany walut NBP."));

    Currexchngrates::FreeCurrExchngRates();
    EXPECT_EQ(Update("2023-03-02"), "NO");
    ASSERT_EQ(Network::RecordedRateMessages().size(), 2);
    EXPECT_TRUE(Network::RecordedRateMessages()[1].endsWith(QStringLiteral("Cannot initialize ratebook.dll")));
    EXPECT_TRUE(FNbp.Requests().isEmpty());
}

} // namespace
