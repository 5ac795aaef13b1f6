/*
 * Drives the fee calculator's main window through its own widgets and checks what it shows, asks
 * and saves. For each fixture test a fresh window and set editor are built on a temporary data
 * folder, Polish regional settings and the built-in parameter set. Amounts go in through the
 * fields, a click on BCalc or Enter computes, and the expected texts are read back from the
 * table's panels. Message boxes and modal forms are recorded by Dialogs, which also supplies the
 * answer a test has chosen. The launcher test at the end stands apart from the fixture and deals
 * with the feecalc program itself.
 */
#include "calculators/feecalc/feecalcwnd.h"

#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/salaryparamswnd.h"
#include "calculators/feecalc/salarytableframe.h"
#include "calculators/feecalc/tests/feecalctesting.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/tests/calclaunch.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds UTF-8 bytes, so it has to pass through QString::fromUtf8 wherever it is used. SetUp makes
// it the product name, and the tests expect it both as window title and as message box caption.
const char kFeeTitle[] = "Kalkulator umów cywilnoprawnych 2018";

class FeecalcWndTest : public ::testing::Test {
protected:
    // Order matters: the data folder, the regional settings, the title and the parameter set are
    // in place before the window is built, because its first texts depend on them, such as
    // "1,8000" with a comma and the set name [2017].
    void SetUp() override
    {
        qputenv("QM_DATA_HOME", QFile::encodeName(Temp.path()));
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Calcshell::SetCalcProductName(QString::fromUtf8(kFeeTitle));
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        ResetFeecalcSalaryParams();
        Wnd = std::make_unique<TCLV220MOR18_CS>();
        Editor = std::make_unique<TSalaryParamsWnd>(nullptr, Wnd.get());
        // BParams opens the form this global points to, so it has to name the fixture's own
        // editor.
        SalaryParamsWnd = Editor.get();
        Wnd->show();
    }
    // Undoes SetUp. The global is cleared before the form it points to is freed, and the editor
    // goes before the main window: a Qt parent deletes its children, so the other order would free
    // the editor twice. The caption, regional settings, environment variable and parameter sets
    // belong to the whole process and would otherwise leak into the next test.
    void TearDown() override
    {
        SalaryParamsWnd = nullptr;
        Editor.reset();
        Wnd.reset();
        SetMsgBoxCaption(QString());
        Platform::ResetRegionalSettings();
        qunsetenv("QM_DATA_HOME");
        ResetFeecalcSalaryParams();
    }

    // Sends the keys straight to the field, so neither focus nor an active window is needed. Tests
    // that depend on focus, caret or selection go through the window instead.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // The kind is the index in CBAmountType: 0 takes the amount as gross, 1 as the wanted net, 2
    // as the wanted total cost. The click runs the calculation before it returns, so the table can
    // be read at once.
    void Calc(const char* amount, int kind)
    {
        Type(Wnd->EAmount, QString::fromUtf8(amount));
        Wnd->CBAmountType->setCurrentIndex(kind);
        Wnd->BCalc->click();
    }
    // Ticks every contribution as the user does, with a click on the middle of each box, which
    // lies beside the short captions "FP" and "FGŚP".
    void TickAll()
    {
        // A click toggles the box. This ticks them all just when they start unticked, so call it
        // once per test.
        for (Vcl::TCheckBox* box : {Wnd->CBRetirement, Wnd->CBDisability, Wnd->CBSickness, Wnd->CBAccident,
                                    Wnd->CBHealth, Wnd->CBFGSP, Wnd->CBFP})
            Testing::ClickThroughWindow(box);
    }
    // The table as shown, row by row: contractor's and principal's value.
    QStringList Column(int column) const
    {
        QStringList texts;
        // Row 0 is the heading and is left out, so index i of the list is table row i + 1: mid(3,
        // 2) gives rows 4 and 5, the retirement and disability contributions.
        for (int row = 1; row < TSalaryTableFrm::kRows; ++row)
            texts << Wnd->SalaryTableFrame->Cell(row, column)->Caption();
        return texts;
    }
    QByteArray CcIni() const
    {
        // Read as raw bytes, which keeps the \r\n line ends for the tests to compare. A file that
        // can't be opened gives an empty array, and the checks on its content then fail.
        QFile file(Temp.path() + QStringLiteral("/calculators/cc.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Temp;
    TRecordingDialogService Dialogs;
    std::unique_ptr<TCLV220MOR18_CS> Wnd;
    std::unique_ptr<TSalaryParamsWnd> Editor;
};

TEST_F(FeecalcWndTest, StartsWithTheActiveSetAndAnEmptyTable)
{
    EXPECT_EQ(Wnd->windowTitle(), QString::fromUtf8(kFeeTitle));
    EXPECT_EQ(Wnd->LParamsSet->text(), "Aktywny zestaw parametrów [2017]");
    // Rates are shown in percent with four decimals: the set's 0.018 becomes "1,8000".
    EXPECT_EQ(Wnd->EAccid->text(), "1,8000");
    EXPECT_EQ(Wnd->EPitCostRate->text(), "20,0000");
    EXPECT_TRUE(Wnd->EAmount->text().isEmpty());
    EXPECT_EQ(Wnd->CBAmountType->currentIndex(), 0);
    EXPECT_EQ(Wnd->CBAmountType->itemText(2), "koszt zleceniodawcy");
    EXPECT_TRUE(Wnd->RBRelativeCost->isChecked());
    EXPECT_FALSE(Wnd->CBFGSP->Checked());
    EXPECT_EQ(Wnd->CBFGSP->text(), "FGŚP");
    EXPECT_TRUE(Wnd->SalaryTableFrame->PGross->Caption().isEmpty());
    EXPECT_EQ(Wnd->SalaryTableFrame->Cell(0, 0)->Caption(), "PARAMETR");
    EXPECT_EQ(Wnd->SalaryTableFrame->PEmployee->Caption(), "WYKONAWCA");
    EXPECT_EQ(Wnd->SalaryTableFrame->PEmployer->Caption(), "ZLECENIODAWCA");
    EXPECT_EQ(Wnd->SalaryTableFrame->Cell(6, 0)->Caption(), "Ubezp. chrobowe");
    // Cells that don't apply to a party say "n/d" before anything is computed, while the result
    // panels are still empty.
    EXPECT_EQ(Wnd->SalaryTableFrame->Cell(7, 1)->Caption(), "n/d");
    // Every panel of the table, the row captions too, centres its text as a panel does.
    for (int row : {0, 6, 15})
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Wnd->SalaryTableFrame->Cell(row, column)->Alignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter)
                << row << " " << column;
    EXPECT_EQ(Wnd->GoOnlineFrame->CalcType, cvtCSalary);
}

// The inputs write in the system's text colour: the main window gives them no colour of its
// own, unlike the navy fields of the other calculators.
TEST_F(FeecalcWndTest, TheInputsWriteInTheSystemsTextColour)
{
    Testing::ClickThroughWindow(Wnd->EAmount);
    Testing::TypeThroughWindow(Wnd.get(), QStringLiteral("1500"));
    ASSERT_EQ(Wnd->EAmount->text(), "1500");
    const QColor systemText = QApplication::palette().color(QPalette::Text);
    // Without this the test would prove nothing: on a system whose text is navy, both colours
    // would be the same.
    ASSERT_NE(systemText, Vcl::clNavy);
    struct Case {
        const char* Control;
        QWidget* Widget;
        QPalette::ColorRole Role;
    };
    const Case cases[] = {
        {"EAmount", Wnd->EAmount, QPalette::Text},
        {"EAccid", Wnd->EAccid, QPalette::Text},
        {"EPitCostRate", Wnd->EPitCostRate, QPalette::Text},
        {"CBAmountType", Wnd->CBAmountType, QPalette::ButtonText}, // a closed list draws its item so
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Control);
        EXPECT_EQ(c.Widget->palette().color(c.Role), QApplication::palette().color(c.Role));
        // A grey of anti-aliasing is never within 32 of navy on every channel.
        EXPECT_TRUE(Testing::InkPixels(c.Widget, Vcl::clNavy, 32).isEmpty());
        // The search for navy also comes back empty on a field that draws no text, so the expected
        // colour has to be found as well.
        EXPECT_FALSE(Testing::InkPixels(c.Widget, QApplication::palette().color(c.Role)).isEmpty());
    }
}

TEST_F(FeecalcWndTest, GrossWithAllInsurancesFillsEveryPanel)
{
    // Contributions of 97,60 + 15,00 + 24,50 = 137,10 leave 862,90. Costs are 20 % of that,
    // 172,58, and the income is 827,42. Less the contributions this is 690,32, a tax base of 690,
    // and 18 % of it is 124,20. Health takes 66,87 + 10,79, the tax due is 124,20 - 66,87 = 57,33,
    // shown as 57, and 728,24 remains as net.
    TickAll();
    Calc("1000", 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    // Thousands are parted by a no-break space. The escape takes exactly four hex digits, so the
    // "000" after it belongs to the amount.
    EXPECT_EQ(Wnd->EAmount->text(), "1\u00a0000,00");
    EXPECT_EQ(Column(1), QStringList({"1\u00a0000,00", "172,58", "827,42", "97,60", "15,00", "24,50", "n/d", "n/d",
                                      "n/d", "690", "0,00", "124,20", "66,87 + 10,79", "57", "728,24"}));
    // The first row is the principal's total: 1000 + 97,60 + 65,00 + 18,00 + 1,00 + 24,50 =
    // 1206,10.
    EXPECT_EQ(Column(2), QStringList({"1\u00a0206,10", "n/d", "n/d", "97,60", "65,00", "n/d", "18,00", "1,00",
                                      "24,50", "n/d", "n/d", "n/d", "n/d", "n/d", "n/d"}));
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("feecalc.png"));
}

// Contributions are the exact product of the amount and the rate rounded on its digits, so half
// a grosz goes up; the typed amount is rounded on its digits too.
TEST_F(FeecalcWndTest, HalfAGroszGoesUp)
{
    // The retirement rate is 9.76 %, so 19 gives 1.8544 and shows 1,85. The disability product
    // 0.285 has no exact double, which is why rounding has to work on the decimal digits.
    TickAll();
    const struct {
        const char* Typed;
        const char* Shown;
        const char* Retirement;
        const char* Disability;
    } cases[] = {
        {"19", "19,00", "1,85", "0,29"},                 // 19 × 1.5 % = 0.285: was 0,28
        {"1,005", "1,01", "0,10", "0,02"},               // typed: was 1,00
        {"3002,92", "3\u00a0002,92", "293,08", "45,04"}, // 293.084992: no half, as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Calc(c.Typed, 0);
        EXPECT_EQ(Wnd->EAmount->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(Column(1).mid(3, 2), QStringList({QString::fromUtf8(c.Retirement), QString::fromUtf8(c.Disability)}));
    }
}

// An amount typed with more decimals than a grosz's half is no half: it is rounded as typed, in
// the field and in the gross the table shows, while a typed half still goes up.
TEST_F(FeecalcWndTest, AnAmountTypedWithMoreDecimalsIsNoHalf)
{
    // The first two amounts lie a ten-billionth to either side of 2,345. Rounding with even a
    // small tolerance would take the first for a half and show 2,35.
    const struct {
        const char* Typed;
        const char* Shown;
    } cases[] = {
        {"2,3449999999", "2,34"},
        {"2,3450000001", "2,35"},
        {"1,005", "1,01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        Testing::ClickThroughWindow(Wnd->EAmount);
        // Selects what the last case left in the field, so that the typed amount replaces it.
        Testing::KeyThroughWindow(Wnd.get(), Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(Wnd.get(), QString::fromUtf8(c.Typed));
        Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Return);
        EXPECT_TRUE(Dialogs.Boxes.isEmpty());
        EXPECT_EQ(Wnd->EAmount->text(), QString::fromUtf8(c.Shown));
        EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), QString::fromUtf8(c.Shown));
    }
}

TEST_F(FeecalcWndTest, NetAndTotalCostTargets)
{
    // A search may end beside its target, and the table shows the amount reached: 74 grosze over
    // the wanted net of 3000 and one grosz over the wanted cost of 2000.
    TickAll();
    Type(Wnd->EAmount, QStringLiteral("3000"));
    Wnd->CBAmountType->setCurrentIndex(1);
    QTest::keyClick(Wnd->EAmount, Qt::Key_Return); // Enter computes
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "4\u00a0121,99");
    EXPECT_EQ(Wnd->SalaryTableFrame->PNet->Caption(), "3\u00a0000,74");
    Calc("2000", 2);
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "1\u00a0658,24");
    EXPECT_EQ(Wnd->SalaryTableFrame->PTotalGross->Caption(), "2\u00a0000,01");
}

TEST_F(FeecalcWndTest, NoInsuranceShowsZerosAndFlatCostsIgnoreTheRateEdit)
{
    // Without contributions the costs are 200 and the tax is 18 % of 800, 144, which leaves 856.
    Calc("1000", 0);
    EXPECT_EQ(Column(1).mid(3, 3), QStringList({"0,00", "0,00", "0,00"}));
    EXPECT_EQ(Wnd->SalaryTableFrame->PHealthContrib->Caption(), "0,00 + 0,00");
    EXPECT_EQ(Wnd->SalaryTableFrame->PNet->Caption(), "856,00");

    TickAll();
    Wnd->RBAbsoluteCost->setChecked(true);
    // With flat costs chosen this field is not read, so the text neither stops the calculation nor
    // gets rewritten.
    Type(Wnd->EPitCostRate, QStringLiteral("abc"));
    Calc("100", 0);
    EXPECT_EQ(Wnd->EPitCostRate->text(), "abc");
    // Costs of 111,25 exceed the gross of 100, so there is no tax, and health, limited to the tax,
    // falls to zero as well. The net is 100 less contributions of 9,76 + 1,50 + 2,45 = 86,29.
    EXPECT_EQ(Wnd->SalaryTableFrame->PPitCost->Caption(), "111,25");
    EXPECT_EQ(Wnd->SalaryTableFrame->PHealthContrib->Caption(), "0,00 + 0,00");
    EXPECT_EQ(Wnd->SalaryTableFrame->PNet->Caption(), "86,29");
}

TEST_F(FeecalcWndTest, InputsAreNormalisedAndBadAmountsRefused)
{
    // Computing writes the fields back in their normal form: a minus sign is dropped and rates are
    // rounded to four decimals, 1,23456 becoming 1,2346.
    Type(Wnd->EAccid, QStringLiteral("1,23456"));
    Type(Wnd->EPitCostRate, QStringLiteral("-20"));
    Calc("-1500", 0);
    EXPECT_EQ(Wnd->EAmount->text(), "1\u00a0500,00");
    EXPECT_EQ(Wnd->EAccid->text(), "1,2346");
    EXPECT_EQ(Wnd->EPitCostRate->text(), "20,0000");
    Calc("10,125", 0);
    EXPECT_EQ(Wnd->EAmount->text(), "10,13");
    EXPECT_EQ(Mortaxcalc::GetSalaryParams()->ActiveSet->Accident, 0.018); // the set keeps its own

    // The amount is checked before the rates. A refused one shows as "0,00", leaves the "x" in the
    // rate field untouched and keeps the last result in the table.
    const QString shown = Wnd->SalaryTableFrame->PGross->Caption();
    Type(Wnd->EAccid, QStringLiteral("x"));
    Calc("brak", 0);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Kwota wyjściowa musi być prawidłową liczbą dziesiętną większą od 0.");
    EXPECT_EQ(Dialogs.Boxes[0].Caption, QString::fromUtf8(kFeeTitle));
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
    EXPECT_EQ(Wnd->EAmount->text(), "0,00");
    EXPECT_EQ(Wnd->EAccid->text(), "x"); // not reached
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), shown);
}

// The amount written back into its field leaves the caret at the field's start, as in the
// classic field: after a refused amount the digits typed stand before "0,00".
TEST_F(FeecalcWndTest, TheAmountShownAgainLeavesTheCaretAtItsStart)
{
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    // Nothing is clicked in this test, so the typing reaches the amount just because the field has
    // the focus from the start.
    ASSERT_TRUE(Wnd->EAmount->hasFocus());
    Testing::TypeThroughWindow(Wnd.get(), QStringLiteral("1500"));
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Return);
    EXPECT_EQ(Wnd->EAmount->text(), "1\u00a0500,00");
    EXPECT_EQ(Wnd->EAmount->cursorPosition(), 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());

    // From the caret at the start, Shift+End selects the whole amount, and "brak" replaces it.
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_End, Qt::ShiftModifier);
    Testing::TypeThroughWindow(Wnd.get(), QStringLiteral("brak"));
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Return);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Wnd->EAmount->text(), "0,00");
    EXPECT_EQ(Wnd->EAmount->cursorPosition(), 0);
    EXPECT_FALSE(Wnd->EAmount->hasSelectedText());

    Testing::TypeThroughWindow(Wnd.get(), QStringLiteral("12"));
    // The digits went in before "0,00", so the field now reads as a valid amount of 120.
    EXPECT_EQ(Wnd->EAmount->text(), "120,00");
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Return);
    EXPECT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "120,00");
    // The amount written back is the text the field holds: the caret stays after the "12".
    EXPECT_EQ(Wnd->EAmount->cursorPosition(), 2);
}

TEST_F(FeecalcWndTest, LargeRatesAreComputedAndAnEndlessSearchIsStopped)
{
    // An accident rate of 100 % or more is taken as typed: the principal pays it on top.
    TickAll();
    Type(Wnd->EAccid, QStringLiteral("100"));
    Calc("1000", 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(Wnd->EAccid->text(), "100,0000");
    EXPECT_EQ(Wnd->SalaryTableFrame->PAccidentContrib->Caption(), "1\u00a0000,00");
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "1\u00a0000,00");

    // A first tax rate of 125 % leaves the net without growth: the search gives up.
    Mortaxcalc::GetSalaryParams()->ActiveSet->TaxRate1 = 1.25;
    // The accident rate goes back to normal, so that the tax rate alone stops the search. That
    // rate was changed in the process-wide set, which TearDown replaces.
    Type(Wnd->EAccid, QStringLiteral("1,8"));
    Calc("2000", 1);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text,
              "Nie można wyznaczyć wynagrodzenia brutto dla podanej kwoty przy parametrach aktywnego zestawu.");
    // The failed search leaves the table with the result computed before it.
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "1\u00a0000,00");
}

TEST_F(FeecalcWndTest, ClosingWritesTheSetsOrAsks)
{
    Wnd->BClose->click();
    EXPECT_FALSE(Wnd->isVisible());
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_TRUE(CcIni().startsWith("[GENERAL]\r\nLastActive=0\r\n\r\n[1]\r\nName=2017\r\n"));

    // A folder in the file's place: the sets cannot be written.
    const QString folder = Temp.path() + QStringLiteral("/calculators");
    // The folder gets a subfolder of its own because an empty one might simply be removed or
    // replaced when saving. The save has to fail for the question to appear.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/cc.ini")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/cc.ini/keep")));
    Wnd->show();
    Wnd->SetModalResult(Vcl::mrNone); // a run of the program closes its window once: start afresh
    // No keeps the window open, and Yes further down closes it although nothing was saved.
    Dialogs.BoxAnswer = Vcl::IDNO;
    Wnd->BClose->click();
    EXPECT_TRUE(Wnd->isVisible());
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text,
              QStringLiteral("Nie można zapisać pliku zawierającego zestawy parametrów wynagrodzeń (") + folder +
                  QStringLiteral("/cc.ini). Jeśli zmieniono je podczas pracy programy, zmiany nie zostaną "
                                 "zapamiętane. Czy mimo to kontynuować zamykanie programu?"));
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_YESNO | Vcl::MB_ICONQUESTION));
    Dialogs.BoxAnswer = Vcl::IDYES;
    Wnd->BClose->click();
    EXPECT_FALSE(Wnd->isVisible());
}

TEST_F(FeecalcWndTest, TwoNewSetsFromTheEditorReachTheLabelAndTheFile)
{
    TickAll();
    Calc("1000", 0);
    // Set before the click on BParams, which returns only once the modal form is done. The handler
    // plays the user in the editor while the form counts as open.
    Dialogs.OnModal = [this](Vcl::TForm& form) {
        ASSERT_EQ(&form, Editor.get());
        EXPECT_EQ(Editor->CBDirectory->currentText(), "2017");
        Editor->BNew->click();
        Editor->BNew->click();
        Editor->BClose->click();
    };
    Wnd->BParams->click();
    EXPECT_EQ(Dialogs.Modal, QStringList({"SalaryParamsWnd"}));
    EXPECT_EQ(Editor->ModalResult(), Vcl::mrOk);
    EXPECT_EQ(Wnd->LParamsSet->text(), "Aktywny zestaw parametrów [Nowy zestaw]");
    EXPECT_EQ(Wnd->SalaryTableFrame->PGross->Caption(), "1\u00a0000,00"); // not recomputed
    Wnd->BClose->click();
    const QByteArray ini = CcIni();
    // LastActive counts from 0 but the sections from 1: the second new set has index 2 and stands
    // in section [3]. Equal names don't merge, so sections [2] and [3] are both written.
    EXPECT_TRUE(ini.startsWith("[GENERAL]\r\nLastActive=2\r\n"));
    EXPECT_TRUE(ini.contains("[2]\r\nName=Nowy zestaw\r\nMinimumWage=2100.000000\r\n"));
    EXPECT_TRUE(ini.contains("[3]\r\nName=Nowy zestaw\r\n"));
}

TEST_F(FeecalcWndTest, ALongSetNameLeavesTheResultsWhereTheyStand)
{
    // Lets pending layout work finish, so that the places noted below are final.
    QApplication::processEvents();
    // Measured in window coordinates, so a shift of any container around the control shows too.
    const auto place = [this](const QWidget* control) {
        return QRect(control->mapTo(Wnd.get(), QPoint()), control->size());
    };
    const QSize window = Wnd->size();
    const QRect results = place(Wnd->GroupBox1);
    const QRect net = place(Wnd->SalaryTableFrame->PNet);
    const QRect calc = place(Wnd->BCalc);
    const QString name =
        QStringLiteral("Parametry umów zleceń od 1 marca 2018 r. - Zażółć gęślą jaźń, składki ZUS i PIT");
    // Guards the literal itself: a shorter name might not wrap, and the test would then show
    // nothing.
    ASSERT_EQ(name.size(), 79);
    Dialogs.OnModal = [this, &name](Vcl::TForm&) {
        Testing::ClickThroughWindow(Editor->EName);
        Testing::KeyThroughWindow(Editor.get(), Qt::Key_A, Qt::ControlModifier);
        Testing::TypeThroughWindow(Editor.get(), name);
        Testing::ClickThroughWindow(Editor->BSaveChanges);
        Testing::ClickThroughWindow(Editor->BClose);
    };
    Testing::ClickThroughWindow(Wnd->BParams);
    QApplication::processEvents();
    ASSERT_EQ(Wnd->LParamsSet->text(), QStringLiteral("Aktywny zestaw parametrów [") + name + u']');
    // The name wraps where it stands, whole, and moves nothing.
    EXPECT_GE(Wnd->LParamsSet->height(), Wnd->LParamsSet->heightForWidth(Wnd->LParamsSet->width()));
    EXPECT_EQ(Wnd->size(), window);
    EXPECT_EQ(place(Wnd->GroupBox1), results);
    EXPECT_EQ(place(Wnd->BCalc), calc);
    // The main result, the net pay, shows whole.
    EXPECT_EQ(place(Wnd->SalaryTableFrame->PNet), net);
    // An unchanged place is not enough, as a parent could still cut the panel off. Its visible
    // part has to equal its full area.
    EXPECT_EQ(Wnd->SalaryTableFrame->PNet->visibleRegion().boundingRect(), Wnd->SalaryTableFrame->PNet->rect());
}

TEST(FeecalcLauncher, QmFindsActivatesAndClosesARunningFeecalc)
{
    QTemporaryDir data;
    // Set in this process's environment, which a program started from here inherits, so its files
    // land in the temporary folder.
    qputenv("QM_DATA_HOME", QFile::encodeName(data.path()));
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/feecalc"), cvtCSalary);
    qunsetenv("QM_DATA_HOME");
    // The sets are written on closing, so the file shows that the program ended through its normal
    // close.
    EXPECT_TRUE(QFile::exists(data.path() + QStringLiteral("/calculators/cc.ini")));
}

} // namespace
