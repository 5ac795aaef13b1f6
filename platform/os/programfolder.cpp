/*
 * Finds the folders a program works with and makes the private ones. The data root is read from
 * the environment anew on each call; DataRoot hands it to CreatePrivateFolder, which makes missing
 * folders level by level and tightens an existing one under the root. RuntimeFolder falls back on
 * the data root when the platform names no folder. The one state kept is the program folder's
 * override.
 */
#include "platform/os/programfolder.h"

#include "platform/os/files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

QString& OverriddenProgramFolder()
{
    static QString folder;
    return folder;
}

QString DataRootPath()
{
    QString root = qEnvironmentVariable("QM_DATA_HOME");
    if (root.isEmpty()) {
        QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        if (xdg.isEmpty())
            xdg = QDir::homePath() + QStringLiteral("/.local/share");
        root = xdg + QStringLiteral("/qm");
    }
    return QDir::cleanPath(QDir(root).absolutePath());
}

// An existing folder of ours under the data root loses every right of group and others.
void TightenPrivateFolder(const QString& clean)
{
    if (!IsUnderDataRoot(clean))
        return;
    const QByteArray native = QFile::encodeName(clean);
    struct stat st {};
    // lstat makes a symbolic link fail the folder test, so chmod is not led through it to another
    // folder.
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 07777) != 0700)
        ::chmod(native.constData(), 0700);
}

} // namespace

bool IsUnderDataRoot(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString root = DataRootPath();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // With the slash added, /data/qm2 does not pass as lying below /data/qm.
    return clean == root || clean.startsWith(root + QLatin1Char('/'));
}

QString ProgramFolder()
{
    if (!OverriddenProgramFolder().isEmpty())
        return OverriddenProgramFolder();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}

void SetProgramFolder(const QString& folder)
{
    // An empty path stays empty here and so removes the override.
    OverriddenProgramFolder() = QDir::cleanPath(folder);
}

bool CreatePrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (DirectoryExists(clean)) {
        TightenPrivateFolder(clean);
        return true;
    }
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !DirectoryExists(parent) && !CreatePrivateFolder(parent))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    // Another process may make the folder between the check and mkdir, so EEXIST is no failure;
    // the last check still rejects a file of that name.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return DirectoryExists(clean);
}

QString DataRoot()
{
    const QString root = DataRootPath();
    CreatePrivateFolder(root);
    return root;
}

QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        return folder;
    return QDir(DataRoot()).filePath(QStringLiteral("run"));
}

} // namespace Platform
