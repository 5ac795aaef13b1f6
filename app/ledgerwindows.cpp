/*
 * Connects the ledger to the shell and shares one pointer between two functions: the open command
 * passes its address to OpenWindow, and ReloadCustomersList reads it.
 */
#include "app/ledgerwindows.h"

#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/databasesaving.h"

namespace {

// The open customers list, kept by the list-window manager.
TXDIWindow* LedgerCustomersList = nullptr;

} // namespace

void UseLedgerWindows()
{
    SetDatabaseSaver([](bool quiet) { return SaveDatabase(quiet); });
    TMainWndWindows& w = MainWndWindows();
    w.OpenCustomersList = [] {
        GetXDI()->OpenWindow(TXDI::WindowClass<TCustomersListWnd>(), &LedgerCustomersList);
    };
}

void ReloadCustomersList()
{
    // The cast yields null for a missing list as well as for a window of another type, so both are
    // skipped.
    if (auto* list = dynamic_cast<TObjectListBaseWnd*>(LedgerCustomersList))
        list->Reload();
}
