#include "platform/os/namedmutex.h"

#include "platform/os/programfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace {

int OpenLockFile(const QString& path)
{
    // O_NOFOLLOW: a link planted under the name must not make us open another file.
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void WaitForLock(int fd, int operation)
{
    int rc;
    do
        rc = ::flock(fd, operation);
    while (rc != 0 && errno == EINTR);
}

} // namespace

bool CreateNamedMutex(const QString& name)
{
    const QString folder = RuntimeFolder();
    CreatePrivateFolder(folder);
    // The name comes from the program, not from input; still, no separator may lead the lock
    // out of the runtime folder.
    QString safeName = name;
    safeName.replace(u'/', u'_');
    const int fd = OpenLockFile(QDir(folder).filePath(safeName + QStringLiteral(".lock")));
    if (fd < 0)
        return false;
    // Whoever can take the lock exclusively is alone; then everyone holds it shared, so the
    // next copy finds it taken. The descriptor stays open for the life of the process.
    bool existed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        existed = errno == EWOULDBLOCK;
    WaitForLock(fd, LOCK_SH);
    return existed;
}

TFileLock::TFileLock(const QString& path) : FFd(OpenLockFile(path))
{
    if (FFd >= 0)
        WaitForLock(FFd, LOCK_EX);
}

TFileLock::~TFileLock()
{
    if (FFd >= 0)
        ::close(FFd); // and the lock goes with the descriptor
}

} // namespace Platform
