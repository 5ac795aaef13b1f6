// The modal windows of the main window's commands stand over the main window while they are
// shown, and over none once they are closed, over the real start-up and windows.
#include "app/annualreportwindows.h"
#include "app/appsettingswnd.h"
#include "app/assetcommands.h"
#include "app/payrollcommands.h"
#include "app/vat7windows.h"
#include "app/vatregisterwindows.h"
#include "shelltest.h"

#include <QWindow>

namespace {

class MainWndPopups : public TShellTest {};

TEST_F(MainWndPopups, TheCommandsModalWindowsStandOverTheMainWindowUntilTheyClose)
{
    Start();
    UseAppSettingsWnd();
    UseAssetCommands();
    UsePayrollCommands();
    UseVatRegisterWindows();
    UseVat7Windows();
    UseAnnualReportWindows();
    wnd->UpdateCommands();
    wnd->show();

    struct TCase {
        const char* Command;
        const char* Window;
    };
    const TCase cases[] = {
        {"AAbout", "AboutQmWnd"},
        {"ALicence", "LicenceWnd"},
        {"AOnlineBackup", "OnlineBackupWnd"},
        {"ABackup", "BackupWnd"},
        {"AExchange", "CsvWnd"},
        {"ASettings", "AppSettingsWnd"},
        {"ADepreciationRecord", "FixedAssetsRecordWnd"},
        {"AEquipmentRecord", "EquipmentRecordWnd"},
        {"APayroll", "PayrollWnd"},
        {"AVatRegisters", "NewVatRegisterWnd"},
        {"AVat7", "Vat7CreateWnd"},
        {"AAnnualReport", "AnnualReportParamsWnd"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Command);
        Vcl::TForm* shown = nullptr;
        QWindow* over = nullptr;
        // Closed without a choice: each command ends with its first window.
        dialogs.Handlers[QString::fromLatin1(c.Window)] = [&](Vcl::TForm& form) {
            shown = &form;
            over = form.windowHandle() ? form.windowHandle()->transientParent() : nullptr;
        };
        RunCommand(c.Command);
        ASSERT_TRUE(shown);
        EXPECT_EQ(over, wnd->windowHandle());
        EXPECT_EQ(shown->windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(shown->PopupParent(), nullptr);
    }
}

} // namespace
