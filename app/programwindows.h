#pragma once
// Every module's windows join the program, in the order they depend on each other: the
// settings dialog, the ledger's windows (which write the data file through the one saver
// they install), the entries, receipts, assets, books, declarations, payroll, registers,
// annual report and JPK windows. Run once the start-up has read the company's data and before
// the main window is made; the main window enables each command whose window joined.
void UseProgramWindows();
