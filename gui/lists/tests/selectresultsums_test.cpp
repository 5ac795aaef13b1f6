/*
 * Checks the totals that a result list shows in cells beneath its columns: which rows and columns
 * are added up, how the amounts are written, and how the cells look and move. The fixture feeds
 * one frame from a canned answer of three sample rows. A test sets options on the frame, calls
 * RefreshResult to run the query, changes the selection or the rows, and reads the cells, mostly
 * through SumText. The net amounts 1234.50, 0.10 and -20.25, in that row order, stand behind many
 * of the expected figures.
 */
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "resultgridsample.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

using namespace Resultgridsample;

namespace {

// The no-break space between the thousands and the rest of an expected amount. SumText trims only
// the ends of a caption, so this one stays in the compared text.
const QChar kSumsNbsp(0x00A0);

class SelectResultSumsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Link.Answer = SampleLists(SampleRows());
        Frame.Query = &Query;
        Frame.IdColumn = cId;
        Frame.SumsEnabled = true;
        Frame.resize(700, 220);
    }

    // The text of the cell under the column, "none" when the column has no cell.
    QString SumText(int column)
    {
        // Cells exist only for summed columns, so the search goes by column number and not by
        // index. A cell may also have an empty caption, which is why a missing one answers "none"
        // instead of an empty string.
        for (unsigned i = 0; i < Frame.SumCells.Count(); ++i)
            if (Frame.SumCells[i]->Column == column)
                return Frame.SumCells[i]->Panel->Caption().trimmed();
        return QStringLiteral("none");
    }

    // The order of these members matters: Frame keeps a pointer to Query, and members are
    // destroyed in reverse order, so the frame goes before the query it points to.
    TQueryLink Link;
    TSelectQuery Query;
    TSelectResultFrame Frame;
};

TEST_F(SelectResultSumsTest, TotalsOnlyTheSelectedRows)
{
    Frame.RefreshResult(false);
    ASSERT_EQ(Frame.SumCells.Count(), 2u); // the two Currency columns
    EXPECT_EQ(SumText(cNet), QStringLiteral("0,00"));
    // Rows 0 and 2 give 1234.50 - 20.25 = 1214.25; the 0.10 of row 1 must stay out.
    Frame.SelectOnlyRowAt(0);
    Frame.AddRowAtToSelection(2);
    EXPECT_EQ(SumText(cNet), QStringLiteral("1") + kSumsNbsp + QStringLiteral("214,25"));
    EXPECT_EQ(SumText(cGross), QStringLiteral("1") + kSumsNbsp + QStringLiteral("493,53"));
    Frame.UnselectAll();
    EXPECT_EQ(SumText(cNet), QStringLiteral("0,00")); // zeros, not the whole list
    // With false as its second argument SumColumn adds up every row, although nothing is selected
    // now. A column number that the result lacks gives 0.
    EXPECT_DOUBLE_EQ(Frame.SumColumn(cNet, false), 1234.5 + 0.1 - 20.25);
    EXPECT_EQ(Frame.SumColumn(999, false), 0.0);
}

TEST_F(SelectResultSumsTest, SumsFollowTheRowsThroughSortsSwapsAndDeletions)
{
    Frame.ClientSort = true;
    Frame.RefreshResult(false);
    Frame.SetSortColumn(cNet, true); // Kovalsky, Nowakowska, Kowalski
    Frame.SelectOnlyRowAt(0);
    EXPECT_EQ(SumText(cNet), QStringLiteral("-20,25"));
    // Sorted, the nets run -20.25, 0.10, 1234.50; swapping the outer rows brings 1234.50 to the
    // top.
    Frame.SwapRows(0, 2);
    Frame.SelectOnlyRowAt(0);
    EXPECT_EQ(SumText(cNet), QStringLiteral("1") + kSumsNbsp + QStringLiteral("234,50"));
    // The frame cannot notice a change made directly in Rows, hence the explicit RecalcSums. Row 0
    // is still the selected one and now holds 0.10.
    std::swap(Frame.Rows[0], Frame.Rows[1]); // a window reordering the rows itself
    Frame.RecalcSums();
    EXPECT_EQ(SumText(cNet), QStringLiteral("0,10"));
    // Row 1 now holds 1234.50, so 0.10 - 20.25 = -20.15 is left. The record must leave the query's
    // result too, not just the list.
    Frame.DeleteRow(Frame.GetRow(1));
    ASSERT_EQ(Frame.GetRowCount(), 2);
    Frame.SelectAll();
    EXPECT_EQ(SumText(cNet), QStringLiteral("-20,15"));
    EXPECT_EQ(Query.GetResult()->GetRecordCount(), 2u);
}

TEST_F(SelectResultSumsTest, EachTypeHasItsForm)
{
    // The mask has one bit for each summed field type, and SummedColumns narrows the choice
    // further: net and gross are both Currency, but only net is included.
    Frame.SummedTypes = (1u << 1) | (1u << 3) | (1u << 5);
    Frame.SummedColumns.Clear();
    Frame.SummedColumns.Include(cId);
    Frame.SummedColumns.Include(cPaid);
    Frame.SummedColumns.Include(cNet);
    Frame.ShowIdColumn = true;
    Frame.RefreshResult(false);
    // Id 7 belongs to row 1, so the ids give 7 + 12 = 19 and the nets 0.10 - 20.25.
    Frame.SelectObjectById(7);
    Frame.AddRowAtToSelection(2);
    EXPECT_EQ(SumText(cId), QStringLiteral("19"));  // an integer column: whole units
    EXPECT_EQ(SumText(cPaid), QString());          // a Boolean column sums to nothing
    EXPECT_EQ(SumText(cNet), QStringLiteral("-20,15"));
    EXPECT_EQ(SumText(cGross), QStringLiteral("none")); // not among the summed columns
}

TEST_F(SelectResultSumsTest, HiddenColumnsAndTheHiddenIdGetNoCell)
{
    // ShowIdColumn is not switched on here, unlike in EachTypeHasItsForm, so the id column is not
    // on show.
    Frame.SummedTypes = (1u << 3) | (1u << 5);
    Frame.HiddenColumns.Include(cGross);
    Frame.RefreshResult(false);
    EXPECT_EQ(SumText(cId), QStringLiteral("none"));
    EXPECT_EQ(SumText(cGross), QStringLiteral("none"));
    EXPECT_EQ(SumText(cNet), QStringLiteral("0,00"));
}

TEST_F(SelectResultSumsTest, TheThreeVetoes)
{
    Frame.RefreshResult(false);
    Frame.SelectAll();
    // The vetoes work on three levels. OnSumField drops single values, here the 0.10 of the row
    // with id 7; OnSumCell turns one column's total into a dash; OnBeforeSums turns all of them
    // into dashes.
    Frame.OnSumField = [](TSelectResultFrame*, TSelectField* field, bool& sum) {
        sum = field->GetRecord()->FieldBySymbol(cId)->GetValue() != QStringLiteral("7");
    };
    Frame.OnSumCell = [](TSelectResultFrame*, int column, bool& sum) { sum = column != cGross; };
    Frame.UpdateSums();
    EXPECT_EQ(SumText(cNet), QStringLiteral("1") + kSumsNbsp + QStringLiteral("214,25"));
    EXPECT_EQ(SumText(cGross), QStringLiteral("-"));
    Frame.OnBeforeSums = [](TSelectResultFrame*, bool& sum) { sum = false; };
    Frame.RecalcSums();
    EXPECT_EQ(SumText(cNet), QStringLiteral("-"));
    EXPECT_EQ(SumText(cGross), QStringLiteral("-"));
}

TEST_F(SelectResultSumsTest, CellsWriteInTheListsFontMadeBoldAndInItsColour)
{
    const QColor navy(0, 0, 128);
    Frame.SetListFontColor(navy);
    Frame.show();
    Frame.RefreshResult(false);
    Frame.SelectAll();
    QApplication::processEvents();
    ASSERT_EQ(Frame.SumCells.Count(), 2u);
    for (unsigned i = 0; i < Frame.SumCells.Count(); ++i) {
        Vcl::TPanel* cell = Frame.SumCells[i]->Panel;
        EXPECT_TRUE(cell->font().bold());
        EXPECT_EQ(cell->font().family(), Frame.List->font().family());
        EXPECT_EQ(cell->font().pixelSize(), Frame.List->font().pixelSize());
        EXPECT_EQ(cell->palette().color(cell->foregroundRole()), navy);
        // What is painted is bluish, whatever the font's shapes: no grey of a black text.
        const QImage image = cell->grab().toImage();
        bool bluish = false;
        for (int y = 0; y < image.height() && !bluish; ++y)
            for (int x = 0; x < image.width() && !bluish; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Navy on white stays clearly blue even in half-covered edge pixels, about (127,
                // 127, 191) with a difference of 64, while any grey gives 0.
                bluish = pixel.blue() - pixel.red() > 40;
            }
        EXPECT_TRUE(bluish) << i;
    }
}

TEST_F(SelectResultSumsTest, ThePanelShowsOnlyWithRows)
{
    Frame.show();
    // The empty answer comes first, so the second refresh has to bring a hidden panel back.
    Link.Answer = SampleLists({});
    Frame.RefreshResult(false);
    EXPECT_FALSE(Frame.SumPanel->isVisible());
    Link.Answer = SampleLists(SampleRows());
    Frame.RefreshResult(false);
    EXPECT_TRUE(Frame.SumPanel->isVisible());
}

TEST_F(SelectResultSumsTest, CellsStandUnderTheirColumnsAndFollowScrolling)
{
    Frame.show();
    Frame.AutoAlign = true;
    Frame.RefreshResult(false);
    // At 160 each, the six or more columns need at least 960 pixels in a frame of 700, which
    // leaves room to scroll by 120 below.
    for (int c = 0; c < Frame.List->ColumnCount(); ++c)
        Frame.List->SetColumnWidth(c, 160);
    QApplication::processEvents();
    auto cellLeft = [&](int column) {
        for (unsigned i = 0; i < Frame.SumCells.Count(); ++i)
            if (Frame.SumCells[i]->Column == column)
                return Frame.SumCells[i]->Panel->mapTo(&Frame, QPoint(0, 0)).x();
        return -1;
    };
    auto columnLeft = [&](int index) {
        return Frame.List->viewport()->mapTo(&Frame, QPoint(Frame.List->columnViewportPosition(index), 0)).x();
    };
    // cellLeft takes the column's number in the result, columnLeft its position in the list; both
    // answer in the frame's coordinates and can be compared.
    EXPECT_EQ(cellLeft(cNet), columnLeft(4));
    EXPECT_EQ(cellLeft(cGross), columnLeft(5));
    EXPECT_EQ(Frame.SumCells[0]->Panel->width(), 160);
    Frame.List->horizontalScrollBar()->setValue(120);
    QApplication::processEvents();
    EXPECT_EQ(cellLeft(cNet), columnLeft(4));
    // Widening column 4 from 160 to 200 pushes column 5 to the right, and the gross cell has to
    // follow.
    Frame.List->SetColumnWidth(4, 200);
    QApplication::processEvents();
    EXPECT_EQ(cellLeft(cGross), columnLeft(5));
    EXPECT_EQ(Frame.SumCells[0]->Panel->width(), 200);
    // Amounts are right-aligned with one space on their open side.
    EXPECT_TRUE(Frame.SumCells[0]->Panel->Caption().endsWith(u' '));
}

TEST_F(SelectResultSumsTest, ARightClickOnTheSumsOffersTheListsMenu)
{
    Vcl::TPopupMenu menu;
    menu.Menu()->addAction(QStringLiteral("Otwórz"));
    Frame.SetPopupMenu(&menu);
    Frame.show();
    Frame.RefreshResult(false);
    ASSERT_TRUE(Frame.SumPanel->isVisible());
    // The menu is hidden after each click, so the second pass cannot succeed on a menu left open
    // by the first.
    for (QWidget* clicked : {static_cast<QWidget*>(Frame.SumPanel), static_cast<QWidget*>(Frame.SumCells[0]->Panel)}) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(clicked, &click);
        EXPECT_TRUE(menu.Menu()->isVisible()) << clicked->objectName().toStdString();
        menu.Menu()->hide();
    }
    Frame.SetPopupMenu(nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), Frame.SumPanel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Frame.SumPanel, &click);
    EXPECT_FALSE(menu.Menu()->isVisible());
}

TEST_F(SelectResultSumsTest, CtrlAAndKeysUpdateTheSums)
{
    Frame.show();
    Frame.activateWindow();
    // Without an active window the list would not get the keyboard focus that the key press below
    // relies on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame));
    Frame.RefreshResult(false);
    Frame.List->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Frame.List, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Frame.GetSelectedCount(), 3);
    EXPECT_EQ(SumText(cNet), QStringLiteral("1") + kSumsNbsp + QStringLiteral("214,35"));
}

} // namespace
