/*
 * Reads and writes whole files, turning a failed system call into a typed exception that carries
 * the file name and the system's reason. Reading loops over the raw descriptor; writing hands the
 * content to AtomicFileWriter and raises once a step of it fails.
 */
#include "platform/os/filestream.h"

#include "platform/os/files.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Anchor the classes' type information in the platform library, as for Exception.
EStreamError::~EStreamError() = default;
EFileStreamError::~EFileStreamError() = default;
EFCreateError::~EFCreateError() = default;
EFOpenError::~EFOpenError() = default;

namespace Platform {

QString SystemErrorMessage(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    // Strips one character at a time, so a text ending in ". " loses both; back() needs a
    // non-empty text, hence the order of the tests.
    while (!text.isEmpty() && (text.back() == u'.' || text.back().isSpace()))
        text.chop(1);
    return text;
}

void RaiseFileCreateError(const QString& fileName, const QString& reason)
{
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, reason));
}

void RaiseFileOpenError(const QString& fileName, const QString& reason)
{
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason));
}

QByteArray ReadFileStream(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        RaiseFileOpenError(fileName, SystemErrorMessage(errno));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            RaiseFileOpenError(fileName, SystemErrorMessage(error));
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

void WriteFileStream(const QString& fileName, const QByteArray& content, FileKind kind)
{
    AtomicFileWriter writer(fileName, kind);
    // The first failing step stops the chain, so Reason() is that step's; the throw then destroys
    // the writer, which removes its uncommitted temporary file.
    if (!writer.Open() || !writer.Write(content) || !writer.Commit())
        RaiseFileCreateError(fileName, writer.Reason());
}

} // namespace Platform
