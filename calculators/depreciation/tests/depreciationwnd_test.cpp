/*
 * Drives the real depreciation window as a user would, typing into its fields and clicking BCalc,
 * then compares the list, the rewritten fields and the recorded message boxes with worked results.
 * The fixture sets Polish number formats and the product name before it builds a window, because
 * the constructor already uses both. Most checks go through Enter, which fills the form and
 * calculates, and Row, which reads one line of the list as texts. Two parameterised suites cover
 * refused inputs and unusual years, and the last test works on the built program instead of a
 * window made here.
 */
#include "calculators/depreciation/depreciationwnd.h"

#include "calculators/shell/calcapplication.h"
#include "calculators/shell/tests/calclaunch.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DepreciationWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to precede the window, whose constructor formats its start values: the tests expect
        // a decimal comma and a no-break space between thousands.
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        // The product name is set before the title is read, here for the message boxes and in the
        // window's constructor for its caption.
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator amortyzacji 2018"));
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        Wnd = std::make_unique<TCLV220MOR18_DE>();
        Wnd->show();
    }
    void TearDown() override
    {
        // The caption and the regional settings are global, so they are put back for whatever test
        // runs next in the same process.
        SetMsgBoxCaption(QString());
        Platform::ResetRegionalSettings();
    }

    // Sends key events rather than setting the text, so the field handles the input as it would a
    // user's. An empty text just leaves the field cleared.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Takes the month as 1 to 12 and the type as the index in CBType: 0 straight-line, 1
    // declining-balance.
    void Enter(const char* value, const char* rate, const char* multiplier, int month, const char* year, int type)
    {
        Type(Wnd->EInitialValue, QString::fromUtf8(value));
        Type(Wnd->EAnnualRate, QString::fromUtf8(rate));
        Type(Wnd->ERateMultiplier, QString::fromUtf8(multiplier));
        Wnd->CBMonth->setCurrentIndex(month - 1);
        Type(Wnd->EYear, QString::fromUtf8(year));
        Wnd->CBType->setCurrentIndex(type);
        // click() runs the connected slot before it returns, so callers can look at the list and
        // the dialogs straight away.
        Wnd->BCalc->click();
    }
    // Gives an empty list when there is no such row, so a comparison fails with a readable message
    // instead of crashing on a null item.
    QStringList Row(int index) const
    {
        QStringList cells;
        QTreeWidgetItem* item = Wnd->TableList->topLevelItem(index);
        for (int column = 0; item && column < 5; ++column)
            cells << item->text(column);
        return cells;
    }

    // Declared before Wnd so that it is built first and outlives the window, as members are
    // destroyed in reverse order.
    TRecordingDialogService Dialogs;
    std::unique_ptr<TCLV220MOR18_DE> Wnd;
};

TEST_F(DepreciationWndTest, StartValuesAndColumns)
{
    EXPECT_EQ(Wnd->windowTitle(), "Kalkulator amortyzacji 2018");
    EXPECT_EQ(Wnd->EInitialValue->text(), "0,00");
    EXPECT_EQ(Wnd->EAnnualRate->text(), "50,0000");
    EXPECT_EQ(Wnd->ERateMultiplier->text(), "1,0000");
    EXPECT_EQ(Wnd->EYear->text(), QDate::currentDate().toString("yyyy"));
    EXPECT_EQ(Wnd->CBMonth->count(), 12);
    EXPECT_EQ(Wnd->CBMonth->itemText(9), "październik");
    EXPECT_EQ(Wnd->TableList->ColumnCaption(3), "Ilość m-cy");
}

// The columns take 17, 22, 22, 17 and 22 % of the list's client width less a vertical scroll
// bar's, and keep them once the window shows and when a long schedule brings the scroll bar
// that narrows the list's room: none takes up the rest.
TEST_F(DepreciationWndTest, TheColumnsKeepTheirSharesOfTheList)
{
    QTreeWidget* list = Wnd->TableList;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wnd.get()));
    // The same sum as in the window's constructor; a change to the widths there has to be repeated
    // here.
    const int w = list->width() - 2 * list->frameWidth() - Wnd->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int shares[] = {17, 22, 22, 17, 22};
    const auto expectShares = [&](const char* when) {
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(list->header()->sectionSize(column), w * shares[column] / 100) << when << " " << column;
    };
    expectShares("shown");
    // 2 % of 10000 is 200 a year, which makes 50 rows, more than the list's fixed height can show.
    Enter("10000", "2", "1", 1, "2018", 0);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); }));
    expectShares("scrolling");
}

TEST_F(DepreciationWndTest, DecliningScheduleRowForRow)
{
    // The yearly factor is 0.2 * 2 = 0.4, and the basic rate's amount to compare with is 2000. The
    // value falls from 10000 to 6000, 3600, 2160 and 1296; that last one is below 2000, so the
    // fifth year writes it all off at 166,67 a month, and 1296 / 166.67 = 7.8 rounds up to 8
    // months.
    Enter("10000", "20", "2", 1, "2018", 1);
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 5);
    EXPECT_EQ(Row(0), QStringList({"2018", "4\u00a0000,00", "333,33", "12", "6\u00a0000,00"}));
    EXPECT_EQ(Row(3), QStringList({"2021", "864,00", "72,00", "12", "1\u00a0296,00"}));
    EXPECT_EQ(Row(4), QStringList({"2022", "1\u00a0296,00", "166,67", "8", "0,00"}));
    EXPECT_EQ(Wnd->EInitialValue->text(), "10\u00a0000,0000");
    EXPECT_EQ(Wnd->EAnnualRate->text(), "20,0000");
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("depreciation.png"));
    // The same inputs again give the same table, not a doubled one.
    Wnd->BCalc->click();
    EXPECT_EQ(Wnd->TableList->topLevelItemCount(), 5);
}

TEST_F(DepreciationWndTest, StraightLineWithAClosingYearAndAFullTwelveMonthYear)
{
    // Covers a dropped minus sign and an empty multiplier taken as 1. From February the first year
    // has 11 months, 11/12 of 100, and nine full years then leave 8.3333. It is rounded to 8.33
    // before the division by the monthly 8.33, so the closing year has 1 month; unrounded it would
    // come to 2.
    Enter("-1000", "10", "", 2, "2018", 0);
    EXPECT_EQ(Wnd->EInitialValue->text(), "1\u00a0000,0000");
    EXPECT_EQ(Wnd->ERateMultiplier->text(), "1,0000");
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 11);
    EXPECT_EQ(Row(0), QStringList({"2018", "91,67", "8,33", "11", "908,33"}));
    EXPECT_EQ(Row(1), QStringList({"2019", "100,00", "8,33", "12", "808,33"}));
    EXPECT_EQ(Row(10), QStringList({"2028", "8,33", "8,33", "1", "0,00"}));

    // The yearly amount is 12000 * 0.1 * 2 = 2400, which goes into the value exactly five times.
    // The last remainder equals the yearly amount and isn't below it, so that year counts as a
    // full one with 12 months.
    Enter("12000", "10", "2", 1, "2018,6", 0);
    EXPECT_EQ(Wnd->EYear->text(), "2019");
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 5);
    EXPECT_EQ(Row(4), QStringList({"2023", "2\u00a0400,00", "200,00", "12", "0,00"}));
}

// The schedule is drawn with grid lines, and a year the user clicks keeps the highlight with
// its numbers readable on it.
TEST_F(DepreciationWndTest, AClickedYearShowsItsNumbersOnTheHighlightAmongGridLines)
{
    // Qt can paint a selection differently in an inactive window, so the test waits for activation
    // before it looks at the highlight.
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    Enter("10000", "20", "2", 1, "2018", 1);
    Vcl::TListView* list = Wnd->TableList;
    Testing::ClickThroughWindowAt(list->viewport(), list->visualRect(list->model()->index(2, 2)).center());
    ASSERT_EQ(list->currentIndex().row(), 2);
    // Compared as a std::string so that a failure prints the faults found as plain text.
    EXPECT_EQ(Testing::GridRowFaults(list, 2, 1).toStdString(), "");
}

// The schedule's rows write navy; its column captions write in the button text's colour, as any
// list's header does.
TEST_F(DepreciationWndTest, TheScheduleWritesNavyUnderCaptionsInTheButtonTextColour)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wnd.get()));
    // The rows have to be there first, or the viewport would hold no navy text to find.
    Enter("10000", "20", "2", 1, "2018", 1);
    Vcl::TListView* list = Wnd->TableList;
    EXPECT_FALSE(Testing::InkPixels(list->viewport(), Vcl::clNavy, 40).isEmpty());
    EXPECT_TRUE(Testing::InkPixels(list->header(), Vcl::clNavy, 40).isEmpty());
    // The expected colour is taken from the running application's palette, so the test follows
    // whatever theme it runs under.
    EXPECT_FALSE(
        Testing::InkPixels(list->header(), QApplication::palette().color(QPalette::Active, QPalette::ButtonText), 40)
            .isEmpty());
}

// Enter in a field calculates nothing: only "OBLICZ" does.
TEST_F(DepreciationWndTest, EnterInAFieldDoesNotCalculate)
{
    Type(Wnd->EInitialValue, "1000");
    for (QLineEdit* edit : {static_cast<QLineEdit*>(Wnd->EInitialValue), static_cast<QLineEdit*>(Wnd->EYear)}) {
        edit->setFocus();
        // Return on the main keys and Enter on the keypad are separate key codes in Qt, so both
        // are tried.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    EXPECT_EQ(Wnd->TableList->topLevelItemCount(), 0);
    // A calculation would have rewritten this as "1 000,0000", so the bare text shows that none
    // ran; it would also have listed two years at the default rate of 50 %.
    EXPECT_EQ(Wnd->EInitialValue->text(), "1000");
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

// One refused input, with the message it must raise and the component name of the field that must
// get the focus.
struct DeprecInputErrorCase {
    const char* value;
    const char* rate;
    const char* year;
    const char* message;
    const char* focused;
};

class DepreciationInputErrors : public DepreciationWndTest,
                                public ::testing::WithParamInterface<DeprecInputErrorCase> {};

TEST_P(DepreciationInputErrors, AreRefusedWithTheTableUnchanged)
{
    // Starts from a valid schedule of five rows, so that the count after the refusal tells an
    // untouched table from a cleared or refilled one.
    Enter("10000", "20", "2", 1, "2018", 1);
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 5);
    Dialogs.Boxes.clear();
    const DeprecInputErrorCase c = GetParam();
    Enter(c.value, c.rate, "1", 1, c.year, 0);
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QString::fromUtf8(c.message));
    EXPECT_EQ(Dialogs.Boxes[0].Caption, "Kalkulator amortyzacji 2018");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
    EXPECT_EQ(Wnd->TableList->topLevelItemCount(), 5);
    // A cross-cast from the Qt widget to its component side, which carries the name. It yields
    // null when no component has the focus, and the empty name then fails the comparison.
    auto* focused = dynamic_cast<Vcl::TComponent*>(Wnd->focusWidget());
    EXPECT_EQ(focused ? focused->Name() : QString(), QString::fromLatin1(c.focused));
}

// The value is tested as zero, empty and not a number, the rate as zero. The last case passes both
// field checks: 10 % of 0,50 is 0,05 a year, but a twelfth of that rounds to 0,00 and the
// calculation itself refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepreciationInputErrors,
    ::testing::Values(
        DeprecInputErrorCase{"0", "20", "2018", "Wartość początkowa musi być większa niż 0.", "EInitialValue"},
        DeprecInputErrorCase{"", "20", "2018", "Wartość początkowa musi być większa niż 0.", "EInitialValue"},
        DeprecInputErrorCase{"abc", "20", "2018", "Wartość początkowa musi być większa niż 0.", "EInitialValue"},
        DeprecInputErrorCase{"1000", "0", "2018", "Stawka amortyzacji musi być większa niż 0.", "EAnnualRate"},
        DeprecInputErrorCase{"0,5", "10", "2018",
                             "Kwota amortyzacji po zaokrągleniu do groszy wynosi 0,00. Zwiększ wartość początkową, "
                             "stawkę lub mnożnik.",
                             "EInitialValue"}));

// Any year is taken: rounded to a whole number and cut to 32 bits, a negative one shown with
// its sign, a number beyond 64 bits held at the 64-bit end before the cut.
struct DeprecYearCase {
    const char* typed;
    const char* shown;
};

class DepreciationYears : public DepreciationWndTest, public ::testing::WithParamInterface<DeprecYearCase> {};

TEST_P(DepreciationYears, StartTheScheduleInTheYearAsTyped)
{
    // 50 % of 1000 from January gives two equal years of 500, so only the year column differs
    // between the cases.
    Enter("1000", "50", "1", 1, GetParam().typed, 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    EXPECT_EQ(Wnd->EYear->text(), QString::fromLatin1(GetParam().shown));
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 2);
    // The year is written back and shown as an unsigned number, the next one after it.
    const uint32_t first = QByteArray(GetParam().shown).toUInt();
    EXPECT_EQ(Row(0), QStringList({QString::number(first), "500,00", "41,67", "12", "500,00"}));
    // The sum is kept to 32 bits so that it wraps as the schedule's year does: 4294967295 is
    // followed by 0.
    EXPECT_EQ(Row(1), QStringList({QString::number(uint32_t(first + 1)), "500,00", "41,67", "12", "0,00"}));
}

// 4294969314 less 2^32 is 2018, and -5 plus 2^32 is 4294967291. The huge numbers stop at the
// 64-bit ends first, whose low 32 bits are all ones for the largest and all zeros for the
// smallest.
INSTANTIATE_TEST_SUITE_P(Cases, DepreciationYears,
                         ::testing::Values(DeprecYearCase{"", "0"}, DeprecYearCase{"1850", "1850"},
                                           DeprecYearCase{"2200", "2200"}, DeprecYearCase{"-5", "4294967291"},
                                           DeprecYearCase{"-0,4", "0"}, DeprecYearCase{"4294969314", "2018"},
                                           DeprecYearCase{"1000000000000000000000000000000", "4294967295"},
                                           DeprecYearCase{"-1000000000000000000000000000000", "0"}));

TEST_F(DepreciationWndTest, AmountsAreTakenWhateverTheirSize)
{
    Enter("1000000000000000000", "20", "1", 1, "2018", 0);
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    // The five equal amounts must take the value down to exactly zero, since any remainder above
    // it would start a sixth row.
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 5);
    EXPECT_EQ(Row(4).value(4), "0,00");
}

// Only a schedule longer than a million years, which would otherwise run the program out of
// memory, is cut, with a warning.
TEST_F(DepreciationWndTest, AScheduleBeyondAMillionRowsIsCutThereWithAWarning)
{
    // The yearly amount, 1.000001, rounds to 1,00, so a million rows leave 1,00 unpaid and the
    // limit is hit. The start year wraps to 2294967296, and 999999 years later it is 2295967295.
    Enter("1000001", "0,0001", "1", 1, "-2000000000", 0);
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 1000000);
    EXPECT_EQ(Row(999999), QStringList({"2295967295", "1,00", "0,08", "12", "1,00"}));
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Tabela amortyzacji kończy się na roku 2295967295; pozostała wartość nie "
                                     "została zamortyzowana.");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONWARNING));

    // A start after 9999 is a year like any other.
    Enter("1000", "50", "1", 1, "10000", 0);
    EXPECT_EQ(Wnd->EYear->text(), "10000");
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 2);
    EXPECT_EQ(Row(1), QStringList({"10001", "500,00", "41,67", "12", "0,00"}));
    // Still the one box from the cut schedule: the short one that followed raised no warning.
    EXPECT_EQ(Dialogs.Boxes.size(), 1);
}

// Every year of a schedule that ends is shown, however many: 0,01 % of 1 000 from February
// runs to the year 12018, and a million years are shown whole.
TEST_F(DepreciationWndTest, ALongScheduleIsShownWhole)
{
    // The yearly amount is 0,10 and the first year takes 11/12 of it. After 9999 full years about
    // 0,008 is left, which needs a closing year of its own: 1 + 9999 + 1 rows.
    Enter("1000", "0,01", "1", 2, "2018", 0);
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 10001);
    EXPECT_EQ(Row(0), QStringList({"2018", "0,09", "0,01", "11", "999,91"}));
    EXPECT_EQ(Row(10000), QStringList({"12018", "0,01", "0,01", "1", "0,00"}));
    // All columns but the year are centred.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(Wnd->TableList->topLevelItem(10000)->textAlignment(column) == Qt::AlignCenter, column > 0) << column;

    // 1,00 a year uses up the value in exactly a million rows. The loop ends on the zero remainder
    // before it tests the limit again, so this counts as complete and brings no warning.
    Enter("1000000", "0,0001", "1", 1, "2018", 0);
    ASSERT_EQ(Wnd->TableList->topLevelItemCount(), 1000000);
    EXPECT_EQ(Row(999999), QStringList({"1002017", "1,00", "0,08", "12", "0,00"}));
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
}

// Needs no fixture, as it works with the separately built executable. QM_TEST_BIN_DIR must be
// defined as a string literal by the build, because it is joined to the name at compile time, and
// the type is the one DepreciationProgram sets.
TEST(DepreciationLauncher, QmFindsActivatesAndClosesTheRunningProgram)
{
    ExpectCalcAnswersTheLauncher(QStringLiteral(QM_TEST_BIN_DIR "/Depreciation"), cvtDepreciation);
}

} // namespace
