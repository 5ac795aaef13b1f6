#include "calculators/currencies/mainform.h"

#include "billvault/currexchngrates/currexchngrates.h"
#include "calculators/currencies/currencyfrm.h"
#include "calculators/currencies/currencyselectform.h"
#include "calculators/currencies/data.h"
#include "calculators/currencies/tests/currenciestestenv.h"
#include "calculators/shell/calcwindows.h"
#include "foundation/numbers.h"
#include "foundation/windows/calendarwnd.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/clock.h"
#include "platform/os/resources.h"
#include "platform/testing/loopbackhttpsserver.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kCurrTestNoRate = QStringLiteral("Należy określić kurs wymiany.");
const QString kCurrTestNotFound = QStringLiteral("Nie można odnaleźć tabeli kursów wymiany walut NBP.");

class CurrenciesWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartCurrenciesForTest();
        TCurrenciesList& list = GetCurrenciesList();
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            list.GetTypedItem(i)->Rate.SetValue(0.0);
            list.GetTypedItem(i)->RateDate.SetValue(TDateTime(0));
        }
        Saved = Currexchngrates::NbpServer();
        Currexchngrates::NbpServer().BaseUrl = Server.Url(QString());
        Currexchngrates::NbpServer().CAFile = Server.CAFile();
        qputenv("QM_NBP_CA_FILE", Server.CAFile().toUtf8());
        Platform::SetFixedDateTime(QDateTime(QDate(2023, 3, 2), QTime(12, 0)));
        Dialogs = std::make_unique<TRecordingDialogService>();
        CurrencySelectWnd = new TCurrencySelectWnd;
        Calcshell::CalendarWnd = new TCalendarWnd;
        Wnd = std::make_unique<TCLV220MOR18_CR>();
        Wnd->show();
    }
    void TearDown() override
    {
        Wnd.reset();
        delete Calcshell::CalendarWnd;
        Calcshell::CalendarWnd = nullptr;
        delete CurrencySelectWnd;
        CurrencySelectWnd = nullptr;
        Dialogs.reset();
        Platform::ResetClock();
        qunsetenv("QM_NBP_CA_FILE");
        Currexchngrates::NbpServer() = Saved;
        Platform::ResetRegionalSettings();
    }

    // The replies of one retrieval of both tables for a date of 2023.
    void QueueTables()
    {
        for (int letter = 0; letter < 2; ++letter) {
            Server.AddReply("\xEF\xBB\xBF" "a250z221229\r\nb052z221228\r\na251z221230\r\n");
            Server.AddReply("\xEF\xBB\xBF" "a001z230102\r\nb001z230104\r\na041z230228\r\nb009z230301\r\na042z230301\r\n");
        }
        Server.AddReply(NbpSampleFile("a042z230301.xml"));
        Server.AddReply(NbpSampleFile("b004z060125.xml"));
    }
    void PickDate(const QDate& date)
    {
        Dialogs->OnModal = [date](Vcl::TForm& form) {
            auto& calendar = static_cast<TCalendarWnd&>(form);
            calendar.Calendar->setSelectedDate(date);
            calendar.BOK->click();
        };
        Wnd->SBNBPRateDate->click();
    }
    void PickCurrency(const QString& code)
    {
        Dialogs->OnModal = [code](Vcl::TForm&) {
            CurrencySelectWnd->CBRange->setCurrentIndex(0);
            CurrencySelectWnd->CBRangeSelect();
            const QList<QTreeWidgetItem*> rows = CurrencySelectWnd->List->findItems(code, Qt::MatchExactly, 1);
            ASSERT_EQ(rows.size(), 1);
            CurrencySelectWnd->List->setCurrentItem(rows.first());
            CurrencySelectWnd->BSelect->click();
        };
        Wnd->ForeignCurrencyFrame->SBChange->click();
    }
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const TRecordingDialogService::Box& box : Dialogs->Boxes)
            texts << box.Text;
        return texts;
    }
    static QString Money(int64_t raw, int decimals) { return CurrToDisplayStr(Currency::FromRaw(raw), decimals, true, false); }

    QmTesting::TLoopbackHttpsServer Server;
    Currexchngrates::TNbpServer Saved;
    std::unique_ptr<TRecordingDialogService> Dialogs;
    std::unique_ptr<TCLV220MOR18_CR> Wnd;
};

TEST_F(CurrenciesWndTest, StartsOnTheEuroWithoutADateOrRate)
{
    EXPECT_EQ(Wnd->windowTitle(), "Kalkulator walut 2018");
    EXPECT_EQ(Wnd->ForeignCurrencyFrame->EISO->text(), "EUR");
    EXPECT_TRUE(Wnd->ENBPRateDate->text().isEmpty());
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "???");
    EXPECT_EQ(Wnd->EInputAmount->text(), "0,00");
    EXPECT_EQ(Wnd->EResultAmount->text(), "0,00");
    EXPECT_EQ(Wnd->EInputAmountLabel->Caption(), "Wartość w PLN:");
    EXPECT_EQ(Wnd->EResultAmountLabel->Caption(), "Wartość w EUR:");
    EXPECT_TRUE(Wnd->RBFromPLN->isChecked());
    EXPECT_TRUE(Wnd->RBNBPRate->isChecked());
    EXPECT_FALSE(Wnd->ECustomRate->isEnabled());
    EXPECT_TRUE(Wnd->SBNBPRateDate->isEnabled());
    EXPECT_EQ(Wnd->BCalculate->text(), "OBLICZ");
    EXPECT_EQ(Wnd->RateDate(), 0.0);
    EXPECT_TRUE(Server.Requests().isEmpty());
}

TEST_F(CurrenciesWndTest, TheDateButtonIsASpeedButtonWithTheCalendarGlyph)
{
    QImage glyph;
    ASSERT_TRUE(glyph.loadFromData(Platform::RcData(Platform::FindResourceModule(QStringLiteral("currencies")),
                                                    QStringLiteral("IDB_CALENDAR"))));
    glyph = glyph.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(glyph.size(), QSize(16, 16));
    EXPECT_TRUE(Wnd->SBNBPRateDate->InheritsFrom("TSpeedButton"));
    EXPECT_EQ(Wnd->SBNBPRateDate->iconSize(), glyph.size());
    EXPECT_EQ(Wnd->SBNBPRateDate->icon().pixmap(glyph.size()).toImage().convertToFormat(QImage::Format_ARGB32), glyph);
    // On screen the button shows the sheet's red head, the colour of no glyph of the toolkit's.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wnd.get()));
    const QImage shot = Wnd->SBNBPRateDate->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb head = glyph.pixel(7, 4);
    int shown = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shown += shot.pixel(x, y) == head;
    EXPECT_GE(shown, 20);
}

TEST_F(CurrenciesWndTest, NoConversionBeforeARateWasRetrieved)
{
    Type(Wnd->EInputAmount, "100");
    Wnd->BCalculate->click();
    EXPECT_EQ(Wnd->EInputAmount->text(), "100,00");
    EXPECT_EQ(BoxTexts(), QStringList{kCurrTestNoRate});
    EXPECT_EQ(Dialogs->Boxes.first().Caption, "Kalkulator walut 2018");
    EXPECT_EQ(Wnd->EResultAmount->text(), "0,00");
}

TEST_F(CurrenciesWndTest, ADateBeforeTheFirstTableFindsNothing)
{
    PickDate(QDate(2001, 12, 31));
    EXPECT_EQ(BoxTexts(), QStringList{kCurrTestNotFound});
    EXPECT_EQ(Wnd->ENBPRateDate->text(), "31.12.2001");
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "???");
    EXPECT_EQ(Wnd->RateDate(), EncodeDate(2001, 12, 31));
    EXPECT_TRUE(Server.Requests().isEmpty());
}

struct CurrConversionCase {
    const char* code;
    const char* shownRate;
    bool fromPLN;
    const char* amount;
    int64_t resultRaw;  // in 1/10000
    int decimals;
};

// Hand-checked against the sample tables: A 042/A/NBP/2023 (EUR 4,6925; HUF 1,2473 per 100)
// and B 4/B/NBP/2006 (VND 1,9505 per 10000; AFN 6,3253 per 100; AED 0,8455).
const CurrConversionCase kCurrConversions[] = {
    {"EUR", "4,6925 : 1", true, "1000", 2131060, 4},           // 1000 / 4,6925 = 213,10602...
    {"EUR", "4,6925 : 1", false, "12345,67", 579320565, 4},    // 12345,67 * 4,6925 = 57932,05647...
    {"HUF", "1,2473 : 100", true, "1000", 801731741, 4},        // 1000 * 100 / 1,2473 = 80173,17405...
    {"HUF", "1,2473 : 100", false, "12345,67", 1539875, 4},     // 12345,67 * 1,2473 / 100 = 153,98754...
    {"VND", "1,9505 : 10000", true, "100", 5126890541, 4},      // 100 * 10000 / 1,9505 = 512689,05408...
    {"VND", "1,9505 : 10000", false, "12345,67", 24080, 4},     // 12345,67 * 1,9505 / 10000 = 2,40797...
    {"AFN", "6,3253 : 100", true, "1000", 158095268, 4},        // 1000 * 100 / 6,3253 = 15809,52682...
    {"AED", "0,8455 : 1", false, "1000", 8455000, 2},           // 1000 * 0,8455 = 845,50
};

TEST_F(CurrenciesWndTest, ConvertsBothWaysAtTheRetrievedRateToTheGrosz)
{
    QueueTables();
    PickDate(QDate(2023, 3, 1));
    ASSERT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(Wnd->ENBPRateDate->text(), "01.03.2023");
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "4,6925 : 1");
    QString code = QStringLiteral("EUR");
    for (const CurrConversionCase& c : kCurrConversions) {
        SCOPED_TRACE(std::string(c.code) + " " + c.amount);
        if (code != QLatin1String(c.code)) {
            code = QString::fromLatin1(c.code);
            QueueTables();
            PickCurrency(code);
            ASSERT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
        }
        EXPECT_EQ(Wnd->LNBPRate->Caption(), c.shownRate);
        if (Wnd->RBFromPLN->isChecked() != c.fromPLN)
            (c.fromPLN ? Wnd->RBFromPLN : Wnd->RBFromForeign)->click();
        Type(Wnd->EInputAmount, QString::fromLatin1(c.amount));
        Wnd->BCalculate->click();
        EXPECT_TRUE(BoxTexts().isEmpty());
        EXPECT_EQ(Wnd->EResultAmount->text(), Money(c.resultRaw, c.decimals));
    }
    // Each change of currency fetched both directories for both letters and both tables.
    EXPECT_EQ(Server.Requests().size(), 6 * 5);
}

TEST_F(CurrenciesWndTest, ARetrievedRateShowsWithPolishTextOnScreen)
{
    QueueTables();
    PickDate(QDate(2023, 3, 1));
    QueueTables();
    PickCurrency(QStringLiteral("HUF"));
    Type(Wnd->EInputAmount, "1500");
    Wnd->BCalculate->click();
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "1,2473 : 100");
    EXPECT_EQ(Wnd->LCustomRateDenominator->Caption(), " : 100");
    EXPECT_EQ(Wnd->EResultAmountLabel->Caption(), "Wartość w HUF:");
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("currencies.png"));
}

TEST_F(CurrenciesWndTest, PickingACurrencyFirstRetrievesTodaysRate)
{
    QueueTables();
    PickCurrency(QStringLiteral("USD"));
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "4,4094 : 1");
    EXPECT_EQ(Wnd->ENBPRateDate->text(), "02.03.2023");
    EXPECT_EQ(Server.Requests()[1].Path, "/dane/kursy/xml/dir.txt");
    Type(Wnd->EInputAmount, "100");
    Wnd->BCalculate->click();
    EXPECT_EQ(Wnd->EResultAmount->text(), "22,6788");
}

TEST_F(CurrenciesWndTest, TheZlotyHasNoRate)
{
    QueueTables();
    PickCurrency(QStringLiteral("PLN"));
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "0,0000 : 1");
    Type(Wnd->EInputAmount, "100");
    Wnd->BCalculate->click();
    EXPECT_EQ(BoxTexts(), QStringList{kCurrTestNoRate});
}

TEST_F(CurrenciesWndTest, AFailedRetrievalLeavesTheStoredRateInUse)
{
    QueueTables();
    PickDate(QDate(2023, 3, 1));
    Server.AddReply("", 404);
    PickDate(QDate(2023, 3, 2));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP.")});
    EXPECT_EQ(Wnd->ENBPRateDate->text(), "02.03.2023");
    EXPECT_EQ(Wnd->LNBPRate->Caption(), "???");
    // OBLICZ converts at the euro's rate of 1 March all the same: 100 / 4,6925 = 21,31060...
    Type(Wnd->EInputAmount, "100");
    Wnd->BCalculate->click();
    EXPECT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(Wnd->EResultAmount->text(), Money(213106, 4));
}

struct CurrCustomCase {
    const char* code;
    const char* rate;
    const char* rateShown;
    bool fromPLN;
    const char* amount;
    const char* amountShown;
    const char* result;  // empty: refused with the message
    const char* message;
};

const CurrCustomCase kCurrCustomCases[] = {
    {"EUR", "4,25", "4,2500", true, "100", "100,00", "23,5294", ""},
    {"EUR", "4,25", "4,2500", false, "100", "100,00", "425,00", ""},
    {"HUF", "1,3579", "1,3579", true, "10", "10,00", "736,4313", ""},
    {"EUR", "4,25678", "4,2568", false, "100,005", "100,0050", "425,7013", ""},
    {"EUR", "4.25", "425,0000", false, "1", "1,00", "425,00", ""},
    {"EUR", "", "0,0000", true, "100", "100,00", "", "Należy określić kurs wymiany."},
    // A negative rate is refused rather than handing the amount back as if converted.
    {"EUR", "-4,25", "-4,2500", true, "100", "100,00", "", "Należy określić kurs wymiany."},
    {"EUR", "4,25", "4,2500", true, "abc", "0,00", "", "Kwota podlegająca przeliczeniu musi być większa od 0."},
    {"EUR", "4,25", "4,2500", true, "-5", "-5,00", "", "Kwota podlegająca przeliczeniu musi być większa od 0."},
};

TEST_F(CurrenciesWndTest, ACustomRateIsTheUsersPriceOfTheDenominator)
{
    Wnd->RBCustomRate->click();
    EXPECT_TRUE(Wnd->ECustomRate->isEnabled());
    EXPECT_FALSE(Wnd->SBNBPRateDate->isEnabled());
    for (const CurrCustomCase& c : kCurrCustomCases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.rate + " " + c.amount);
        Dialogs->Boxes.clear();
        Wnd->ForeignCurrencyFrame->SetCurrencyId(c.code == std::string("HUF") ? 15 : 11);
        if (Wnd->RBFromPLN->isChecked() != c.fromPLN)
            (c.fromPLN ? Wnd->RBFromPLN : Wnd->RBFromForeign)->click();
        Wnd->EResultAmount->setText(QStringLiteral("-"));
        Type(Wnd->ECustomRate, QString::fromUtf8(c.rate));
        Type(Wnd->EInputAmount, QString::fromUtf8(c.amount));
        Wnd->BCalculate->click();
        EXPECT_EQ(Wnd->EInputAmount->text(), c.amountShown);
        if (*c.result) {
            EXPECT_EQ(Wnd->ECustomRate->text(), c.rateShown);
            EXPECT_TRUE(BoxTexts().isEmpty());
            EXPECT_EQ(Wnd->EResultAmount->text(), c.result);
        } else {
            EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(Wnd->EResultAmount->text(), "-");
        }
    }
    // Nothing was fetched for a custom rate.
    EXPECT_TRUE(Server.Requests().isEmpty());
}

struct CurrFocusCase {
    bool customRate;
    const char* rate;
    const char* amount;
    const char* message;
    Vcl::TEdit* TCLV220MOR18_CR::*focused;  // the control that holds the focus once the message is answered
};

const CurrFocusCase kCurrFocusCases[] = {
    // With the bank's rate chosen the message moves the focus nowhere: it stays on the button.
    {false, "", "100", "Należy określić kurs wymiany.", nullptr},
    {true, "", "100", "Należy określić kurs wymiany.", &TCLV220MOR18_CR::ECustomRate},
    {true, "0", "100", "Należy określić kurs wymiany.", &TCLV220MOR18_CR::ECustomRate},
    {false, "", "abc", "Kwota podlegająca przeliczeniu musi być większa od 0.", &TCLV220MOR18_CR::EInputAmount},
    {true, "4,25", "0", "Kwota podlegająca przeliczeniu musi być większa od 0.", &TCLV220MOR18_CR::EInputAmount},
};

TEST_F(CurrenciesWndTest, ARefusedCalculationFocusesWhatMustBeCorrected)
{
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    for (const CurrFocusCase& c : kCurrFocusCases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.amount);
        Dialogs->Boxes.clear();
        (c.customRate ? Wnd->RBCustomRate : Wnd->RBNBPRate)->click();
        Type(Wnd->ECustomRate, QString::fromUtf8(c.rate));
        Type(Wnd->EInputAmount, QString::fromUtf8(c.amount));
        QTest::mouseClick(Wnd->BCalculate, Qt::LeftButton);
        EXPECT_EQ(BoxTexts(), QStringList{QString::fromUtf8(c.message)});
        QWidget* const expected = c.focused ? static_cast<QWidget*>(Wnd.get()->*c.focused) : Wnd->BCalculate;
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

TEST_F(CurrenciesWndTest, ChangingTheDirectionSwapsTheAmountsWithoutCalculating)
{
    Wnd->RBCustomRate->click();
    Type(Wnd->ECustomRate, "4,25");
    Type(Wnd->EInputAmount, "100");
    Wnd->BCalculate->click();
    ASSERT_EQ(Wnd->EResultAmount->text(), "23,5294");
    Wnd->RBFromForeign->click();
    EXPECT_EQ(Wnd->EInputAmount->text(), "23,5294");
    EXPECT_EQ(Wnd->EResultAmount->text(), "100,00");
    EXPECT_EQ(Wnd->EInputAmountLabel->Caption(), "Wartość w EUR:");
    EXPECT_EQ(Wnd->EResultAmountLabel->Caption(), "Wartość w PLN:");
}

// The result field is only greyed, not locked: what the user types there becomes the amount
// to convert once the direction changes.
TEST_F(CurrenciesWndTest, AnAmountTypedInTheResultFieldIsTakenAfterTheDirectionChanges)
{
    Wnd->RBCustomRate->click();
    Type(Wnd->ECustomRate, "4,25");
    Wnd->EResultAmount->clear();
    QTest::keyClicks(Wnd->EResultAmount, "100");
    EXPECT_EQ(Wnd->EResultAmount->text(), "100");
    Wnd->RBFromForeign->click();
    EXPECT_EQ(Wnd->EInputAmount->text(), "100");
    Wnd->BCalculate->click();
    EXPECT_EQ(Wnd->EResultAmount->text(), "425,00");
}

TEST(CurrenciesDisplayTest, WholeGroszeShowTwoDecimalsOthersFour)
{
    EXPECT_EQ(GetDisplayDecimals(Currency::FromRaw(1000000)), 2);
    EXPECT_EQ(GetDisplayDecimals(Currency::FromRaw(1000050)), 4);
    EXPECT_EQ(GetDisplayDecimals(Currency::FromRaw(-1200)), 2);
    EXPECT_EQ(GetDisplayDecimals(Currency::FromRaw(-1201)), 4);
    EXPECT_EQ(GetDisplayDecimals(Currency::FromRaw(0)), 2);
}

} // namespace

#include "calculators/shell/tests/calclaunch.h"

namespace {

TEST(CurrenciesProgramTest, StartsWithItsLibrariesAndAnswersTheLauncher)
{
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/currencies"), cvtCurrencies);
}

} // namespace
