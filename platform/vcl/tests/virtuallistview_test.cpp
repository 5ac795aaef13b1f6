#include "platform/vcl/virtuallistview.h"

#include "platform/vcl/programstyle.h"
#include "platform/vcl/timer.h"
#include "platform/testing/windowinput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TRuns = std::vector<Vcl::TVirtualListView::TItemRun>;

struct VirtualListViewTest : ::testing::Test {
    VirtualListViewTest()
    {
        List.AddColumn(QStringLiteral("A"), 11);
        List.AddColumn(QStringLiteral("B"), 12);
        List.OnData = [this](int item, int column) {
            ++Asked;
            return QStringLiteral("%1/%2").arg(item).arg(column);
        };
        List.SetItemCount(1000);
        List.resize(300, 200);
    }
    Vcl::TVirtualListView List;
    int Asked = 0;
};

TEST_F(VirtualListViewTest, AsksOnlyForTheCellsItShows)
{
    List.show();
    QApplication::processEvents();
    EXPECT_GT(Asked, 0);
    EXPECT_LT(Asked, 200); // a screenful, not a thousand items
    EXPECT_EQ(List.model()->data(List.model()->index(999, 1)).toString(), QStringLiteral("999/1"));
    EXPECT_EQ(List.ColumnTag(1), 12);
    EXPECT_EQ(List.ColumnTag(5), 0);
}

TEST_F(VirtualListViewTest, SelectionComesAsMergedRuns)
{
    for (int item : {5, 6, 7, 3, 9, 8})
        List.SetSelected(item, true);
    EXPECT_EQ(List.SelectedRuns(), TRuns({{3, 3}, {5, 9}}));
    EXPECT_EQ(List.SelectedCount(), 6);
    List.SetSelected(7, false);
    EXPECT_EQ(List.SelectedRuns(), TRuns({{3, 3}, {5, 6}, {8, 9}}));
    List.SetSelectedRuns({{0, 1}, {998, 999}});
    EXPECT_EQ(List.SelectedCount(), 4);
    EXPECT_TRUE(List.IsSelected(999));
    EXPECT_FALSE(List.IsSelected(2));
    List.SelectAllItems();
    EXPECT_EQ(List.SelectedRuns(), TRuns({{0, 999}}));
    List.SetFocused(10, true);
    EXPECT_EQ(List.FocusedItem(), 10);
    // A new count drops the selection and the focus, but the columns keep their widths.
    List.SetColumnWidth(0, 77);
    List.SetItemCount(20);
    EXPECT_EQ(List.SelectedCount(), 0);
    EXPECT_EQ(List.FocusedItem(), -1);
    EXPECT_EQ(List.ColumnWidth(0), 77);
}

TEST_F(VirtualListViewTest, ItemsAreFoundByPointAndReportHeaderClicks)
{
    List.show();
    QApplication::processEvents();
    const QRect second = List.ItemRect(1);
    EXPECT_EQ(List.ItemAt(second.center()), 1);
    EXPECT_EQ(List.ItemAt(QPoint(second.right() + 5, second.center().y())), -1);
    int clicked = -1;
    List.OnColumnClick = [&](int column) { clicked = column; };
    QHeaderView* header = List.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
    EXPECT_EQ(clicked, 1);
    clicked = -1;
    List.SetColumnClick(false);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 5, 5));
    EXPECT_EQ(clicked, -1);
}

TEST_F(VirtualListViewTest, ADoubleClickIsOneClickAndThenADoubleClick)
{
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    QStringList heard;
    List.OnClick = [&](const QPoint& point) { heard << QStringLiteral("click %1").arg(List.ItemAt(point)); };
    List.OnDblClick = [&] { heard << QStringLiteral("double"); };
    Testing::DoubleClickThroughWindowAt(List.viewport(), List.ItemRect(1).center());
    EXPECT_EQ(heard, QStringList({"click 1", "double"}));
    // The click after it is a click again.
    heard.clear();
    Testing::ClickThroughWindowAt(List.viewport(), List.ItemRect(2).center());
    EXPECT_EQ(heard, QStringList({"click 2"}));
}

TEST_F(VirtualListViewTest, AColumnIsAsWideAsItIsSetWhateverItsCaption)
{
    // As in the classic list view: a caption wider than its column is cut, the column keeps
    // its width.
    const int index = List.AddColumn(QStringLiteral("Data otrzymania faktury"), 13);
    for (int width : {10, 0, 300, 25}) {
        List.SetColumnWidth(index, width);
        EXPECT_EQ(List.ColumnWidth(index), width) << width;
    }
}

// Told to draw grid lines, the list draws them as the classic list view does: in the button
// face's colour on the last pixel column of every column and on the last pixel line of every
// row, over the empty room below the last row at the rows' pitch and right of the last column,
// each row a pixel higher for its line whatever its font. The lines follow the columns when the
// list scrolls sideways, and a cell its owner paints does not hide them.
TEST_F(VirtualListViewTest, GridLinesRunOnTheLastPixelsOfEveryRowAndColumnOverTheWholeList)
{
    Vcl::TVirtualListView plain; // the same list without grid lines
    plain.AddColumn(QStringLiteral("A"), 11);
    plain.AddColumn(QStringLiteral("B"), 12);
    List.AddColumn(QStringLiteral("C"), 13);
    for (Vcl::TVirtualListView* list : {&List, &plain}) {
        list->SetItemCount(3);
        list->SetColumnWidth(0, 80);
        list->SetColumnWidth(1, 100);
    }
    List.SetColumnWidth(2, 400); // wider than the list: it scrolls sideways
    List.resize(300, 320);
    List.SetGridLines(true);
    EXPECT_TRUE(List.GridLines());
    EXPECT_FALSE(plain.GridLines());
    List.show();
    plain.show();
    QApplication::processEvents();
    EXPECT_EQ(List.ItemRect(0).height(), plain.ItemRect(0).height() + 1);
    QFont large = List.font();
    large.setPixelSize(24);
    List.setFont(large);
    plain.setFont(large);
    EXPECT_EQ(List.ItemRect(0).height(), plain.ItemRect(0).height() + 1);
    EXPECT_EQ(List.ItemRect(0).height(), List.fontMetrics().height() + 7);

    const QString grid = QApplication::palette().color(QPalette::Active, QPalette::Button).name();
    const QString ground = List.palette().color(QPalette::Base).name();
    const auto colourAt = [](const QImage& shown, int x, int y) { return shown.pixelColor(x, y).name().toStdString(); };
    const auto checkGrid = [&](const char* what, int columnsLeft, const QString& cell) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        const QImage shown = List.viewport()->grab().toImage();
        const int pitch = List.ItemRect(0).height();
        for (int item = 0; item < 3; ++item) {
            const QRect row = List.ItemRect(item);
            EXPECT_EQ(row.height(), pitch);
            const int middle = row.center().y();
            for (int x : {columnsLeft + 150, columnsLeft + 250})
                EXPECT_EQ(colourAt(shown, x, row.bottom()), grid.toStdString()) << item << ' ' << x;
            EXPECT_EQ(colourAt(shown, columnsLeft + 150, row.bottom() - 1), cell.toStdString()) << item;
            EXPECT_EQ(colourAt(shown, columnsLeft + 79, middle), grid.toStdString()) << item;
            EXPECT_EQ(colourAt(shown, columnsLeft + 179, middle), grid.toStdString()) << item;
            EXPECT_EQ(colourAt(shown, columnsLeft + 178, middle), cell.toStdString()) << item;
        }
        // Below the last row: the lines go on at the rows' pitch, the columns' lines down to
        // the list's foot, the ground between them.
        const int last = List.ItemRect(2).bottom();
        ASSERT_LT(last + 2 * pitch, shown.height());
        EXPECT_EQ(colourAt(shown, columnsLeft + 150, last + pitch), grid.toStdString());
        EXPECT_EQ(colourAt(shown, columnsLeft + 150, last + 2 * pitch), grid.toStdString());
        EXPECT_EQ(colourAt(shown, columnsLeft + 150, last + pitch / 2), ground.toStdString());
        EXPECT_EQ(colourAt(shown, columnsLeft + 79, shown.height() - 1), grid.toStdString());
        EXPECT_EQ(colourAt(shown, columnsLeft + 179, shown.height() - 1), grid.toStdString());
    };
    checkGrid("drawn by the list", 0, ground);

    List.OnDrawCell = [](QPainter& painter, const QStyleOptionViewItem& option, int, int) {
        painter.fillRect(option.rect, QColor(0xff, 0xff, 0x80));
    };
    List.viewport()->update();
    checkGrid("owner drawn", 0, QStringLiteral("#ffff80"));

    List.horizontalScrollBar()->setValue(40);
    checkGrid("scrolled sideways", -40, QStringLiteral("#ffff80"));
}

// A paint device that keeps the texts drawn on it, in order.
class TTextRecorder : public QPaintDevice {
public:
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(QStringList& texts) : QPaintEngine(QPaintEngine::AllFeatures), FTexts(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { FTexts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList& FTexts;
    };
    QPaintEngine* paintEngine() const override { return &FEngine; }
    QStringList Texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 800;
        case PdmHeight: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    mutable TEngine FEngine{Texts};
};

// As the platform's header draws a caption wider than its column, whichever side it is aligned
// to: its beginning, then an ellipsis. A caption that fits is drawn whole.
TEST_F(VirtualListViewTest, ACaptionTooLongForItsColumnEndsInAnEllipsis)
{
    Vcl::UseProgramStyle();
    const QString caption = QStringLiteral("Pozostałe przychody");
    const int index = List.AddColumn(caption, 13);
    List.show();
    for (Vcl::TAlignment alignment : {Vcl::taRightJustify, Vcl::taCenter, Vcl::taLeftJustify}) {
        List.SetColumnAlignment(index, alignment);
        for (const int width : {45, 400}) {
            List.SetColumnWidth(index, width);
            QApplication::processEvents();
            TTextRecorder recorder;
            List.horizontalHeader()->render(&recorder);
            QString drawn;
            for (const QString& text : recorder.Texts)
                if (text.startsWith(u'P'))
                    drawn = text;
            if (width == 400) {
                EXPECT_EQ(drawn, caption) << int(alignment);
            } else {
                ASSERT_TRUE(drawn.endsWith(QChar(0x2026))) << int(alignment) << drawn.toStdString();
                EXPECT_TRUE(caption.startsWith(drawn.chopped(1))) << int(alignment) << drawn.toStdString();
                EXPECT_LT(drawn.size(), caption.size()) << int(alignment);
            }
        }
    }
}

// A disabled timer never fires; enabled again it fires once its interval has run, telling
// itself as the sender. How soon after it is enabled again is the benchmarks' to time
// (timer_bench): the interval starts anew.
TEST(Timer, FiresAfterItsIntervalOnlyWhileEnabled)
{
    Vcl::TTimer timer;
    timer.SetEnabled(false);
    timer.SetInterval(150);
    int fired = 0;
    timer.OnTimer = [&](Vcl::TTimer* sender) {
        EXPECT_EQ(sender, &timer);
        ++fired;
        sender->SetEnabled(false);
    };
    timer.SetEnabled(true);
    timer.SetEnabled(false);
    QTest::qWait(400);
    EXPECT_EQ(fired, 0);
    timer.SetEnabled(true);
    const QDeadlineTimer deadline(10000);
    while (fired == 0 && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(fired, 1);
    // The handler disabled it: it fires no more.
    QTest::qWait(400);
    EXPECT_EQ(fired, 1);
}

} // namespace
