// The boxes of qm's windows that take their frame from their design's border: the window system's
// minimise and maximise (a window manager draws both boxes on every frame and carries them out)
// take effect only on a window whose border has that box. Dialogs, tool windows, the pickers
// without border icons, the sizeable windows with the system menu alone and the windows without
// a border have neither; the reports that have both are minimised and maximised.
#include "app/runwindows.h"
#include "shelltest.h"

#include "foundation/windows/splashwnd.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "platform/testing/windowsystemstates.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class WindowBordersTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
    }
    // The program's window of that class, as the run makes it.
    static QWidget* RunWindow(const char* className)
    {
        const auto windows = RunWindows();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [className](const TRunWindow& run) { return qstrcmp(run.ClassName, className) == 0; });
        return found == windows.end() ? nullptr : found->Create()->Widget();
    }
};

TEST_F(WindowBordersTest, TheWindowSystemMinimisesAndMaximisesOnlyAWindowWhoseBorderHasTheBox)
{
    struct Case {
        const char* Window;
        std::function<QWidget*()> Make;
        QStringList Taken;
    };
    std::unique_ptr<QWidget> madeAlone[3];
    const auto run = [](const char* name) { return [name] { return RunWindow(name); }; };
    const Case cases[] = {
        // Dialogs.
        {"ZUS i PIT", run("TZUSWnd"), {}},
        {"the partner", run("TPartnerWnd"), {}},
        {"the numbering templates", run("TSeqNoTemplatesWnd"), {}},
        {"the date picker", run("TCalendarWnd"), {}},
        {"the about window", run("TAboutWnd"), {}},
        {"the tip window", run("THTMLTipWnd"), {}},
        // Sizeable, the system menu alone.
        {"the licence", run("TLicenceWnd"), {}},
        {"the book window", run("TBookWnd"), {}},
        // Tool windows: the print range, the list's pickers, without border icons, and its choice
        // of values.
        {"the print range", run("TPrintRangeWnd"), {}},
        {"the list's date picker", run("TSmartListCalendarWnd"), {}},
        {"the list's date and time picker", run("TSmartListTimeCalendarWnd"), {}},
        {"the list's choice of values", [&] { return (madeAlone[0] = std::make_unique<TSmartListMultiSelWnd>()).get(); }, {}},
        // No border.
        {"the splash", [&] { return (madeAlone[1] = std::make_unique<TSplashWnd>()).get(); }, {}},
        {"a filter window on its own", [&] { return (madeAlone[2] = std::make_unique<TListFilterWnd>()).get(); }, {}},
        // Both boxes.
        {"the annual report", run("TAnnualBookReportWnd"), {"minimise", "maximise"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        QWidget* window = c.Make();
        ASSERT_NE(window, nullptr);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(Testing::WindowSystemStatesTaken(window).join(u','), c.Taken.join(u','));
        window->hide();
    }
}

} // namespace
