// The main window's "JPK-VAT..." and "JPK-PKPIR..." commands open their dialogs once the JPK
// windows are registered, and the run's window table makes the JPK windows at start-up.
#include "app/jpkwindows.h"
#include "app/runwindows.h"
#include "shelltest.h"

#include "jpk/windows/newjpkpkpirwnd.h"
#include "jpk/windows/newjpkvatwnd.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>

namespace {

class JpkWindowsCommandsTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
    }
};

TEST_F(JpkWindowsCommandsTest, CommandsRunTheWorkflowsOnceRegistered)
{
    EXPECT_FALSE(wnd->FindAction(QStringLiteral("AJpkVat"))->Enabled());
    UseJpkWindows();
    wnd->UpdateCommands();
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("AJpkVat"))->Enabled());
    EXPECT_TRUE(wnd->FindAction(QStringLiteral("AJpkPkpir"))->Enabled());
    EXPECT_TRUE(wnd->findChild<QWidget*>(QStringLiteral("TBJpk"))->isEnabled());

    dialogs.Handlers[QStringLiteral("NewJpkVatWnd")] = [](Vcl::TForm& form) {
        ShellTestClick(dynamic_cast<TNewJpkVatWnd&>(form).BCancel);
    };
    dialogs.Handlers[QStringLiteral("NewJpkPkpirWnd")] = [](Vcl::TForm& form) {
        ShellTestClick(dynamic_cast<TNewJpkPkpirWnd&>(form).BCancel);
    };
    RunCommand("AJpkVat");
    RunCommand("AJpkPkpir");
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("NewJpkVatWnd"), QStringLiteral("NewJpkPkpirWnd")}));
}

TEST_F(JpkWindowsCommandsTest, TheRunMakesTheJpkWindowsAtStartUp)
{
    for (const char* name : {"TNewJpkVatWnd", "TNewJpkPkpirWnd", "TJpkExecutionReportWnd", "TJpkXmlConfirmWnd"}) {
        const auto windows = RunWindows();
        EXPECT_TRUE(std::any_of(windows.begin(), windows.end(),
                                [name](const TRunWindow& window) { return qstrcmp(window.ClassName, name) == 0; }))
            << name;
    }
}

} // namespace
