#pragma once
// The receipt windows in the program: fills the shell's receipt seam (ReceiptWindows()) with
// the two editors, and opens the two receipt lists through the list-window manager.

// The editors into ReceiptWindows().
void UseReceiptWindows();
// A new list, or the open one brought forward.
void OpenInternalReceiptsList();
void OpenCostUpdateReceiptsList();
// Runs the open list's query again; nothing when none is open.
void ReloadInternalReceiptsList();
void ReloadCostUpdateReceiptsList();
