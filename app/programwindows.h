#pragma once
// Every module's windows join the program, in the order they depend on each other: the
// settings dialog, the ledger's windows (which write the data file through the one saver
// they install), the entries, receipts, assets, books, declarations, payroll, registers,
// annual report and JPK windows. Run once the start-up has read the company's data and before
// the main window is made; the main window enables each command whose window joined.
void UseProgramWindows();

// The rest of the start once the main window is made: the windows that live for the whole run
// are made, the edit menu is attached to every edit field, all windows take the language's
// texts, the hint window fits the screen, the splash window goes and the view mode of the
// settings is applied. The main window is shown next.
void PrepareRunWindows();
