#include "foundation/fileutils.h"

#include "foundation/folderchooser.h"
#include "platform/os/files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The characters Windows forbids in a file name, in their historical order.
constexpr char16_t kForbidden[] = u"<>*?\\/:\"|";

// Windows-style mask matching without case distinction: "*" any run, "?" one character.
bool WildcardMatches(QStringView mask, QStringView name)
{
    qsizetype m = 0, n = 0, starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == u'?' || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

bool MaskMatches(const QString& mask, const QString& name)
{
    const QString m = mask.toCaseFolded();
    const QString n = name.toCaseFolded();
    if (WildcardMatches(m, n))
        return true;
    // As on Windows, a trailing ".*" also takes names without any dot: "*.*" lists them all.
    return m.endsWith(QStringLiteral(".*")) && WildcardMatches(QStringView(m).chopped(2), n);
}

struct Entry {
    QString name;
    int attributes;
};

} // namespace

QString MakeTempFileName(const QString& prefix, unsigned unique)
{
    // The prefix names the file, it never leads into another folder.
    const QString stem = prefix.left(3).replace(u'/', u'_');
    if (unique == 0)
        return Platform::CreatePrivateTempFile(QString(), stem, QStringLiteral(".tmp"));
    // The name alone, from the low 16 bits of the number, as the system formed it.
    return QDir(Platform::TempFolder())
        .filePath(stem + QString::number(unique & 0xFFFFu, 16).rightJustified(4, u'0').toUpper() + QStringLiteral(".tmp"));
}

QString MakeSafeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& ch : safe) {
        if (QStringView(kForbidden).contains(ch))
            ch = u'_';
    }
    return safe;
}

bool CreateDirectoryForEveryone(const QString& path, bool inherit)
{
    Q_UNUSED(inherit); // sub-folders the program makes are created private in their turn
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0)
        return false;
    // The umask can only take bits away; make sure the owner keeps full use.
    ::chmod(native.constData(), 0700);
    return true;
}

bool BrowseForFolder(QWidget* owner, const QString& title, const QString& startFolder, QString& path)
{
    return FolderChooser().ChooseFolder(owner, title, startFolder, path);
}

void ListFiles(QStringList& list, const QString& mask, int attributes)
{
    namespace fs = std::filesystem;
    list.clear();
    const qsizetype slash = mask.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : mask.left(slash));
    const QString pattern = mask.mid(slash + 1);
    const QByteArray nativeFolder = QFile::encodeName(folder);

    std::error_code error;
    if (!fs::is_directory(fs::path(nativeFolder.constData()), error))
        return;

    std::vector<Entry> entries{{QStringLiteral("."), faDirectory}, {QStringLiteral(".."), faDirectory}};
    fs::directory_iterator it(fs::path(nativeFolder.constData()), error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        const QString name = QFile::decodeName(QByteArray::fromStdString(path.filename().native()));
        std::error_code statError;
        const bool isFolder = it->is_directory(statError);
        int bits = isFolder ? faDirectory : faArchive;
        if (name.startsWith(u'.'))
            bits |= faHidden;
        if (!isFolder && ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            bits |= faReadOnly;
        entries.push_back({name, bits});
    }
    std::sort(entries.begin() + 2, entries.end(), [](const Entry& a, const Entry& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });

    // Special entries come only when their bit is asked for, then any shared bit lists one.
    const int excluded = ~attributes & (faHidden | faSysFile | faVolumeID | faDirectory);
    for (const Entry& e : entries) {
        if ((e.attributes & excluded) != 0 || (e.attributes & attributes) == 0)
            continue;
        if (MaskMatches(pattern, e.name))
            list.append(e.name);
    }
}
