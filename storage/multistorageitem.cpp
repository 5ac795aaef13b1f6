#include "storage/multistorageitem.h"

#include "foundation/meminifile.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/programfolder.h"
#include "storage/multistorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

const QString kInfoSection = QStringLiteral("INFO");
const QString kDescriptionKey = QStringLiteral("Description");
const QString kInfoFile = QStringLiteral("info");

QString Join(const QString& folder, const QString& name)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + name;
}

// A source file held open with an exclusive lock, so that another instance of the program
// cannot write it while it is copied.
class TLockedSource {
public:
    TLockedSource() = default;
    TLockedSource(const TLockedSource&) = delete;
    TLockedSource& operator=(const TLockedSource&) = delete;
    ~TLockedSource()
    {
        if (FFd >= 0)
            ::close(FFd); // closing drops the lock
    }

    bool Open(const QString& path)
    {
        FFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        return FFd >= 0 && ::flock(FFd, LOCK_EX | LOCK_NB) == 0;
    }

    bool ReadAll(QByteArray& content)
    {
        content.clear();
        if (::lseek(FFd, 0, SEEK_SET) < 0)
            return false;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(FFd, buffer, sizeof buffer);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            content.append(buffer, n);
        }
    }

private:
    int FFd = -1;
};

// One data file on its way: the source, and the copy written under a temporary name beside
// its target until every copy is complete.
struct TPendingCopy {
    QString Source;
    QString Target;
    std::unique_ptr<TLockedSource> Lock;
    std::unique_ptr<Platform::AtomicFileWriter> Writer;
};

bool WriteCopy(TPendingCopy& copy)
{
    QByteArray content;
    if (!copy.Lock->ReadAll(content))
        return false;
    copy.Writer = std::make_unique<Platform::AtomicFileWriter>(copy.Target);
    return copy.Writer->Open() && copy.Writer->Write(content);
}

// Sets a company's sub-folder aside under a time-stamped name and creates it anew, empty.
// Both steps are best effort: a folder that cannot be renamed or created is left as it is.
void RenewDataFolders(const QStringList& folders, const QString& destFolder)
{
    for (const QString& name : folders) {
        const QString path = Join(destFolder, name);
        if (QFileInfo(path).isDir()) {
            const QString stamp = Platform::CurrentDateTime().toString(QStringLiteral("yyyyMMdd HHmmss"));
            QDir().rename(path, path + QLatin1Char('_') + stamp);
        }
        Platform::CreatePrivateFolder(path);
    }
}

} // namespace

TMultiStorageItem::TMultiStorageItem(TMultiStorage* owner, const QString& folder) : FOwner(owner), FFolder(folder) {}

TMultiStorageItem::~TMultiStorageItem() = default;

QString TMultiStorageItem::FolderPath() const { return FOwner ? FOwner->CompanyFolder(FFolder) : QString(); }

bool TMultiStorageItem::Select() { return FOwner && FOwner->Select(this); }

bool TMultiStorageItem::Remove() { return FOwner && FOwner->RemoveFolder(this); }

bool TMultiStorageItem::LoadDescription()
{
    try {
        const TMemIniFile ini(Join(FolderPath(), kInfoFile));
        FDescription = ini.ReadString(kInfoSection, kDescriptionKey, QString());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool TMultiStorageItem::SaveDescription()
{
    const QString folder = FolderPath();
    if (folder.isEmpty() || !Platform::CreatePrivateFolder(folder) || !QFileInfo(folder).isDir())
        return false;
    try {
        TMemIniFile ini(Join(folder, kInfoFile));
        ini.WriteString(kInfoSection, kDescriptionKey, FDescription);
        ini.UpdateFile();
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool TMultiStorageItem::CopyFiles(const QString& sourceFolder, const QString& destFolder, bool lockedAtOnce)
{
    if (!FOwner)
        return false;
    std::vector<TPendingCopy> copies;
    for (const QString& name : FOwner->DataFiles()) {
        TPendingCopy copy;
        copy.Source = Join(sourceFolder, name);
        copy.Target = Join(destFolder, name);
        // A file the source lacks is skipped: an empty file in its place would pass for a
        // company without data.
        if (!QFileInfo(copy.Source).isFile())
            continue;
        copy.Lock = std::make_unique<TLockedSource>();
        if (!copy.Lock->Open(copy.Source))
            return false;
        if (!lockedAtOnce) {
            const bool written = WriteCopy(copy);
            copy.Lock.reset();
            if (!written)
                return false;
        }
        copies.push_back(std::move(copy));
    }
    if (lockedAtOnce) {
        for (TPendingCopy& copy : copies)
            if (!WriteCopy(copy))
                return false;
    }
    // Every copy is complete beside its target: only now are the targets replaced. The
    // writers that are not committed remove their temporary files.
    for (TPendingCopy& copy : copies)
        if (!copy.Writer->Commit())
            return false;
    RenewDataFolders(FOwner->DataFolders(), destFolder);
    return true;
}

bool TMultiStorageItem::CopyDataFiles(const QString& sourceFolder, const QString& destFolder)
{
    return CopyFiles(sourceFolder, destFolder, false);
}

bool TMultiStorageItem::CopyDataFilesLocked(const QString& sourceFolder, const QString& destFolder)
{
    return CopyFiles(sourceFolder, destFolder, true);
}

bool TMultiStorageItem::ImportFromFolder(const QString& sourceFolder)
{
    const QString folder = FolderPath();
    if (folder.isEmpty() || !Platform::CreatePrivateFolder(folder))
        return false;
    return CopyDataFiles(sourceFolder, folder);
}

bool TMultiStorageItem::ImportFromSingleFolder() { return FOwner && ImportFromFolder(FOwner->GetSingleFolder()); }

bool TMultiStorageItem::ExportToSingleFolder()
{
    return FOwner && CopyDataFiles(FolderPath(), FOwner->GetSingleFolder());
}
