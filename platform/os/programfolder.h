#pragma once
#include <QString>

namespace Platform {

// The folder of the running executable (from /proc/self/exe), without a trailing slash.
// The program folder is read-only once installed: data never goes there.
QString ProgramFolder();
// Tests point the program folder at the build's deliverables folder.
void SetProgramFolder(const QString& folder);

// The root of all writable data: $QM_DATA_HOME when set, else $XDG_DATA_HOME/qm
// (usually ~/.local/share/qm). Created with mode 0700 on first use.
QString DataRoot();

// The user's private folder for sockets and locks of running programs: $XDG_RUNTIME_DIR
// (mode 0700, the user's own), else "run" in the data root. Never a folder others can write
// into, where anyone could take a name first.
QString RuntimeFolder();

// Whether the path is the data root or lies below it (by its text, the root not created).
bool IsUnderDataRoot(const QString& path);

// Creates the folder (and its parents) with mode 0700. An existing folder under the data root
// is made 0700 too, whatever an older version or another tool left; one elsewhere (a folder
// the user chose) is kept as it is.
bool CreatePrivateFolder(const QString& folder);

} // namespace Platform
