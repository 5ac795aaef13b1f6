#include "platform/os/namedmutex.h"

#include "platform/os/programfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

bool CreateNamedMutex(const QString& name)
{
    const QString folder = RuntimeFolder();
    CreatePrivateFolder(folder);
    // The name comes from the program, not from input; still, no separator may lead the lock
    // out of the runtime folder.
    QString safeName = name;
    safeName.replace(u'/', u'_');
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(safeName + QStringLiteral(".lock")));
    // O_NOFOLLOW: a link planted under the name must not make us open another file.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Whoever can take the lock exclusively is alone; then everyone holds it shared, so the
    // next copy finds it taken. The descriptor stays open for the life of the process.
    bool existed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        existed = errno == EWOULDBLOCK;
    int rc;
    do
        rc = ::flock(fd, LOCK_SH);
    while (rc != 0 && errno == EINTR);
    return existed;
}

} // namespace Platform
