/*
 * Exercises the cells of a smart list: how a stored value becomes display text, which editor a
 * cell gets, how typed or picked input goes back into the row's value, and how cells and buttons
 * are painted and placed. Tests that need real editors show the list before they use row->Bar(),
 * which is null for a row out of view. Values go in through SetValues and come back through
 * Values, while OnValueChanged counts the reports on the way. Regional settings and pixel density
 * are shared outside the lists, so tests fix them before relying on texts or positions.
 */
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcalendarwnd.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistdateframe.h"
#include "gui/framework/smartlistdatetimeframe.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "gui/framework/smartlisttimecalendarwnd.h"
#include "gui/framework/smartlistview.h"
#include "foundation/windows/picturacolor.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/polishclocale.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/listbox.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/monthcalendar.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <set>

namespace {

// One table row: Name labels a failure, Type, Mode, Digits and Value set up a one-cell list, and
// Expected is the text that cell must build. Digits of -1 asks for the shortest text that keeps
// the value, without grouping: 123456789012.3456 becomes "123456789012,3456".
struct DisplayCase {
    const char* Name;
    TDataType Type;
    TNavigationMode Mode;
    int Digits;
    TSmartListValue Value;
    QString Expected;
};

class SmartListDisplayText : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(SmartListDisplayText, FollowsTheColumnsType)
{
    Platform::ResetRegionalSettings();
    const DisplayCase& c = GetParam();
    TSmartListView list;
    list.NavigationMode = c.Mode;
    TSmartListColumn* column = list.Columns()->Add();
    column->SetDataType(c.Type);
    column->SetDigits(c.Digits);
    // Both types get the entries 1 and 4 but read them differently. An integer is looked up as a
    // whole, so 4 gives "C" and 7 gives nothing; a bit set is split into its bits, so 5 = 1 + 4
    // gives "A;C".
    if (c.Type == dtInt || c.Type == dtBitSet) {
        column->Dictionary().Add(1, QStringLiteral("A"));
        column->Dictionary().Add(4, QStringLiteral("C"));
    }
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, c.Value);
    EXPECT_EQ(row->GetCell(0)->BuildValueStr(), c.Expected) << c.Name;
}

// Digit groups are parted by a no-break space. Long expected texts are written with plain blanks
// and converted with replace(), since the two look alike in the source and a plain blank would
// fail the comparison.
const QString kSmartListNbsp = QString(QChar(0x00A0));

INSTANTIATE_TEST_SUITE_P(
    Table, SmartListDisplayText,
    ::testing::Values(
        DisplayCase{"bool true", dtBool, nmControls, 2, TSmartListValue(true), QStringLiteral("TAK")},
        DisplayCase{"bool false", dtBool, nmControls, 2, TSmartListValue(false), QStringLiteral("NIE")},
        DisplayCase{"bool empty", dtBool, nmControls, 2, TSmartListValue(), QStringLiteral("NIE")},
        DisplayCase{"dictionary id", dtInt, nmControls, 2, TSmartListValue(4), QStringLiteral("C")},
        DisplayCase{"id not listed", dtInt, nmControls, 2, TSmartListValue(7), QString()},
        DisplayCase{"bits", dtBitSet, nmControls, 2, TSmartListValue(5), QStringLiteral("A;C")},
        DisplayCase{"float", dtFloat, nmControls, 2, TSmartListValue(1234.5), QStringLiteral("1") + kSmartListNbsp + QStringLiteral("234,50")},
        DisplayCase{"float shortest", dtFloat, nmControls, -1, TSmartListValue(12.5), QStringLiteral("12,5")},
        DisplayCase{"amount", dtCurr, nmControls, 2, TSmartListValue(Currency::FromRaw(12345000)), QStringLiteral("1") + kSmartListNbsp + QStringLiteral("234,50")},
        // Amounts are shown from their exact digits, however many a double would lose.
        DisplayCase{"amount of trillions", dtCurr, nmControls, 2, TSmartListValue(Currency::FromRaw(123456789012345600)),
                    QStringLiteral("12 345 678 901 234,56").replace(u' ', kSmartListNbsp)},
        DisplayCase{"amount four decimals", dtCurr, nmControls, 4, TSmartListValue(Currency::FromRaw(1234567890123456)),
                    QStringLiteral("123 456 789 012,3456").replace(u' ', kSmartListNbsp)},
        DisplayCase{"amount shortest", dtCurr, nmControls, -1, TSmartListValue(Currency::FromRaw(1234567890123456)), QStringLiteral("123456789012,3456")},
        DisplayCase{"amount shortest whole", dtCurr, nmControls, -1, TSmartListValue(Currency::FromRaw(-12340000)), QStringLiteral("-1234")},
        DisplayCase{"half a grosz", dtCurr, nmControls, 2, TSmartListValue(Currency::FromRaw(-10050)), QStringLiteral("-1,01")},
        DisplayCase{"empty date", dtDate, nmControls, 2, TSmartListValue(TDateTime(0)), QString()},
        DisplayCase{"date", dtDate, nmControls, 2, TSmartListValue(EncodeDate(2026, 3, 5)), QStringLiteral("05.03.2026")},
        DisplayCase{"date-time", dtDateTime, nmControls, 2, TSmartListValue(TDateTime(EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 0))), QStringLiteral("05.03.2026 14:07")},
        DisplayCase{"time", dtTime, nmControls, 2, TSmartListValue(EncodeTime(9, 5, 0)), QStringLiteral("09:05")},
        DisplayCase{"text one line", dtStr, nmControls, 2, TSmartListValue(QStringLiteral("a\r\nb")), QStringLiteral("a b")},
        DisplayCase{"memo keeps lines", dtText, nmControls, 2, TSmartListValue(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb")},
        DisplayCase{"check", dtCheck, nmControls, 2, TSmartListValue(true), QString()},
        DisplayCase{"grid bool plain", dtBool, nmGrid, 2, TSmartListValue(true), QStringLiteral("True")},
        DisplayCase{"grid float plain", dtFloat, nmGrid, 2, TSmartListValue(12.5), QStringLiteral("12,5")},
        DisplayCase{"grid memo one line", dtText, nmGrid, 2, TSmartListValue(QStringLiteral("a\r\nb")), QStringLiteral("a b")}));

struct EditorCase {
    TDataType Type;
    TEditMode Mode;
    TNavigationMode Navigation;
    bool ControlsInGrid;
    TSmartListCell::TEditorKind Expected;
};

class SmartListEditorChoice : public ::testing::TestWithParam<EditorCase> {};

// The editor kind follows from the settings of the list and the column, so it can be asked before
// the list is shown or the cell holds a value.
TEST_P(SmartListEditorChoice, PicksTheEditorOfTheTypeAndMode)
{
    const EditorCase& c = GetParam();
    TSmartListView list;
    list.NavigationMode = c.Navigation;
    list.AllowControlsInGrid = c.ControlsInGrid;
    TSmartListColumn* column = list.Columns()->Add();
    column->SetDataType(c.Type);
    column->SetEditMode(c.Mode);
    EXPECT_EQ(list.Items()->Add()->GetCell(0)->EditorKind(), c.Expected);
}

using SLC = TSmartListCell;
// An edit mode that a type has no use for falls back to the plain editor, as dtCurr with emCombo
// and dtStr with emComboList do. dtTime, dtBitSet and dtActions get ekNone. In grid mode
// AllowControlsInGrid decides for a Boolean: off gives a text edit, on gives its combo, while a
// date keeps its frame even when it is off.
INSTANTIATE_TEST_SUITE_P(
    Table, SmartListEditorChoice,
    ::testing::Values(EditorCase{dtStr, emEdit, nmControls, false, SLC::ekEdit},
                      EditorCase{dtStr, emCombo, nmControls, false, SLC::ekComboText},
                      EditorCase{dtStr, emComboList, nmControls, false, SLC::ekEdit},
                      EditorCase{dtText, emEdit, nmControls, false, SLC::ekMemo},
                      EditorCase{dtBool, emCombo, nmControls, false, SLC::ekComboBool},
                      EditorCase{dtBool, emEdit, nmControls, false, SLC::ekCheckBox},
                      EditorCase{dtInt, emCombo, nmControls, false, SLC::ekComboDict},
                      EditorCase{dtInt, emComboList, nmControls, false, SLC::ekComboDictList},
                      EditorCase{dtInt, emEdit, nmControls, false, SLC::ekEdit},
                      EditorCase{dtCurr, emCombo, nmControls, false, SLC::ekEdit},
                      EditorCase{dtDate, emEdit, nmControls, false, SLC::ekDateFrame},
                      EditorCase{dtDateTime, emEdit, nmControls, false, SLC::ekDateTimeFrame},
                      EditorCase{dtCheck, emEdit, nmControls, false, SLC::ekCheckBox},
                      EditorCase{dtTime, emEdit, nmControls, false, SLC::ekNone},
                      EditorCase{dtBitSet, emEdit, nmControls, false, SLC::ekNone},
                      EditorCase{dtActions, emEdit, nmControls, false, SLC::ekNone},
                      // Grid mode: every selectable cell edits as plain text.
                      EditorCase{dtBool, emCombo, nmGrid, false, SLC::ekEdit},
                      EditorCase{dtFloat, emEdit, nmGrid, false, SLC::ekEdit},
                      EditorCase{dtBool, emCombo, nmGrid, true, SLC::ekComboBool},
                      EditorCase{dtDate, emEdit, nmGrid, false, SLC::ekDateFrame}));

class SmartListCells : public ::testing::Test {
protected:
    // The expected texts have a decimal comma and the expected positions are pixels at 96 per
    // inch, where a button is 22 wide. Both settings live outside the list, so they are fixed here
    // and the results do not hang on the machine the tests run on.
    void SetUp() override
    {
        Platform::ResetRegionalSettings();
        Vcl::SetScreenPixelsPerInch(96);
    }
    // The density is shared with later tests, and some tests here change it, so the fixed value is
    // dropped again by passing 0.
    void TearDown() override { Vcl::SetScreenPixelsPerInch(0); }
};

TEST_F(SmartListCells, ButtonSizeFollowsThePixelsPerInch)
{
    TSmartListView list;
    EXPECT_EQ(list.ButtonSize(), 22);
    Vcl::SetScreenPixelsPerInch(120);
    EXPECT_EQ(list.ButtonSize(), 27);
}

TEST_F(SmartListCells, TypedNumbersAreRoundedToTheCellsDigits)
{
    TSmartListView list;
    TSmartListColumn* rounded = list.Columns()->Add();
    rounded->SetDataType(dtFloat);
    rounded->SetDigits(0);
    TSmartListColumn* exact = list.Columns()->Add();
    exact->SetDataType(dtFloat);
    exact->SetDigits(-1);
    TSmartListColumn* amount = list.Columns()->Add();
    amount->SetDataType(dtCurr);
    TSmartListItem* row = list.Items()->Add();
    // OnEditChanged is handed the text as an editor would hand it, so no window is needed. With 0
    // digits 12,5 becomes 13; with -1 it stays 12.5.
    row->GetCell(0)->OnEditChanged(QStringLiteral("12,5"));
    row->GetCell(1)->OnEditChanged(QStringLiteral("12,5"));
    // The amount column keeps its default digits, so 0,125 is rounded to 0,13. The blanks between
    // groups and the currency sign are skipped in reading. The result is 300000001300
    // ten-thousandths, far past what 32 bits hold.
    row->GetCell(2)->OnEditChanged(QStringLiteral("30 000 000,125 zł"));
    EXPECT_EQ(row->Values(0), TSmartListValue(13.0));
    EXPECT_EQ(row->Values(1), TSmartListValue(12.5));
    EXPECT_EQ(row->Values(2).Kind(), TSmartListValue::vkCurrency);
    EXPECT_EQ(row->Values(2).AsCurrency().Val, 300000001300LL); // 30,000,000.13, not wrapped
}

// On a Polish desktop the C library reads "100.50" and stops at "100,50"'s comma; the cells
// read what the user typed with the regional settings alone.
TEST_F(SmartListCells, AmountsTypedUnderAPolishDesktopLocaleKeepTheirDecimals)
{
    Testing::TPolishCLocale polish;
    // The check proves something only while the C library really uses a decimal comma, so the test
    // is skipped where that locale cannot be set.
    if (!polish.Active())
        GTEST_SKIP() << "no Polish C locale could be had";
    struct Case {
        const char* Typed;
        int64_t Amount;  // ten-thousandths of the dtCurr cell, two digits
        double Number;   // the dtFloat cell, every digit
    };
    // Each text is typed into both columns. The amount is rounded to two digits with halves away
    // from zero, so 12,345 gives 123500 and -0,575 gives -5800, while the number keeps every
    // digit. A lone minus sign is no number yet and is stored as 0.
    const Case cases[] = {
        {"100,50", 1005000, 100.5},
        {"1 234,5", 12345000, 1234.5},
        {"-0,01", -100, -0.01},
        {"12,345", 123500, 12.345},
        {"1,005", 10100, 1.005},    // half a grosz goes up on the digits (its double lies below)
        {"-0,575", -5800, -0.575},
        {"7", 70000, 7},
        {"-", 0, 0},
    };
    for (const Case& c : cases) {
        TSmartListView list;
        list.resize(400, 100);
        TSmartListColumn* amount = list.Columns()->Add();
        amount->SetDataType(dtCurr);
        amount->SetDigits(2);
        TSmartListColumn* number = list.Columns()->Add();
        number->SetDataType(dtFloat);
        number->SetDigits(-1);
        list.show();
        TSmartListItem* row = list.Items()->Add();
        for (int column : {0, 1}) {
            auto* editor = qobject_cast<QLineEdit*>(row->GetCell(column)->Control());
            ASSERT_NE(editor, nullptr);
            editor->setFocus();
            // The editor of a new number cell already shows a zero, so its text is selected first
            // and the first typed key replaces it. Without this the digits would be added to that
            // zero.
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromUtf8(c.Typed));
        }
        EXPECT_EQ(row->Values(0).AsCurrency().Val, c.Amount) << c.Typed;
        EXPECT_DOUBLE_EQ(row->Values(1).AsDouble(), c.Number) << c.Typed;
    }
}

TEST_F(SmartListCells, TypedTextKeepsCharactersOutsideTheCodePage)
{
    TSmartListView list;
    list.Columns()->Add();
    TSmartListItem* row = list.Items()->Add();
    // The sample mixes Polish letters with a check mark and a Greek letter, so a detour through an
    // 8-bit Polish code page would lose some of them.
    const QString typed = QStringLiteral("Zażółć € ✓ Ω");
    row->GetCell(0)->OnEditChanged(typed);
    EXPECT_EQ(row->Values(0).AsString(), typed);
}

TEST_F(SmartListCells, EditorsFollowTheColumnsAlignmentAndDateFramesTheCellsColour)
{
    TSmartListView list;
    list.resize(600, 200);
    const TDataType types[] = {dtDate, dtDateTime, dtText};
    for (TDataType type : types) {
        TSmartListColumn* column = list.Columns()->Add();
        column->SetDataType(type);
        column->SetWidth(180);
    }
    list.Columns()->Columns(0)->SetAlignment(taRightJustify);
    list.Columns()->Columns(1)->SetAlignment(taCenter);
    list.Columns()->Columns(2)->SetAlignment(taRightJustify);
    list.show();
    TSmartListItem* row = list.Items()->Add();
    ASSERT_NE(row->Bar(), nullptr);
    // Editors are asked for by column index and have differing classes, so each cast also checks
    // that the type got the right editor. The assert below has to pass before the pointers are
    // used.
    auto* date = dynamic_cast<TSmartListDateFrame*>(row->Bar()->Editor(0));
    auto* dateTime = dynamic_cast<TSmartListDateTimeFrame*>(row->Bar()->Editor(1));
    auto* memo = qobject_cast<QPlainTextEdit*>(row->Bar()->Editor(2));
    ASSERT_TRUE(date && dateTime && memo);
    EXPECT_EQ(date->DatePanel->Alignment(), Qt::AlignRight);
    EXPECT_EQ(dateTime->DatePanel->Alignment(), Qt::AlignHCenter);
    // The option's alignment can carry vertical flags as well, so they are masked off before the
    // horizontal part is compared.
    EXPECT_EQ(memo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The frame shows the cell's colour around its panel: the column of pixels between the
    // date-time frame's panel and its button.
    const QColor colour(255, 255, 160);
    row->GetCell(1)->SetColor(colour);
    const QImage image = dateTime->grab().toImage();
    // This is the pixel column just left of the button. The assert makes sure it lies to the right
    // of the panel, whose right() is the last column the panel covers; otherwise the colour read
    // would be the panel's white and not the frame's.
    const int gap = dateTime->SBDate->x() - 1;
    ASSERT_GE(gap, dateTime->DatePanel->geometry().right() + 1);
    EXPECT_EQ(QColor(image.pixel(gap, dateTime->height() / 2)), colour);
    EXPECT_EQ(QColor(image.pixel(2, dateTime->height() / 2)), QColor(Qt::white)); // the panel
}

TEST_F(SmartListCells, DateCellButtonsAreAsHighAsTheCellsButtonsAtEveryPixelDensity)
{
    // The expected sides are 22, 27 and 32, five pixels more for each 24 pixels per inch. Plain
    // scaling of 22 would give 33 at 144, so enlarging the 96-pixel button in proportion would not
    // do.
    for (const auto& [ppi, side] : {std::pair(96, 22), std::pair(120, 27), std::pair(144, 32)}) {
        Vcl::SetScreenPixelsPerInch(ppi);
        TSmartListView list;
        list.resize(600, 200);
        for (TDataType type : {dtDate, dtDateTime}) {
            TSmartListColumn* column = list.Columns()->Add();
            column->SetDataType(type);
            column->SetWidth(200);
        }
        list.show();
        TSmartListItem* row = list.Items()->Add();
        ASSERT_NE(row->Bar(), nullptr);
        auto* date = dynamic_cast<TSmartListDateFrame*>(row->Bar()->Editor(0));
        auto* dateTime = dynamic_cast<TSmartListDateTimeFrame*>(row->Bar()->Editor(1));
        ASSERT_TRUE(date && dateTime);
        EXPECT_EQ(date->SBDateOfSale->size(), QSize(side, side)) << ppi;
        EXPECT_EQ(date->SBDateOfSale->geometry().right(), date->width() - 1) << ppi;
        EXPECT_EQ(dateTime->SBDate->size(), QSize(side, side)) << ppi;
    }
}

TEST(SmartListDateFrames, ShowTheirTextLeftAlignedWhenMade)
{
    TSmartListDateFrame date;
    TSmartListDateTimeFrame dateTime;
    EXPECT_EQ(date.DatePanel->Alignment(), Qt::AlignLeft);
    EXPECT_EQ(dateTime.DatePanel->Alignment(), Qt::AlignLeft);
}

TEST_F(SmartListCells, ActionButtonsLayOutByAlignment)
{
    TSmartListView list;
    list.resize(300, 200);
    TSmartListColumn* actions = list.Columns()->Add();
    actions->SetDataType(dtActions);
    actions->SetWidth(100);
    actions->SetAlignment(taRightJustify);
    list.UserActions()->Add()->Caption = QStringLiteral("Akcja");
    list.AllowUp = false; // one user action + down + delete: three buttons
    list.show();
    TSmartListItem* row = list.Items()->Add();
    ASSERT_NE(row->Bar(), nullptr);
    std::vector<QToolButton*> buttons = row->Bar()->ActionButtons(0);
    ASSERT_EQ(buttons.size(), 3u);
    // Three buttons of 22 pixels take 66 of the column's 100. Aligned right they start at 100 - 66
    // = 34 and follow at 56 and 78; centred they start at 34 / 2 = 17, and aligned left at 0.
    EXPECT_EQ(buttons[0]->x(), 34);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Akcja"));
    EXPECT_EQ(buttons[1]->x(), 56);
    EXPECT_EQ(buttons[2]->x(), 78);
    actions->SetAlignment(taCenter);
    EXPECT_EQ(row->Bar()->ActionButtons(0)[0]->x(), 17);
    actions->SetAlignment(taLeftJustify);
    EXPECT_EQ(row->Bar()->ActionButtons(0)[0]->x(), 0);
}

// In a row taller than its buttons the row's buttons stand at its top, while an editor and a
// cell's edit button are centred in it.
TEST_F(SmartListCells, RowButtonsStandAtTheRowsTopWhereEditorsAreCentred)
{
    for (int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        Vcl::SetScreenPixelsPerInch(ppi);
        TSmartListView list;
        list.resize(500, 200);
        TSmartListColumn* text = list.Columns()->Add();
        text->SetWidth(120);
        text->SetShowEditButton(true);
        TSmartListColumn* actions = list.Columns()->Add();
        actions->SetDataType(dtActions);
        actions->SetWidth(120);
        list.UserActions()->Add()->Caption = QStringLiteral("Akcja");
        const int size = list.ButtonSize();
        // The row is 10 pixels taller than a button at either density. A centred button therefore
        // stands at 10 / 2 = 5 and one at the top at 0, so the two placements cannot be mistaken
        // for each other.
        list.SetItemHeight(size + 10);
        list.show();
        TSmartListItem* row = list.Items()->Add();
        ASSERT_NE(row->Bar(), nullptr);
        ASSERT_EQ(row->Height(), size + 10);
        std::vector<QToolButton*> buttons = row->Bar()->ActionButtons(1);
        // AllowUp is left on here, so an up button joins the user action, down and delete. The
        // buttons start at x = 120, right after the text column.
        ASSERT_EQ(buttons.size(), 4u);
        for (size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->geometry(), QRect(120 + int(i) * size, 0, size, size)) << i;
        ASSERT_NE(row->Bar()->EditButton(0), nullptr);
        EXPECT_EQ(row->Bar()->EditButton(0)->y(), 5);
        QWidget* editor = row->Bar()->Editor(0);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->y(), (size + 10 - editor->height()) / 2);
    }
}

TEST_F(SmartListCells, UserActionAndDeleteButtonsActOnTheirRow)
{
    TRecordingDialogService dialogs;
    TSmartListView list;
    list.resize(300, 200);
    list.Columns()->Add()->SetDataType(dtActions);
    list.Columns()->Columns(0)->SetWidth(120);
    TSmartListUserAction* action = list.UserActions()->Add();
    TSmartListItem* triggered = nullptr;
    action->OnTrigger = [&](TSmartListView*, TSmartListItem* item, TSmartListUserAction* a) {
        EXPECT_EQ(a, action);
        triggered = item;
    };
    list.show();
    list.Items()->Add();
    TSmartListItem* second = list.Items()->Add();
    // Index 0 is the user action, which stands before the list's own buttons. The second row is
    // clicked so that an action reporting the first row would be noticed.
    second->Bar()->ActionButtons(0)[0]->click();
    EXPECT_EQ(triggered, second);
    list.DeleteConfirmation = true;
    // The message box is answered by the dialog service, so nothing waits for a user. IDNO must
    // leave both rows in place, and the same click with IDYES removes one.
    dialogs.BoxAnswer = Vcl::IDNO;
    second->Bar()->DeleteButton(0)->click();
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Na pewno usunąć rekord?"));
    dialogs.BoxAnswer = Vcl::IDYES;
    second->Bar()->DeleteButton(0)->click();
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(SmartListCells, DrawCellHandlerLeavingDefaultOffDrawsOnlyTheGrid)
{
    TSmartListView list;
    list.NavigationMode = nmGrid;
    list.Columns()->Add()->SetWidth(80);
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, TSmartListValue(QStringLiteral("WWWWWW")));
    int calls = 0;
    // The last argument is the flag that asks for default drawing; the handler leaves it as it
    // comes in, so the cell writes no text of its own. The rectangle passed is 79 by 19 in a cell
    // of 80 by 20, as the last column and row of pixels belong to the grid lines.
    list.OnDrawCell = [&](TSmartListView*, TSmartListItem*, int column, const QString& text, const QRect& r, bool&) {
        ++calls;
        EXPECT_EQ(column, 0);
        EXPECT_EQ(text, QStringLiteral("WWWWWW"));
        EXPECT_EQ(r, QRect(0, 0, 79, 19));
    };
    QImage image(80, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    row->GetCell(0)->Draw(painter, 20);
    painter.end();
    EXPECT_EQ(calls, 1);
    int dark = 0;
    for (int x = 5; x < 70; ++x)
        for (int y = 2; y < 17; ++y)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_EQ(dark, 0); // no text
    EXPECT_LT(qGray(image.pixel(40, 19)), 255); // the bottom grid line
    EXPECT_LT(qGray(image.pixel(79, 10)), 255); // the right one
}

TEST_F(SmartListCells, ADisabledRowsTextIsGrayAndTheGridLinesAreTheButtonFace)
{
    TSmartListView list;
    TSmartListColumn* column = list.Columns()->Add();
    column->SetWidth(120);
    column->SetEditable(false);
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, TSmartListValue(QStringLiteral("WWWW")));
    // Drawn without smoothing, every pixel of the text is the pen's own colour.
    QFont font = list.font();
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoAntialias);
    // Draws the cell once and returns the set of colours other than white found inside it,
    // together with one pixel of the bottom grid line and one of the right. The scanned area ends
    // before column 119 and row 39, so the lines stay out of the set.
    const auto colours = [&](bool enabled) {
        row->SetEnabled(enabled);
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        row->GetCell(0)->Draw(painter, 40);
        painter.end();
        std::set<QRgb> text;
        for (int x = 5; x < 110; ++x)
            for (int y = 2; y < 37; ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    text.insert(image.pixel(x, y));
        return std::pair(text, std::pair(image.pixel(60, 39), image.pixel(119, 20)));
    };
    const Pictura::TColor face = Pictura::ColorToRGB(Pictura::TColor(0x8000000F));
    // A TColor keeps red in its lowest byte, while qRgb takes red first, so the bytes are taken
    // apart and put together anew. 0x00C8D0D4, for example, gives red D4, green D0 and blue C8.
    const QRgb buttonFace = qRgb(face & 0xFF, (face >> 8) & 0xFF, (face >> 16) & 0xFF);
    const auto [disabledText, disabledGrid] = colours(false);
    EXPECT_EQ(disabledText, std::set<QRgb>{qRgb(128, 128, 128)});
    EXPECT_EQ(disabledGrid.first, buttonFace); // the bottom line
    EXPECT_EQ(disabledGrid.second, buttonFace); // the right one
    const auto [enabledText, enabledGrid] = colours(true);
    EXPECT_EQ(enabledText, std::set<QRgb>{list.palette().color(QPalette::WindowText).rgb()});
    EXPECT_EQ(enabledGrid.first, buttonFace);
}

TEST_F(SmartListCells, CellsTakeTheWindowColourAndASelectedCellWritesInIt)
{
    TSmartListView list;
    // The window colour differs from the highlighted text here, as in many desktop themes.
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QColor(250, 240, 200));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, QColor(255, 0, 0));
    list.setPalette(palette);
    list.NavigationMode = nmGrid;
    list.Columns()->Add()->SetWidth(120);
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, TSmartListValue(QStringLiteral("WWWW")));
    TSmartListCell* cell = row->GetCell(0);
    EXPECT_EQ(cell->Color(), QColor(250, 240, 200));
    EXPECT_FALSE(cell->HasOwnSettings());
    cell->Select();
    ASSERT_TRUE(cell->IsSelected());
    QFont font = list.font();
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoAntialias);
    QImage image(120, 40, QImage::Format_RGB32);
    // Black is neither of the expected colours, so a pixel that the cell fails to paint would show
    // up in the set.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    cell->Draw(painter, 40);
    painter.end();
    std::set<QRgb> inside;
    for (int x = 5; x < 110; ++x)
        for (int y = 2; y < 37; ++y)
            inside.insert(image.pixel(x, y));
    // The selected cell is filled with the highlight colour and writes in the window colour (250,
    // 240, 200). The palette's red highlighted text must not appear, which is why the two were
    // made to differ above.
    EXPECT_EQ(inside, (std::set<QRgb>{qRgb(0, 0, 128), qRgb(250, 240, 200)}));
}

TEST_F(SmartListCells, ANewEditButtonPictureGivesANewButtonThatStaysWithItsRow)
{
    std::vector<QImage> pictures;
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        pictures.emplace_back(16, 16, QImage::Format_RGB32);
        pictures.back().fill(colour);
    }
    TSmartListView list;
    // The list is given a pointer to the pictures, so they are declared before it and outlive it.
    list.ButtonImages = &pictures;
    list.resize(300, 200);
    TSmartListColumn* column = list.Columns()->Add();
    column->SetWidth(200);
    column->SetShowEditButton(true);
    column->SetEditButtonPicture(0);
    list.show();
    // Sixty rows cannot fit into a height of 200, so scrolling makes row windows pass from one row
    // to another.
    for (int i = 0; i < 60; ++i)
        list.Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
    QApplication::processEvents();
    // Reads the colour in the middle of the button's picture. A row without a window or without a
    // button gives 0, which matches neither picture.
    const auto shown = [](TSmartListItem* row) {
        QToolButton* button = row->Bar() ? row->Bar()->EditButton(0) : nullptr;
        return button ? button->icon().pixmap(16, 16).toImage().pixel(8, 8) : QRgb(0);
    };
    TSmartListItem* first = list.Items()->Items(0);
    ASSERT_EQ(shown(first), qRgb(255, 0, 0));
    // The picture set on the cell goes before the column's for this row alone; the next row still
    // shows picture 0.
    first->GetCell(0)->SetEditButtonPicture(1);
    EXPECT_EQ(shown(first), qRgb(0, 0, 255));
    EXPECT_EQ(shown(list.Items()->Items(1)), qRgb(255, 0, 0));
    // The row windows serve other rows after a scroll, and come back to the first.
    for (int target : {59, 0}) {
        list.Items()->Items(target)->ScrollIntoView();
        QApplication::processEvents();
        for (int i = 0; i < list.Items()->Count(); ++i)
            if (TSmartListItem* row = list.Items()->Items(i); row->Bar())
                EXPECT_EQ(shown(row), i == 0 ? qRgb(0, 0, 255) : qRgb(255, 0, 0)) << "row " << i;
    }
}

struct ComboListCase {
    const char* Name;
    TDataType Type;
    TEditMode Mode;
};

class SmartListComboLists : public ::testing::TestWithParam<ComboListCase> {};

TEST_P(SmartListComboLists, AReusedComboOffersTheColumnsNewEntries)
{
    const ComboListCase& c = GetParam();
    Vcl::SetScreenPixelsPerInch(96);
    TSmartListView list;
    list.resize(300, 200);
    TSmartListColumn* column = list.Columns()->Add();
    column->SetDataType(c.Type);
    column->SetEditMode(c.Mode);
    column->SetWidth(200);
    // Fills the dictionary and the string values alike, so the same steps serve the number
    // columns, which store an id, and the text column, which stores the caption.
    const auto setEntries = [&](const QStringList& captions, int firstId) {
        column->Dictionary().Clear();
        column->StringValues().clear();
        for (int i = 0; i < captions.size(); ++i) {
            column->Dictionary().Add(firstId + i, captions.at(i));
            column->StringValues() << captions.at(i);
        }
    };
    // Finds the value that stands for a caption: with first id 5, "Y" is at index 1 and gives 6; a
    // text column stores "Y" itself. It searches the column's present entries, so it has to follow
    // the matching setEntries call; a caption not found would give index -1 and a wrong id.
    const auto valueOf = [&](const QString& caption, int firstId) {
        return c.Type == dtInt ? TSmartListValue(firstId + int(column->StringValues().indexOf(caption)))
                               : TSmartListValue(caption);
    };
    setEntries({QStringLiteral("A"), QStringLiteral("B")}, 1);
    list.show();
    for (int i = 0; i < 40; ++i)
        list.Items()->Add()->SetValues(0, valueOf(QStringLiteral("B"), 1));
    QApplication::processEvents();
    // The old rows keep id 2 for "B", while the new ids run from 5 to 7. A combo still filled from
    // the old entries would offer the wrong captions to the new rows.
    setEntries({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}, 5);
    for (int i = 0; i < 3; ++i)
        list.Items()->Add()->SetValues(0, valueOf(QStringLiteral("Y"), 5));
    list.Items()->Items(list.Items()->Count() - 1)->ScrollIntoView();
    QApplication::processEvents();
    // The new rows are served by row windows that showed the old rows before.
    for (int i = 40; i < 43; ++i) {
        TSmartListItem* row = list.Items()->Items(i);
        ASSERT_NE(row->Bar(), nullptr);
        auto* combo = qobject_cast<QComboBox*>(row->Bar()->Editor(0));
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int j = 0; j < combo->count(); ++j)
            items << combo->itemText(j);
        EXPECT_EQ(items, QStringList({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})) << i;
        EXPECT_EQ(combo->currentText(), QStringLiteral("Y")) << i;
        // Picking an entry stores the entry the user sees.
        combo->setCurrentIndex(2);
        // setCurrentIndex() from code does not send activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand. The stored value must then be 5 + 2 = 7 for an id column,
        // or "Z" for text.
        emit combo->activated(2);
        EXPECT_EQ(row->Values(0), valueOf(QStringLiteral("Z"), 5)) << i;
    }
    Vcl::SetScreenPixelsPerInch(0);
}

INSTANTIATE_TEST_SUITE_P(Table, SmartListComboLists,
                         ::testing::Values(ComboListCase{"dictionary list", dtInt, emComboList},
                                           ComboListCase{"dictionary with free text", dtInt, emCombo},
                                           ComboListCase{"string values", dtStr, emCombo}),
                         [](const auto& info) {
                             // GoogleTest does not allow blanks in the name of a parameter, so
                             // "dictionary list" becomes "dictionary_list".
                             QString name = QString::fromLatin1(info.param.Name);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

// A bit-set column that shows its edit button, which opens the list's multi-select dialog.
TSmartListColumn* AddBitSetColumn(TSmartListView& list)
{
    TSmartListColumn* bits = list.Columns()->Add();
    bits->SetDataType(dtBitSet);
    bits->SetShowEditButton(true);
    return bits;
}

TEST_F(SmartListCells, BitSetDialogStoresTheSelectedBits)
{
    TRecordingDialogService dialogs;
    TSmartListView list;
    list.resize(300, 200);
    TSmartListColumn* bits = AddBitSetColumn(list);
    bits->SetCaption(QStringLiteral("Cechy"));
    bits->Dictionary().Add(1, QStringLiteral("A"));
    bits->Dictionary().Add(2, QStringLiteral("B"));
    bits->Dictionary().Add(4, QStringLiteral("C"));
    list.show();
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, TSmartListValue(5));
    int events = 0;
    list.OnValueChanged = [&](TSmartListView*, TSmartListItem*, int) { ++events; };
    QStringList shownSelected;
    // The user's clicks on the lines of the box: a plain click selects its line alone, Ctrl with
    // a click adds one, as in the classic multi-selection box.
    const auto click = [](TSmartListMultiSelWnd& wnd, int line, Qt::KeyboardModifiers keys) {
        Testing::ClickThroughWindowAt(wnd.ListBox->viewport(), wnd.ListBox->visualItemRect(wnd.ListBox->item(line)).center(),
                                      Qt::LeftButton, keys);
    };
    dialogs.OnModal = [&](Vcl::TForm& form) {
        auto& wnd = static_cast<TSmartListMultiSelWnd&>(form);
        EXPECT_EQ(wnd.Caption(), QStringLiteral("Cechy"));
        for (int i = 0; i < wnd.ListBox->Count(); ++i)
            if (wnd.ListBox->Selected(i))
                shownSelected << wnd.ListBox->item(i)->text();
        // A and C are selected when the dialog opens, since 5 = 1 + 4. The plain click on B drops
        // both, and Ctrl adds C, which leaves 2 + 4 = 6.
        click(wnd, 1, Qt::NoModifier);
        click(wnd, 2, Qt::ControlModifier);
        Testing::ClickThroughWindow(wnd.BOK);
    };
    ASSERT_NE(row->Bar()->EditButton(0), nullptr);
    row->Bar()->EditButton(0)->click();
    EXPECT_EQ(shownSelected, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(row->Values(0).AsInt(), 6);
    // The new value is built up in the row itself: it is cleared and then gains one bit for each
    // selected line, with a report at each step. A listener therefore sees the values in between
    // and must not take the first report as the final one.
    EXPECT_EQ(events, 3); // 0, then 2, then 6
    // The second opening starts from 6, with B and C selected, so the two Ctrl clicks must leave
    // no line selected and store 0.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        auto& wnd = static_cast<TSmartListMultiSelWnd&>(form);
        // Ctrl with a click takes the two lines away again.
        click(wnd, 1, Qt::ControlModifier);
        click(wnd, 2, Qt::ControlModifier);
        Testing::ClickThroughWindow(wnd.BOK);
    };
    row->Bar()->EditButton(0)->click();
    EXPECT_EQ(row->Values(0).AsInt(), 0);
}

// A bit-set column whose dictionary has no entries: its dialog shows no lines, OK stores 0 and
// Anuluj stores nothing. The edit button and the dialog's buttons are clicked through the windows.
TEST_F(SmartListCells, BitSetDialogOfAnEmptyDictionaryStoresZeroOnOk)
{
    TRecordingDialogService dialogs;
    TSmartListView list;
    list.resize(300, 200);
    AddBitSetColumn(list);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    TSmartListItem* row = list.Items()->Add();
    row->SetValues(0, TSmartListValue(5));
    int events = 0;
    list.OnValueChanged = [&](TSmartListView*, TSmartListItem*, int) { ++events; };
    // -1 cannot be a count, so a 0 seen later proves that the handler ran and found an empty box.
    int lines = -1;
    bool cancel = false;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        auto& wnd = static_cast<TSmartListMultiSelWnd&>(form);
        lines = wnd.ListBox->Count();
        Testing::ClickThroughWindow(cancel ? wnd.BCancel : wnd.BOK);
    };
    ASSERT_NE(row->Bar()->EditButton(0), nullptr);
    Testing::ClickThroughWindow(row->Bar()->EditButton(0));
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(row->Values(0), TSmartListValue(0));
    // The row is cleared to 0 and there is no line whose bit could follow, so one report is all.
    // The old value 5 is lost on OK, although no entry stands for its bits.
    EXPECT_EQ(events, 1);

    row->SetValues(0, TSmartListValue(3));
    events = 0;
    cancel = true;
    Testing::ClickThroughWindow(row->Bar()->EditButton(0));
    EXPECT_EQ(row->Values(0), TSmartListValue(3));
    EXPECT_EQ(events, 0);
}

TEST_F(SmartListCells, EditDialogWithoutTheButtonShownGivesNoButton)
{
    TSmartListView list;
    list.resize(300, 200);
    TSmartListColumn* column = list.Columns()->Add();
    TSmartListMultiSelWnd dialog;
    // A column with a dialog still gets no button until SetShowEditButton(true) is called, as
    // AddBitSetColumn does.
    column->SetEditDialog(&dialog);
    list.show();
    TSmartListItem* row = list.Items()->Add();
    EXPECT_EQ(row->Bar()->EditButton(0), nullptr);
}


// A value set by the program goes into the row's editor as the classic controls take it: a
// text or check state other than the one the editor holds is read back like a typed one
// (stored, OnValueChanged), so the row ends with what it shows; an equal one changes nothing.
struct ShownValueCase {
    const char* Name;
    TDataType Type;
    int Digits;
    bool Dictionary;
    TSmartListValue Value;
    QString Shown;          // the edit box's text, or "checked" for a check box
    TSmartListValue Stored;
    int Events;
    TSmartListValue StoredAgain; // after the same value is set a second time
    int EventsAgain;
};

// GoogleTest calls this to print a parameter; without it a failure would show the struct as raw
// bytes.
void PrintTo(const ShownValueCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SmartListShownValues : public ::testing::TestWithParam<ShownValueCase> {};

TEST_P(SmartListShownValues, AreReadBackFromTheEditor)
{
    Platform::ResetRegionalSettings();
    const ShownValueCase& c = GetParam();
    TSmartListView list;
    list.resize(300, 100);
    TSmartListColumn* column = list.Columns()->Add();
    column->SetDataType(c.Type);
    column->SetDigits(c.Digits);
    if (c.Dictionary) {
        column->Dictionary().Add(1, QStringLiteral("A"));
        column->Dictionary().Add(4, QStringLiteral("C"));
    }
    list.show();
    TSmartListItem* row = list.Items()->Add();
    int events = 0;
    // The listener is set after the row is added, since a new row's number cell reports the zero
    // its editor shows, and that would be counted too.
    list.OnValueChanged = [&events](TSmartListView*, TSmartListItem*, int) { ++events; };
    // The control is fetched on each call. A widget that is neither a check box nor an edit gives
    // a text no case expects, so the wrong editor makes the check fail instead of a null pointer
    // being used.
    auto shown = [row]() -> QString {
        QWidget* editor = row->GetCell(0)->Control();
        if (auto* box = qobject_cast<QCheckBox*>(editor))
            return box->isChecked() ? QStringLiteral("checked") : QString();
        auto* edit = qobject_cast<QLineEdit*>(editor);
        return edit ? edit->text() : QStringLiteral("<no edit>");
    };

    // Take the amount 1.2345 on two digits: the editor gets "1,23", reads it back and stores 12300
    // ten-thousandths with one report, and the store adds a second. The row thus ends with the
    // rounded value and not the one it was given.
    row->SetValues(0, c.Value);
    EXPECT_EQ(shown(), c.Shown) << c.Name;
    EXPECT_EQ(row->Values(0), c.Stored) << c.Name;
    EXPECT_EQ(row->Values(0).Kind(), c.Stored.Kind()) << c.Name;
    EXPECT_EQ(events, c.Events) << c.Name;

    events = 0;
    // The editor now holds this very text, so nothing is read back: in the amount case the row
    // keeps the unrounded 12345 and the store reports once.
    row->SetValues(0, c.Value);
    EXPECT_EQ(shown(), c.Shown) << c.Name;
    EXPECT_EQ(row->Values(0), c.StoredAgain) << c.Name;
    EXPECT_EQ(row->Values(0).Kind(), c.StoredAgain.Kind()) << c.Name;
    EXPECT_EQ(events, c.EventsAgain) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmartListShownValues,
    ::testing::Values(
        // Shown on its digits and read back: stored as shown, reported by the edit and by
        // the store; set again, the edit already holds that text and the value stays as given.
        ShownValueCase{"number", dtFloat, 2, false, TSmartListValue(12.345), QStringLiteral("12,35"),
                       TSmartListValue(12.35), 2, TSmartListValue(12.345), 1},
        ShownValueCase{"amount", dtCurr, 2, false, TSmartListValue(Currency::FromRaw(12345)), QStringLiteral("1,23"),
                       TSmartListValue(Currency::FromRaw(12300)), 2, TSmartListValue(Currency::FromRaw(12345)), 1},
        ShownValueCase{"integer", dtInt, 2, false, TSmartListValue(7), QStringLiteral("7"), TSmartListValue(7), 2,
                       TSmartListValue(7), 1},
        // The check box clicks when its state changes: a Boolean is stored.
        ShownValueCase{"check box", dtBool, 2, false, TSmartListValue(1), QStringLiteral("checked"),
                       TSmartListValue(true), 2, TSmartListValue(1), 1},
        // A caption is no number: the id stays.
        ShownValueCase{"dictionary caption", dtInt, 2, true, TSmartListValue(4), QStringLiteral("C"),
                       TSmartListValue(4), 1, TSmartListValue(4), 1}),
    [](const ::testing::TestParamInfo<ShownValueCase>& info) {
        std::string name = info.param.Name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// With multi-check off a row the program checks or unchecks is reported twice: its check box
// clicks as it takes the new state, then the store reports; the other rows are unchecked
// silently, and a user's click is reported once.
TEST_F(SmartListCells, ASingleCheckListReportsAProgramsCheckByTheBoxAndByTheStore)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new TSmartListView(nullptr, &dialog);
    layout->addWidget(list);
    list->Columns()->Add();
    TSmartListColumn* check = list->Columns()->Add();
    check->SetDataType(dtCheck);
    list->SetAllowMultiCheck(false);
    for (int i = 0; i < 3; ++i)
        list->Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("row %1").arg(i)));
    dialog.resize(300, 200);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    std::vector<std::pair<int, bool>> reported;
    list->OnValueChanged = [&reported](TSmartListView*, TSmartListItem* item, int index) {
        if (index == 1)
            reported.emplace_back(item->Index(), item->Values(1).AsBool());
    };
    auto box = [list](int row) { return qobject_cast<QCheckBox*>(list->Items()->Items(row)->GetCell(1)->Control()); };
    for (int row = 0; row < 3; ++row)
        ASSERT_NE(box(row), nullptr) << row;

    list->Items()->Items(1)->SetChecked(true);
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}}));
    EXPECT_TRUE(box(1)->isChecked());

    reported.clear();
    // Checking row 2 unchecks row 1 without a report, so a listener that tracks the checked row
    // has to take {2, true} as news of both.
    list->Items()->Items(2)->SetChecked(true);
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{2, true}, {2, true}}));
    EXPECT_TRUE(box(2)->isChecked());
    EXPECT_FALSE(box(1)->isChecked());
    EXPECT_FALSE(list->Items()->Items(1)->Checked());

    reported.clear();
    list->Items()->Items(2)->SetChecked(false);
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{2, false}, {2, false}}));
    EXPECT_FALSE(box(2)->isChecked());

    // A row checked again, its box already showing the check, is reported by the store alone.
    list->Items()->Items(0)->SetChecked(true);
    reported.clear();
    list->Items()->Items(0)->SetChecked(true);
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{0, true}}));
    // Row 0 has to start unchecked, as the click below is meant to turn it on; the reports of this
    // step are cleared before it.
    list->Items()->Items(0)->SetChecked(false);

    reported.clear();
    Testing::ClickThroughWindow(box(0));
    EXPECT_EQ(reported, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(list->Items()->Checked(), list->Items()->Items(0));
}

TEST_F(SmartListCells, ANewRowsNumberCellStoresTheZeroItsEditorShows)
{
    TSmartListView list;
    list.resize(400, 100);
    TSmartListColumn* number = list.Columns()->Add();
    number->SetDataType(dtFloat);
    list.Columns()->Add(); // a text
    list.Columns()->Add()->SetDataType(dtBool);
    TSmartListColumn* kind = list.Columns()->Add();
    kind->SetDataType(dtInt);
    kind->Dictionary().Add(1, QStringLiteral("A"));
    list.show();
    std::vector<int> reported;
    list.OnValueChanged = [&reported](TSmartListView*, TSmartListItem*, int index) { reported.push_back(index); };
    TSmartListItem* row = list.Items()->Add();
    // The number editor's "0,00" differs from the empty text it held before, so it is read back,
    // stored as 0.0 and reported. The text, Boolean and dictionary cells show nothing new and
    // therefore stay empty and silent.
    EXPECT_EQ(reported, std::vector<int>{0});
    EXPECT_EQ(row->Values(0), TSmartListValue(0.0));
    EXPECT_EQ(row->Values(0).Kind(), TSmartListValue::vkDouble);
    EXPECT_EQ(qobject_cast<QLineEdit*>(row->GetCell(0)->Control())->text(), QStringLiteral("0,00"));
    for (int empty : {1, 2, 3})
        EXPECT_TRUE(row->Values(empty).IsEmpty()) << empty;
}

// Opening a grid cell puts the stored value's text in its editor; a text other than the one
// the editor holds is read back on the cell's digits and reported, an equal one is not.
struct GridOpeningCase {
    double Value;
    double Stored;              // after the first opening
    std::vector<int> Events;    // at the first, second and third opening
};

void PrintTo(const GridOpeningCase& c, std::ostream* out)
{
    *out << c.Value;
}

class SmartListGridOpening : public ::testing::TestWithParam<GridOpeningCase> {};

// Each round opens the cell with F2 and closes it with Return. The editor keeps its text between
// rounds, and that text decides whether the next opening reads back: 12.345 reports twice, first
// against an empty editor and then as "12,35" against "12,345", and the third round finds "12,35"
// already there.
TEST_P(SmartListGridOpening, ReadsTheEditorsTextBack)
{
    Platform::ResetRegionalSettings();
    const GridOpeningCase& c = GetParam();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new TSmartListView(nullptr, &dialog);
    list->NavigationMode = nmGrid;
    layout->addWidget(list);
    TSmartListColumn* number = list->Columns()->Add();
    number->SetDataType(dtFloat);
    number->SetWidth(120);
    TSmartListItem* row = list->Items()->Add();
    row->SetValues(0, TSmartListValue(c.Value));
    ASSERT_EQ(row->Values(0), TSmartListValue(c.Value)); // a grid cell not editing shows text
    int events = 0;
    list->OnValueChanged = [&events](TSmartListView*, TSmartListItem*, int) { ++events; };
    dialog.resize(300, 150);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Focus makes the list select its first cell, and F2 acts on the selected one; the assert
    // makes sure of that before the keys are sent.
    list->SetFocus();
    ASSERT_EQ(row->SelectedCell(), row->GetCell(0));
    std::vector<int> opened;
    for (int i = 0; i < 3; ++i) {
        events = 0;
        Testing::KeyThroughWindow(&dialog, Qt::Key_F2);
        ASSERT_TRUE(row->GetCell(0)->Editing());
        opened.push_back(events);
        if (i == 0) {
            // The editor gets the full text of the value, "12,345", not one rounded to the cell's
            // digits; rounding comes with the reading back, which leaves 12.35 in the row.
            EXPECT_EQ(qobject_cast<QLineEdit*>(row->GetCell(0)->Control())->text(),
                      TSmartListValue(c.Value).AsString());
            EXPECT_EQ(row->Values(0), TSmartListValue(c.Stored));
        }
        Testing::KeyThroughWindow(&dialog, Qt::Key_Return);
        ASSERT_FALSE(row->GetCell(0)->Editing());
    }
    EXPECT_EQ(opened, c.Events);
    EXPECT_EQ(row->Values(0), TSmartListValue(c.Stored));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmartListGridOpening,
    ::testing::Values(
        // "12,345" is read as 12.35; the next opening puts "12,35" where "12,345" stood.
        GridOpeningCase{12.345, 12.35, {1, 1, 0}},
        GridOpeningCase{12.5, 12.5, {1, 0, 0}}));

// A date frame reports every date it is given, the program's as the user's: the row stores the
// frame's date and reports it, then the store reports its own change. A row that scrolls out
// of view and back is shown again, not given its date again.
struct DateCellCase {
    const char* Name;
    TDataType Type;
    TDateTime Value;
    QString Shown;
    TDateTime Picked; // what the user picks in the frame's window
};

void PrintTo(const DateCellCase& c, std::ostream* out)
{
    *out << c.Name;
}

class SmartListDateCells : public ::testing::TestWithParam<DateCellCase> {};

TEST_P(SmartListDateCells, StoreAndReportEachDateTheirFrameIsGiven)
{
    Platform::ResetRegionalSettings();
    const DateCellCase& c = GetParam();
    TRecordingDialogService dialogs;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new TSmartListView(nullptr, &dialog);
    layout->addWidget(list);
    TSmartListColumn* date = list->Columns()->Add();
    date->SetDataType(c.Type);
    date->SetWidth(200);
    std::vector<int> reported;
    list->OnValueChanged = [&reported](TSmartListView*, TSmartListItem* item, int) { reported.push_back(item->Index()); };
    dialog.resize(300, 150);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // A new row's frame is given the empty value, and its date 0 is stored.
    TSmartListItem* row = list->Items()->Add();
    EXPECT_EQ(reported, std::vector<int>{0});
    EXPECT_EQ(row->Values(0), TSmartListValue(TDateTime(0)));
    EXPECT_EQ(row->Values(0).Kind(), TSmartListValue::vkDateTime);

    // The same value set twice is reported twice each time: the frame reports whatever it is
    // given.
    for (int time = 0; time < 2; ++time) {
        reported.clear();
        row->SetValues(0, TSmartListValue(c.Value));
        EXPECT_EQ(reported, (std::vector<int>{0, 0})) << time;
    }
    QWidget* frame = row->GetCell(0)->Control();
    // Finds the panel of whichever frame the column type gives. The second cast is used unchecked,
    // so panel() must not be called before the assert that follows. It holds a copy of the frame
    // pointer and would not follow a later change of frame.
    auto panel = [frame] {
        if (auto* dateFrame = dynamic_cast<TSmartListDateFrame*>(frame))
            return dateFrame->DatePanel;
        return dynamic_cast<TSmartListDateTimeFrame*>(frame)->DatePanel;
    };
    ASSERT_TRUE(dynamic_cast<TSmartListDateFrame*>(frame) || dynamic_cast<TSmartListDateTimeFrame*>(frame));
    EXPECT_EQ(panel()->Caption(), c.Shown);
    // The date column shows no time, yet the row keeps the 13:00 it was given: the time is not cut
    // off on the way through the frame.
    EXPECT_EQ(row->Values(0), TSmartListValue(c.Value));
    EXPECT_EQ(row->Values(0).Kind(), TSmartListValue::vkDateTime);

    // Rows below, out of view: each is given its empty date once.
    reported.clear();
    for (int i = 1; i < 12; ++i)
        list->Items()->Add();
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    reported.clear();
    QApplication::processEvents();
    QScrollBar* bar = list->VertScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The click lands in the trough just above the lower arrow, taking the arrow to be as tall as
    // the bar is wide. On a bar 16 wide and 120 high that is y = 120 - 16 - 2 = 102, which pages
    // down. The second loop mirrors it just below the upper arrow, at y = 18.
    for (int page = 0; page < 3; ++page)
        Testing::ClickThroughWindowAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
    ASSERT_EQ(row->Bar(), nullptr) << "the first row is out of view";
    for (int page = 0; page < 3; ++page)
        Testing::ClickThroughWindowAt(bar, QPoint(bar->width() / 2, bar->width() + 2));
    ASSERT_NE(row->Bar(), nullptr) << "the first row is back in view";
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(row->Values(0), TSmartListValue(c.Value));

    // A date the user picks is reported once, by the frame.
    frame = row->GetCell(0)->Control();
    // One handler serves both cases: the class of the window that opens tells which fields to
    // fill. For the date-time window 8:05 is split into the hours and minutes fields, and the
    // seconds are dropped.
    dialogs.OnModal = [&c](Vcl::TForm& form) {
        const QDate day = DateTimeToQDate(c.Picked);
        if (auto* wnd = dynamic_cast<TSmartListCalendarWnd*>(&form)) {
            wnd->Calendar->setSelectedDate(day);
            Testing::ClickThroughWindow(wnd->BOK);
        } else if (auto* wnd = dynamic_cast<TSmartListTimeCalendarWnd*>(&form)) {
            int h = 0, m = 0, s = 0, ms = 0;
            DecodeTime(c.Picked, h, m, s, ms);
            wnd->Calendar->setSelectedDate(day);
            wnd->MHours->SetText(QString::number(h));
            wnd->MMinutes->SetText(QString::number(m));
            Testing::ClickThroughWindow(wnd->BOK);
        }
    };
    QToolButton* button = dynamic_cast<TSmartListDateFrame*>(frame)
                              ? dynamic_cast<TSmartListDateFrame*>(frame)->SBDateOfSale
                              : dynamic_cast<TSmartListDateTimeFrame*>(frame)->SBDate;
    Testing::ClickThroughWindow(button);
    EXPECT_EQ(dialogs.Modal.size(), 1);
    // One report here against the two of SetValues above, so the number of reports does not tell a
    // listener how many changes were made.
    EXPECT_EQ(reported, std::vector<int>{0});
    EXPECT_EQ(row->Values(0), TSmartListValue(c.Picked));
}

// The date case picks a day without a time, so the 13:00 given before is gone once the pick is
// stored.
INSTANTIATE_TEST_SUITE_P(
    Table, SmartListDateCells,
    ::testing::Values(DateCellCase{"date", dtDate, TDateTime(EncodeDate(2026, 3, 5) + EncodeTime(13, 0, 0)),
                                   QStringLiteral("05.03.2026"), EncodeDate(2026, 4, 9)},
                      DateCellCase{"date_time", dtDateTime, TDateTime(EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 0)),
                                   QStringLiteral(" 05.03.2026 14:07"),
                                   TDateTime(EncodeDate(2026, 4, 9) + EncodeTime(8, 5, 0))}),
    [](const ::testing::TestParamInfo<DateCellCase>& info) { return std::string(info.param.Name); });

} // namespace
