/*
 * Installs the main window's ShowPayroll handler, which opens the payroll window for the given
 * owner.
 */
#include "app/payrollcommands.h"

#include "app/mainwndwindows.h"
#include "ledger/windows/payrollwnd.h"

void UsePayrollCommands()
{
    MainWndWindows().ShowPayroll = [](QWidget* owner) { ShowPayrollWindow(owner); };
}
