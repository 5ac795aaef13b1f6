/*
 * Exercises a list frame that runs a select query and shows its records, from cell texts and
 * column widths to sorting, selection, marks and drawing. The fixture joins a prepared answer, a
 * query and the frame. A test sets options, calls RefreshResult and then compares what the list
 * shows with what the records hold. RefreshResult(false) runs the query again and
 * RefreshResult(true) reuses the result already loaded, which the link's run counter tells apart.
 * Column choices and decimals are set before the refresh that should show them, and tests that
 * depend on layout, focus or pixels show the frame first.
 */
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/imagelist.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/timer.h"
#include "platform/testing/windowinput.h"
#include "resultgridsample.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QMap>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

using namespace Resultgridsample;

namespace {

// Polish number texts group thousands with a no-break space, so an expected amount such as 1
// 234,50 has to be built with this character; an ordinary space would not compare equal.
const QChar kNbsp(0x00A0);

// Tests start from the same three records: Kowalski Jan with id 2147483650, Nowakowska Żaneta with
// id 7 and Kovalsky Łukasz with id 12, in this order. Row indexes in the tests rely on it.
class SelectResultFrameTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Query.SetQueryId(50);
        // Starting without an order leaves the rows as the answer lists them, and lets the server
        // sort test see the mode change to omColumn.
        Query.SetOrderMode(TSelectQuery::omNone);
        Link.Answer = SampleLists(SampleRows());
        Frame.Query = &Query;
        Frame.IdColumn = cId;
        // Two decimals for six columns, the number shown once the id column is left out. The count
        // has to match the shown columns or amounts stay unformatted, so a test that shows the id
        // as well passes 7.
        Frame.SetAllColumnDecimals(2, 6);
        // The width of 700 is the base of the ratios in the resize test: 1050 is one and a half
        // times as wide and 350 is half.
        Frame.resize(700, 220);
    }

    // Reads through the list's model, so it gives the text as displayed; the tests read the stored
    // text from the record's field instead. The column counts shown columns from 0.
    QString Cell(int row, int column)
    {
        QAbstractItemModel* model = Frame.List->model();
        return model->data(model->index(row, column)).toString();
    }
    QStringList Names()
    {
        QStringList names;
        for (int r = 0; r < Frame.GetRowCount(); ++r)
            names << Frame.GetRow(r)->FieldBySymbol(cName)->GetValue();
        return names;
    }
    // Walks the selection by its index, which follows the order of the rows in the list and not
    // the order in which they were selected.
    QStringList SelectedNames()
    {
        QStringList names;
        for (int i = 0; i < Frame.GetSelectedCount(); ++i)
            names << Frame.GetSelectedObject(i)->FieldBySymbol(cName)->GetValue();
        return names;
    }
    // Replaces what the next query run returns. Rows already in the frame stay until
    // RefreshResult(false) or a server sort runs the query.
    void Answer(const QList<TRow>& rows) { Link.Answer = SampleLists(rows); }
    // Shown and active, so the list can have the focus.
    void ShowActive()
    {
        Frame.show();
        Frame.activateWindow();
        // ASSERT_TRUE leaves the enclosing function with a plain return, so this helper has to
        // return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame));
    }

    // Members are destroyed in reverse order, so the frame goes first, while the query it points
    // to still exists.
    TQueryLink Link;
    TSelectQuery Query;
    TSelectResultFrame Frame;
};

TEST_F(SelectResultFrameTest, ShowsTheColumnsAndTheTextsOfEveryType)
{
    Frame.RefreshResult(false);
    ASSERT_EQ(Frame.List->ColumnCount(), 6); // the id column is not shown
    QStringList captions;
    for (int c = 0; c < Frame.List->ColumnCount(); ++c)
        captions << Frame.List->ColumnCaption(c);
    EXPECT_EQ(captions, QStringList({"Nazwa", "Data", "Zapłacono", "Uwagi", "Netto", "Brutto"}));
    // ColumnNumbers maps a shown position to the column's symbol in the query: position 0 stands
    // for symbol 2, and the id's symbol is missing because that column is not shown.
    EXPECT_EQ(Frame.ColumnNumbers, std::vector<int>({2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(Frame.GetRowCount(), 3);

    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("05.03.2026"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("tak"));
    EXPECT_EQ(Cell(0, 3), QStringLiteral("pierwsza druga"));
    EXPECT_EQ(Cell(0, 4), QStringLiteral("1") + kNbsp + QStringLiteral("234,50"));
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1") + kNbsp + QStringLiteral("518,44"));
    EXPECT_EQ(Cell(1, 1), QString()); // the store's empty date
    EXPECT_EQ(Frame.GetRow(1)->FieldBySymbol(cDate)->GetValue(), QString());
    EXPECT_EQ(Cell(1, 2), QStringLiteral("nie"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("0,10"));
    EXPECT_EQ(Cell(2, 4), QStringLiteral("-20,25"));
    // The stored texts stay as they were.
    EXPECT_EQ(Frame.GetRow(0)->FieldBySymbol(cNotes)->GetValue(), QStringLiteral("pierwsza\r\ndruga"));
    EXPECT_EQ(Frame.GetRow(0)->FieldBySymbol(cNet)->GetValue(), QStringLiteral("1234.5"));
}

// Decimals given for five columns while six are shown are not applied to the amounts, which then
// appear as stored. Dates do not depend on that setting and keep their display form.
TEST_F(SelectResultFrameTest, AmountsStayUnformattedWhenTheDecimalsDoNotFitTheColumns)
{
    Frame.SetAllColumnDecimals(2, 5);
    Frame.RefreshResult(false);
    EXPECT_EQ(Cell(0, 4), QStringLiteral("1234.5"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("05.03.2026"));
}

TEST_F(SelectResultFrameTest, FormatNumberTakesTheDecimalsOfTheTextWhenNoneAreGiven)
{
    // With -1 the number of decimals comes from the text itself: 1234.567 keeps three and 12 keeps
    // none. A given count pads, so 0.5 with 3 becomes 0,500.
    const struct {
        const char* Text;
        int Decimals;
        QString Shown;
    } cases[] = {
        {"1234.567", -1, QStringLiteral("1") + kNbsp + QStringLiteral("234,567")},
        {"12", -1, QStringLiteral("12")},
        {"0.5", 3, QStringLiteral("0,500")},
        {"-1000000", 2, QStringLiteral("-1") + kNbsp + QStringLiteral("000") + kNbsp + QStringLiteral("000,00")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frame.FormatNumber(QString::fromLatin1(c.Text), c.Decimals), c.Shown) << c.Text;
    // Whatever way a text takes, it shows as the number formatting shows its value.
    for (const char* text : {"0", "-0.00", "0.05", "-0.5", "100", "-1000.5", "999999999999999", "1234567890123456",
                             "007", "1.", ".5", "12.345", "99.995", "-123456.78", "1e3", " 12"}) {
        for (int decimals : {0, 2, 4}) {
            const QString t = QString::fromLatin1(text);
            EXPECT_EQ(Frame.FormatNumber(t, decimals), FloatToDisplayStr(DBStrToFloat(t), decimals, true, false))
                << text << " with " << decimals;
        }
    }
}

TEST_F(SelectResultFrameTest, ACellHandlerCanKeepTheValueText)
{
    Frame.OnCanFormatCell = [](TSelectResultFrame*, TSelectResult*, int row, int column, bool& format) {
        // The handler counts rows from 0 but shown columns from 1. Column 5 is therefore the net
        // amount, which Cell reads as column 4, and the gross amount beside it stays formatted.
        format = !(row == 0 && column == 5);
    };
    Frame.RefreshResult(false);
    EXPECT_EQ(Cell(0, 4), QStringLiteral("1234.5"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("0,10"));
    EXPECT_EQ(Cell(0, 5), QStringLiteral("1") + kNbsp + QStringLiteral("518,44")); // counts as shown
}

TEST_F(SelectResultFrameTest, ARefreshSelectsTheSameObjectWhenTheRowsComeInAnotherOrder)
{
    Frame.RefreshResult(false);
    // The id is above 2147483647, the largest signed 32-bit value, so a lookup through a signed
    // int would fail here.
    Frame.SelectObjectById(2147483650u);
    ASSERT_EQ(SelectedNames(), QStringList({"Kowalski Jan"}));
    EXPECT_EQ(Frame.GetSelectedObjectId(0), 2147483650u);

    QList<TRow> reordered = SampleRows();
    // Reversed, and with one more row in front, Kowalski moves from row 0 to row 3. Restoring the
    // selection by row number would pick Obcy.
    std::reverse(reordered.begin(), reordered.end());
    // A neighbouring id above the signed range must not be chosen.
    reordered.prepend({"2147483651", "Obcy", "2026-01-01", "0", "", "1", "1"});
    Answer(reordered);
    Frame.RefreshResult(false);
    EXPECT_EQ(Link.Runs, 2);
    EXPECT_EQ(Names().first(), QStringLiteral("Obcy"));
    EXPECT_EQ(SelectedNames(), QStringList({"Kowalski Jan"}));
    // Selected, not made the focused item.
    EXPECT_EQ(Frame.List->FocusedItem(), -1);
}

TEST_F(SelectResultFrameTest, ARefreshThatKeepsTheResultDoesNotAskTheServer)
{
    Frame.RefreshResult(false);
    Frame.SelectObjectById(12);
    Frame.RefreshResult(true);
    // Still one run after two refreshes, as the second rebuilt the list from the result in hand;
    // the selection is restored on this path too.
    EXPECT_EQ(Link.Runs, 1);
    EXPECT_EQ(SelectedNames(), QStringList({"Kovalsky Łukasz"}));
}

TEST_F(SelectResultFrameTest, AnEmptiedDateStaysEmptyWhenTheSameResultIsLoadedAgain)
{
    // The first load empties the store's initial date; reading that empty text as a date on
    // the next load would show 30.12.1899.
    Frame.RefreshResult(false);
    Frame.RefreshResult(true);
    EXPECT_EQ(Cell(1, 1), QString());
    EXPECT_EQ(Cell(0, 1), QStringLiteral("05.03.2026"));
}

TEST_F(SelectResultFrameTest, RepeatedDatesFlagsAndNotesShowAsEachCellAlone)
{
    // Dates are formatted once per distinct text, flags and notes read the short way: every
    // cell still shows what its own text gives (a lone CR of a note is made a line break when
    // the result is read; a date in another form reads as the zero date).
    Answer({
        {"1", "a", "2026-03-05", "1", "jeden\r\ndwa", "1", "1"},
        {"2", "b", "2025-12-31", "0", "bez\rpary", "1", "1"},
        {"3", "c", "2026-03-05", "7", "", "1", "1"},
        {"4", "d", "1970-01-01", "", "zwykła", "1", "1"},
        {"5", "e", "2025-12-31", "10", "x\r\ny\r\nz", "1", "1"},
        {"6", "f", "2026-3-5", "0", "1", "1", "1"},
    });
    Frame.RefreshResult(false);
    ASSERT_EQ(Frame.GetRowCount(), 6);
    struct TShown {
        QString Date, Paid, Notes;
    };
    const TShown expected[] = {
        {"05.03.2026", "tak", "jeden dwa"}, {"31.12.2025", "nie", "bez pary"}, {"05.03.2026", "tak", ""},
        {"", "nie", "zwykła"},              {"31.12.2025", "tak", "x y z"},   {"30.12.1899", "nie", "1"},
    };
    for (int r = 0; r < 6; ++r) {
        // Adds the row index to any failure message below, since the three comparisons look the
        // same for all six rows.
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(r, 1), expected[r].Date);
        EXPECT_EQ(Cell(r, 2), expected[r].Paid);
        EXPECT_EQ(Cell(r, 3), expected[r].Notes);
    }
}

TEST_F(SelectResultFrameTest, SelectingAnIdNotShownChangesNothing)
{
    Frame.RefreshResult(false);
    Frame.SelectObjectById(7);
    // An unknown id must not clear the selection either; the row chosen by the call before stays
    // selected.
    Frame.SelectObjectById(999);
    EXPECT_EQ(SelectedNames(), QStringList({"Nowakowska Żaneta"}));
}

TEST_F(SelectResultFrameTest, ColumnWidthsFollowTheirFractions)
{
    Frame.show(); // the list gets its width from the frame's layout
    Frame.RefreshResult(false);
    const int usable = Frame.List->UsableWidth();
    ASSERT_GT(usable, 300);
    // Fractions are used only when there is one for each shown column and none is zero. Otherwise
    // the width is split evenly, so the last two cases expect usable / 6 for all columns.
    const struct {
        const char* Name;
        std::vector<double> Fractions;
        bool Even;
    } cases[] = {
        {"fractions fit", {0.3, 0.1, 0.1, 0.2, 0.15, 0.15}, false},
        {"a zero fraction", {0.3, 0, 0.1, 0.2, 0.2, 0.2}, true},
        {"another count", {0.5, 0.5}, true},
    };
    for (const auto& c : cases) {
        Frame.SetColumnWidthFractions(&c.Fractions);
        Frame.FitColumnsToWidth();
        int total = 0;
        for (int col = 0; col < 6; ++col) {
            total += Frame.List->ColumnWidth(col);
            // Each width is rounded to the nearest pixel and the last column gets what is left.
            // With 694 usable pixels the first five take 208, 69, 69, 139 and 104, together 589,
            // and the last takes 105 where its own rounding would give 104. An even split drops
            // the remainder: 694 / 6 is 115, with 4 pixels unused.
            const int expected = c.Even ? usable / 6 : int(std::floor(usable * c.Fractions[size_t(col)] + 0.5));
            if (col < 5 || c.Even) {
                EXPECT_EQ(Frame.List->ColumnWidth(col), expected) << c.Name << " column " << col;
            }
        }
        if (!c.Even) {
            EXPECT_EQ(total, usable) << c.Name; // the last column takes the rounding's rest
        }
    }
    std::vector<double> stored;
    Frame.SetColumnWidthFractions(&cases[0].Fractions);
    Frame.FitColumnsToWidth();
    Frame.GetColumnWidthFractions(stored);
    ASSERT_EQ(stored.size(), 6u);
    // The fractions are read back from whole pixel widths, so rounding can move one by up to half
    // a pixel's share; the tolerance is a full pixel's share.
    EXPECT_NEAR(stored[0], 0.3, 1.0 / usable);
}

// Widths are kept by a reload only if the new list has the same columns, as here; the next test
// changes the column count and gets the default widths back.
TEST_F(SelectResultFrameTest, AReloadKeepsTheUsersWidthsWhileTheColumnsStayTheSame)
{
    Frame.RefreshResult(false);
    Frame.List->SetColumnWidth(0, 222);
    Frame.RefreshResult(false);
    EXPECT_EQ(Frame.List->ColumnWidth(0), 222);
}

TEST_F(SelectResultFrameTest, WithoutWidthsToKeepOrFractionsColumnsTakeTheListViewsDefaultWidth)
{
    // The classic list view gives a column it adds 50 pixels.
    Frame.RefreshResult(false);
    ASSERT_EQ(Frame.List->ColumnCount(), 6);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Frame.List->ColumnWidth(c), 50) << c;
    Frame.List->SetColumnWidth(0, 222);
    Frame.HiddenColumns.Include(cNotes); // another column count: the user's widths no longer fit
    Frame.RefreshResult(false);
    ASSERT_EQ(Frame.List->ColumnCount(), 5);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Frame.List->ColumnWidth(c), 50) << c;
}

TEST_F(SelectResultFrameTest, SeveralSizeChangesRescaleTheColumnsOnceByTheWholeRatio)
{
    Frame.show();
    Frame.RefreshResult(false);
    // The size changes end when the frame's timer has run out; the waits for it are generous,
    // so that no outcome hangs on how soon it comes.
    const auto settled = [this] {
        const QDeadlineTimer deadline(10000);
        while ((Frame.Resizing || Frame.ResizeTimer->Enabled()) && !deadline.hasExpired())
            QTest::qWait(20);
        return !Frame.Resizing && !Frame.ResizeTimer->Enabled();
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
    QApplication::processEvents();
    // Showing the frame can itself start a size change. It has to be over before the widths are
    // set, or a late rescale would alter the 100 pixels that the steps count from.
    ASSERT_TRUE(settled());
    for (int c = 0; c < 6; ++c)
        Frame.List->SetColumnWidth(c, 100);
    // From 700 wide with columns of 100: 100 * 1050 / 700 is 150, and 100 * 350 / 700 is 50.
    const struct {
        int Width;
        int Expected;
    } steps[] = {{1050, 150}, {350, 50}};
    for (const auto& step : steps) {
        // Two changes in a row, the second before the timer of the first has run out.
        Frame.resize(900, 220);
        QApplication::processEvents();
        Frame.resize(step.Width, 220);
        QApplication::processEvents();
        EXPECT_TRUE(Frame.Resizing);
        EXPECT_TRUE(Frame.ResizeTimer->Enabled());
        // For both steps this works out to the starting width of 100: 150 * 700 / 1050 and 50 *
        // 700 / 350. The columns must not move while the timer is running.
        EXPECT_EQ(Frame.List->ColumnWidth(0), step.Expected * 700 / step.Width); // not yet
        ASSERT_TRUE(settled());
        EXPECT_EQ(Frame.List->ColumnWidth(0), step.Expected) << step.Width;
        // Going back to 700 brings the columns back to 100 pixels, so the next step starts from
        // the same base.
        Frame.resize(700, 220);
        ASSERT_TRUE(settled());
    }
}

TEST_F(SelectResultFrameTest, VisibleColumnsLeaveTheEndsOfTheRangeAsTheyWere)
{
    // Symbol 4096 is hidden beforehand and must stay so, while 0 must not become hidden. Symbols
    // between these ends follow the given set: 4095 is not in it and becomes hidden, cName is in
    // it and is shown.
    Frame.HiddenColumns.Include(4096);
    TColsRange visible;
    visible.Include(cName);
    visible.Include(cNet);
    Frame.SetVisibleColumns(visible);
    EXPECT_TRUE(Frame.HiddenColumns.Contains(4096));
    EXPECT_FALSE(Frame.HiddenColumns.Contains(0));
    EXPECT_TRUE(Frame.HiddenColumns.Contains(4095));
    EXPECT_FALSE(Frame.HiddenColumns.Contains(cName));
    Frame.RefreshResult(false);
    EXPECT_EQ(Frame.ColumnNumbers, std::vector<int>({cName, cNet}));
}

TEST_F(SelectResultFrameTest, RowNumbersReplaceTheIdOnlyInTheFirstColumn)
{
    Frame.ShowIdColumn = true;
    Frame.RowNumbers = true;
    // Showing the id column makes seven columns, so the decimals are given for seven.
    Frame.SetAllColumnDecimals(2, 7);
    Frame.RefreshResult(false);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(2, 0), QStringLiteral("3"));
    // The row number is display text only; the record keeps its id, which selection and marks by
    // id depend on.
    EXPECT_EQ(Frame.GetRow(0)->FieldBySymbol(cId)->GetValue(), QStringLiteral("2147483650"));

    TColsRange visible;
    visible.Include(cName);
    visible.Include(cId);
    Frame.SetVisibleColumns(visible);
    // Now the name comes first and the id is hidden, so no first id column is left to carry the
    // numbers, although RowNumbers is still on.
    Frame.HiddenColumns.Include(cId);
    Frame.HiddenColumns.Exclude(cName);
    Frame.ShowIdColumn = false;
    Frame.RefreshResult(false);
    EXPECT_FALSE(Frame.HasRowNumberColumn());
}

TEST_F(SelectResultFrameTest, ClientSortFlipsOnTheSameColumnAndStartsAscendingOnAnother)
{
    Frame.ClientSort = true;
    Frame.RefreshResult(false);
    int sorts = 0;
    // Counts the client sorts. Three clicks must give three calls, while the run count at the end
    // stays at 1 because the frame reorders the records it already has.
    Frame.OnBeforeSort = [&](TSelectResultFrame*) { ++sorts; };
    Frame.SelectObjectById(12);
    const int netColumn = 4;
    Frame.ListColumnClick(netColumn);
    // By net amount the ascending order is -20.25, 0.1, 1234.5.
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz", "Nowakowska Żaneta", "Kowalski Jan"}));
    Frame.ListColumnClick(netColumn);
    EXPECT_EQ(Names(), QStringList({"Kowalski Jan", "Nowakowska Żaneta", "Kovalsky Łukasz"}));
    EXPECT_FALSE(Frame.Ascending);
    Frame.ListColumnClick(1); // the dates: the empty one first
    EXPECT_TRUE(Frame.Ascending);
    EXPECT_EQ(Names(), QStringList({"Nowakowska Żaneta", "Kovalsky Łukasz", "Kowalski Jan"}));
    EXPECT_EQ(sorts, 3);
    // The selection and the focus went with their row every time.
    EXPECT_EQ(SelectedNames(), QStringList({"Kovalsky Łukasz"}));
    EXPECT_EQ(Frame.List->FocusedItem(), 1);
    EXPECT_EQ(Link.Runs, 1);
}

TEST_F(SelectResultFrameTest, ServerSortReRunsTheQueryAndKeepsTheSelectedObject)
{
    Frame.RefreshResult(false);
    Frame.SelectObjectById(7);
    // The link returns whatever answer it holds and does not sort, so the test has to supply the
    // rows in the order the server would give for this column.
    QList<TRow> byName = SampleRows();
    std::sort(byName.begin(), byName.end(), [](const TRow& a, const TRow& b) { return a.Name < b.Name; });
    Answer(byName);
    Frame.ListColumnClick(0);
    EXPECT_EQ(Link.Runs, 2);
    // The order is handed to the query as a column symbol, cName, although the click passed the
    // shown position 0.
    EXPECT_EQ(Query.GetOrderMode(), TSelectQuery::omColumn);
    EXPECT_EQ(Query.GetOrderBy(), uint32_t(cName));
    EXPECT_EQ(Frame.SortColumn, cName);
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz", "Kowalski Jan", "Nowakowska Żaneta"}));
    EXPECT_EQ(SelectedNames(), QStringList({"Nowakowska Żaneta"}));
    // A second click on the same column only flips the direction; the rows stay.
    Frame.ListColumnClick(0);
    EXPECT_EQ(Link.Runs, 2);
    EXPECT_EQ(Names(), QStringList({"Kovalsky Łukasz", "Kowalski Jan", "Nowakowska Żaneta"}));
}

TEST_F(SelectResultFrameTest, AComparisonHandlerDecidesTheOrder)
{
    Frame.ClientSort = true;
    Frame.RefreshResult(false);
    Frame.OnCompareRows = [](TSelectRecord* a, TSelectRecord* b, int& result) {
        // Compares by length: the names have 12, 15 and 17 characters. Alphabetical order would
        // put Kovalsky before Kowalski, so the expected order can only come from the handler.
        result = a->FieldBySymbol(cName)->GetValue().size() - b->FieldBySymbol(cName)->GetValue().size();
    };
    Frame.SetSortColumn(cName, true);
    EXPECT_EQ(Names(), QStringList({"Kowalski Jan", "Kovalsky Łukasz", "Nowakowska Żaneta"}));
}

TEST_F(SelectResultFrameTest, SelectionQueriesFollowTheListOrder)
{
    Frame.RefreshResult(false);
    // Row 2 is added before row 0, yet the queries below report row 0 first.
    Frame.AddRowAtToSelection(2);
    Frame.AddObjectToSelection(2147483650u);
    EXPECT_EQ(Frame.GetSelectedCount(), 2);
    EXPECT_EQ(SelectedNames(), QStringList({"Kowalski Jan", "Kovalsky Łukasz"}));
    EXPECT_EQ(Frame.GetSelectedObjectId(1), 12u);
    // An index past the selection gives a null record or the id 0 and not an error, so a caller
    // can tell that there is no such entry.
    EXPECT_EQ(Frame.GetSelectedObject(2), nullptr);
    EXPECT_EQ(Frame.GetSelectedObjectId(5), 0u);
    Frame.SelectOnlyRowAt(1);
    EXPECT_EQ(SelectedNames(), QStringList({"Nowakowska Żaneta"}));
    EXPECT_TRUE(Frame.IsRowSelected(1));
    EXPECT_TRUE(Frame.IsObjectSelected(Frame.GetRow(1)));
    // Selection belongs to the record: after the swap Nowakowska is in row 2 and is still the
    // selected one.
    Frame.SwapRows(1, 2);
    EXPECT_EQ(SelectedNames(), QStringList({"Nowakowska Żaneta"}));
    EXPECT_TRUE(Frame.IsRowSelected(2));
    Frame.SelectAll();
    EXPECT_EQ(Frame.GetSelectedCount(), 3);
    Frame.UnselectAll();
    EXPECT_EQ(Frame.GetSelectedCount(), 0);
}

// ClearSelection has three cases: nothing selected leaves the focus alone, one selected item loses
// selection and focus, and several selected make it reset all items.
TEST_F(SelectResultFrameTest, ClearingTheSelectionUnfocusesOnlyTheSelectedItems)
{
    Frame.RefreshResult(false);
    // Nothing selected: the focused item keeps its focus.
    Frame.List->SetFocused(2, true);
    Frame.ClearSelection();
    EXPECT_EQ(Frame.List->FocusedItem(), 2);
    // One selected item is deselected and unfocused; the focus elsewhere stays.
    Frame.AddRowAtToSelection(0);
    Frame.ClearSelection();
    EXPECT_EQ(Frame.GetSelectedCount(), 0);
    EXPECT_EQ(Frame.List->FocusedItem(), 2);
    // Selecting a single row this way also moves the focus to it, from row 2 to row 1, which is
    // why clearing leaves no focused item.
    Frame.SelectOnlyRowAt(1);
    Frame.ClearSelection();
    EXPECT_EQ(Frame.GetSelectedCount(), 0);
    EXPECT_EQ(Frame.List->FocusedItem(), -1);
    // Several selected: every item is deselected and unfocused.
    Frame.AddRowAtToSelection(0);
    Frame.AddRowAtToSelection(1);
    // Row 2 has the focus without being selected. It loses the focus all the same, unlike in the
    // case of one selected row above.
    Frame.List->SetFocused(2, true);
    Frame.ClearSelection();
    EXPECT_EQ(Frame.GetSelectedCount(), 0);
    EXPECT_EQ(Frame.List->FocusedItem(), -1);
}

TEST_F(SelectResultFrameTest, WithoutAnIdColumnIdsAreZero)
{
    // Symbol 0 means that no column holds the id. Ids then read as 0, and looking for id 7 finds
    // nothing and leaves the selection as it was.
    Frame.IdColumn = 0;
    Frame.RefreshResult(false);
    Frame.SelectOnlyRowAt(0);
    EXPECT_EQ(Frame.GetSelectedObjectId(0), 0u);
    Frame.SelectObjectById(7);
    EXPECT_EQ(SelectedNames(), QStringList({"Kowalski Jan"}));
}

TEST_F(SelectResultFrameTest, AClickStrictlyInsideTheCheckBoxTogglesTheMark)
{
    Frame.MarksEnabled = true;
    Frame.show();
    Frame.RefreshResult(false);
    QApplication::processEvents();
    const QRect bounds = Frame.List->ItemRect(1);
    // The check box fills a square at the left end of the row, as wide as the row is high. Points
    // on its left, top and right border lines do not count as inside.
    const int side = bounds.height();
    const struct {
        const char* Name;
        QPoint At;
        bool Toggles;
    } cases[] = {
        {"inside", bounds.topLeft() + QPoint(side / 2, side / 2), true},
        {"left edge", QPoint(bounds.left(), bounds.top() + side / 2), false},
        {"top edge", QPoint(bounds.left() + side / 2, bounds.top()), false},
        {"right edge", QPoint(bounds.left() + side, bounds.top() + side / 2), false},
        {"beside the box", QPoint(bounds.left() + side + 10, bounds.top() + side / 2), false},
    };
    for (const auto& c : cases) {
        // The mark is read before each click, so a case checks only its own change. Only the first
        // case toggles, which leaves row 1, with id 7, as the single marked row.
        const bool before = Frame.IsRowAtMarked(1);
        QTest::mouseClick(Frame.List->viewport(), Qt::LeftButton, {}, c.At);
        EXPECT_EQ(Frame.IsRowAtMarked(1) != before, c.Toggles) << c.Name;
    }
    EXPECT_EQ(Frame.GetMarkedCount(), 1);
    EXPECT_EQ(Frame.GetMarkedObjectId(0), 7u);
    EXPECT_EQ(Frame.GetMarkedObject(1), nullptr);
    Frame.MarkAllRows();
    EXPECT_EQ(Frame.GetMarkedCount(), 3);
    Frame.UnmarkAllRows();
    EXPECT_EQ(Frame.GetMarkedCount(), 0);
}

// A double click arrives as an ordinary click followed by a double-click event. The mark may
// change only on the first, otherwise the second would undo it, and the handler that opens the row
// must already see the mark.
TEST_F(SelectResultFrameTest, ADoubleClickOnAMarkSquareTogglesItOnceAndOpensTheRowOnce)
{
    Frame.MarksEnabled = true;
    ShowActive();
    Frame.RefreshResult(false);
    int opened = 0;
    int clicks = 0;
    Frame.OnRowDblClick = [&](TSelectResultFrame* frame) {
        ++opened;
        EXPECT_TRUE(frame->IsRowAtMarked(1)); // the first click has marked it
    };
    Frame.OnListClick = [&](Vcl::TVirtualListView*) { ++clicks; };
    const QRect bounds = Frame.List->ItemRect(1);
    const int side = bounds.height();
    // The events go through the window and not straight to the viewport, with the point in the
    // middle of the check box of row 1.
    Testing::DoubleClickThroughWindowAt(Frame.List->viewport(), bounds.topLeft() + QPoint(side / 2, side / 2));
    EXPECT_TRUE(Frame.IsRowAtMarked(1));
    EXPECT_EQ(Frame.GetMarkedCount(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(SelectedNames(), QStringList({"Nowakowska Żaneta"}));
}

TEST_F(SelectResultFrameTest, ACheckBoxScrolledPartlyOutOfSightMovesWithItsCell)
{
    // The same square once in full and once starting 5 pixels before the canvas.
    for (const bool marked : {false, true}) {
        QImage whole(40, 20, QImage::Format_ARGB32);
        QImage scrolled(40, 20, QImage::Format_ARGB32);
        whole.fill(Qt::white);
        scrolled.fill(Qt::white);
        {
            QPainter canvas(&whole);
            Frame.DrawCheckBox(canvas, QRect(0, 0, 20, 20), marked);
        }
        {
            QPainter canvas(&scrolled);
            Frame.DrawCheckBox(canvas, QRect(-5, 0, 20, 20), marked);
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(scrolled.pixel(x, y), whole.pixel(x + 5, y)) << marked << " at " << x << "," << y;
    }
}

TEST_F(SelectResultFrameTest, MarksSurviveSortingButNotANewQueryRun)
{
    Frame.MarksEnabled = true;
    Frame.ClientSort = true;
    Frame.RefreshResult(false);
    // The mark is stored in the record, so a client sort carries it along, while a new query run
    // brings new records without marks.
    Frame.GetRow(0)->Marked = true;
    Frame.SetSortColumn(cName, true);
    EXPECT_EQ(Frame.GetMarkedObjectId(0), 2147483650u);
    Frame.RefreshResult(false);
    EXPECT_EQ(Frame.GetMarkedCount(), 0);
}

TEST_F(SelectResultFrameTest, EnterAndDoubleClickOpenTheSelectedRowOnly)
{
    ShowActive();
    Frame.RefreshResult(false);
    int opened = 0;
    Frame.OnRowDblClick = [&](TSelectResultFrame*) { ++opened; };
    Frame.List->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Frame.List, Qt::Key_Return);
    // The list has the focus but no row is selected, so Enter must open nothing.
    EXPECT_EQ(opened, 0);
    Frame.SelectOnlyRowAt(1);
    QTest::keyClick(Frame.List, Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    const QRect bounds = Frame.List->ItemRect(2);
    QTest::mouseDClick(Frame.List->viewport(), Qt::LeftButton, {}, bounds.center());
    EXPECT_EQ(opened, 2);
}

TEST_F(SelectResultFrameTest, DrawsSelectedRowsInSelectionColoursOnlyWhenAsked)
{
    ShowActive();
    Frame.RefreshResult(false);
    Frame.SelectOnlyRowAt(0);
    Frame.List->setFocus();
    QApplication::processEvents();
    // A point 3 pixels inside the top right corner of the first cell, chosen to meet the row's
    // background and not its text.
    const QPoint inCell = Frame.List->ItemRect(0).topLeft() + QPoint(Frame.List->ColumnWidth(0) - 3, 3);
    // The grabbed picture covers the whole frame, so the point has to be converted from viewport
    // to frame coordinates.
    const QPoint atView = Frame.List->viewport()->mapTo(&Frame, inCell);
    const QColor highlight = Frame.List->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(Frame.grab().toImage().pixelColor(atView), highlight);
    Frame.HighlightSelection = false;
    Frame.List->viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(Frame.grab().toImage().pixelColor(atView), Frame.List->palette().color(QPalette::Base));
}

TEST_F(SelectResultFrameTest, ACellHandlerFindsTheRowsColoursOnTheCanvas)
{
    ShowActive();
    Frame.SetListFontColor(QColor(0, 0, 128));
    Frame.RefreshResult(false);
    QMap<QString, std::pair<QColor, QColor>> colours; // by name: brush, pen
    // Brush and pen are expected to carry the row's background and text colours before the handler
    // runs, so a handler that draws a cell itself can use them as they are. Setting defaultDraw
    // leaves the drawing to the frame.
    Frame.OnDrawCell = [&](TSelectResultFrame*, TSelectField* field, bool& defaultDraw, const QStyleOptionViewItem&,
                           QPainter& canvas, const QRect&, const QString&) {
        if (field && field->GetColumnSymbol() == uint32_t(cName))
            colours[field->GetValue()] = {canvas.brush().color(), canvas.pen().color()};
        defaultDraw = true;
    };
    Frame.SelectOnlyRowAt(0);
    Frame.List->setFocus();
    QApplication::processEvents();
    // Drops colours noted by earlier paints, so only the grab made with the row selected and the
    // list focused counts.
    colours.clear();
    Frame.grab();
    const QString selected = Frame.GetRow(0)->FieldBySymbol(cName)->GetValue();
    const QString other = Frame.GetRow(1)->FieldBySymbol(cName)->GetValue();
    ASSERT_TRUE(colours.contains(selected) && colours.contains(other));
    EXPECT_EQ(colours[selected].first, Frame.List->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(colours[selected].second, QColor(Qt::white));
    EXPECT_EQ(colours[other].first, Frame.List->palette().color(QPalette::Base));
    EXPECT_EQ(colours[other].second, QColor(0, 0, 128));
}

TEST_F(SelectResultFrameTest, AnItemHandlerChangesTextsAndPicksPictures)
{
    Vcl::TImageList states(nullptr, 8, 8);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    states.Add(red);
    Frame.SetStateImages(&states);
    EXPECT_EQ(Frame.GetStateImages(), &states);
    Frame.OnItemFilled = [](TSelectResultFrame*, TSelectResultFrame::TListItem& item) {
        // SubItems starts at the second shown column: changing entry 0 alters the date in Cell(0,
        // 1) and leaves the name in Cell(0, 0) as it was.
        item.SubItems[0] = item.SubItems[0] + QStringLiteral(" r.");
        // Only row 1 gets the picture at index 0; -1 stands for no picture.
        item.StateIndex = item.Index == 1 ? 0 : -1;
    };
    Frame.show();
    Frame.RefreshResult(false);
    QApplication::processEvents();
    EXPECT_EQ(Cell(0, 1), QStringLiteral("05.03.2026 r."));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kowalski Jan"));
    const QImage shot = Frame.grab().toImage();
    auto pictureAt = [&](int item) {
        const QRect bounds = Frame.List->ItemRect(item);
        // Aims at the middle of the picture: 4 is half of its 8 pixels, after an offset of 1 from
        // the left edge of the row.
        const QPoint centre = bounds.topLeft() + QPoint(1 + 4, bounds.height() / 2);
        return shot.pixelColor(Frame.List->viewport()->mapTo(&Frame, centre));
    };
    EXPECT_EQ(pictureAt(1), QColor(Qt::red));
    EXPECT_NE(pictureAt(0), QColor(Qt::red));
}

TEST_F(SelectResultFrameTest, ScreenshotWithPolishLettersSumsAndMarks)
{
    Frame.MarksEnabled = true;
    Frame.SumsEnabled = true;
    Frame.AutoAlign = true;
    Frame.show();
    Frame.RefreshResult(false);
    // Six fractions for six shown columns, adding up to 1. They have to be set before
    // FitColumnsToWidth, which turns them into pixels.
    std::vector<double> fractions{0.24, 0.14, 0.12, 0.2, 0.15, 0.15};
    Frame.SetColumnWidthFractions(&fractions);
    Frame.FitColumnsToWidth();
    Frame.GetRow(1)->Marked = true;
    Frame.SelectOnlyRowAt(0);
    Frame.AddRowAtToSelection(2);
    QApplication::processEvents();
    // The picture is saved for viewing and not compared here; the only check made is that the sum
    // panel is visible.
    Testing::SaveScreenshot(&Frame, QStringLiteral("selectresultframe.png"));
    EXPECT_TRUE(Frame.SumPanel->isVisible());
}

} // namespace
