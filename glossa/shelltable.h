#pragma once
// The process-wide state of the text library: the shell table with its active index and lock,
// and the set-up values (resource module, application object, stream decoder, default file
// name). One copy per library: libglossa.so has its own, a program linking the module its own.
#include "glossa/languageshell.h"

#include <mutex>

namespace Vcl {
class TApplication;
}

namespace Guiglossa {

// The table of shells. A slot may be empty so that the index of a shell never changes while
// it lives; new shells are always appended. Created on first use with one empty shell at
// index 0, active, as the library is right after it is attached.
CommonContainer<LanguageShell>& ShellTable();
// The one re-entrant lock of the table (the thread that holds it may enter again).
std::recursive_mutex& TableLock();

int ActiveIndex();
// The shell at the active index; the index always names an occupied slot.
LanguageShell& ActiveShell();
// True when the index, taken as unsigned, is below the table length and its slot is occupied.
bool IsValidShellIndex(int index);
// The shell at a valid index, or null.
LanguageShell* ShellAt(int index);

int CreateNewShell();
int GetShellCount();
bool ActivateShell(int index);
int GetActiveShell();
bool GetShellHdr(int index, LangHeader* out);
void GetLangHeader(LangHeader* out);
// Frees the shell and empties its slot; when no shell is left a new one is appended. The
// lowest occupied slot becomes active.
bool FreeShell(int index);
// Frees every shell and leaves one new shell at index 0, active.
bool FreeAllShells();

// The module whose RCDATA and string resources are read. Until one is set, the program's
// own ("qm" when it is registered), else none: every resource look-up then finds nothing.
const Platform::ResourceModule* ResourceModule();
const Platform::ResourceModule* SetResourceModule(const Platform::ResourceModule* module);

// The application object whose windows take their texts all at once (the layer's own by default).
Vcl::TApplication* AppObject();
Vcl::TApplication* SetAppObject(Vcl::TApplication* app);

FnStreamDecoder StreamDecoder();
FnStreamDecoder SetStreamDecoder(FnStreamDecoder decoder);

// The default language file name: string 10006 of the library's own string table.
QByteArray DefaultFileName();

} // namespace Guiglossa
