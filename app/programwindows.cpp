/*
 * Plain start-up glue: one function runs each module's registration call in a fixed order, the
 * other prepares the windows of the run through shared singletons, and neither keeps any state.
 */
#include "app/programwindows.h"

#include "app/annualreportwindows.h"
#include "app/appsettingswnd.h"
#include "app/assetcommands.h"
#include "app/bookcommands.h"
#include "app/entrywindows.h"
#include "app/jpkwindows.h"
#include "app/ledgerwindows.h"
#include "app/payrollcommands.h"
#include "app/receiptcommands.h"
#include "app/runwindows.h"
#include "app/startup.h"
#include "app/vat7windows.h"
#include "app/vatregisterwindows.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/editmenu.h"
#include "foundation/windows/htmltipwnd.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/receiptwindows.h"
#include "platform/vcl/application.h"

void UseProgramWindows()
{
    UseAppSettingsWnd();
    UseLedgerWindows();
    UseEntryWindows();
    UseReceiptWindows();
    UseReceiptCommands();
    UseAssetCommands();
    UseBookWindows();
    UseVat7Windows();
    UsePayrollCommands();
    UseVatRegisterWindows();
    UseAnnualReportWindows();
    UseJpkWindows();
}

void PrepareRunWindows()
{
    CreateRunWindows();
    GetEditMenu();
    TEditMenu::AttachToControls(Vcl::Application());
    Guiglossa::Glossa().QDX_UpdateAll();
    HTMLTipWnd()->ScaleWidthToScreen();
    CloseSplashWnd();
    // Comes last because the main window fits itself to the view from its menu, bars and buttons,
    // whose texts should be in place by then.
    GetXDI()->SetMode(int8_t(Settings()->View()));
}
