#pragma once
// Every window seam the program fills at start-up, in the order it fills them: the settings
// dialog, the ledger's windows (whose saver writes the data file), entries, receipts, assets,
// the book, VAT-7, payroll, VAT registers, annual reports and the JPK files. The program and
// the tests that drive it whole call this one list.
void UseProgramWindows();
