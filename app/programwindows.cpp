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
#include "app/vat7windows.h"
#include "app/vatregisterwindows.h"
#include "ledger/windows/receiptwindows.h"

void UseProgramWindows()
{
    UseAppSettingsWnd();
    // The ledger's windows write the data file through the one saver it installs.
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
