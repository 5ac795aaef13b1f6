#pragma once
// The windows of the ledger's module in the shell: the main window's customers command opens
// the customers list through the list-window manager, and the ledger's edit windows write the
// data file through the shell's save after each stored change.
void UseLedgerWindows();
// Runs the open customers list's query again; nothing when none is open.
void ReloadCustomersList();
