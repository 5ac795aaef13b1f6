#pragma once
// The receipt windows in the program: fills the shell's receipt seam (ReceiptWindows()) with
// the two editors and the data file's writer, and opens the two receipt lists through the
// list-window manager.
#include <functional>

// The editors into ReceiptWindows(); the writer of the data file is the shell's.
void UseReceiptWindows(std::function<bool(bool quiet)> saveDatabase);
// A new list, or the open one brought forward.
void OpenInternalReceiptsList();
void OpenCostUpdateReceiptsList();
// Runs the open list's query again; nothing when none is open.
void ReloadInternalReceiptsList();
void ReloadCostUpdateReceiptsList();
