#include "platform/vcl/colors.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"

#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QPalette>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

constexpr int kRows = 100;

// The two lists of the layer in report style, each with three columns and a hundred rows,
// alone in a window.
struct TListKind {
    const char* Name;
    std::function<QAbstractItemView*(Vcl::TForm& form)> Make;
    std::function<QHeaderView*(QAbstractItemView* list)> Columns;
};

QAbstractItemView* MakeListView(Vcl::TForm& form)
{
    auto* list = new Vcl::TListView(&form);
    list->SetColumns({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int row = 0; row < kRows; ++row)
        new QTreeWidgetItem(list, {QString::number(row), QStringLiteral("b"), QStringLiteral("c")});
    return list;
}

QAbstractItemView* MakeVirtualListView(Vcl::TForm& form)
{
    auto* list = new Vcl::TVirtualListView(&form);
    for (const char* caption : {"A", "B", "C"})
        list->AddColumn(QString::fromLatin1(caption), 0);
    list->OnData = [](int item, int column) { return QStringLiteral("%1/%2").arg(item).arg(column); };
    list->SetItemCount(kRows);
    return list;
}

const TListKind kLists[] = {
    {"list view", MakeListView, [](QAbstractItemView* list) { return static_cast<QTreeView*>(list)->header(); }},
    {"virtual list view", MakeVirtualListView,
     [](QAbstractItemView* list) { return static_cast<QTableView*>(list)->horizontalHeader(); }},
};

class ListWindow {
public:
    explicit ListWindow(const TListKind& kind) : List(kind.Make(Form)), Columns(kind.Columns(List))
    {
        auto* layout = new QVBoxLayout(&Form);
        layout->addWidget(List);
        Form.resize(400, 300);
    }
    void Show()
    {
        Form.show();
        Form.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&Form));
        List->setFocus();
        QApplication::processEvents();
    }
    int Row() const { return List->currentIndex().row(); }
    std::set<int> SelectedRows() const
    {
        std::set<int> rows;
        for (const QModelIndex& index : List->selectionModel()->selectedIndexes())
            rows.insert(index.row());
        return rows;
    }
    QPoint RowPoint(int row) const
    {
        const QModelIndex index = List->model()->index(row, 0);
        return List->visualRect(index).center();
    }

    Vcl::TForm Form;
    QAbstractItemView* List;
    QHeaderView* Columns;
};

// A column is as wide as it is set; no column grows to fill the list, however wide the window
// becomes or whether a scroll bar shows.
// A window gives a list navy text for its rows, before it shows or after: the rows write navy
// and the header's captions keep the button text's colour, as every classic list view's header
// does whatever its list's font colour.
TEST(ListColumns, TheCaptionsWriteInTheButtonTextColourWhateverTheListsFontColour)
{
    const QColor buttonText = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    ASSERT_FALSE(Testing::NearColour(buttonText, Vcl::clNavy, 40));
    for (const TListKind& kind : kLists)
        for (const bool beforeShowing : {true, false}) {
            SCOPED_TRACE(std::string(kind.Name) + (beforeShowing ? ", navy before showing" : ", navy once shown"));
            ListWindow window(kind);
            const auto makeNavy = [&window] {
                QPalette navy = window.List->palette();
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    navy.setColor(role, Vcl::clNavy);
                window.List->setPalette(navy);
            };
            if (beforeShowing)
                makeNavy();
            window.Show();
            if (!beforeShowing)
                makeNavy();
            EXPECT_FALSE(Testing::InkPixels(window.List->viewport(), Vcl::clNavy, 40).isEmpty());
            EXPECT_TRUE(Testing::InkPixels(window.Columns, Vcl::clNavy, 40).isEmpty());
            EXPECT_FALSE(Testing::InkPixels(window.Columns, buttonText, 40).isEmpty());
        }
}

TEST(ListColumns, KeepTheWidthsTheyAreSetWhateverTheListsSize)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        const int widths[] = {60, 80, 90};
        for (int column = 0; column < 3; ++column)
            window.Columns->resizeSection(column, widths[column]);
        window.Show();
        for (int width : {400, 640, 250}) {
            window.Form.resize(width, 300);
            QApplication::processEvents();
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(window.Columns->sectionSize(column), widths[column]) << width << " " << column;
        }
        // A column given no width is 50 pixels wide, whatever the style would choose.
        if (auto* list = dynamic_cast<Vcl::TListView*>(window.List))
            list->setColumnCount(4);
        else
            static_cast<Vcl::TVirtualListView*>(window.List)->AddColumn(QStringLiteral("D"), 0);
        QApplication::processEvents();
        EXPECT_EQ(window.Columns->sectionSize(3), 50);
    }
}

// The user sizes a column by its caption's right edge, down to nothing, and cannot drag a
// column to another place.
TEST(ListColumns, TheUserSizesAColumnDownToNothingButCannotMoveIt)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        for (int column = 0; column < 3; ++column)
            window.Columns->resizeSection(column, 80);
        window.Show();
        QHeaderView* header = window.Columns;
        const int y = header->height() / 2;
        Testing::DragThroughWindow(header->viewport(), QPoint(header->sectionViewportPosition(0) + 40, y),
                                   QPoint(header->sectionViewportPosition(2) + 60, y));
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(header->visualIndex(column), column);
        const int edge = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        Testing::DragThroughWindow(header->viewport(), QPoint(edge, y), QPoint(edge - 120, y));
        EXPECT_EQ(header->sectionSize(1), 0);
        EXPECT_EQ(header->sectionSize(2), 80);
    }
}

// A click on a column's caption is a column click.
TEST(ListColumns, AClickOnACaptionIsAColumnClick)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        window.Show();
        int clicked = -1;
        QObject::connect(window.Columns, &QHeaderView::sectionClicked, [&clicked](int column) { clicked = column; });
        QHeaderView* header = window.Columns;
        Testing::ClickThroughWindowAt(header->viewport(),
                                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        EXPECT_EQ(clicked, 1);
    }
}

// A list made without settings selects one row at a time, a Ctrl+click included, and draws no
// grid lines between its rows.
TEST(ListSelection, AListSelectsOneRowAndDrawsNoGridUnlessTold)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        window.Show();
        QWidget* rows = window.List->viewport();
        Testing::ClickThroughWindowAt(rows, window.RowPoint(2));
        Testing::ClickThroughWindowAt(rows, window.RowPoint(4), Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(window.SelectedRows(), std::set<int>({4}));
        // The last line of pixels of an unselected row, right of its text, where a grid would
        // draw its line.
        window.List->clearSelection();
        const QImage shown = rows->grab().toImage();
        const QRect first = window.List->visualRect(window.List->model()->index(0, 0));
        const int lastLine = window.List->visualRect(window.List->model()->index(1, 0)).top() - 1;
        EXPECT_EQ(shown.pixelColor(first.right() - 3, lastLine).name().toStdString(),
                  window.List->palette().color(QPalette::Base).name().toStdString());
    }
}

// A list view told to draw grid lines draws them itself on the last pixel line of every row and
// the last pixel column of every column, over the empty room below the rows too, each row a
// pixel higher for its line; a row the user clicks keeps the highlight and shows its text on
// it, whatever colour the list's text has (the calculators' lists draw theirs navy).
TEST(ListSelection, AListWithGridLinesDrawsThemAndAClickedRowShowsItsText)
{
    Vcl::TForm form;
    auto* layout = new QVBoxLayout(&form);
    Vcl::TListView* lists[2];
    for (Vcl::TListView*& list : lists) {
        list = new Vcl::TListView(&form);
        list->SetColumns({QStringLiteral("Rok"), QStringLiteral("Kwota")});
        list->setColumnWidth(0, 120);
        list->setColumnWidth(1, 120);
        for (int row = 0; row < 3; ++row)
            new QTreeWidgetItem(list, {QStringLiteral("%1").arg(2017 + row), QStringLiteral("1 234,56")});
        QPalette colours = list->palette();
        colours.setColor(QPalette::Text, QColor(0, 0, 0x80));
        list->setPalette(colours);
        layout->addWidget(list);
    }
    Vcl::TListView* list = lists[0];
    list->SetGridLines(true);
    EXPECT_TRUE(list->GridLines());
    EXPECT_FALSE(lists[1]->GridLines());
    form.resize(300, 400);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QRect first = list->visualRect(list->model()->index(0, 0));
    EXPECT_EQ(first.height(), lists[1]->visualRect(lists[1]->model()->index(0, 0)).height() + 1);

    Testing::ClickThroughWindowAt(list->viewport(), list->visualRect(list->model()->index(1, 1)).center());
    ASSERT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(Testing::GridRowFaults(list, 1, 0).toStdString(), "");
    const QColor grid = QApplication::palette().color(QPalette::Active, QPalette::Button);
    const Testing::TListRowLook other = Testing::ListRowLook(list, 0);
    EXPECT_EQ(other.Ground.name().toStdString(), list->palette().color(QPalette::Base).name().toStdString());
    EXPECT_GT(other.TextPixels, 20);
    EXPECT_EQ(Testing::ListRowLook(list, 1).RowLine.name().toStdString(), grid.name().toStdString());

    // Below the last row the lines go on at the rows' pitch, with the list's ground between.
    const QImage shown = list->viewport()->grab().toImage();
    const QRect last = list->visualRect(list->model()->index(2, 0));
    const int x = first.right() - 3;
    ASSERT_LT(last.bottom() + 2 * first.height(), shown.height());
    EXPECT_EQ(shown.pixelColor(x, last.bottom() + first.height()).name().toStdString(), grid.name().toStdString());
    EXPECT_EQ(shown.pixelColor(x, last.bottom() + 2 * first.height()).name().toStdString(), grid.name().toStdString());
    EXPECT_EQ(shown.pixelColor(x, last.bottom() + first.height() / 2).name().toStdString(),
              list->palette().color(QPalette::Base).name().toStdString());
    EXPECT_EQ(shown.pixelColor(first.right(), shown.height() - 1).name().toStdString(), grid.name().toStdString());
}

// A right click selects the row under the mouse, as a left click does, unless the row is
// selected already: then the selection stays for the menu to work on.
TEST(ListSelection, ARightClickSelectsTheRowUnderTheMouse)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        window.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
        window.Show();
        QWidget* rows = window.List->viewport();
        Testing::ClickThroughWindowAt(rows, window.RowPoint(2));
        Testing::ClickThroughWindowAt(rows, window.RowPoint(3), Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(window.SelectedRows(), std::set<int>({2, 3}));
        Testing::ClickThroughWindowAt(rows, window.RowPoint(3), Qt::RightButton);
        EXPECT_EQ(window.SelectedRows(), std::set<int>({2, 3}));
        Testing::ClickThroughWindowAt(rows, window.RowPoint(6), Qt::RightButton);
        EXPECT_EQ(window.SelectedRows(), std::set<int>({6}));
        EXPECT_EQ(window.Row(), 6);
        // A Ctrl+click takes a selected row out of the selection.
        Testing::ClickThroughWindowAt(rows, window.RowPoint(6), Qt::LeftButton, Qt::ControlModifier);
        EXPECT_TRUE(window.SelectedRows().empty());
    }
}

// A list entered with no item focused, as a list window shows its rows: the first key goes
// from no item at all, so Down and Home select the first row and End the last.
TEST(ListSelection, TheFirstKeyInAListWithoutAFocusedItemStartsAtItsEnds)
{
    const struct {
        Qt::Key Key;
        int Row;
    } keys[] = {{Qt::Key_Down, 0}, {Qt::Key_Home, 0}, {Qt::Key_End, kRows - 1}};
    for (const TListKind& kind : kLists) {
        for (const auto& key : keys) {
            ListWindow window(kind);
            auto* before = new Vcl::TEdit(&window.Form);
            static_cast<QVBoxLayout*>(window.Form.layout())->insertWidget(0, before);
            window.Form.show();
            window.Form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Form));
            before->setFocus();
            Testing::KeyThroughWindow(&window.Form, Qt::Key_Tab);
            ASSERT_TRUE(window.List->hasFocus());
            EXPECT_TRUE(window.SelectedRows().empty()) << kind.Name << ' ' << int(key.Key);
            Testing::KeyThroughWindow(&window.Form, key.Key);
            EXPECT_EQ(window.Row(), key.Row) << kind.Name << ' ' << int(key.Key);
            EXPECT_EQ(window.SelectedRows(), std::set<int>({key.Row})) << kind.Name << ' ' << int(key.Key);
        }
    }
}

// Arrows move a row; Home and End to the first and last row; Page Down to the last row wholly
// in view and from there a page on, Page Up to the first row in view and from there a page back.
TEST(ListSelection, KeysMoveTheSelectionAsInTheClassicList)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        window.Show();
        window.List->setCurrentIndex(window.List->model()->index(0, 0));
        // The rows wholly in view: a row's pitch, its grid line included, is the distance to the next.
        const int pitch = window.RowPoint(1).y() - window.RowPoint(0).y();
        const int page = window.List->viewport()->height() / pitch;
        ASSERT_GT(page, 2);
        const struct {
            Qt::Key Key;
            int Row;
        } steps[] = {{Qt::Key_Down, 1},
                     {Qt::Key_PageDown, page - 1},
                     {Qt::Key_PageDown, 2 * page - 2},
                     {Qt::Key_Up, 2 * page - 3},
                     {Qt::Key_PageUp, page - 1},
                     {Qt::Key_PageUp, 0},
                     {Qt::Key_End, kRows - 1},
                     {Qt::Key_PageDown, kRows - 1},
                     {Qt::Key_Home, 0},
                     {Qt::Key_PageUp, 0}};
        for (const auto& step : steps) {
            Testing::KeyThroughWindow(window.List, step.Key);
            EXPECT_EQ(window.Row(), step.Row) << int(step.Key);
            EXPECT_EQ(window.SelectedRows(), std::set<int>({step.Row})) << int(step.Key);
        }
    }
}

// In a list with check boxes Space ticks or clears the box of the focused row.
TEST(ListSelection, SpaceTicksTheFocusedRowsBox)
{
    ListWindow window(kLists[0]);
    auto* list = static_cast<Vcl::TListView*>(window.List);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        list->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    window.Show();
    Testing::ClickThroughWindowAt(list->viewport(), window.RowPoint(2));
    Testing::KeyThroughWindow(list, Qt::Key_Space);
    EXPECT_EQ(list->topLevelItem(2)->checkState(0), Qt::Checked);
    Testing::KeyThroughWindow(list, Qt::Key_Down);
    Testing::KeyThroughWindow(list, Qt::Key_Space);
    Testing::KeyThroughWindow(list, Qt::Key_Space);
    EXPECT_EQ(list->topLevelItem(3)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(list->topLevelItem(2)->checkState(0), Qt::Checked);
}

// A notch of the wheel scrolls three rows, a click on the scroll bar's arrow one row, a click
// in its groove below the thumb a page of the rows wholly in view.
TEST(ListScrolling, TheWheelAndTheScrollBarScrollByRows)
{
    for (const TListKind& kind : kLists) {
        SCOPED_TRACE(kind.Name);
        ListWindow window(kind);
        window.Show();
        QWidget* rows = window.List->viewport();
        const auto top = [&] { return window.List->indexAt(QPoint(5, 1)).row(); };
        const int pitch = window.RowPoint(1).y() - window.RowPoint(0).y();
        const int page = rows->height() / pitch;
        Testing::WheelThroughWindow(rows, rows->rect().center(), -120);
        EXPECT_EQ(top(), 3);
        QScrollBar* bar = window.List->verticalScrollBar();
        // The arrows stand at the bar's ends, the thumb near its top: the groove below it.
        Testing::ClickThroughWindowAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
        EXPECT_EQ(top(), 4);
        Testing::ClickThroughWindowAt(bar, QPoint(bar->width() / 2, bar->height() * 3 / 4));
        EXPECT_EQ(top(), 4 + page);
        Testing::WheelThroughWindow(rows, rows->rect().center(), 120);
        EXPECT_EQ(top(), 1 + page);
    }
}

} // namespace
