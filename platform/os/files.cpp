#include "platform/os/files.h"

#include "platform/os/filestream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

std::function<bool(qint64, qint64)>& WriteHook()
{
    static std::function<bool(qint64, qint64)> hook;
    return hook;
}

// The mode a plain write gives a new file: 0666 less the user's umask. Read from the process's
// status, which leaves the mask alone; setting it to learn it would race with other threads.
unsigned NewUserFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666 & ~mask;
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~unsigned(mask);
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Whether the kernel's rule for links in shared folders lets this user follow the link: in a
// sticky folder everyone may write into (/tmp), only a link of this user's or of the folder's
// owner is followed, so no one can lead a write of ours into a file of their choice.
bool MayFollowLink(const QByteArray& link, const struct stat& linkStat)
{
    struct stat folder {};
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

// The file a plain open of `path` for writing reaches: the final target of a chain of symbolic
// links, which need not exist (a dangling link's target is created). Empty with errno set when
// the chain cannot be followed.
QByteArray FollowLinks(const QByteArray& path)
{
    QByteArray current = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0)
            return errno == ENOENT ? current : QByteArray();
        if (!S_ISLNK(st.st_mode))
            return current;
        if (hops >= 40) {
            errno = ELOOP;
            return QByteArray();
        }
        if (!MayFollowLink(current, st)) {
            errno = EACCES;
            return QByteArray();
        }
        QByteArray target(qsizetype(PATH_MAX), Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return QByteArray();
        target.truncate(n);
        current = target.startsWith('/') ? target : FolderOf(current) + '/' + target;
    }
}

// When this process started, in seconds since the epoch (whole seconds of the boot time plus
// clock ticks since boot); 0 when the kernel does not say.
qint64 FilesProcessStartSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray self = stat.readAll();
    // The command name in parentheses may hold spaces: fields are counted after its end.
    const qsizetype close = self.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = self.mid(close + 2).split(' ');
    // Field 22 of the line is the 20th after the name (state is the 3rd field).
    if (fields.size() < 20)
        return 0;
    bool ok = false;
    const qint64 ticks = fields[19].toLongLong(&ok);
    if (!ok)
        return 0;
    qint64 boot = 0;
    for (const QByteArray& line : system.readAll().split('\n')) {
        if (line.startsWith("btime "))
            boot = line.mid(6).trimmed().toLongLong();
    }
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (boot <= 0 || perSecond <= 0)
        return 0;
    return boot + ticks / perSecond;
}

} // namespace

QString TempFolder()
{
    const QString found = QDir::tempPath();
    if (!found.isEmpty())
        return found;
    // The toolkit answers an empty path for a $TMPDIR that does not exist, and every
    // temporary name made in it would then be relative: a file in the working directory,
    // written there without a word. The folder named is answered, made absolute, so that
    // making a file in it fails as in any folder that cannot be written.
    QString named = qEnvironmentVariable("TMPDIR");
    if (named.isEmpty())
        named = QStringLiteral("/tmp");
    return QDir::cleanPath(QDir(named).absolutePath());
}

QString CreatePrivateTempFile(const QString& folder, const QString& prefix, const QString& suffix)
{
    const QString dir = folder.isEmpty() ? TempFolder() : folder;
    QByteArray pattern = QFile::encodeName(QDir(dir).filePath(prefix + QStringLiteral("XXXXXX") + suffix));
    const int fd = ::mkstemps(pattern.data(), int(QFile::encodeName(suffix).size()));
    if (fd < 0)
        return QString();
    ::fchmod(fd, 0600);
    ::close(fd);
    return QFile::decodeName(pattern);
}

bool FileExists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

AtomicFileWriter::AtomicFileWriter(const QString& target, FileKind kind)
    : FTarget(QFileInfo(target).absoluteFilePath()), FKind(kind)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    Cancel();
}

bool AtomicFileWriter::Fail(const QString& what, const QString& reason)
{
    if (!FFailed) {
        FFailed = true;
        FError = what + QStringLiteral(": ") + reason;
        FReason = reason;
    }
    return false;
}

bool AtomicFileWriter::FailErrno(int error)
{
    return FailErrno(QStringLiteral("Cannot write %1").arg(FTarget), error);
}

bool AtomicFileWriter::FailErrno(const QString& what, int error)
{
    return Fail(what, SystemErrorMessage(error));
}

bool AtomicFileWriter::Open()
{
    Cancel();
    FFailed = false;
    FError.clear();
    FReason.clear();
    FWritten = 0;
    FReplaces = false;
    FInPlace = false;
    // What a plain open for writing would refuse is refused, with its error.
    const QByteArray path = FollowLinks(QFile::encodeName(FTarget));
    if (path.isEmpty())
        return FailErrno(errno);
    FWritePath = QFile::decodeName(path);
    struct stat st {};
    bool regular = false;
    if (::stat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return FailErrno(EISDIR);
        if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
            return FailErrno(errno);
        regular = S_ISREG(st.st_mode);
        FReplaces = true;
        FMode = st.st_mode & 0777;
        FOwner = st.st_uid;
        FGroup = st.st_gid;
    } else if (errno != ENOENT) {
        return FailErrno(errno);
    }
    const QFileInfo info(FWritePath);
    FTempPath = CreatePrivateTempFile(info.absolutePath(), QStringLiteral(".") + info.fileName() + QStringLiteral("."),
                                      QStringLiteral(".tmp"));
    if (FTempPath.isEmpty()) {
        const int error = errno;
        if (FKind == FileKind::UserNamed && regular && (error == EACCES || error == EPERM))
            return OpenInPlace();
        return FailErrno(error);
    }
    FFd = ::open(QFile::encodeName(FTempPath).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (FFd < 0) {
        const int error = errno;
        return FailErrno(QStringLiteral("Cannot open %1").arg(FTempPath), error);
    }
    return true;
}

// The folder refuses a temporary file, but the file in it is the user's to write: opened for
// writing as it stands, without cutting it, which waits for Commit. The file the user named
// keeps its inode, and with it its mode, owner and links.
bool AtomicFileWriter::OpenInPlace()
{
    FFd = ::open(QFile::encodeName(FWritePath).constData(), O_WRONLY | O_CLOEXEC);
    if (FFd < 0)
        return FailErrno(errno);
    FInPlace = true;
    FHeld.clear();
    return true;
}

bool AtomicFileWriter::Write(const char* data, qint64 length)
{
    if (FFailed)
        return false;
    if (FFd < 0)
        return Fail(QStringLiteral("Cannot write %1").arg(FTarget), QStringLiteral("the file is not open for writing"));
    if (WriteHook() && !WriteHook()(FWritten, length))
        return Fail(QStringLiteral("Cannot write %1").arg(FTarget), QStringLiteral("write refused"));
    if (FInPlace) {
        FHeld.append(data, length);
        FWritten += length;
        return true;
    }
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::write(FFd, data + done, size_t(length - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FailErrno(errno);
        }
        done += n;
    }
    FWritten += done;
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (FFd < 0 && !FFailed)
        return Fail(QStringLiteral("Cannot write %1").arg(FTarget), QStringLiteral("the file is not open for writing"));
    if (FFailed) {
        Cancel();
        return false;
    }
    if (FInPlace)
        return CommitInPlace();
    // The replaced file's owner where the system lets us give it (root writing a user's file);
    // then the mode, which a change of owner could clear.
    if (FReplaces && (FOwner != ::geteuid() || FGroup != ::getegid()))
        (void)::fchown(FFd, FOwner, FGroup);
    const unsigned mode = FKind == FileKind::Private ? 0600u : FReplaces ? FMode : NewUserFileMode();
    ::fchmod(FFd, mode);
    bool ok = ::fsync(FFd) == 0;
    if (!ok) {
        const int error = errno;
        FailErrno(QStringLiteral("Cannot flush %1").arg(FTarget), error);
    }
    if (::close(FFd) != 0 && ok) {
        const int error = errno;
        ok = false;
        FailErrno(QStringLiteral("Cannot close %1").arg(FTarget), error);
    }
    FFd = -1;
    if (ok && ::rename(QFile::encodeName(FTempPath).constData(), QFile::encodeName(FWritePath).constData()) != 0) {
        const int error = errno;
        ok = false;
        FailErrno(QStringLiteral("Cannot replace %1").arg(FTarget), error);
    }
    if (!ok) {
        Cancel();
        return false;
    }
    FTempPath.clear();
    // Make the rename itself durable.
    const int dirFd = ::open(QFile::encodeName(QFileInfo(FWritePath).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool AtomicFileWriter::CommitInPlace()
{
    const qint64 length = FHeld.size();
    // Room for the whole content first, beyond the file's end and without changing its size:
    // a disk too full for it fails the save with the file as it was. A file system that cannot
    // say so in advance is written all the same.
    if (length > 0 && ::fallocate(FFd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP
        && errno != ENOSYS) {
        const int error = errno;
        FailErrno(error);
        Cancel();
        return false;
    }
    bool ok = true;
    int error = 0;
    for (qint64 done = 0; ok && done < length;) {
        const ssize_t n = ::pwrite(FFd, FHeld.constData() + done, size_t(length - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            error = errno;
        } else {
            done += n;
        }
    }
    if (ok && ::ftruncate(FFd, off_t(length)) != 0) {
        ok = false;
        error = errno;
    }
    if (ok && ::fsync(FFd) != 0) {
        const int syncError = errno;
        ok = false;
        FailErrno(QStringLiteral("Cannot flush %1").arg(FTarget), syncError);
    }
    if (!ok && error != 0)
        FailErrno(error);
    const int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0 && ok) {
        const int closeError = errno;
        ok = false;
        FailErrno(QStringLiteral("Cannot close %1").arg(FTarget), closeError);
    }
    Cancel();
    return ok;
}

void AtomicFileWriter::Cancel()
{
    FInPlace = false;
    FHeld = QByteArray();
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTempPath.isEmpty()) {
        ::unlink(QFile::encodeName(FTempPath).constData());
        FTempPath.clear();
    }
}

bool WriteFileAtomic(const QString& target, const QByteArray& content, FileKind kind, QString* error)
{
    AtomicFileWriter writer(target, kind);
    const bool ok = writer.Open() && writer.Write(content) && writer.Commit();
    if (!ok && error)
        *error = writer.Error();
    return ok;
}

QStringList RemoveStaleAtomicFiles(const QString& folder)
{
    QStringList removed;
    const qint64 started = FilesProcessStartSeconds();
    if (started <= 0)
        return removed;
    // Boot time is whole seconds: only what is clearly older than the process goes.
    const qint64 cutOff = started - 2;
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.tmp$"));
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (st.st_mtim.tv_sec >= cutOff)
            continue;
        if (::unlink(path.constData()) == 0)
            removed << name;
    }
    return removed;
}

void SetAtomicWriteHook(std::function<bool(qint64, qint64)> hook)
{
    WriteHook() = std::move(hook);
}

} // namespace Platform
