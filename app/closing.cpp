/*
 * Writes the program's data folder: the settings file, the data file and the autobackup, and runs
 * them in that order when the program closes. Each closing step answers true to go on and false to
 * stay open, and turns a caught Exception into a yes/no question. The print layouts live in the
 * printouts while the program runs, so they are copied into the settings before a save and handed
 * back after a load. The main window registers a callback that closes its list windows before
 * anything is written.
 */
#include "app/closing.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/windows/openurl.h"
#include "gui/framework/reportformat.h"
#include "ledger/model/dbstorage.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/screen.h"
#include "storage/multistorage.h"
#include "vat/vatregisterlayout.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::function<void()>& ListWindowsCloser()
{
    // Built on the first call and empty until the main window sets it, so callers test it before
    // calling.
    static std::function<void()> closer;
    return closer;
}

QString DataFolder()
{
    return GetMultiStorage().GetDataFolder();
}

QString AutoBackupFolder()
{
    return QDir(DataFolder()).filePath(QStringLiteral("Autobackup"));
}

bool AskYesNo(const QString& text)
{
    // Any answer other than Yes counts as no, which keeps the program open during a close.
    return MsgBox(text, Vcl::MB_ICONWARNING | Vcl::MB_YESNO) == Vcl::IDYES;
}

// The screen's hourglass for as long as the close runs, and the default cursor however it
// ends. It is the program's one cursor, which a message box puts aside while it asks.
class TCloseCursor {
public:
    TCloseCursor() { Vcl::Screen()->SetCursor(Vcl::crHourGlass); }
    ~TCloseCursor() { Vcl::Screen()->SetCursor(Vcl::crDefault); }
    // A copy's destructor would put the default cursor back while the close is still running.
    TCloseCursor(const TCloseCursor&) = delete;
    TCloseCursor& operator=(const TCloseCursor&) = delete;
};

// The data file and the autobackups are the program's own: private to the user.
void WriteStore(const QString& fileName, bool pack)
{
    Dbstorage::GetDBStorage()->SaveArchiveFile(fileName, pack, Platform::FileKind::Private);
}

void CopyLayoutsIntoSettings()
{
    using namespace Objectlistbaseform;
    using namespace Vatregister;
    // Settings not copied here would be saved with the values of the last load, losing layout
    // changes made in the printouts. Keep this list in step with CopyLayoutsFromSettings.
    TMySettings& s = *Settings();
    s.SetReportFontName(GetReportFontName());
    s.SetReportFontSize(GetReportFontSize());
    s.SetReportMarginLeft(GetReportMarginLeft());
    s.SetReportMarginTop(GetReportMarginTop());
    s.SetReportMarginRight(GetReportMarginRight());
    s.SetReportMarginBottom(GetReportMarginBottom());
    s.SetVatRegisterFontName(GetVatRegisterFontName());
    s.SetVatRegisterFontSize(GetVatRegisterFontSize());
    s.SetVatRegisterMarginLeft(GetVatRegisterMarginLeft());
    s.SetVatRegisterMarginTop(GetVatRegisterMarginTop());
    s.SetVatRegisterMarginRight(GetVatRegisterMarginRight());
    s.SetVatRegisterMarginBottom(GetVatRegisterMarginBottom());
}

} // namespace

void CopyLayoutsFromSettings()
{
    using namespace Objectlistbaseform;
    using namespace Vatregister;
    const TMySettings& s = *Settings();
    SetReportFontName(s.ReportFontName());
    SetReportFontSize(s.ReportFontSize());
    SetReportMarginLeft(int(s.ReportMarginLeft()));
    SetReportMarginTop(int(s.ReportMarginTop()));
    SetReportMarginRight(int(s.ReportMarginRight()));
    SetReportMarginBottom(int(s.ReportMarginBottom()));
    SetVatRegisterFontName(s.VatRegisterFontName());
    SetVatRegisterFontSize(s.VatRegisterFontSize());
    SetVatRegisterMarginLeft(int(s.VatRegisterMarginLeft()));
    SetVatRegisterMarginTop(int(s.VatRegisterMarginTop()));
    SetVatRegisterMarginRight(int(s.VatRegisterMarginRight()));
    SetVatRegisterMarginBottom(int(s.VatRegisterMarginBottom()));
}

QString DataFileName()
{
    // The name is appended without a separator, so the data folder's path must already end with
    // one.
    return DataFolder() + MyApp()->DataFile();
}

QString SettingsFileName()
{
    return DataFolder() + MyApp()->IniFile();
}

QString AutoBackupFileName()
{
    // The hour and minute are joined by a dot because Windows file names cannot hold a colon. A
    // backup at 14:07 on 5 March 2024 is named "autobackup 2024-03-05 14.07.bck"; another within
    // the same minute gets the same name.
    const QString stamp = Platform::CurrentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm"));
    return QDir(AutoBackupFolder()).filePath(QStringLiteral("autobackup %1.bck").arg(stamp));
}

void SetListWindowsCloser(std::function<void()> closer)
{
    // Replaces any earlier closer; an empty function makes the close skip this step.
    ListWindowsCloser() = std::move(closer);
}

bool CloseApplication()
{
    TCloseCursor cursor;
    if (ListWindowsCloser())
        ListWindowsCloser()();
    // The first false stops the chain: a No after failed settings leaves the data file and the
    // autobackup unwritten by this close, though the list windows have already been closed.
    return SaveSettings(false) && SaveDatabaseOnExit() && MakeAutoBackup(false);
}

bool SaveDatabaseOnExit()
{
    const QString fileName = DataFileName();
    try {
        WriteStore(fileName, false);
        return true;
    } catch (const Exception& e) {
        // Yes gives true although nothing was saved, so the close goes on to the autobackup.
        return AskYesNo(QDX_LngStrW("GENERAL", "CantSaveDataPrompt", Guiglossa::QDX_StrArgsW(fileName, e.Message()), 2));
    }
}

bool SaveDatabase(bool quiet)
{
    const QString fileName = DataFileName();
    try {
        WriteStore(fileName, false);
        return true;
    } catch (const Exception& e) {
        if (!quiet)
            MsgBox(QDX_LngStrW("GENERAL", "WarnCantSaveData", Guiglossa::QDX_StrArgsW(fileName, e.Message()), 2),
                   Vcl::MB_ICONWARNING | Vcl::MB_OK);
        return false;
    }
}

bool SaveSettings(bool quiet)
{
    // Comes before the write so that the layouts are in the settings in memory even when the file
    // cannot be written.
    CopyLayoutsIntoSettings();
    try {
        Settings()->SaveToFile(SettingsFileName());
        return true;
    } catch (const Exception& e) {
        // Quietly the failure is let go: the settings stay in memory, and closing writes them
        // again and asks when that fails.
        if (quiet)
            return true;
        return AskYesNo(
            QDX_LngStrW("ERRORS", "ErrorSaveSettings", Guiglossa::QDX_StrArgsW(MyApp()->IniFile(), e.Message()), 2));
    }
}

bool LoadSettings()
{
    try {
        Settings()->LoadFromFile(SettingsFileName());
        // Reached only after a successful read; when loading throws, the printouts keep the
        // layouts they had.
        CopyLayoutsFromSettings();
        return true;
    } catch (const Exception& e) {
        WarnMsg(QDX_LngStrW("ERRORS", "ErrorLoadSettings", Guiglossa::QDX_StrArgsW(MyApp()->IniFile(), e.Message()), 2));
        return false;
    }
}

bool MakeAutoBackup(bool quiet)
{
    // Checked first, so with autobackups off no folder is created.
    if (!Settings()->DoAutobackup())
        return true;
    try {
        // One level only: a data folder that is gone is not made again for the autobackup,
        // whose write then fails and is reported.
        if (Platform::DirectoryExists(DataFolder()))
            Platform::CreatePrivateFolder(AutoBackupFolder());
        WriteStore(AutoBackupFileName(), Settings()->CompressAutobackup());
        return true;
    } catch (const Exception& e) {
        // Quietly a failed autobackup is let go: the data file itself is written on its own.
        if (quiet)
            return true;
        return AskYesNo(QDX_LngStrW("GENERAL", "CantAutobackupPrompt", e.Message()));
    }
}

void OpenHelpFile(const QString& path)
{
    // Tested separately so that a missing file and a viewer that fails to open give different
    // messages.
    if (!Platform::FileExists(path)) {
        ErrorMsg(QDX_LngStrW("GENERAL", "CannotFindHelpFile"));
        return;
    }
    if (!OpenFileOutside(path))
        ErrorMsg(QDX_LngStrW("GENERAL", "CannotOpenHelpFile"));
}
