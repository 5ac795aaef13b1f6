#include "app/databasestartup.h"

#include "ledger/model/dbserver.h"

#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/myapplication.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/dialogservice.h"
#include "storage/localdataserverlink.h"
#include "storage/multistorage.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

namespace {

// A copy of the unreadable file beside it, replacing an older copy. When no copy can be made
// (the file cannot be read, or the copy cannot be written) the file itself is moved aside:
// otherwise the next save would write the new, empty store over books that were never read.
// A move that fails too is not reported: the warning already told the user what is going on.
void CopyAside(const QString& fileName)
{
    const QString copy = fileName + QStringLiteral("_bck");
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        if (file.error() == QFileDevice::NoError && Platform::WriteFileAtomic(copy, content, nullptr))
            return;
    }
    if (QFileInfo(fileName).isFile())
        std::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(copy).constData());
}

class TSaveOnClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !SaveDatabaseOnExit()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PrepareDataFolders()
{
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    // The in-process data server answers every request of the data objects from here on.
    Network::GetDBServer();
    Network::InstallDataServerLink();

    Platform::CreatePrivateFolder(Platform::DataRoot());
    TMultiStorage& folders = GetMultiStorage();
    folders.SetDefaultFolders();
    folders.DataFiles() = QStringList{MyApp()->DataFile(), MyApp()->IniFile(), MyApp()->LegacyDataFile()};
    folders.DataFolders() = QStringList{QStringLiteral("Autobackup")};
    folders.LoadSettings();
}

QString DataFileName()
{
    return GetMultiStorage().GetDataFolder() + MyApp()->DataFile();
}

void LoadDatabase()
{
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    store->SetDataSign(MyApp()->VersionSign().toLatin1());
    store->SetArchiveSign(MyApp()->ArchiveVersionSign().toLatin1());
    store->ClearAll();
    const QString fileName = DataFileName();
    // No file yet is no error: the first save creates it.
    if (QFileInfo::exists(fileName)) {
        try {
            store->LoadArchiveFile(fileName);
        } catch (const Dbstorage::ECorruptedStorage&) {
            WarnMsg(QDX_LngStrW("INIT", "ErrorInvalidDataFile", Guiglossa::QDX_StrArgsW(fileName, fileName), 2));
            CopyAside(fileName);
        } catch (const Exception& e) {
            WarnMsg(QDX_LngStrW("INIT", "ErrorInaccessibleDataFile",
                                Guiglossa::QDX_StrArgsW(fileName, e.Message(), fileName), 3));
            CopyAside(fileName);
        }
        // Either way the tables are as ClearAll left them: an archive replaces them only
        // when it was read whole.
    }
    Dbstorage::AfterStorageLoaded();
}

bool SaveDatabaseOnExit()
{
    const QString fileName = DataFileName();
    try {
        Dbstorage::GetDBStorage()->SaveArchiveFile(fileName, false);
        return true;
    } catch (const Exception& e) {
        return MsgBox(QDX_LngStrW("GENERAL", "CantSaveDataPrompt", Guiglossa::QDX_StrArgsW(fileName, e.Message()), 2),
                      Vcl::MB_ICONWARNING | Vcl::MB_YESNO) == Vcl::IDYES;
    }
}

void SaveDatabaseOnClose(QWidget& mainWindow)
{
    mainWindow.installEventFilter(new TSaveOnClose(&mainWindow));
}
