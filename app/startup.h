#pragma once
// qm's start-up. The full form prepares the process (factories, company folders, glossa and
// the interface language, the splash window, the outside libraries, the test for another
// running copy) and then loads the company's data; the short form, run when the user opens
// another company or switches the company mode, repeats only the data half: settings and
// store are read again from the newly selected data folder.
#include <QString>

#include <functional>
#include <span>

class TSplashWnd;

// True when the settings and the data file were read (a missing file counts as read).
bool InitApplication(bool full);

// The first steps of the full form: the object factories and the in-process data server,
// then the company folders (single- or multi-company mode, the selected company).
void PrepareDataFolders();

// Whether another copy of the program runs: one of the main windows of the program's
// versions answers, or the named mutex was held already. Holds the mutex from then on.
bool IsAnotherInstanceRunning();
// Whether a running program answers for that main-window class.
bool IsMainWindowClassPresent(const QString& className);

// The splash window while the full start-up runs, null before and after.
TSplashWnd* SplashWnd();
void CloseSplashWnd();

// An outside library the program binds at start-up, from the program folder.
struct TOutsideLibrary {
    const char* FileName;  // the Windows name; the file-name table gives the Linux one
    void (*Init)(const QString& path);
};
// In the order they are bound.
std::span<const TOutsideLibrary> OutsideLibraries();
// Binds each in turn; the first that fails ends the start-up, naming it, and no later one
// is tried.
void LoadOutsideLibraries(std::span<const TOutsideLibrary> libraries);

// Empties the store under the program's signs and reads the data folder's data file. An
// unreadable file is reported and rescued beside itself before the start-up goes on with an
// empty store; when no rescue copy can be made the user chooses between trying again and
// ending the program, so nothing is ever saved over the only copy of the books. True when
// the file was read, or there was none.
bool LoadDatabase();

// The online-backup object's service address, application code, language and login, from the
// data root's "onlinebackup.ini" (section ONLINEBACKUP: Host, Login, CAFile); no host
// configured leaves the address empty. Also wires the backup and the save around a restore.
void ConfigureOnlineBackup();
QString OnlineBackupConfigFileName();

// How a start-up that cannot go on ends: the process exits with the code. Tests install
// their own.
void SetFatalEndHandler(std::function<void(int exitCode)> handler);
[[noreturn]] void FatalEnd(int exitCode);

