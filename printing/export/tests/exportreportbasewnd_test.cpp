#include "printing/export/htmlreportwnd.h"

#include "datacore/selectresult.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/scrollbox.h"
#include "platform/vcl/stdctrls.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>

namespace {

// A query result of `count` columns numbered 101, 102, ... with aliases "Kolumna 1", ...
void FillColumns(TSelectResult& result, int count, uint32_t first = 101)
{
    for (int i = 0; i < count; ++i)
        result.InsertColumn(unsigned(i), first + uint32_t(i), 6, QStringLiteral("Kolumna %1").arg(i + 1));
}

class ExportBaseTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Vcl::SetScreenPixelsPerInch(96);
        Wnd = std::make_unique<THtmlReportWnd>();
        Dialogs.OnModal = [this](Vcl::TForm&) {
            if (OnShown)
                OnShown();
        };
    }
    void TearDown() override
    {
        Wnd.reset();
        Vcl::SetScreenPixelsPerInch(0);
        WindowTestFixture::TearDown();
    }
    void ShowFor(TSelectResult* source)
    {
        Wnd->FColumnSource = source;
        Wnd->ShowModal();
    }

    TRecordingDialogService Dialogs;
    std::unique_ptr<THtmlReportWnd> Wnd;
    std::function<void()> OnShown;
};

TEST_F(ExportBaseTest, ThreeColumnsAreLaidOutInTwoColumnsRowByRow)
{
    TSelectResult result;
    FillColumns(result, 3);
    ShowFor(&result);
    const auto& boxes = Wnd->ColumnBoxes();
    ASSERT_EQ(boxes.size(), 3);
    // Two rows and a half row above and below.
    EXPECT_EQ(Wnd->GBColumns->height(), 78);
    const int w = Wnd->ColumnFrame()->width() / 2;
    struct Place {
        int Top;
        int Left;
    };
    const Place want[] = {{9, 0}, {9, w}, {35, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->y(), want[i].Top) << i;
        EXPECT_EQ(boxes[i]->x(), want[i].Left) << i;
        EXPECT_EQ(boxes[i]->width(), w - 1) << i;
        EXPECT_EQ(boxes[i]->Tag(), 101 + i);
        EXPECT_EQ(boxes[i]->text(), QStringLiteral("Kolumna %1").arg(i + 1));
        EXPECT_TRUE(boxes[i]->isChecked());
        EXPECT_EQ(boxes[i]->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(boxes[i]->font().pointSize(), 8);
    }
    // The frame: half a row in from the top and the bottom, a quarter row from the left.
    EXPECT_EQ(Wnd->ColumnFrame()->geometry(), QRect(6, 13, Wnd->GBColumns->width() - 13, 78 - 26));
    // The buttons follow the columns.
    EXPECT_EQ(Wnd->ButtonsPanel->y(), Wnd->GBColumns->y() + Wnd->GBColumns->height());
    EXPECT_EQ(Wnd->height(), Wnd->ButtonsPanel->y() + Wnd->ButtonsPanel->height());
}

TEST_F(ExportBaseTest, LongColumnNamesKeepTheirBoxesWidthAtEveryShowing)
{
    TSelectResult result;
    for (int i = 0; i < 4; ++i)
        result.InsertColumn(unsigned(i), 101 + uint32_t(i), 6,
                            QStringLiteral("Numer dokumentu źródłowego w księdze przychodów i rozchodów %1").arg(i + 1));
    std::vector<std::vector<QRect>> seen;
    OnShown = [&] {
        QCoreApplication::processEvents();
        std::vector<QRect> places;
        for (Vcl::TCheckBox* box : Wnd->ColumnBoxes())
            places.push_back(box->geometry());
        seen.push_back(places);
    };
    // The same list exported twice: the boxes built at the first showing are shown again.
    ShowFor(&result);
    ShowFor(&result);
    ASSERT_EQ(seen.size(), 2u);
    const int w = Wnd->ColumnFrame()->width() / 2;
    for (const std::vector<QRect>& places : seen) {
        ASSERT_EQ(places.size(), 4u);
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].width(), w - 1) << i;
            // A box on the left ends before its neighbour on the right begins.
            if (i % 2 == 0)
                EXPECT_LT(places[i].right(), places[i + 1].left()) << i;
        }
    }
}

TEST_F(ExportBaseTest, TwentyOneColumnsShowTenRowsAndScroll)
{
    TSelectResult result;
    FillColumns(result, 21);
    OnShown = [this] {
        Vcl::TScrollBox* frame = Wnd->ColumnFrame();
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame->verticalScrollBar()->isVisible());
        EXPECT_GT(frame->verticalScrollBar()->maximum(), 0);
        // The last row can be scrolled into view.
        frame->ensureWidgetVisible(Wnd->ColumnBoxes().last());
        EXPECT_GT(frame->verticalScrollBar()->value(), 0);
    };
    ShowFor(&result);
    EXPECT_EQ(Wnd->GBColumns->height(), 286);
    const int w = (Wnd->ColumnFrame()->width() - Vcl::TScrollBox::VerticalScrollBarWidth()) / 2;
    EXPECT_EQ(Wnd->ColumnBoxes()[1]->x(), w);
    EXPECT_EQ(Wnd->ColumnBoxes()[20]->y(), 9 + 10 * 26);
}

TEST_F(ExportBaseTest, ASourceWithoutColumnsBuildsNothingUntilColumnsWereOffered)
{
    TSelectResult none;
    ShowFor(&none);
    EXPECT_EQ(Wnd->ColumnFrame(), nullptr);
    EXPECT_EQ(Wnd->GBColumns->height(), 78);
    EXPECT_EQ(Wnd->GetCheckedCount(), 0);

    TSelectResult some;
    FillColumns(some, 4);
    ShowFor(&some);
    EXPECT_EQ(Wnd->GetCheckedCount(), 4);
    ShowFor(&none);
    EXPECT_EQ(Wnd->GBColumns->height(), 26);
    ASSERT_NE(Wnd->ColumnFrame(), nullptr);
    EXPECT_TRUE(Wnd->ColumnBoxes().isEmpty());
}

TEST_F(ExportBaseTest, CheckMarksStayForTheSameColumnsAndAnotherSetRebuildsAllChecked)
{
    TSelectResult result;
    FillColumns(result, 5);
    result.InsertColumn(5, 200, 6, QStringLiteral("Ukryta"));
    Wnd->FExcludedColumns.Include(200);
    OnShown = [this] {
        Wnd->ColumnBoxes()[1]->click();
        Wnd->ColumnBoxes()[3]->click();
    };
    ShowFor(&result);
    ASSERT_EQ(Wnd->ColumnBoxes().size(), 5);
    EXPECT_EQ(Wnd->GetCheckedCount(), 3);
    struct Case {
        int Index;
        uint32_t Column;
    };
    for (const Case& c : {Case{0, 101}, Case{1, 103}, Case{2, 105}, Case{3, 0}, Case{7, 0}, Case{-1, 0}})
        EXPECT_EQ(Wnd->GetCheckedColumn(c.Index), c.Column) << c.Index;
    EXPECT_TRUE(Wnd->IsColumnChecked(103));
    EXPECT_FALSE(Wnd->IsColumnChecked(102));
    EXPECT_FALSE(Wnd->IsColumnChecked(200));
    const TColsRange checked = Wnd->GetCheckedColumns();
    for (uint32_t column : {101u, 103u, 105u})
        EXPECT_TRUE(checked.Contains(column));
    EXPECT_FALSE(checked.Contains(102));

    OnShown = nullptr;
    ShowFor(&result);
    EXPECT_EQ(Wnd->GetCheckedCount(), 3);

    TColsRange only;
    only.Include(102);
    Wnd->SetCheckedColumns(only);
    EXPECT_EQ(Wnd->GetCheckedCount(), 1);
    EXPECT_EQ(Wnd->GetCheckedColumn(0), 102u);

    TSelectResult other;
    FillColumns(other, 3, 301);
    ShowFor(&other);
    EXPECT_EQ(Wnd->GetCheckedCount(), 3);
    EXPECT_EQ(Wnd->GetCheckedColumn(0), 301u);
}

// The column boxes checked by code run their click as the user's clicks do: the save button
// follows at once.
TEST_F(ExportBaseTest, CheckingColumnsByCodeEnablesTheButtonsAsTheUsersClicksDo)
{
    TSelectResult result;
    FillColumns(result, 3);
    Wnd->SetFileName(QStringLiteral("/tmp/lista.html"));
    OnShown = [this] {
        EXPECT_TRUE(Wnd->BSave->isEnabled());
        Wnd->SetCheckedColumns(TColsRange());
        EXPECT_EQ(Wnd->GetCheckedCount(), 0);
        EXPECT_FALSE(Wnd->BSave->isEnabled());
        TColsRange only;
        only.Include(102);
        Wnd->SetCheckedColumns(only);
        EXPECT_EQ(Wnd->GetCheckedColumn(0), 102u);
        EXPECT_TRUE(Wnd->BSave->isEnabled());
    };
    ShowFor(&result);
}

} // namespace
