#pragma once
// Writing the data file after a window stored an object. The file is the shell's business: it
// installs its save procedure at start-up; the windows of the ledger call it after each
// successful store so that no stored change waits for the program's close.
#include <functional>

// Writes the store's archive; `quiet` silences the message boxes, never the answer.
using TDatabaseSaver = std::function<bool(bool quiet)>;

void SetDatabaseSaver(TDatabaseSaver saver);
// True when the installed procedure wrote the file; false when it failed or none is installed.
bool SaveDatabaseAfterEdit(bool quiet);
