#include "platform/os/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace Platform {
namespace {

QString& OverriddenProgramFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder()
{
    if (!OverriddenProgramFolder().isEmpty())
        return OverriddenProgramFolder();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.symLinkTarget()).absolutePath();
}

void SetProgramFolder(const QString& folder)
{
    OverriddenProgramFolder() = QDir::cleanPath(folder);
}

bool CreatePrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !QFileInfo(parent).isDir() && !CreatePrivateFolder(parent))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

QString DataRoot()
{
    QString root = qEnvironmentVariable("QM_DATA_HOME");
    if (root.isEmpty()) {
        QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        if (xdg.isEmpty())
            xdg = QDir::homePath() + QStringLiteral("/.local/share");
        root = xdg + QStringLiteral("/qm");
    }
    root = QDir::cleanPath(QDir(root).absolutePath());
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
