// Windows whose sizes were laid out at 120 pixels per inch stand on the screen at those sizes
// times the screen's pixels per inch / 120, to the nearest pixel: as laid out at 120, four
// fifths of it at 96 (1182 is 945.6, shown 946). The hint window's width is computed at start-up
// in integers, the quotient truncated.
#include "shelltest.h"

#include "app/jpkwindows.h"
#include "foundation/windows/htmltipwnd.h"
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"
#include "vat/register/vatregisterwnd.h"

#include <functional>
#include <memory>

namespace {

class WindowScalingTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        Vcl::SetScreenPixelsPerInch(0);
        TShellTest::TearDown();
    }
};

template <typename W>
QSize ClientSizeOf()
{
    auto window = std::make_unique<W>();
    return window->size();
}

TEST_F(WindowScalingTest, SizesLaidOutAt120PixelsPerInchFollowTheScreen)
{
    const struct {
        const char* window;
        std::function<QSize()> measure;
        QSize at96;
        QSize at120;
    } cases[] = {
        {"VAT register", ClientSizeOf<TVatRegisterWnd>, {946, 448}, {1182, 560}},
        {"JPK validation report", ClientSizeOf<TJpkExecutionReportWnd>, {853, 495}, {1066, 619}},
        {"JPK file confirmation", ClientSizeOf<TJpkXmlConfirmWnd>, {946, 562}, {1182, 703}},
        {"new JPK-VAT", ClientSizeOf<TNewJpkVatWnd>, {646, 460}, {807, 575}},
        {"new JPK-PKPIR", ClientSizeOf<TNewJpkPkpirWnd>, {646, 451}, {808, 564}},
        {"hint window (width)",
         [] {
             THTMLTipWnd tip;
             tip.ScaleWidthToScreen();
             return QSize(tip.width(), 0);
         },
         {733, 0},
         {917, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Vcl::SetScreenPixelsPerInch(96);
        EXPECT_EQ(c.measure(), c.at96);
        Vcl::SetScreenPixelsPerInch(120);
        EXPECT_EQ(c.measure(), c.at120);
    }
}

TEST_F(WindowScalingTest, TheJpkPkpirDialogOpensAtItsDesignSizeScaledToTheScreen)
{
    // Opened by its command at 96 pixels per inch: four fifths of 808 x 564, whatever its
    // pages hold.
    Vcl::SetScreenPixelsPerInch(96);
    UseJpkWindows();
    wnd->UpdateCommands();
    QSize shown;
    dialogs.Handlers[QStringLiteral("NewJpkPkpirWnd")] = [&shown](Vcl::TForm& form) {
        shown = form.size();
        ShellTestClick(dynamic_cast<TNewJpkPkpirWnd&>(form).BCancel);
    };
    RunCommand("AJpkPkpir");
    EXPECT_EQ(shown, QSize(646, 451));
}

} // namespace
