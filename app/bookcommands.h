#pragma once
// The book windows join the program: they write the data file and the settings through the
// shell, reach the open receipt lists, and the main window's "KPiR" command opens the books
// list.
void UseBookWindows();
