#include "app/startup.h"

#include "app/closing.h"
#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/startupmessagebox.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/billvaultlib.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/meminifile.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/windows/splashwnd.h"
#include "foundation/textmorphlib.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "printing/markup/folioviewer.h"
#include "printing/output/printingservice.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/filenames.h"
#include "platform/os/files.h"
#include "platform/os/namedmutex.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/instancechannel.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/multistorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstdio>

namespace {

std::function<void(int)>& FatalEndHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

TSplashWnd* Splash = nullptr;

// The main windows of every version of the program, oldest first.
const char* const kMainWindowClasses[] = {
    "TQM100MOR12", "TQM110MOR13", "TQM120MOR13", "TQM130MOR13", "TQM200MOR14", "TQM210MOR15", "TQM300MOR16",
    "TQM310MOR16", "TQM400MOR17", "TQM410MOR17", "TQM420MOR17", "TQM500MOR18", "TQM510MOR18"};

// In this order: the first that cannot be bound is the one the user is told of.
const TOutsideLibrary kOutsideLibraries[] = {
    {"textmorph.dll", Textmorph::InitTextmorph}, {"folioview.dll", Folioviewer::InitFolioviewer},
    {"polyform.dll", Polyformlib::InitPolyformLib}, {"pictura.dll", Pictura::InitPictura},
    {"quickpdf.dll", InitQuickPDFLibrary}, {"billvault.dll", Billvault::InitBillvault},
};

void SetSplashLabel(const char* key)
{
    if (Splash)
        Splash->SetLabel(QDX_LngStrW("INIT", key));
}

void RegisterFactories()
{
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    // The invoicing model's factory comes second: the invoice import makes it current only
    // while it rebuilds a document of that model.
    TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
    TDataObjectFactory::MakeCurrent(factory);
    Qmdataspace::InstallPublicListHook();
    // The in-process data server answers every request of the data objects from here on.
    Network::GetDBServer();
    Network::InstallDataServerLink();
}

} // namespace

void PrepareDataFolders()
{
    RegisterFactories();
    // The companies' folders live under the user's private data root, never in a folder open
    // to every user of the computer.
    Platform::CreatePrivateFolder(Platform::DataRoot());
    TMultiStorage& folders = GetMultiStorage();
    folders.SetDefaultFolders();
    folders.DataFiles() = QStringList{MyApp()->DataFile(), MyApp()->IniFile(), MyApp()->LegacyDataFile()};
    folders.DataFolders() = QStringList{QStringLiteral("Autobackup")};
    folders.LoadSettings();
}

namespace {

bool SameBytes(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == content && file.error() == QFileDevice::NoError;
}

// An older rescue copy is kept under a name with its time: it holds the books of an earlier
// failure, which nothing else holds any more, and overwriting it would lose them. False when
// the name is taken by something that is not a rescue copy of ours (a folder, a link), or the
// move fails.
bool KeepOlderRescueCopy(const QString& rescue)
{
    const QFileInfo older(rescue);
    if (!older.exists() && !older.isSymLink())
        return true;
    if (older.isSymLink() || !older.isFile())
        return false;
    const QString stamp = older.lastModified().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    QString kept = rescue + u' ' + stamp;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = rescue + u' ' + stamp + QStringLiteral(" (%1)").arg(n);
    return std::rename(QFile::encodeName(rescue).constData(), QFile::encodeName(kept).constData()) == 0;
}

// A copy of the unreadable data file beside it under its name and "_bck", checked byte for
// byte. When the file cannot be read it is moved there instead. True only when the user's
// data verifiably survive under the rescue name, so a save can no longer destroy them.
bool RescueDataFile(const QString& fileName)
{
    const QString rescue = fileName + QStringLiteral("_bck");
    if (!KeepOlderRescueCopy(rescue))
        return false;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError && Platform::WriteFileAtomic(rescue, content, Platform::FileKind::Private)
            && SameBytes(rescue, content))
            return true;
        file.close();
    }
    if (!Platform::FileExists(fileName) || QFileInfo(fileName).isSymLink())
        return false;
    if (std::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(rescue).constData()) != 0)
        return false;
    return !QFileInfo::exists(fileName) && Platform::FileExists(rescue);
}

enum class TDataFileRead { Read, Rescued, TryAgain };

// A read that fails is reported and rescued; when no rescue copy can be made the user tries
// again or ends the program.
TDataFileRead ReadDataFile(const QString& fileName)
{
    QString warning;
    try {
        Dbstorage::GetDBStorage()->LoadArchiveFile(fileName);
        return TDataFileRead::Read;
    } catch (const Dbstorage::ECorruptedStorage&) {
        warning = QDX_LngStrW("INIT", "ErrorInvalidDataFile", Guiglossa::QDX_StrArgsW(fileName, fileName), 2);
    } catch (const Exception& e) {
        warning = QDX_LngStrW("INIT", "ErrorInaccessibleDataFile",
                              Guiglossa::QDX_StrArgsW(fileName, e.Message(), fileName), 3);
    }
    WarnMsg(warning);
    if (RescueDataFile(fileName))
        return TDataFileRead::Rescued;
    const QString question =
        QDX_LngStrW("INIT", "ErrorCantRescueDataFile", Guiglossa::QDX_StrArgsW(fileName, fileName), 2);
    if (MsgBox(question, Vcl::MB_ICONERROR | Vcl::MB_RETRYCANCEL) != Vcl::IDRETRY)
        FatalEnd(Guiglossa::FatalStartupExitCode);
    return TDataFileRead::TryAgain;
}

} // namespace

void SetFatalEndHandler(std::function<void(int)> handler)
{
    FatalEndHandler() = std::move(handler);
}

// A start-up that fails (no glossa, an outside library, a data file that can be neither read
// nor rescued) ends with a code other than 0: whoever started the program must not read the
// failure as a success. Only the user's own No to a second copy ends with 0.
void FatalEnd(int exitCode)
{
    if (FatalEndHandler())
        FatalEndHandler()(exitCode);
    std::exit(exitCode);
}

TSplashWnd* SplashWnd()
{
    return Splash;
}

void CloseSplashWnd()
{
    delete Splash;
    Splash = nullptr;
}

std::span<const TOutsideLibrary> OutsideLibraries()
{
    return kOutsideLibraries;
}

void LoadOutsideLibraries(std::span<const TOutsideLibrary> libraries)
{
    for (const TOutsideLibrary& library : libraries) {
        const QString name = QString::fromLatin1(library.FileName);
        try {
            library.Init(Platform::ProgramFile(name));
        } catch (const Exception&) {
            ErrorMsg(QDX_LngStrW("INIT", "ErrorCantLoadLibrary", Platform::LinuxFileName(name)));
            CloseSplashWnd();
            FatalEnd(Guiglossa::FatalStartupExitCode);
        }
    }
}

bool IsMainWindowClassPresent(const QString& className)
{
    return Vcl::IsInstanceRunning(className);
}

bool IsAnotherInstanceRunning()
{
    for (const char* className : kMainWindowClasses)
        if (IsMainWindowClassPresent(QString::fromLatin1(className)))
            return true;
    return Platform::CreateNamedMutex(MyApp()->Mutex());
}

bool LoadDatabase()
{
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    store->SetDataSign(MyApp()->VersionSign().toLatin1());
    store->SetArchiveSign(MyApp()->ArchiveVersionSign().toLatin1());
    const QString fileName = DataFileName();
    // A save killed half way leaves its temporary file beside the data file; the data file
    // itself was never touched, so the leftover is only clutter and goes.
    Platform::RemoveStaleAtomicFiles(QFileInfo(fileName).absolutePath());
    bool read = true;
    bool readWhole = false;
    for (;;) {
        store->ClearAll();
        // No file yet is no error: the first save creates it.
        const bool present = QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink();
        if (!present)
            break;
        const TDataFileRead result = ReadDataFile(fileName);
        if (result != TDataFileRead::TryAgain) {
            read = result == TDataFileRead::Read;
            readWhole = read;
            break;
        }
    }
    // Unless an archive was read whole, the tables are as ClearAll left them, still counting
    // ids on from the company loaded before. A company without a readable file starts as in a
    // fresh run instead: the single records (equipment record, payroll, fixed-assets record)
    // are looked up under id 1, and one inserted under a later id would be lost to the next
    // start.
    if (!readWhole) {
        CommonContainer<Dbstorage::TGlobalContainer> fresh;
        fresh.SetOwnsItems(true);
        store->CloneEmptyContainers(fresh);
        fresh.SetOwnsItems(false);
        store->ReplaceContainers(fresh);
    }
    Dbstorage::AfterStorageLoaded();
    return read;
}

bool InitApplication(bool full)
{
    if (full) {
        // The title names the program (its message boxes); the windows' titles stay their
        // captions, which the toolkit's display name would be added to.
        Vcl::Application()->SetTitle(MyApp()->Title());
        PrepareDataFolders();
        TStartupMessageBox sink;
        if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")), Vcl::Application()))
            FatalEnd(Guiglossa::FatalStartupExitCode);
    }

    const qint32 view = Settings()->View();
    RecreateSettings();
    Settings()->SetView(view);

    if (full) {
        Splash = new TSplashWnd();
        Splash->show();
        SetSplashLabel("InitializingApplication");
        LoadOutsideLibraries(OutsideLibraries());
        // The windows print, preview and write PDF files through this module from here on.
        InstallPrintOutputServices();
        if (IsAnotherInstanceRunning()
            && MsgBox(QDX_LngStrW("INIT", "MultipleInstancesPrompt"), Vcl::MB_ICONWARNING | Vcl::MB_YESNO) != Vcl::IDYES) {
            CloseSplashWnd();
            // Not starting a second copy is the user's choice, not a failure.
            FatalEnd(0);
        }
        SetSplashLabel("LoadingSettings");
    }
    const bool settingsRead = LoadSettings();
    if (full)
        SetSplashLabel("LoadingDatabase");
    const bool dataRead = LoadDatabase();
    ConfigureOnlineBackup();
    return settingsRead && dataRead;
}

QString OnlineBackupConfigFileName()
{
    return QDir(Platform::DataRoot()).filePath(QStringLiteral("onlinebackup.ini"));
}

namespace {

class TStartupPasswordPrompt final : public Network::TOnlineBackupPasswordPrompt {
public:
    bool Execute(QString& password) override { return OnlineBackupPasswordWnd()->Execute(password); }
    void ShowError(const QString& message) override { OnlineBackupPasswordWnd()->ShowError(message); }
};

} // namespace

void ConfigureOnlineBackup()
{
    // The service, the account and any further trusted CA come from the configuration: the
    // program knows no service of its own, and the password is never stored (the service
    // asks for it through the password window).
    QString host, login, caFile;
    try {
        const TMemIniFile ini(OnlineBackupConfigFileName());
        const QString section = QStringLiteral("ONLINEBACKUP");
        host = ini.ReadString(section, QStringLiteral("Host"), QString()).trimmed();
        login = ini.ReadString(section, QStringLiteral("Login"), QString()).trimmed();
        caFile = ini.ReadString(section, QStringLiteral("CAFile"), QString()).trimmed();
    } catch (const Exception&) {
        // An unreadable file configures nothing; the service says so when it is first used.
    }
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    // Only a plain host (with an optional port) is taken, so that the address is always an
    // https one with the service's path.
    const bool plainHost = !host.isEmpty() && !host.contains(u'/') && !host.contains(u'@') && !host.contains(u'?')
        && !host.contains(u'#') && !host.contains(u' ');
    backup->FServerAddress = plainHost
        ? QByteArrayLiteral("https://") + host.toUtf8() + QByteArrayLiteral("/programs/onlinebackup/server.php")
        : QByteArray();
    backup->FApplicationCode = MyApp()->VersionSign().toLatin1();
    backup->FLanguage = 0;
    backup->FLogin = login;
    backup->FCAFile = caFile;
    // The service asks for the account password through the password window, made when it
    // is first needed.
    static TStartupPasswordPrompt prompt;
    Network::GetOnlineBackupClient()->FPasswordPrompt = &prompt;
}
