#include "foundation/windows/openurl.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

bool DesktopOpen(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

TUrlOpener gOpener = &DesktopOpen;

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

TProgramStarter gStarter = &StartDetached;

// The standard output of a desktop tool found on the PATH; empty when it is missing or fails.
// Its messages are asked for in English, the only form read here.
QString ToolOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The desktop-entry id of the default application for plain text, as xdg-mime tells it, or
// gio where xdg-mime is missing; empty when neither knows one.
QString DefaultTextEditorId()
{
    const QString id = ToolOutput(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                               QStringLiteral("text/plain")})
                           .trimmed();
    if (!id.isEmpty())
        return id.section(u';', 0, 0);
    // "Default application for “text/plain”: gedit.desktop"
    const QString gio = ToolOutput(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("text/plain")});
    for (const QString& line : gio.split(u'\n')) {
        if (line.startsWith(QLatin1String("Default application for")) && line.contains(QLatin1String(": ")))
            return line.section(QStringLiteral(": "), -1).trimmed();
    }
    return {};
}

// The desktop entry of an id, looked for where the desktop keeps them: the user's data folder
// first, then the system's, each in its applications folder.
QString DesktopEntryFile(const QString& id)
{
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QLatin1String(".desktop")))
        return {};
    QStringList folders;
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    folders << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : home);
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    folders << (dirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                               : dirs.split(u':', Qt::SkipEmptyParts));
    for (const QString& folder : folders) {
        const QString file = folder + QStringLiteral("/applications/") + id;
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

// The value escapes of a desktop entry: \s, \n, \t, \r and \\.
QString UnescapeValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        text += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t')
              : next == u'r' ? QChar(u'\r') : next;
    }
    return text;
}

// The words of an Exec line: separated by blanks, a word in double quotes may hold blanks and
// the escaped characters " ` $ and \\.
QStringList ExecWords(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                word += exec[++i];
            else
                word += c;
        } else if (c == u'"') {
            quoted = inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// The command of a desktop entry with the file in its field code (%f, %F, %u or %U), or after
// its last word when it has none; the entry's other field codes are dropped. Empty for an
// entry that is hidden, runs in a terminal, or has no Exec line.
QStringList EntryCommand(const QString& entryFile, const QString& path)
{
    QFile file(entryFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool inEntry = false;
    QString exec;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry || line.startsWith(u'#'))
            continue;
        const QString key = line.section(u'=', 0, 0).trimmed();
        const QString value = line.section(u'=', 1).trimmed();
        if (key == QLatin1String("Exec"))
            exec = UnescapeValue(value);
        else if ((key == QLatin1String("Hidden") || key == QLatin1String("Terminal")) && value == QLatin1String("true"))
            return {};
    }
    QStringList command;
    bool fileGiven = false;
    for (const QString& word : ExecWords(exec)) {
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != u'%' || i + 1 == word.size()) {
                expanded += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == u'%') {
                expanded += u'%';
            } else if (code == u'f' || code == u'F') {
                expanded += path;
                fileGiven = true;
            } else if (code == u'u' || code == u'U') {
                expanded += QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
                fileGiven = true;
            }
        }
        // A word that was nothing but a dropped field code is no argument.
        if (!expanded.isEmpty() || !word.startsWith(u'%'))
            command << expanded;
    }
    if (command.isEmpty())
        return {};
    if (!fileGiven)
        command << path;
    return command;
}

} // namespace

bool OpenLinkOutside(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        if (url.host().isEmpty())
            return false;
    } else if (scheme != u"mailto") {
        return false;
    }
    return gOpener(url);
}

bool OpenFileOutside(const QString& path)
{
    return gOpener(QUrl::fromLocalFile(path));
}

QStringList TextEditorCommand(const QString& path)
{
    return EntryCommand(DesktopEntryFile(DefaultTextEditorId()), QFileInfo(path).absoluteFilePath());
}

bool OpenFileAsText(const QString& path)
{
    QStringList command = TextEditorCommand(path);
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return gStarter(program, command);
}

TProgramStarter SetProgramStarter(TProgramStarter starter)
{
    const TProgramStarter previous = gStarter;
    gStarter = starter ? starter : &StartDetached;
    return previous;
}

TUrlOpener SetUrlOpener(TUrlOpener opener)
{
    const TUrlOpener previous = gOpener;
    gOpener = opener ? opener : &DesktopOpen;
    return previous;
}
