#pragma once
// Writing the data file after a window stored an object. The file is the shell's business: it
// installs its save procedure at start-up; the windows of the ledger call it after those of
// their stores that the file follows at once (a book, a record, a receipt or a customer saved
// in its editor). Other stores wait for the next of these writes or for the program's close.
#include <functional>

// Writes the store's archive; `quiet` silences the message boxes, never the answer.
using TDatabaseSaver = std::function<bool(bool quiet)>;

void SetDatabaseSaver(TDatabaseSaver saver);
// True when the installed procedure wrote the file; false when it failed or none is installed.
bool SaveDatabaseAfterEdit(bool quiet);
