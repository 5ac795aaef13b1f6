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
#include <QStringList>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

const QString kItemInfoSection = QStringLiteral("INFO");
const QString kDescriptionKey = QStringLiteral("Description");
const QString kItemInfoFile = QStringLiteral("info");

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

bool Rename(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void Unlink(const QString& path) { ::unlink(QFile::encodeName(path).constData()); }

// True when something (a file, a folder, even a dangling link) stands under the name.
bool NameTaken(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A unique name beside `target`, reserved by an empty private file that a rename may replace.
QString ReserveName(const QString& target, const QString& suffix)
{
    const QFileInfo info(target);
    return Platform::CreatePrivateTempFile(info.absolutePath(), QStringLiteral(".") + info.fileName() + QLatin1Char('.'),
                                           suffix);
}

// One data file on its way: the source, the complete and synced copy waiting beside its
// target, and the old target set aside while the new files take their places.
struct TPendingCopy {
    QString Source;
    QString Target;
    std::unique_ptr<TLockedSource> Lock;
    QString Staged; // the copy, until it takes the target's name
    QString Aside;  // the old target, until every new file is in place
    bool Placed = false;
};

bool WriteCopy(TPendingCopy& copy)
{
    // Without a source the copy is an empty file.
    QByteArray content;
    if (copy.Lock && !copy.Lock->ReadAll(content))
        return false;
    copy.Staged = ReserveName(copy.Target, QStringLiteral(".new"));
    // A company's data file, the user's alone as the program's own data always is.
    return !copy.Staged.isEmpty() && Platform::WriteFileAtomic(copy.Staged, content, Platform::FileKind::Private);
}

// The data files of one copy. Whatever the way out, no waiting copy is left behind; an old
// file set aside is removed only once it is no longer needed, so a failed restore keeps it.
class TCopyBatch {
public:
    TCopyBatch() = default;
    TCopyBatch(const TCopyBatch&) = delete;
    TCopyBatch& operator=(const TCopyBatch&) = delete;
    ~TCopyBatch()
    {
        for (TPendingCopy& copy : Copies)
            if (!copy.Staged.isEmpty())
                Unlink(copy.Staged);
    }

    // Every target must be a file or absent: a folder in its place would fail its rename
    // only after other targets were replaced.
    bool TargetsReplaceable() const
    {
        for (const TPendingCopy& copy : Copies) {
            const QFileInfo target(copy.Target);
            if (target.exists() && !target.isFile())
                return false;
        }
        return true;
    }

    // Sets every old target aside and moves every copy into its place; when any step fails,
    // the targets already handled get their old files back.
    bool PutInPlace()
    {
        for (size_t i = 0; i < Copies.size(); ++i) {
            TPendingCopy& copy = Copies[i];
            if (NameTaken(copy.Target)) {
                copy.Aside = ReserveName(copy.Target, QStringLiteral(".old"));
                if (copy.Aside.isEmpty() || !Rename(copy.Target, copy.Aside)) {
                    if (!copy.Aside.isEmpty())
                        Unlink(copy.Aside);
                    copy.Aside.clear();
                    TakeBack(i);
                    return false;
                }
            }
            if (!Rename(copy.Staged, copy.Target)) {
                TakeBack(i + 1);
                return false;
            }
            copy.Staged.clear();
            copy.Placed = true;
        }
        QStringList folders;
        for (TPendingCopy& copy : Copies) {
            if (!copy.Aside.isEmpty())
                Unlink(copy.Aside);
            copy.Aside.clear();
            const QString folder = QFileInfo(copy.Target).absolutePath();
            if (!folders.contains(folder))
                folders << folder;
        }
        // Make the renames themselves durable.
        for (const QString& folder : folders) {
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        return true;
    }

    std::vector<TPendingCopy> Copies;

private:
    // Undoes the first `count` targets, last first: a new file gives way to the old one, or
    // is removed when the target did not exist before.
    void TakeBack(size_t count)
    {
        while (count > 0) {
            TPendingCopy& copy = Copies[--count];
            if (!copy.Aside.isEmpty()) {
                if (Rename(copy.Aside, copy.Target))
                    copy.Aside.clear();
            } else if (copy.Placed) {
                Unlink(copy.Target);
            }
            copy.Placed = false;
        }
    }
};

// Sets a company's sub-folder aside under a time-stamped name and creates it anew, empty.
// Both steps are best effort: a folder that cannot be renamed or created is left as it is.
void RenewDataFolders(const QStringList& folders, const QString& destFolder)
{
    for (const QString& name : folders) {
        const QString path = Join(destFolder, name);
        if (Platform::DirectoryExists(path)) {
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
        const TMemIniFile ini(Join(FolderPath(), kItemInfoFile));
        FDescription = ini.ReadString(kItemInfoSection, kDescriptionKey, QString());
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// Company folders, their sub-folders and the copied files are the user's alone (0700, 0600):
// access for every user of the computer would let any of them read or change the books.
bool TMultiStorageItem::SaveDescription()
{
    const QString folder = FolderPath();
    if (folder.isEmpty() || !Platform::CreatePrivateFolder(folder) || !Platform::DirectoryExists(folder))
        return false;
    try {
        TMemIniFile ini(Join(folder, kItemInfoFile));
        ini.WriteString(kItemInfoSection, kDescriptionKey, FDescription);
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
    TCopyBatch batch;
    std::vector<TPendingCopy>& copies = batch.Copies;
    for (const QString& name : FOwner->DataFiles()) {
        TPendingCopy copy;
        copy.Source = Join(sourceFolder, name);
        copy.Target = Join(destFolder, name);
        // A file the source lacks is skipped by the plain copy; the locked copy makes the
        // destination's file empty instead, so that the destination holds what the source holds.
        if (!Platform::FileExists(copy.Source)) {
            if (lockedAtOnce)
                copies.push_back(std::move(copy));
            continue;
        }
        copy.Lock = std::make_unique<TLockedSource>();
        if (!copy.Lock->Open(copy.Source))
            return false;
        copies.push_back(std::move(copy));
        if (!lockedAtOnce) {
            const bool written = WriteCopy(copies.back());
            copies.back().Lock.reset();
            if (!written)
                return false;
        }
    }
    if (lockedAtOnce) {
        for (TPendingCopy& copy : copies)
            if (!WriteCopy(copy))
                return false;
    }
    // Every copy is complete and synced beside its target: only now are the targets
    // replaced, all of them or, when one fails, none.
    if (!batch.TargetsReplaceable() || !batch.PutInPlace())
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
    // The single folder's data files of the same names give way to the company's: the user
    // was told that only the chosen company's data go on in single-company mode.
    return FOwner && CopyDataFiles(FolderPath(), FOwner->GetSingleFolder());
}
