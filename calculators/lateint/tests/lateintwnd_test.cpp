#include "calculators/lateint/lateintwnd.h"

#include "calculators/interest/defaultratetables.h"
#include "calculators/interest/interestrates.h"
#include "calculators/interest/tests/interestwndfixture.h"
#include "calculators/shell/goonlinefrm.h"
#include "calculators/shell/tests/calclaunch.h"
#include "calculators/shell/tests/editmenupainters.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/windowsystemstates.h"
#include "platform/vcl/menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFileInfo>
#include <QRadioButton>
#include <QStyle>

using namespace Mortaxcalc;

namespace {

const QString kLateintName = QStringLiteral("Kalkulator odsetek ustawowych 2018");

class LateintWndTest : public InterestWndFixture {
protected:
    void SetUp() override { StartInterestFixture(kLateintName, kDelayInterestTable); }
    void OpenWindow()
    {
        Wnd = std::make_unique<TCLV220MOR18_CI>();
        Wnd->show();
    }
    void WriteDefaults()
    {
        WriteRateTable(kCapitalInterestTable, QStringLiteral("ccratestable.txt"));
        WriteRateTable(kDelayInterestTable, QStringLiteral("ccdelayratestable.txt"));
    }

    std::unique_ptr<TCLV220MOR18_CI> Wnd;
};

// The window system's minimise and maximise (a window manager draws both boxes on every frame and
// carries them out) take effect only where the border has the box: the main window has the
// minimise box alone, the rate-table editor and the date picker are dialogs.
TEST_F(LateintWndTest, TheWindowSystemMinimisesTheMainWindowAndMaximisesNoWindow)
{
    WriteDefaults();
    OpenWindow();
    const struct {
        const char* Window;
        QWidget* Shown;
        QStringList Taken;
    } cases[] = {
        {"main window", Wnd.get(), {QStringLiteral("minimise")}},
        {"rate-table editor", Editor.get(), {}},
        {"date picker", Calendar.get(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window);
        c.Shown->show();
        c.Shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.Shown));
        EXPECT_EQ(Testing::WindowSystemStatesTaken(c.Shown).join(u','), c.Taken.join(u','));
    }
}

TEST_F(LateintWndTest, AnEmptyDataFolderGivesBothWarningsAndTheDefaultsReachTheFilesOnClose)
{
    const int painters = EditMenuPainters();
    LoadLateintRateTables();
    EXPECT_EQ(EditMenuPainters(), painters + 1); // the start-up also paints the edit menu
    ASSERT_EQ(Dialogs.Boxes.size(), 2);
    const QString folder = Root.path() + QStringLiteral("/calculators/");
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie odnaleziono pliku zawierającego tabelę stawek odsetek kapitałowych (" + folder +
                                         "ccratestable.txt), przywrócona zostanie tabela domyślna.");
    EXPECT_EQ(Dialogs.Boxes[1].Text, "Nie odnaleziono pliku zawierającego tabelę stawek odsetek za opóźnienie (" +
                                         folder + "ccdelayratestable.txt), przywrócona zostanie tabela domyślna.");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Dialogs.Boxes[1].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(Dialogs.Boxes[0].Caption, kLateintName);
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0); // the folder is the user's alone
    EXPECT_EQ(GetInterestRates(kCapitalInterestTable)->Count(), 30u);
    EXPECT_DOUBLE_EQ(GetInterestRates(kCapitalInterestTable)->At(0)->Rate, 0.05);
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(0)->Rate, 0.07);
    // A restored table is not written at start-up.
    EXPECT_FALSE(QFileInfo::exists(folder + "ccratestable.txt"));
    EXPECT_FALSE(QFileInfo::exists(folder + "ccdelayratestable.txt"));

    OpenWindow();
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    EXPECT_FALSE(Wnd->isVisible());
    EXPECT_EQ(Dialogs.Boxes.size(), 2);
    EXPECT_TRUE(DataFile(QStringLiteral("ccratestable.txt")) == DefaultRateTableBytes(kCapitalInterestTable));
    EXPECT_TRUE(DataFile(QStringLiteral("ccdelayratestable.txt")) == DefaultRateTableBytes(kDelayInterestTable));

    // The next start reads them back without a word.
    GetInterestRates(kCapitalInterestTable)->Clear();
    LoadLateintRateTables();
    EXPECT_EQ(Dialogs.Boxes.size(), 2);
    EXPECT_EQ(GetInterestRates(kCapitalInterestTable)->Count(), 30u);
}

TEST_F(LateintWndTest, AnUnreadableFileIsReplacedByTheDefaultTable)
{
    WriteDefaults();
    QFile broken(DataPath(QStringLiteral("ccdelayratestable.txt")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("01012016 0070000 /y"); // no byte-order mark: not a rate-table file
    broken.close();
    GetInterestRates(kCapitalInterestTable)->Clear();
    LoadLateintRateTables();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie można wczytać pliku zawierającego tabelę stawek odsetek za opóźnienie (" +
                                         DataPath(QStringLiteral("ccdelayratestable.txt")) +
                                         "), przywrócona zostanie tabela domyślna.");
    EXPECT_EQ(GetInterestRates(kCapitalInterestTable)->Count(), 30u);
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->Count(), 30u);
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(0)->Rate, 0.07);
}

TEST_F(LateintWndTest, AFolderNamedLikeARateTableIsNoFile)
{
    WriteDefaults();
    QFile::remove(DataPath(QStringLiteral("ccratestable.txt")));
    ASSERT_TRUE(QDir().mkpath(DataPath(QStringLiteral("ccratestable.txt"))));
    GetInterestRates(kCapitalInterestTable)->Clear();
    LoadLateintRateTables();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie odnaleziono pliku zawierającego tabelę stawek odsetek kapitałowych (" +
                                         DataPath(QStringLiteral("ccratestable.txt")) +
                                         "), przywrócona zostanie tabela domyślna.");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));
    EXPECT_EQ(GetInterestRates(kCapitalInterestTable)->Count(), 30u);
    EXPECT_DOUBLE_EQ(GetInterestRates(kCapitalInterestTable)->At(0)->Rate, 0.05);
}

TEST_F(LateintWndTest, ALineWithoutAKnownPeriodMarkKeepsTheUsersFile)
{
    WriteDefaults();
    const QString text = QStringLiteral("01012016 0070000 /y\r\n01012020 0090000 /m");
    QByteArray own("\xFF\xFE", 2);
    for (QChar c : text)
        own.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    QFile file(DataPath(QStringLiteral("ccdelayratestable.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(own);
    file.close();
    GetInterestRates(kCapitalInterestTable)->Clear();
    LoadLateintRateTables();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    ASSERT_EQ(GetInterestRates(kDelayInterestTable)->Count(), 2u);
    EXPECT_DOUBLE_EQ(GetInterestRates(kDelayInterestTable)->At(1)->Rate, 0.09);
    EXPECT_EQ(GetInterestRates(kDelayInterestTable)->At(1)->BasePeriod, kRateWithoutPeriod);

    // No line can hold that row: closing says the table is not saved, and the file stays.
    OpenWindow();
    Dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_TRUE(Dialogs.Boxes[0].Text.startsWith(
        "Nie można zapisać pliku zawierającego tabelę stawek odsetek za opóźnienie ("));
    EXPECT_FALSE(Wnd->isVisible());
    EXPECT_TRUE(DataFile(QStringLiteral("ccdelayratestable.txt")) == own);
    EXPECT_TRUE(DataFile(QStringLiteral("ccratestable.txt")) == DefaultRateTableBytes(kCapitalInterestTable));
}

TEST_F(LateintWndTest, CapitalInterestOverAYearEndAndTwoRateChanges)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    EXPECT_EQ(Wnd->windowTitle(), kLateintName);
    EXPECT_EQ(Wnd->GBResult->title(), "Obliczone odsetki:");
    EXPECT_TRUE(Wnd->TBDelay->isChecked());
    EXPECT_EQ(Wnd->EFirstDay->text(), "13.12.2026");
    EXPECT_EQ(Wnd->ListView->ColumnCaption(2), "Dni");

    QTest::mouseClick(Wnd->RBCapital, Qt::LeftButton);
    PickDay(Wnd->BFirstDay, QDate(2014, 12, 1));
    PickDay(Wnd->BLastDay, QDate(2016, 3, 1));
    EXPECT_EQ(Wnd->EFirstDay->text(), "01.12.2014");
    EnterAmount(*Wnd, QStringLiteral("12345,67"));
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    // 22 days of 2014 at 13 %, 9 days of 2014 and all of 2015 at 8 %, 61 days of the leap
    // year 2016 at 5 % (see the computation's own test for the sums).
    EXPECT_EQ(Wnd->EAmount->text(), "12\u00a0345,67");
    EXPECT_EQ(Wnd->PInterestDue->Caption(), "1\u00a0211,62");
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 3);
    EXPECT_EQ(ResultRow(*Wnd, 0), QStringList({"01.12.2014", "22.12.2014", "22", "13,0000", "96,7359"}));
    EXPECT_EQ(ResultRow(*Wnd, 1), QStringList({"23.12.2014", "31.12.2015", "374", "8,0000", "1\u00a0012,0067"}));
    EXPECT_EQ(ResultRow(*Wnd, 2), QStringList({"01.01.2016", "01.03.2016", "61", "5,0000", "102,8806"}));
    SaveScreenshot(*Wnd, "lateint.png");

    // Interest for delay differs from 2016 on: 7 % instead of 5 %.
    QTest::mouseClick(Wnd->TBDelay, Qt::LeftButton);
    QTest::mouseClick(Wnd->BCalc, Qt::LeftButton);
    EXPECT_EQ(ResultRow(*Wnd, 2), QStringList({"01.01.2016", "01.03.2016", "61", "7,0000", "144,0328"}));
}

// The periods are drawn with grid lines, and a period the user clicks keeps the highlight with
// its dates and amounts readable on it.
TEST_F(LateintWndTest, AClickedPeriodShowsItsTextOnTheHighlightAmongGridLines)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    PickDay(Wnd->BFirstDay, QDate(2014, 12, 1));
    PickDay(Wnd->BLastDay, QDate(2016, 3, 1));
    EnterAmount(*Wnd, QStringLiteral("12345,67"));
    Vcl::TListView* list = Wnd->ListView;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    Testing::ClickThroughWindowAt(list->viewport(), list->visualRect(list->model()->index(1, 3)).center());
    ASSERT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(Testing::GridRowFaults(list, 1, 2).toStdString(), "");
}

TEST_F(LateintWndTest, DaysBeforeTheFirstRowAndASingleDay)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    PickDay(Wnd->BFirstDay, QDate(1964, 12, 30));
    PickDay(Wnd->BLastDay, QDate(1965, 1, 1));
    EnterAmount(*Wnd, QStringLiteral("3650"));
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 1);
    EXPECT_EQ(ResultRow(*Wnd, 0), QStringList({"01.01.1965", "01.01.1965", "1", "8,0000", "0,8000"}));
    EXPECT_EQ(Wnd->PInterestDue->Caption(), "0,80");

    GetInterestRates(kDelayInterestTable)->Clear();
    QTest::mouseClick(Wnd->BCalc, Qt::LeftButton);
    EXPECT_EQ(Wnd->PInterestDue->Caption(), "0,00");
    EXPECT_EQ(Wnd->ListView->topLevelItemCount(), 0);
}

struct LateintAmountCase {
    const char* typed;
    const char* shown;
    bool refused;
};

class LateintAmounts : public LateintWndTest, public ::testing::WithParamInterface<LateintAmountCase> {};

TEST_P(LateintAmounts, AreReadPositiveAndToTheGrosz)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    EnterAmount(*Wnd, QStringLiteral("1000"));
    ASSERT_EQ(Wnd->ListView->topLevelItemCount(), 1);
    const QString before = Wnd->PInterestDue->Caption();
    EnterAmount(*Wnd, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(Wnd->EAmount->text(), QString::fromUtf8(GetParam().shown));
    if (GetParam().refused) {
        ASSERT_EQ(Dialogs.Boxes.size(), 1);
        EXPECT_EQ(Dialogs.Boxes[0].Text, "Wysokość zobowiązania musi być większa od 0.");
        EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
        EXPECT_EQ(Wnd->PInterestDue->Caption(), before); // the previous result stays
    } else {
        EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LateintAmounts,
                         ::testing::Values(LateintAmountCase{"-1500", "1\u00a0500,00", false},
                                           LateintAmountCase{"10,125", "10,13", false},
                                           LateintAmountCase{"1 000.000,5", "1\u00a0000\u00a0000,50", false},
                                           LateintAmountCase{"0,004", "0,00", true},
                                           LateintAmountCase{"abc", "0,00", true}));

TEST_F(LateintWndTest, AFirstDayAfterTheLastIsRefused)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    PickDay(Wnd->BFirstDay, QDate(2020, 1, 2));
    PickDay(Wnd->BLastDay, QDate(2020, 1, 1));
    EnterAmount(*Wnd, QStringLiteral("0"));
    ASSERT_EQ(Dialogs.Boxes.size(), 1); // the amount is checked first
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Wysokość zobowiązania musi być większa od 0.");
    EnterAmount(*Wnd, QStringLiteral("100"));
    ASSERT_EQ(Dialogs.Boxes.size(), 2);
    EXPECT_EQ(Dialogs.Boxes[1].Text, "Data początkowa nie może być późniejsza od końcowej.");
    EXPECT_EQ(Wnd->ListView->topLevelItemCount(), 0);
}

// The choice of interest kind sits in the data group: Tab from the amount reaches it before
// "Oblicz", at the kind that is chosen, and Shift+Tab from "Oblicz" goes back to it.
TEST_F(LateintWndTest, TabFromTheAmountReachesTheChosenInterestKindBeforeOblicz)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    Wnd->EAmount->setFocus();
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Wnd->TBDelay);
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Wnd->BCalc);
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Wnd->TBDelay);
    // An arrow key chooses the other kind, which Tab then comes to.
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Left);
    EXPECT_TRUE(Wnd->RBCapital->isChecked());
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Wnd->EAmount);
    Testing::KeyThroughWindow(Wnd.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Wnd->RBCapital);
}

// The arrow keys on a button go round the controls of the button's own parent, as the classic
// form's dialog keys do: Left on the first "..." reaches its date field (no tab stop), Right the
// second date field. The window's own controls come round in their tab order (the data group,
// "Oblicz", "Parametry...", the result group, "?...", "Zamknij", the go-online link): the groups
// and the link's frame hold the focus, and the arrows go on from them.
TEST_F(LateintWndTest, ArrowsOnAButtonGoRoundTheControlsOfItsParent)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    struct Case {
        QWidget* From;
        Qt::Key Key;
        QWidget* To;
    };
    const Case cases[] = {
        {Wnd->BFirstDay, Qt::Key_Left, Wnd->EFirstDay},    {Wnd->BFirstDay, Qt::Key_Up, Wnd->EFirstDay},
        {Wnd->BFirstDay, Qt::Key_Right, Wnd->ELastDay},    {Wnd->BLastDay, Qt::Key_Down, Wnd->EAmount},
        {Wnd->BLastDay, Qt::Key_Left, Wnd->ELastDay},      {Wnd->BCalc, Qt::Key_Right, Wnd->BParams},
        {Wnd->BParams, Qt::Key_Down, Wnd->GBResult},       {Wnd->GBResult, Qt::Key_Right, Wnd->BAbout},
        {Wnd->BAbout, Qt::Key_Right, Wnd->BClose},         {Wnd->BClose, Qt::Key_Right, Wnd->GoOnlineFrame},
        {Wnd->GoOnlineFrame, Qt::Key_Right, Wnd->GBData},  {Wnd->GBData, Qt::Key_Right, Wnd->BCalc},
        {Wnd->BCalc, Qt::Key_Left, Wnd->GBData},           {Wnd->GBData, Qt::Key_Up, Wnd->GoOnlineFrame},
        {Wnd->GoOnlineFrame, Qt::Key_Left, Wnd->BClose},   {Wnd->BAbout, Qt::Key_Left, Wnd->GBResult},
        {Wnd->GBResult, Qt::Key_Up, Wnd->BParams},
    };
    const auto name = [](QWidget* control) {
        auto* component = dynamic_cast<Vcl::TComponent*>(control);
        return component ? component->Name().toStdString() : std::string("?");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.From) + ' ' + QKeySequence(c.Key).toString().toStdString());
        c.From->setFocus();
        Testing::KeyThroughWindow(Wnd.get(), c.Key);
        EXPECT_EQ(QApplication::focusWidget(), c.To) << name(QApplication::focusWidget());
    }
}

// The date fields are skipped by Tab, yet a click puts the caret in them, as in any edit
// that is no tab stop.
TEST_F(LateintWndTest, TheDateFieldsTakeAClickButNoTab)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    for (Vcl::TEdit* field : {Wnd->EFirstDay, Wnd->ELastDay}) {
        QTest::mouseClick(field, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_TRUE(field->isReadOnly());
    }
    Wnd->EAmount->setFocus();
    QList<QWidget*> reached;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    } while (reached.last() != Wnd->EAmount && reached.size() < 50);
    EXPECT_EQ(reached.last(), Wnd->EAmount); // Tab went all the way round
    EXPECT_FALSE(reached.contains(Wnd->EFirstDay));
    EXPECT_FALSE(reached.contains(Wnd->ELastDay));
    EXPECT_TRUE(reached.contains(Wnd->BCalc));
}

// Each column is its share of the list's client width less a scroll bar's, and the last one
// stays as wide as that.
TEST_F(LateintWndTest, TheResultColumnsAreTheirSharesOfTheList)
{
    OpenWindow();
    const int w = Wnd->ListView->contentsRect().width() - Wnd->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double shares[] = {0.21, 0.21, 0.15, 0.21, 0.21};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(Wnd->ListView->columnWidth(column), int(shares[column] * w)) << column;
}

// 508 wide and at least 455 high, frame included.
TEST_F(LateintWndTest, TheWindowKeepsItsWidthAndLeastHeightFrameIncluded)
{
    OpenWindow();
    QApplication::processEvents();
    EXPECT_EQ(Wnd->frameGeometry().width(), 508);
    Wnd->resize(1, 1);
    EXPECT_EQ(Wnd->frameGeometry().size(), QSize(508, 455));
    Wnd->resize(900, 700);
    EXPECT_EQ(Wnd->frameGeometry().size(), QSize(508, 700 + Wnd->frameGeometry().height() - Wnd->height()));
}

TEST_F(LateintWndTest, TheParametersMenuOpensTheEditorOnEachTable)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    QString shownTitle;
    Dialogs.OnModal = [&shownTitle](Vcl::TForm& form) {
        shownTitle = dynamic_cast<TInterestRatesWnd&>(form).GBTable->title();
    };
    ASSERT_EQ(Wnd->ParamsMenu->Menu()->actions().size(), 2);
    EXPECT_EQ(Wnd->popCapital->Caption(), "Odsetki kapitałowe....");
    Wnd->popCapital->Action()->trigger();
    EXPECT_EQ(shownTitle, "Tabela stawek odsetek kapitałowych:");
    Wnd->popDelay->Action()->trigger();
    EXPECT_EQ(shownTitle, "Tabela stawek odsetek za opóźnienie:");
    EXPECT_EQ(Dialogs.Modal, QStringList({"InterestRatesWnd", "InterestRatesWnd"}));
}

// A rate typed in the editor reaches its file as whole millionths, cut down, and the next start
// shows it so: 5,99999 % stays 5,9999 %; 0,7 %, whose product with a million falls a rounding
// error short of 7000, stays 0,7000 %.
TEST_F(LateintWndTest, ATypedRateComesBackAfterARestartInWholeMillionthsCutDown)
{
    WriteDefaults();
    LoadLateintRateTables();
    OpenWindow();
    const QStringList typed = {QStringLiteral("5,99999"), QStringLiteral("0,7")};
    Dialogs.OnModal = [&typed](Vcl::TForm& form) {
        auto& editor = dynamic_cast<TInterestRatesWnd&>(form);
        for (int row = 0; row < typed.size(); ++row) {
            QTreeWidgetItem* item = editor.ListView->topLevelItem(row);
            Testing::ClickThroughWindowAt(editor.ListView->viewport(), editor.ListView->visualItemRect(item).center());
            Testing::ClickThroughWindow(editor.ERate);
            Testing::KeyThroughWindow(&editor, Qt::Key_A, Qt::ControlModifier);
            Testing::TypeThroughWindow(&editor, typed[row]);
            EXPECT_EQ(editor.ERate->text(), typed[row]);
            Testing::ClickThroughWindow(editor.BSave);
        }
        Testing::ClickThroughWindow(editor.BOK);
    };
    Wnd->popDelay->Action()->trigger();
    Dialogs.OnModal = nullptr;
    Testing::ClickThroughWindow(Wnd->BClose);
    EXPECT_FALSE(Wnd->isVisible());
    const QByteArray bytes = DataFile(QStringLiteral("ccdelayratestable.txt"));
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QStringList lines = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                                 (bytes.size() - 2) / 2)
                                  .split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("01011965 0059999 /y"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("22031989 0007000 /y"))) << lines.join(u'|').toStdString();

    GetInterestRates(kDelayInterestTable)->Clear();
    LoadLateintRateTables();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    OpenWindow();
    QStringList shown;
    Dialogs.OnModal = [&shown](Vcl::TForm& form) {
        auto& editor = dynamic_cast<TInterestRatesWnd&>(form);
        for (int row = 0; row < 2; ++row)
            shown << editor.ListView->topLevelItem(row)->text(1);
        Testing::ClickThroughWindow(editor.BOK);
    };
    Wnd->popDelay->Action()->trigger();
    EXPECT_EQ(shown, QStringList({"5,9999", "0,7000"}));
}

TEST_F(LateintWndTest, AFailedSaveAsksWhetherToCloseTableByTable)
{
    WriteDefaults();
    LoadLateintRateTables();
    // A folder where a file should be: neither table can be put in its place.
    for (const char* name : {"ccratestable.txt", "ccdelayratestable.txt"}) {
        QFile::remove(DataPath(QString::fromLatin1(name)));
        ASSERT_TRUE(QDir().mkpath(DataPath(QString::fromLatin1(name)) + QStringLiteral("/x")));
    }
    OpenWindow();
    Dialogs.BoxAnswer = Vcl::IDNO;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 1); // No keeps the program open without trying the second file
    EXPECT_EQ(Dialogs.Boxes[0].Text,
              "Nie można zapisać pliku zawierającego tabelę stawek odsetek kapitałowych (" +
                  DataPath(QStringLiteral("ccratestable.txt")) +
                  "). Jeśli zmieniono ją podczas pracy z programem, zmiany nie zostaną zapamiętane. Czy mimo to "
                  "kontynuować zamykanie programu?");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONQUESTION | Vcl::MB_YESNO));
    EXPECT_TRUE(Wnd->isVisible());

    Dialogs.BoxAnswer = Vcl::IDYES;
    QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    ASSERT_EQ(Dialogs.Boxes.size(), 3);
    EXPECT_TRUE(Dialogs.Boxes[2].Text.startsWith("Nie można zapisać pliku zawierającego tabelę stawek odsetek za opóźnienie ("));
    EXPECT_FALSE(Wnd->isVisible());
}

TEST_F(LateintWndTest, QmFindsActivatesAndClosesTheRunningProgram)
{
    WriteDefaults(); // no start-up warnings: the program opens its window at once
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/lateint"), cvtCInterest);
    EXPECT_TRUE(DataFile(QStringLiteral("ccratestable.txt")) == DefaultRateTableBytes(kCapitalInterestTable));
}

} // namespace
