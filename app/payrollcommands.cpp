#include "app/payrollcommands.h"

#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/payrollwnd.h"

void UsePayrollCommands()
{
    // The payroll window saves through the same shell entry as the asset records.
    AssetRecordsShell().SaveDatabase = [] { return SaveDatabase(false); };
    MainWndWindows().ShowPayroll = [] { ShowPayrollWindow(); };
}
