/*
 * Checks that the strip of a list window keeps its bars and icons beside the regions they belong
 * to, and that the window's mode decides whether the strip is shown. The fixture builds a window
 * over sample data, hands the strip its region pointers, arranges and shows the window, and then
 * has the bars placed. The tests compare the bars with the regions' measured positions, so they
 * hold for whatever layout the window arrives at. The square positions, a bare strip and the list
 * view's row height are tested without that window.
 */
#include "gui/lists/objlistsidepanelframe.h"

#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/xdi.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/listviewex.h"
#include "platform/vcl/image.h"
#include "platform/vcl/paintbox.h"
#include "platform/vcl/panel.h"
#include "samplelistwnd.h"

#include <QTest>
#include <QTreeWidgetItem>

using namespace Resultgridsample;

namespace {

struct TSquaresCase {
    int BarHeight;
    std::vector<int> Tops;
};

class SidePanelSquares : public ::testing::TestWithParam<TSquaresCase> {};

TEST_P(SidePanelSquares, StandEvery32PixelsFrom24)
{
    EXPECT_EQ(TObjListSidePanelFrame::SquareTops(GetParam().BarHeight), GetParam().Tops);
}

// The heights stand in pairs around the point where a square is added. The first appears once the
// height passes its top, at 25 and not 24. A further one waits until the height passes its top by
// more than 8: 56 comes at 65 and not 64, 248 at 257 and not 256.
INSTANTIATE_TEST_SUITE_P(Cases, SidePanelSquares,
                         ::testing::Values(TSquaresCase{0, {}}, TSquaresCase{24, {}}, TSquaresCase{25, {24}},
                                           TSquaresCase{40, {24}}, TSquaresCase{64, {24}},
                                           TSquaresCase{65, {24, 56}},
                                           TSquaresCase{256, {24, 56, 88, 120, 152, 184, 216}},
                                           TSquaresCase{257, {24, 56, 88, 120, 152, 184, 216, 248}}));

// A list window in the modal mode with all three regions and the strip.
class SidePanelTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Link.Answer = SampleLists(SampleRows());
        Filters = new Vcl::TPanel(&Window);
        Filters->setFixedHeight(90);
        Search = new TListSearchFrame(&Window);
        Strip = new TObjListSidePanelFrame(&Window);
        Strip->FiltersPanel = Filters;
        Strip->SearchPanel = Search;
        Strip->ResultFrame = Window.SelectResultFrame;
        Window.FiltersPanel = Filters;
        Window.SearchFrame = Search;
        Window.SidePanel = Strip;
        Window.ArrangeRegions();
        Window.resize(700, 500);
        Window.show();
        // Called last, when the region pointers are set and arranging, resizing and showing have
        // given the regions their heights.
        Strip->UpdateBars();
    }
    // Both widgets are mapped to their common window and subtracted, as mapTo needs an ancestor
    // and the strip is not one of the grid. A grid at 90 in the window and a strip at 10 give 80.
    static int TopIn(QWidget* widget, QWidget* in) { return widget->mapTo(in->window(), QPoint()).y() - in->mapTo(in->window(), QPoint()).y(); }
    // The result and search bars stand beside the grid as it now is.
    void ExpectBarsBesideTheGrid(const char* when)
    {
        TSelectResultFrame* grid = Window.SelectResultFrame;
        EXPECT_EQ(Strip->ResultBar->y(), TopIn(grid, Strip) + 1) << when;
        EXPECT_EQ(Strip->ResultBar->height(), grid->height() - 2) << when;
        // With the grid at 90 and 300 high in a strip of 500, the result bar is 298 high from 91
        // and the search bar 110 high from 391.
        const int gridBottom = TopIn(grid, Strip) + grid->height();
        EXPECT_EQ(Strip->SearchBar->y(), gridBottom + 1) << when;
        EXPECT_EQ(Strip->SearchBar->height(), Strip->height() - gridBottom) << when;
    }

    // Link comes before Window so that the window is destroyed while the link is still installed.
    TQueryLink Link;
    TSampleListWnd Window;
    Vcl::TPanel* Filters;
    TListSearchFrame* Search;
    TObjListSidePanelFrame* Strip;
};

TEST_F(SidePanelTest, BarsStandBesideTheirRegions)
{
    TSelectResultFrame* grid = Window.SelectResultFrame;
    // The panel's fixed height of 90 gives a bar of 88, so its icon stands at (88 - 20) / 2 = 34.
    EXPECT_EQ(Strip->FilterBar->y(), TopIn(Filters, Strip) + 1);
    EXPECT_EQ(Strip->FilterBar->height(), Filters->height() - 2);
    EXPECT_EQ(Strip->ResultBar->y(), TopIn(grid, Strip) + 1);
    EXPECT_EQ(Strip->ResultBar->height(), grid->height() - 2);
    const int gridBottom = TopIn(grid, Strip) + grid->height();
    EXPECT_EQ(Strip->SearchBar->y(), gridBottom + 1);
    EXPECT_EQ(Strip->SearchBar->height(), Strip->height() - gridBottom);
    EXPECT_EQ(Strip->ResultBar->width(), Strip->width() - 1);
    // The filter icon is centred in the bar's size, not moved down with it; the search icon is.
    EXPECT_EQ(Strip->FilterImage->y(), (Strip->FilterBar->height() - 20) / 2);
    EXPECT_EQ(Strip->SearchImage->y(), (Strip->SearchBar->height() - 20) / 2 + Strip->SearchBar->y());
    EXPECT_EQ(Strip->SearchImage->x(), (Strip->width() - 1 - 20) / 2);
}

TEST_F(SidePanelTest, BarsFollowTheGridWhenTheWindowIsMaximisedAndRestored)
{
    const int normalHeight = Window.SelectResultFrame->height();
    Window.showMaximized();
    // UpdateBars is not called here, so the bars must follow by themselves. The wait is needed as
    // the window system may apply the new size later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.SelectResultFrame->height() != normalHeight; }));
    ExpectBarsBesideTheGrid("maximised");
    Window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window.SelectResultFrame->height() == normalHeight; }));
    ExpectBarsBesideTheGrid("restored");
}

TEST_F(SidePanelTest, HiddenFiltersPanelHidesOnlyItsBarAndIcon)
{
    Filters->hide();
    Strip->UpdateBars();
    EXPECT_TRUE(Strip->FilterBar->isHidden());
    EXPECT_TRUE(Strip->FilterImage->isHidden());
    EXPECT_FALSE(Strip->ResultBar->isHidden());
    EXPECT_FALSE(Strip->SearchBar->isHidden());
    EXPECT_FALSE(Strip->SearchImage->isHidden());
}

TEST_F(SidePanelTest, ModalModeShowsTheStripAndFiltersPanelMdiModeHidesThem)
{
    // Marked as managed only after each switch, which would discard a managed window.
    GetXDI()->SetMode(1);
    Window.XDIAware = true;
    Window.ApplyXDIMode();
    EXPECT_TRUE(Strip->isHidden());
    EXPECT_TRUE(Filters->isHidden());
    // The column headers filter in the mode without the panel; in the other mode the panel is
    // shown and they are switched off.
    EXPECT_TRUE(Window.SelectResultFrame->HeaderFiltersEnabled);
    EXPECT_EQ(Window.BorderIcons(), Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize);
    Window.XDIAware = false;
    GetXDI()->SetMode(0);
    Window.XDIAware = true;
    Window.ApplyXDIMode();
    EXPECT_FALSE(Strip->isHidden());
    EXPECT_FALSE(Filters->isHidden());
    EXPECT_FALSE(Window.SelectResultFrame->HeaderFiltersEnabled);
    EXPECT_EQ(Window.BorderIcons(), Vcl::biSystemMenu | Vcl::biMaximize);
    Window.XDIAware = false;
}

TEST(SidePanelAlone, ResizingBeforeTheResultFrameIsSetMovesNothing)
{
    TObjListSidePanelFrame strip;
    const QRect filter = strip.FilterBar->geometry();
    const QRect result = strip.ResultBar->geometry();
    const QRect search = strip.SearchImage->geometry();
    strip.resize(40, 900);
    EXPECT_EQ(strip.FilterBar->geometry(), filter);
    EXPECT_EQ(strip.ResultBar->geometry(), result);
    EXPECT_EQ(strip.SearchImage->geometry(), search);
}

TEST(ListViewEx, RowHeightReplacesTheStylesProposalOnlyWhenSet)
{
    TListViewEx list;
    list.SetColumns({QStringLiteral("Błąd")});
    auto* item = new QTreeWidgetItem(&list, {QStringLiteral("wiersz")});
    list.show();
    const int proposed = list.visualItemRect(item).height();
    int measured = 17;
    list.CNMeasureItem(measured);
    EXPECT_EQ(measured, 17);
    list.RowHeight = 36;
    // The new height takes effect when the rows are measured again, so the layout is forced. The
    // last check rules out that the style proposed 36 anyway.
    list.doItemsLayout();
    EXPECT_EQ(list.visualItemRect(item).height(), 36);
    EXPECT_NE(proposed, 36);
}

} // namespace
