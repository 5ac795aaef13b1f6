#include "foundation/windows/tests/recordingdialogservice.h"
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/screenmetrics.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class SmartListViewLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        Vcl::SetScreenPixelsPerInch(96);
        Platform::ResetRegionalSettings();
        List.resize(400, 300);
        Name = List.Columns()->Add();
        Name->SetWidth(150);
        Name->SetCaption(QStringLiteral("Nazwa"));
        Amount = List.Columns()->Add();
        Amount->SetDataType(dtCurr);
        Amount->SetWidth(120);
        Amount->SetAlignment(taRightJustify);
    }
    void TearDown() override { Vcl::SetScreenPixelsPerInch(0); }
    void Fill(int rows)
    {
        List.BeginUpdate();
        for (int i = 0; i < rows; ++i) {
            TSmartListItem* row = List.Items()->Add();
            row->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
            row->SetValues(1, TSmartListValue(Currency::FromRaw(i * 10000)));
        }
        List.EndUpdate();
    }
    TSmartListView List;
    TSmartListColumn* Name = nullptr;
    TSmartListColumn* Amount = nullptr;
};

TEST_F(SmartListViewLayout, RowWindowsExistOnlyNearTheVisibleRows)
{
    List.show();
    Fill(5000);
    const int h = List.Items()->Items(0)->Height();
    ASSERT_GT(h, 0);
    const int windows = List.BarCount();
    EXPECT_LT(windows, 300 / h + 8);
    // Every row has its place as if stacked with the others.
    TSmartListItem* far = List.Items()->Items(4000);
    EXPECT_EQ(far->Top(), 4000 * h);
    EXPECT_FALSE(far->IsInView());
    EXPECT_EQ(far->Bar(), nullptr);
    EXPECT_EQ(far->Values(0).AsString(), QStringLiteral("Pozycja 4000"));
    far->ScrollIntoView();
    EXPECT_TRUE(far->IsInView());
    EXPECT_EQ(far->Top() + h, List.BarBoard()->viewport()->height());
    ASSERT_NE(far->Bar(), nullptr);
    EXPECT_EQ(far->Bar()->y(), far->Top());
    EXPECT_LE(List.BarCount(), 300 / h + 8); // reused, not made anew
    EXPECT_EQ(List.Items()->Items(0)->Bar(), nullptr);
    List.Items()->Items(10)->ScrollIntoView();
    EXPECT_EQ(List.Items()->Items(10)->Top(), 0);
    EXPECT_LE(List.BarCount(), 300 / h + 8);
}

TEST_F(SmartListViewLayout, HiddenRowsCloseUpAndManualArrangementWaits)
{
    List.show();
    Fill(5);
    const int h = List.Items()->Items(0)->Height();
    List.Items()->Items(1)->SetVisible(false);
    EXPECT_EQ(List.Items()->Items(2)->Top(), h);
    EXPECT_EQ(List.Items()->VisibleCount(), 4);
    List.AutoArrange = false;
    List.Items()->Items(1)->SetVisible(true);
    EXPECT_EQ(List.Items()->Items(2)->Top(), h); // stays until arranged
    List.Arrange();
    EXPECT_EQ(List.Items()->Items(2)->Top(), 2 * h);
}

// Writing a row's Top or Left moves its window there, and stacking the rows takes it back.
TEST_F(SmartListViewLayout, TopAndLeftMoveTheRowWindowUntilTheRowsAreArranged)
{
    List.show();
    Fill(3);
    const int h = List.Items()->Items(0)->Height();
    TSmartListItem* second = List.Items()->Items(1);
    int scrolled = 0;
    List.OnScrolled = [&](void*) { ++scrolled; };
    second->SetLeft(30);
    EXPECT_EQ(second->Left(), 30);
    ASSERT_NE(second->Bar(), nullptr);
    EXPECT_EQ(second->Bar()->pos(), QPoint(30, h));
    EXPECT_EQ(List.Items()->Items(0)->Bar()->x(), 0);
    EXPECT_EQ(scrolled, 1);
    second->SetTop(2 * h + 5);
    EXPECT_EQ(second->Bar()->pos(), QPoint(30, 2 * h + 5));
    List.Arrange();
    EXPECT_EQ(second->Left(), 0);
    EXPECT_EQ(second->Bar()->pos(), QPoint(0, h));
}

TEST_F(SmartListViewLayout, DeletingAndMovingRowsRestacksOnlyWhatChanged)
{
    List.show();
    Fill(6);
    const int h = List.Items()->Items(0)->Height();
    EXPECT_EQ(List.ContentHeight(), 6 * h);
    List.Items()->Items(5)->Delete();
    EXPECT_EQ(List.ContentHeight(), 5 * h); // the last row's place is given back
    TSmartListItem* fourth = List.Items()->Items(3);
    List.Items()->Items(1)->Delete();
    EXPECT_EQ(fourth->Top(), 2 * h);
    fourth->Up();
    EXPECT_EQ(fourth->Top(), h);
    EXPECT_EQ(List.Items()->Items(2)->Top(), 2 * h);
    fourth->Down();
    EXPECT_EQ(fourth->Top(), 2 * h);
    EXPECT_EQ(List.ContentHeight(), 4 * h);
}

// The row area scrolls across as far as its row windows reach: columns wider than the list give
// it a sideways range only while rows are shown, and the list's virtual width follows that range.
// An empty list, however wide its columns, shows no horizontal scroll bar.
TEST_F(SmartListViewLayout, OnlyShownRowsGiveTheRowAreaItsSidewaysRange)
{
    Name->SetWidth(400); // with the amount's 120 the columns are 520 wide, the list 400
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    const int client = List.contentsRect().width();
    struct Case {
        const char* what;
        std::function<void()> act;
        bool rowsShown;
    };
    const Case cases[] = {
        {"no rows", [] {}, false},
        {"three rows", [this] { Fill(3); }, true},
        {"every row hidden",
         [this] {
             for (int i = 0; i < List.Items()->Count(); ++i)
                 List.Items()->Items(i)->SetVisible(false);
         },
         false},
        {"a row shown again", [this] { List.Items()->Items(1)->SetVisible(true); }, true},
        {"the rows deleted", [this] { List.Clear(); }, false},
        {"a row added", [this] { List.Items()->Add(); }, true},
        {"the last row deleted", [this] { List.Items()->Items(0)->Delete(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        QApplication::processEvents();
        QScrollBar* across = List.HorzScrollBar();
        const int area = List.BarBoard()->viewport()->width();
        if (c.rowsShown) {
            EXPECT_EQ(across->maximum(), 520 - area);
            EXPECT_TRUE(across->isVisible());
            EXPECT_EQ(List.VirtualClientWidth(), 520);
        } else {
            EXPECT_EQ(across->maximum(), 0);
            EXPECT_FALSE(across->isVisible());
            EXPECT_EQ(List.VirtualClientWidth(), client);
        }
    }
}

TEST_F(SmartListViewLayout, ItemHeightRaisesEveryRow)
{
    EXPECT_EQ(List.ItemsPerPage(), -1);
    Fill(3);
    const int natural = List.Items()->Items(0)->Height();
    List.SetItemHeight(natural + 15);
    EXPECT_EQ(List.Items()->Items(2)->Height(), natural + 15);
    EXPECT_EQ(List.Items()->Items(2)->Top(), 2 * (natural + 15));
    List.SetItemHeight(5); // below the cells' needs: no effect
    EXPECT_EQ(List.Items()->Items(2)->Height(), natural);
}

// The view's border is the sunken client edge of a classic list: two pixels, with the header
// strip and the rows inside it.
TEST_F(SmartListViewLayout, ASunkenClientEdgeTwoPixelsWide)
{
    List.show();
    Fill(3);
    QApplication::processEvents();
    EXPECT_EQ(List.frameShadow(), QFrame::Sunken);
    EXPECT_EQ(List.frameWidth(), 2);
    EXPECT_EQ(List.HeaderBoard()->mapTo(&List, QPoint(0, 0)), QPoint(2, 2));
    EXPECT_EQ(List.HeaderBoard()->height(), 25);
    EXPECT_EQ(List.BarBoard()->geometry(), QRect(2, 27, 396, 271));
}

TEST_F(SmartListViewLayout, HeaderFollowsHorizontalScrolling)
{
    List.show();
    Fill(3);
    Amount->SetWidth(600);
    QApplication::processEvents();
    const int before = List.HeaderBoard()->x();
    List.HorzScrollBar()->setValue(100);
    EXPECT_EQ(List.HeaderBoard()->x(), before - 100);
    EXPECT_EQ(List.Items()->Items(0)->Bar()->x(), -100);
    List.SetShowColumnHeaders(false);
    EXPECT_EQ(List.Header(), nullptr);
    EXPECT_EQ(List.BarBoard()->y(), List.contentsRect().top());
}

// A column widened by dragging its divider, the rows scrolled across or not: the header stays
// inside the view's sunken border, both its edges running down past the header, and over its
// columns, each divider on its column's cell line, as before the drag.
TEST_F(SmartListViewLayout, AColumnResizedByDraggingKeepsTheHeaderOverItsColumns)
{
    Amount->SetWidth(600); // wider than the view
    List.show();
    Fill(3);
    QApplication::processEvents();
    ASSERT_EQ(List.HeaderBoard()->mapTo(&List, QPoint(0, 0)), QPoint(2, 2));
    for (const int scrolled : {0, 100}) {
        SCOPED_TRACE(scrolled);
        Name->SetWidth(150);
        List.HorzScrollBar()->setValue(scrolled);
        QApplication::processEvents();
        Testing::DragThroughWindow(List.Header()->viewport(), QPoint(149, 12), QPoint(179, 12));
        QApplication::processEvents();
        EXPECT_EQ(Name->Width(), 180);
        EXPECT_EQ(List.HeaderBoard()->mapTo(&List, QPoint(0, 0)), QPoint(2 - scrolled, 2));

        const QImage shown = List.grab().toImage();
        const int headerY = 2 + 12;
        const TSmartListItem* row = List.Items()->Items(2);
        const int rowY = List.BarBoard()->y() + row->Top() + row->Height() / 2;
        for (const int x : {0, 1, 398, 399})
            EXPECT_EQ(shown.pixel(x, headerY), shown.pixel(x, rowY)) << "border at " << x;
        // The divider: the first pixel column right of the caption's face drawn darker; the
        // cell line: the first one in the grid's colour.
        const int face = qGray(shown.pixel(2 - scrolled + 120, headerY));
        const int expected = 2 - scrolled + Name->Width() - 1;
        int divider = -1;
        int cellLine = -1;
        for (int x = expected - 30; x < expected + 30 && (divider < 0 || cellLine < 0); ++x) {
            if (divider < 0 && qGray(shown.pixel(x, headerY)) < face - 20)
                divider = x;
            if (cellLine < 0 && QColor(shown.pixel(x, rowY)) == List.GridLineColor())
                cellLine = x;
        }
        EXPECT_EQ(cellLine, expected);
        EXPECT_EQ(divider, cellLine);
    }
}

// A header built again after the row area was made stands above the rows' area: clipped to the
// border by a mask, the strip once kept the whole inside of the border from being painted, and
// the rows and the room below them showed black.
TEST_F(SmartListViewLayout, AHeaderBuiltAgainLeavesTheRowsAndTheRoomBelowThemDrawn)
{
    const std::pair<const char*, std::function<void(TSmartListView&)>> rebuilds[] = {
        {"columns cleared and added again",
         [](TSmartListView& list) {
             list.Columns()->Clear();
             list.Columns()->Add()->SetWidth(150);
             list.Columns()->Add()->SetWidth(600);
         }},
        {"header hidden and shown again",
         [](TSmartListView& list) {
             list.Columns()->Columns(1)->SetWidth(600);
             list.SetShowColumnHeaders(false);
             list.SetShowColumnHeaders(true);
         }},
    };
    for (const auto& [what, rebuild] : rebuilds) {
        SCOPED_TRACE(what);
        TSmartListView list;
        list.resize(400, 300);
        list.Columns()->Add()->SetWidth(150);
        list.Columns()->Add()->SetWidth(120);
        rebuild(list);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        for (int i = 0; i < 3; ++i)
            list.Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
        for (const int scrolled : {0, 100}) {
            SCOPED_TRACE(scrolled);
            list.HorzScrollBar()->setValue(scrolled);
            QApplication::processEvents();
            const QImage shown = list.grab().toImage();
            const QColor window = list.palette().color(QPalette::Base);
            const TSmartListItem* last = list.Items()->Items(2);
            const int rows = list.BarBoard()->y() + last->Top() + last->Height();
            // The room below the rows, across the whole inside of the border.
            for (const QPoint at : {QPoint(10, rows + 20), QPoint(200, rows + 60), QPoint(390, 240)})
                EXPECT_EQ(QColor(shown.pixel(at)), window) << at.x() << "," << at.y();
            // A row: the window colour inside its cell, its grid line along its foot.
            const int rowY = list.BarBoard()->y() + last->Top();
            EXPECT_EQ(QColor(shown.pixel(120, rowY + 2)), window);
            EXPECT_EQ(QColor(shown.pixel(120, rowY + last->Height() - 1)), list.GridLineColor());
            // The header strip over the columns, within the border.
            const int headerY = 2 + 12;
            EXPECT_NE(QColor(shown.pixel(60, headerY)), window);
            for (const int x : {0, 1, 398, 399})
                EXPECT_EQ(shown.pixel(x, headerY), shown.pixel(x, rowY + 2)) << "border at " << x;
        }
    }
}

TEST_F(SmartListViewLayout, AColumnKeepsTheWidthWrittenWhateverItsCaptionAndFont)
{
    // A caption wider than its column is cut by the header; the column does not grow.
    Amount->SetWidth(40);
    Amount->SetCaption(QStringLiteral("7. Sprzedane towary i usługi"));
    EXPECT_EQ(Amount->Width(), 40);
    EXPECT_EQ(List.Header()->sectionSize(1), 40);
    QFont bigger = List.font();
    bigger.setPointSize(bigger.pointSize() * 3);
    List.setFont(bigger);
    EXPECT_EQ(Amount->Width(), 40);
    EXPECT_EQ(Name->Width(), 150);
    Amount->SetWidth(30);
    EXPECT_EQ(Amount->Width(), 30);
    EXPECT_EQ(List.Header()->sectionSize(1), 30);
    EXPECT_EQ(List.Columns()->TotalWidth(), 180);
    Name->SetCaption(QStringLiteral("Nazwa towaru lub usługi, bardzo długa"));
    EXPECT_EQ(Name->Width(), 150);
}

// Shows the list with a text column and a column of row buttons, and adds the rows.
void ShowListWithRowButtons(TSmartListView& list, int rows)
{
    list.resize(400, 300);
    list.Columns()->Add()->SetWidth(150);
    TSmartListColumn* buttons = list.Columns()->Add();
    buttons->SetDataType(dtActions);
    buttons->SetWidth(90);
    list.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int i = 0; i < rows; ++i)
        list.Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
}

// Every shown row stands right below the shown row before it, its window with it.
void ExpectStacked(TSmartListView& list)
{
    int y = 0;
    for (int i = 0; i < list.Items()->Count(); ++i) {
        TSmartListItem* row = list.Items()->Items(i);
        if (!row->Visible())
            continue;
        EXPECT_EQ(row->Top(), y) << i;
        EXPECT_NE(row->Bar(), nullptr) << i;
        if (row->Bar())
            EXPECT_EQ(row->Bar()->y(), y) << i;
        y += row->Height();
    }
    EXPECT_EQ(list.ContentHeight(), y);
}

// Each row window that takes another place tells the owner once, as a scroll does; stacking
// rows that all stay where they stand tells nothing. A shown list of five rows with their
// buttons; the buttons are clicked through the window.
TEST_F(SmartListViewLayout, OnScrolledOnceForEveryRowWindowThatMoves)
{
    using Items = TSmartListItems;
    auto click = [](QToolButton* button) {
        ASSERT_NE(button, nullptr);
        Testing::ClickThroughWindow(button);
    };
    struct Case {
        const char* what;
        std::function<void(TSmartListView&, Items&)> act;
        int scrolled;
    };
    const Case cases[] = {
        {"arranging rows that stand in place", [](TSmartListView& list, Items&) { list.Arrange(); }, 0},
        {"hiding the first row", [](TSmartListView&, Items& rows) { rows.Items(0)->SetVisible(false); }, 4},
        {"hiding the last row", [](TSmartListView&, Items& rows) { rows.Items(4)->SetVisible(false); }, 0},
        {"hiding and showing the first row",
         [](TSmartListView&, Items& rows) {
             rows.Items(0)->SetVisible(false);
             rows.Items(0)->SetVisible(true);
         },
         8},
        {"hiding the first row without arranging", [](TSmartListView& list, Items& rows) {
             list.AutoArrange = false;
             rows.Items(0)->SetVisible(false);
         }, 0},
        {"arranging after a row was hidden", [](TSmartListView& list, Items& rows) {
             list.AutoArrange = false;
             rows.Items(0)->SetVisible(false);
             list.Arrange();
         }, 4},
        // The new row's window is made at the top of the row area and put below the others.
        {"adding a row at the end", [](TSmartListView&, Items& rows) { rows.Add(); }, 1},
        {"the Up button of the third row", [&](TSmartListView&, Items& rows) { click(rows.Items(2)->Bar()->UpButton(1)); }, 2},
        {"the Delete button of the first row",
         [&](TSmartListView&, Items& rows) { click(rows.Items(0)->Bar()->DeleteButton(1)); }, 4},
        {"the Delete button of the last row",
         [&](TSmartListView&, Items& rows) { click(rows.Items(4)->Bar()->DeleteButton(1)); }, 0},
        {"two rows changing places", [](TSmartListView&, Items& rows) { rows.Swap(rows.Items(0), rows.Items(3)); }, 2},
        {"a row's Top written where it stands",
         [](TSmartListView&, Items& rows) { rows.Items(1)->SetTop(rows.Items(1)->Top()); }, 0},
    };
    for (const Case& c : cases) {
        TSmartListView list;
        ShowListWithRowButtons(list, 5);
        int scrolled = 0;
        list.OnScrolled = [&](void* sender) {
            EXPECT_EQ(sender, &list);
            ++scrolled;
        };
        c.act(list, *list.Items());
        EXPECT_EQ(scrolled, c.scrolled) << c.what;
    }
}

// A column deleted while rows are shown takes its value and cell out of every row: the rows keep
// one value and one editor per column, each under its own column and header section. The list's
// text and amount columns and a Boolean one; the parameter is the column deleted.
class SmartListColumnDeletion : public SmartListViewLayout, public ::testing::WithParamInterface<int> {};

TEST_P(SmartListColumnDeletion, TakesTheColumnsValueAndCellOutOfEveryShownRow)
{
    const int deleted = GetParam();
    Amount->SetCaption(QStringLiteral("Kwota"));
    TSmartListColumn* flag = List.Columns()->Add();
    flag->SetDataType(dtBool);
    flag->SetWidth(60);
    flag->SetCaption(QStringLiteral("Znacznik"));
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    Fill(3);
    for (int i = 0; i < 3; ++i)
        List.Items()->Items(i)->SetValues(2, TSmartListValue(i == 1));
    // What each column shows in row i: its caption, its value and the text of its editor (a
    // check box shows "checked" or nothing).
    struct Shown {
        QString Caption;
        std::function<TSmartListValue(int)> Value;
        std::function<QString(int)> Text;
    };
    std::vector<Shown> kept = {
        {QStringLiteral("Nazwa"), [](int i) { return TSmartListValue(QStringLiteral("Pozycja %1").arg(i)); },
         [](int i) { return QStringLiteral("Pozycja %1").arg(i); }},
        {QStringLiteral("Kwota"), [](int i) { return TSmartListValue(Currency::FromRaw(i * 10000)); },
         [](int i) { return QStringLiteral("%1,00").arg(i); }},
        {QStringLiteral("Znacznik"), [](int i) { return TSmartListValue(i == 1); },
         [](int i) { return i == 1 ? QStringLiteral("checked") : QString(); }},
    };
    kept.erase(kept.begin() + deleted);

    EXPECT_NO_THROW(List.Columns()->Columns(deleted)->Delete());

    ASSERT_EQ(List.Columns()->Count(), 2);
    ASSERT_EQ(List.Header()->count(), 2);
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(List.Header()->model()->headerData(c, Qt::Horizontal).toString(), kept[c].Caption);
    for (int i = 0; i < 3; ++i) {
        TSmartListItem* row = List.Items()->Items(i);
        ASSERT_EQ(row->CellCount(), 2) << i;
        ASSERT_NE(row->Bar(), nullptr) << i;
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(row->Values(c), kept[c].Value(i)) << i << "/" << c;
            QWidget* editor = row->Bar()->Editor(c);
            ASSERT_NE(editor, nullptr) << i << "/" << c;
            QString text;
            if (auto* box = qobject_cast<QCheckBox*>(editor))
                text = box->isChecked() ? QStringLiteral("checked") : QString();
            else if (auto* edit = qobject_cast<QLineEdit*>(editor))
                text = edit->text();
            EXPECT_EQ(text, kept[c].Text(i)) << i << "/" << c;
            const TSmartListColumn* column = List.Columns()->Columns(c);
            EXPECT_GE(editor->x(), column->Left()) << i << "/" << c;
            EXPECT_LE(editor->geometry().right(), column->Left() + column->Width()) << i << "/" << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachColumn, SmartListColumnDeletion, ::testing::Values(0, 1, 2));

// A column deleted in each state a list can be in: never shown, shown, with a row's editor
// holding the focus, scrolled down, and hidden again after all that. Hiding the row window that
// held the focus handed the focus to the list, whose focus request bound rows against columns
// not yet linked again, and std::out_of_range reached the user. The rows keep their values and
// the list its place; a row that held the focus keeps it, in the same cell when that stays and
// in its first cell when it went. The amount column's editor holds the focus.
struct SmartListColumnDeletionState {
    const char* Name;
    bool Shown;
    bool Focused;
    bool Scrolled;
    bool HiddenAgain;
};

void PrintTo(const SmartListColumnDeletionState& state, std::ostream* out)
{
    *out << state.Name;
}

class SmartListColumnDeletionInEachState
    : public SmartListViewLayout,
      public ::testing::WithParamInterface<std::tuple<SmartListColumnDeletionState, int>> {};

TEST_P(SmartListColumnDeletionInEachState, KeepsTheRowsTheirPlaceAndTheFocus)
{
    const SmartListColumnDeletionState state = std::get<0>(GetParam());
    const int deleted = std::get<1>(GetParam());
    TRecordingDialogService dialogs; // an error that reaches the user shows a box
    TSmartListColumn* flag = List.Columns()->Add();
    flag->SetDataType(dtBool);
    flag->SetWidth(60);
    if (state.Shown) {
        List.show();
        List.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&List));
    }
    Fill(40);
    TSmartListItem* focused = List.Items()->Items(state.Scrolled ? 25 : 1);
    if (state.Scrolled)
        List.VertScrollBar()->setValue(focused->Top() - focused->Height());
    const int scrolledTo = List.VertScrollBar()->value();
    if (state.Scrolled)
        ASSERT_GT(scrolledTo, 0);
    if (state.Focused) {
        focused->SetFocus(1);
        ASSERT_EQ(List.Items()->Focused(), focused);
        ASSERT_EQ(focused->FocusedCell(), focused->GetCell(1));
    }
    if (state.HiddenAgain)
        List.hide();

    EXPECT_NO_THROW(List.Columns()->Columns(deleted)->Delete());
    QApplication::processEvents();
    EXPECT_EQ(dialogs.BoxTexts(), QStringList());

    ASSERT_EQ(List.Columns()->Count(), 2);
    for (int i = 0; i < List.Items()->Count(); ++i) {
        TSmartListItem* row = List.Items()->Items(i);
        ASSERT_EQ(row->CellCount(), 2) << i;
        if (deleted != 0)
            EXPECT_EQ(row->Values(0).AsString(), QStringLiteral("Pozycja %1").arg(i)) << i;
        if (deleted == 2)
            EXPECT_EQ(row->Values(1), TSmartListValue(Currency::FromRaw(i * 10000))) << i;
    }
    EXPECT_EQ(List.VertScrollBar()->value(), scrolledTo);
    if (state.HiddenAgain) {
        List.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    }
    if (List.isVisible()) {
        // Every row in view has its window under the columns that stay, with one editor each.
        for (int i = 0; i < List.Items()->Count(); ++i) {
            TSmartListItem* row = List.Items()->Items(i);
            if (!row->IsInView())
                continue;
            ASSERT_NE(row->Bar(), nullptr) << i;
            EXPECT_EQ(row->Bar()->Item(), row) << i;
            EXPECT_EQ(row->Bar()->y(), row->Top()) << i;
            for (int c = 0; c < 2; ++c) {
                QWidget* editor = row->Bar()->Editor(c);
                ASSERT_NE(editor, nullptr) << i << "/" << c;
                const TSmartListColumn* column = List.Columns()->Columns(c);
                EXPECT_GE(editor->x(), column->Left()) << i << "/" << c;
                EXPECT_LE(editor->geometry().right(), column->Left() + column->Width()) << i << "/" << c;
            }
        }
    }
    if (state.Focused && !state.HiddenAgain) {
        // The amount's editor stays focused unless its column went; then the row's first editor.
        const int focusedColumn = deleted == 0 ? 0 : deleted == 1 ? 0 : 1;
        EXPECT_EQ(List.Items()->Focused(), focused);
        EXPECT_EQ(focused->FocusedCell(), focused->GetCell(focusedColumn)) << (focused->FocusedCell() ? focused->FocusedCell()->Index() : -9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStateAndColumn, SmartListColumnDeletionInEachState,
    ::testing::Combine(::testing::Values(SmartListColumnDeletionState{"NeverShown", false, false, false, false},
                                         SmartListColumnDeletionState{"Shown", true, false, false, false},
                                         SmartListColumnDeletionState{"Focused", true, true, false, false},
                                         SmartListColumnDeletionState{"Scrolled", true, false, true, false},
                                         SmartListColumnDeletionState{"FocusedAndScrolled", true, true, true, false},
                                         SmartListColumnDeletionState{"FocusedScrolledAndHidden", true, true, true,
                                                                      true}),
                       ::testing::Values(0, 1, 2)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + "_Column" + std::to_string(std::get<1>(info.param));
    });

// The hover belongs to the row under the pointer: when rows move under a pointer that stands
// still, the row it no longer stands over hears the end of its hover and the row now under it the
// start, so one row is hovered, the one under the pointer. The row windows are few and serve the
// rows in view in turn; the hover stayed with the window, on a row the pointer had left. A grid
// of 60 rows with the pointer put over its middle through the window; each case moves the rows
// another way and the hover is checked after each step.
TEST(SmartListHover, TheHoveredRowIsTheOneUnderAStillPointerWhateverMovesTheRows)
{
    Vcl::SetScreenPixelsPerInch(96);
    struct Case {
        const char* what;
        std::function<void(TSmartListView&, const std::function<void()>& check)> move;
    };
    QPoint pointer;
    std::vector<TSmartListItem*> hovered; // as the list's events tell
    const Case cases[] = {
        {"four notches of the wheel down and four up",
         [&](TSmartListView& list, const std::function<void()>& check) {
             QWidget* area = list.BarBoard()->viewport();
             for (int delta : {-120, -120, -120, -120, 120, 120, 120, 120}) {
                 Testing::WheelThroughWindow(area, pointer, delta);
                 check();
             }
         }},
        {"the scroll bar moved",
         [](TSmartListView& list, const std::function<void()>& check) {
             const int h = list.Items()->Items(0)->Height();
             for (int value : {h / 2, 3 * h + 5, 17 * h, 0}) {
                 list.VertScrollBar()->setValue(value);
                 check();
             }
         }},
        {"Page Down and Page Up",
         [](TSmartListView& list, const std::function<void()>& check) {
             list.Items()->Items(0)->Select(0);
             for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp}) {
                 Testing::KeyThroughWindow(&list, key);
                 check();
             }
         }},
        {"a sort",
         [](TSmartListView& list, const std::function<void()>& check) {
             list.OnCompare = [](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int& compare) {
                 compare = b->Values(0).AsString().compare(a->Values(0).AsString());
             };
             list.Sort();
             check();
         }},
        {"the row under the pointer deleted",
         [&](TSmartListView& list, const std::function<void()>& check) {
             // A row that goes is no longer hovered, and hears nothing of it.
             TSmartListItem* gone = list.Items()->Hovering();
             hovered.erase(std::find(hovered.begin(), hovered.end(), gone));
             gone->Delete();
             check();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hovered.clear();
        QStringList faults;
        TSmartListView list;
        // Told from the start: the pointer may stand over the list when it shows.
        list.OnStartItemHover = [&](TSmartListView*, TSmartListItem* item) {
            if (std::find(hovered.begin(), hovered.end(), item) != hovered.end())
                faults << QStringLiteral("a start for a hovered row");
            hovered.push_back(item);
        };
        list.OnEndItemHover = [&](TSmartListView*, TSmartListItem* item) {
            auto at = std::find(hovered.begin(), hovered.end(), item);
            if (at == hovered.end())
                faults << QStringLiteral("an end for a row not hovered");
            else
                hovered.erase(at);
        };
        list.NavigationMode = nmGrid;
        list.resize(400, 300);
        TSmartListColumn* name = list.Columns()->Add();
        name->SetWidth(150);
        name->SetEditable(false);
        list.show();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        list.BeginUpdate();
        for (int i = 0; i < 60; ++i)
            list.Items()->Add()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i, 2, 10, QLatin1Char('0'))));
        list.EndUpdate();
        QWidget* area = list.BarBoard()->viewport();
        pointer = QPoint(60, area->height() / 2);
        Testing::MovePointerThroughWindow(area, pointer);
        auto check = [&] {
            QApplication::processEvents();
            TSmartListItem* under = nullptr;
            for (int i = 0; i < list.Items()->Count(); ++i) {
                TSmartListItem* row = list.Items()->Items(i);
                if (row->Top() <= pointer.y() && pointer.y() < row->Top() + row->Height())
                    under = row;
            }
            ASSERT_NE(under, nullptr);
            EXPECT_EQ(hovered, std::vector<TSmartListItem*>{under}) << "under the pointer: " << under->Index();
            EXPECT_EQ(list.Items()->Hovering(), under);
        };
        check();
        c.move(list, check);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        list.OnStartItemHover = nullptr;
        list.OnEndItemHover = nullptr;
    }
    Vcl::SetScreenPixelsPerInch(0);
}

// A row whose Top the program wrote is stacked with the others again by every change of the list
// that stacks the rows while AutoArrange is on; with it off the row stays where it was put. Four
// rows of a shown list, the second put below the others; the buttons are clicked through the
// window.
TEST_F(SmartListViewLayout, ARowPutElsewhereByItsTopIsStackedAgainByTheListsChanges)
{
    auto click = [](QToolButton* button) {
        ASSERT_NE(button, nullptr);
        Testing::ClickThroughWindow(button);
    };
    struct Case {
        const char* What;
        bool AutoArrange;
        std::function<void(TSmartListItems&)> Act;
    };
    const Case cases[] = {
        {"a row added", true, [](TSmartListItems& rows) { rows.Add(); }},
        {"the last row deleted by its button", true,
         [&](TSmartListItems& rows) { click(rows.Items(3)->Bar()->DeleteButton(1)); }},
        {"the last row hidden", true, [](TSmartListItems& rows) { rows.Items(3)->SetVisible(false); }},
        {"the last row moved up by its button", true,
         [&](TSmartListItems& rows) { click(rows.Items(3)->Bar()->UpButton(1)); }},
        {"the first row moved down by its button", true,
         [&](TSmartListItems& rows) { click(rows.Items(0)->Bar()->DownButton(1)); }},
        {"a row added without AutoArrange", false, [](TSmartListItems& rows) { rows.Add(); }},
        {"the last row deleted without AutoArrange", false, [](TSmartListItems& rows) { rows.Delete(rows.Items(3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TSmartListView list;
        ShowListWithRowButtons(list, 4);
        const int h = list.Items()->Items(0)->Height();
        TSmartListItem* put = list.Items()->Items(1);
        put->SetTop(6 * h + 7);
        ASSERT_EQ(put->Top(), 6 * h + 7);
        list.AutoArrange = c.AutoArrange;

        c.Act(*list.Items());

        if (c.AutoArrange)
            ExpectStacked(list);
        else
            EXPECT_EQ(put->Top(), 6 * h + 7);
    }
}

// Swapping two rows stacks nothing again: two shown rows exchange their row windows' tops and
// every other row stays where it stands, also when the two differ in height or one of them is
// hidden. The next change that stacks the rows puts them in their new order.
TEST_F(SmartListViewLayout, SwappedRowsExchangeTheirTopsAndNoOtherRowMoves)
{
    struct Case {
        const char* What;
        int Hidden; // a row hidden before the swap, or -1
        int Lower;  // a row whose cell has no editor, so it is lower than the others, or -1
        int First;
        int Second;
    };
    const Case cases[] = {
        {"two shown rows", 2, -1, 0, 3},
        {"a shown row and a hidden one", 2, -1, 0, 2},
        {"a hidden row and the last", 2, -1, 2, 3},
        {"a lower row and a higher one", -1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TSmartListView list;
        list.resize(400, 300);
        list.Columns()->Add()->SetWidth(150);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        std::vector<TSmartListItem*> rows;
        for (int i = 0; i < 4; ++i) {
            rows.push_back(list.Items()->Add());
            rows.back()->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
        }
        if (c.Hidden >= 0)
            rows[c.Hidden]->SetVisible(false);
        if (c.Lower >= 0) {
            rows[c.Lower]->GetCell(0)->SetEditable(false);
            ASSERT_NE(rows[c.Lower]->Height(), rows[(c.Lower + 1) % 4]->Height());
        }
        std::vector<int> tops;
        for (TSmartListItem* row : rows)
            tops.push_back(row->Top());
        int moved = 0;
        if (c.First != c.Hidden && c.Second != c.Hidden) {
            std::swap(tops[c.First], tops[c.Second]);
            moved = 2;
        }
        int scrolled = 0;
        list.OnScrolled = [&](void*) { ++scrolled; };

        list.Items()->Swap(rows[c.First], rows[c.Second]);

        EXPECT_EQ(rows[c.First]->Index(), c.Second);
        EXPECT_EQ(rows[c.Second]->Index(), c.First);
        for (int i = 0; i < 4; ++i) {
            if (i == c.Hidden)
                continue;
            EXPECT_EQ(rows[i]->Top(), tops[i]) << i;
            ASSERT_NE(rows[i]->Bar(), nullptr) << i;
            EXPECT_EQ(rows[i]->Bar()->y(), tops[i]) << i;
        }
        EXPECT_EQ(scrolled, moved); // each row window that moves is told as a scroll, nothing else

        list.Items()->Add();
        ExpectStacked(list);
    }
}

// Deleting the row whose window holds the focus hands the focus on while the row is still in
// the list; a row window bound to it then outlived it and the next layout crashed.
TEST_F(SmartListViewLayout, DeletingTheFocusedRowHandsTheFocusToARowThatStays)
{
    TSmartListColumn* buttons = List.Columns()->Add();
    buttons->SetDataType(dtActions);
    buttons->SetWidth(90);
    List.show();
    List.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&List));
    Fill(3);
    TSmartListItem* second = List.Items()->Items(1);
    List.Items()->Items(0)->SetFocus(0);
    ASSERT_NE(List.Items()->Focused(), nullptr);
    Testing::ClickThroughWindow(List.Items()->Items(0)->Bar()->DeleteButton(2));
    ASSERT_EQ(List.Items()->Count(), 2);
    EXPECT_EQ(List.Items()->Items(0), second);
    ASSERT_NE(second->Bar(), nullptr);
    EXPECT_EQ(second->Bar()->Item(), second);
    EXPECT_EQ(second->Bar()->pos(), QPoint(0, 0));
    EXPECT_EQ(List.Items()->Focused(), second);

    // Clearing the list while a row window holds the focus leaves no window bound to a row.
    List.Clear();
    EXPECT_EQ(List.Items()->Count(), 0);
    List.Items()->Add();
    List.Arrange();
    EXPECT_EQ(List.Items()->Items(0)->Bar()->Item(), List.Items()->Items(0));
}

TEST_F(SmartListViewLayout, ColumnClickOnlyWhenOn)
{
    List.show();
    TSmartListColumn* clicked = nullptr;
    List.OnColumnClick = [&](TSmartListView*, TSmartListColumn* column) { clicked = column; };
    List.Columns()->OnSectionClick(1);
    EXPECT_EQ(clicked, nullptr);
    List.SetColumnClick(true);
    List.Columns()->OnSectionClick(1);
    EXPECT_EQ(clicked, Amount);
}

// The header's look follows ColumnClick: on, its sections are raised buttons, the one under the
// pointer drawn hot and the one pressed pressed in; off, they lie flat and neither the pointer nor
// a press changes them. The list's second section is looked at with the pointer away, over it and
// pressing it, through the window; ColumnClick is switched on a shown list and back off.
TEST_F(SmartListViewLayout, TheHeaderIsButtonsThatFollowThePointerOnlyWhileColumnClickIsOn)
{
    Amount->SetCaption(QStringLiteral("Kwota"));
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    QHeaderView* header = List.Header();
    const QRgb shadow = header->palette().color(QPalette::Shadow).rgb();
    const QRgb light = header->palette().color(QPalette::Light).rgb();
    const QRgb dark = header->palette().color(QPalette::Dark).rgb();
    const QRgb hot = header->palette().color(QPalette::Link).rgb();
    auto section = [header](int index) {
        QApplication::processEvents();
        return header->viewport()->grab().toImage().copy(header->sectionViewportPosition(index), 0,
                                                         header->sectionSize(index), header->height());
    };
    auto holds = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    const QPoint middle(header->sectionViewportPosition(1) + 40, header->height() / 2);
    for (bool columnClick : {true, false}) {
        SCOPED_TRACE(columnClick ? "ColumnClick on" : "ColumnClick off");
        List.SetColumnClick(columnClick);
        Testing::MovePointerThroughWindow(List.BarBoard()->viewport(), QPoint(300, 200));
        const QImage away = section(1);
        // A button's shadow closes it at the bottom right; a flat section's edge is the dark line.
        EXPECT_EQ(away.pixel(away.width() - 1, away.height() - 1), columnClick ? shadow : dark);
        EXPECT_EQ(away.pixel(0, 0), light);
        EXPECT_FALSE(holds(away, hot));
        Testing::MovePointerThroughWindow(header->viewport(), middle);
        const QImage over = section(1);
        EXPECT_EQ(holds(over, hot), columnClick);
        if (!columnClick)
            EXPECT_EQ(over, away);
        const QPoint at = header->viewport()->mapTo(&List, middle);
        QTest::mousePress(List.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        const QImage pressed = section(1);
        EXPECT_EQ(pressed.pixel(0, 0), columnClick ? dark : light);
        if (!columnClick)
            EXPECT_EQ(pressed, away);
        QTest::mouseRelease(List.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
}

TEST_F(SmartListViewLayout, NestedUpdatesEndAtTheFirstEndUpdate)
{
    int scrolled = 0;
    List.OnScrolled = [&](void* sender) {
        EXPECT_EQ(sender, &List);
        ++scrolled;
    };
    List.BeginUpdate();
    List.BeginUpdate();
    EXPECT_TRUE(List.UnderUpdate());
    List.EndUpdate();
    EXPECT_FALSE(List.UnderUpdate());
    EXPECT_EQ(scrolled, 1);
}

TEST_F(SmartListViewLayout, FocusedRowKeepsItsEditorWhileScrolledAway)
{
    List.show();
    Fill(2000);
    List.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&List));
    TSmartListItem* row = List.Items()->Items(1500);
    row->SetFocus(0);
    ASSERT_NE(row->Bar(), nullptr);
    EXPECT_EQ(row->FocusedCell(), row->GetCell(0));
    List.Items()->Items(0)->ScrollIntoView();
    EXPECT_EQ(row->FocusedCell(), row->GetCell(0)); // still focused, still its own window
    EXPECT_EQ(List.Items()->Focused(), row);
}

// Counts the drawings of the row windows while the list scrolls.
class SmartListViewPaintCounter : public QObject {
public:
    std::map<QObject*, int> Paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints[watched];
        return false;
    }
};

// A list of two columns and 400 rows, shown; nothing left to draw.
void ShowFilledList(TSmartListView& list, TNavigationMode mode)
{
    list.NavigationMode = mode;
    list.resize(400, 300);
    for (int width : {150, 120}) {
        TSmartListColumn* column = list.Columns()->Add();
        column->SetWidth(width);
        column->SetDataType(width == 120 ? dtCurr : dtStr);
    }
    list.show();
    list.BeginUpdate();
    for (int i = 0; i < 400; ++i) {
        TSmartListItem* row = list.Items()->Add();
        row->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(i)));
        row->SetValues(1, TSmartListValue(Currency::FromRaw(i * 10000)));
    }
    list.EndUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();
}

// What the list's window holds on the screen.
QImage ShownImage(TSmartListView& list)
{
    return list.screen()->grabWindow(list.winId()).toImage();
}

TEST_F(SmartListViewLayout, EveryPageScrolledDrawsEachRowOnce)
{
    // Every row window moves and takes a new row at each page: Qt would copy the pixels of
    // opaque windows and then draw some of them twice.
    for (TNavigationMode mode : {nmControls, nmGrid}) {
        SCOPED_TRACE(mode == nmGrid ? "grid" : "controls");
        TSmartListView list;
        ASSERT_NO_FATAL_FAILURE(ShowFilledList(list, mode));
        SmartListViewPaintCounter counter;
        for (QObject* child : list.BarBoard()->viewport()->children())
            if (dynamic_cast<TSmartListBar*>(child))
                child->installEventFilter(&counter);
        QScrollBar* bar = list.VertScrollBar();
        for (int page = 0; page < 9; ++page) {
            SCOPED_TRACE(page);
            counter.Paints.clear();
            bar->setValue(bar->value() + bar->pageStep());
            QApplication::processEvents();
            EXPECT_FALSE(counter.Paints.empty());
            for (const auto& [window, paints] : counter.Paints)
                EXPECT_EQ(paints, 1);
        }
    }
}

TEST_F(SmartListViewLayout, AStepScrolledDrawsOnlyTheRowsItBringsIntoView)
{
    for (TNavigationMode mode : {nmControls, nmGrid}) {
        SCOPED_TRACE(mode == nmGrid ? "grid" : "controls");
        TSmartListView list;
        ASSERT_NO_FATAL_FAILURE(ShowFilledList(list, mode));
        SmartListViewPaintCounter counter;
        const int h = list.Items()->Items(0)->Height();
        const int area = list.BarBoard()->viewport()->height();
        QScrollBar* bar = list.VertScrollBar();
        for (int step : {h, h, 3, h / 2, h, 2 * h}) {
            SCOPED_TRACE(bar->value());
            auto wholeInView = [&](const TSmartListItem* item) { return item->Top() >= 0 && item->Top() + h <= area; };
            std::vector<const QObject*> keptWhole;
            for (int i = 0; i < list.Count(); ++i)
                if (TSmartListItem* item = list.Items()->Items(i); item->Bar() && wholeInView(item))
                    keptWhole.push_back(item->Bar());
            // Row windows are made as more rows come near the view; each is counted.
            for (QObject* child : list.BarBoard()->viewport()->children())
                if (dynamic_cast<TSmartListBar*>(child))
                    child->installEventFilter(&counter);
            counter.Paints.clear();
            bar->setValue(bar->value() + step);
            QApplication::processEvents();
            for (const auto& [window, paints] : counter.Paints) {
                EXPECT_EQ(paints, 1);
                const auto* row = static_cast<TSmartListBar*>(window)->Item();
                const bool stayedWhole = row && std::find(keptWhole.begin(), keptWhole.end(), window) != keptWhole.end();
                EXPECT_FALSE(stayedWhole) << "row " << row->Index() << " was drawn again";
            }
        }
        // The rows moved on the screen show what a list opened at that place draws anew.
        TSmartListView opened;
        ASSERT_NO_FATAL_FAILURE(ShowFilledList(opened, mode));
        opened.VertScrollBar()->setValue(bar->value());
        QApplication::processEvents();
        EXPECT_EQ(ShownImage(list), ShownImage(opened));
    }
}

TEST(SmartListCheckBoxes, ShowTheirCellsColourAroundTheBox)
{
    for (TNavigationMode mode : {nmControls, nmGrid}) {
        SCOPED_TRACE(mode == nmGrid ? "grid" : "controls");
        TSmartListView list;
        list.NavigationMode = mode;
        list.AllowControlsInGrid = true;
        list.resize(300, 120);
        TSmartListColumn* check = list.Columns()->Add();
        check->SetDataType(dtCheck);
        check->SetEditMode(emCheckBox); // shown as a box in grid mode as well
        check->SetWidth(40);
        list.show();
        TSmartListItem* row = list.Items()->Add();
        const QColor yellow(255, 255, 160);
        row->GetCell(0)->SetColor(yellow);
        QApplication::processEvents();
        QWidget* box = row->GetCell(0)->Control();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        const QImage shot = row->Bar()->grab().toImage();
        const QRect square = box->geometry();
        // The box's own square around the drawn box, and the cell beside it.
        EXPECT_EQ(shot.pixelColor(square.bottomRight()).name(), yellow.name());
        EXPECT_EQ(shot.pixelColor(square.left() - 1, square.center().y()).name(), yellow.name());
    }
}

TEST_F(SmartListViewLayout, ScreenshotOfAControlsModeList)
{
    List.resize(560, 180);
    Name->SetCaption(QStringLiteral("Nazwa towaru"));
    Amount->SetCaption(QStringLiteral("Kwota"));
    TSmartListColumn* date = List.Columns()->Add();
    date->SetDataType(dtDate);
    date->SetWidth(130);
    date->SetCaption(QStringLiteral("Data"));
    TSmartListColumn* check = List.Columns()->Add();
    check->SetDataType(dtCheck);
    check->SetWidth(40);
    List.show();
    const char16_t* names[] = {u"Żółta łódź z żaglem", u"Usługa księgowa — styczeń", u"Materiały biurowe"};
    for (int i = 0; i < 3; ++i) {
        TSmartListItem* row = List.Items()->Add();
        row->SetValues(0, TSmartListValue(names[i]));
        row->SetValues(1, TSmartListValue(Currency::FromRaw(12345000 + i * 1000000)));
        row->SetValues(2, TSmartListValue(EncodeDate(2026, 3, 5 + i)));
        row->SetChecked(i != 1);
    }
    QApplication::processEvents();
    TSmartListItem* first = List.Items()->Items(0);
    auto* amountEdit = qobject_cast<QLineEdit*>(first->GetCell(1)->Control());
    ASSERT_NE(amountEdit, nullptr);
    EXPECT_EQ(amountEdit->text(), QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("234,50"));
    auto* box = qobject_cast<QCheckBox*>(first->GetCell(3)->Control());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    Testing::SaveScreenshot(&List, QStringLiteral("smartlistview.png"));
}

} // namespace
