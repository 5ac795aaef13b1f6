/*
 * Looks up keys and text values in an INI file that plays the registry. OpenKeyReadOnly reads the
 * whole file once and collects the key's values and sub-key names; the getters then answer from
 * these two lists without touching the file again. Opening another key first drops what the last
 * one left, and a failed open leaves the lists empty.
 */
#include "platform/os/registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Platform {

QString RegistryFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("qm/registry.ini"));
}

TRegistry::TRegistry(const QString& rootKey) : FRootKey(rootKey) {}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    CloseKey();
    QFile file(RegistryFileName());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString path = FRootKey;
    // Empty parts are dropped, so \Software\\Qm and Software\Qm give the same path.
    for (const QString& part : key.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        path += QLatin1Char('\\') + part;
    // The closing backslash keeps a section ...\Qm2 from counting as below ...\Qm.
    const QString below = path + QLatin1Char('\\');
    bool inKey = false;
    bool found = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2).trimmed();
            inKey = section.compare(path, Qt::CaseInsensitive) == 0;
            if (inKey) {
                found = true;
            } else if (section.startsWith(below, Qt::CaseInsensitive)) {
                found = true;
                // Only the next part is taken: for the key A, a section A\B\C yields B, even when
                // no section names A\B itself.
                const QString name = section.mid(below.size()).section(QLatin1Char('\\'), 0, 0);
                if (!name.isEmpty() && !FKeyNames.contains(name, Qt::CaseInsensitive))
                    FKeyNames << name;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The first "=" divides the line, so a value may contain more of them: a=b=c reads as a
        // with the value b=c. A line without a name is skipped.
        if (inKey && equals > 0)
            FValues.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    if (!found)
        CloseKey();
    return found;
}

void TRegistry::CloseKey()
{
    FKeyNames.clear();
    FValues.clear();
}

QStringList TRegistry::GetKeyNames() const
{
    return FKeyNames;
}

bool TRegistry::ValueExists(const QString& name) const
{
    for (const auto& [valueName, value] : FValues) {
        if (valueName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TRegistry::ReadString(const QString& name) const
{
    // A value named twice reads as the last line, as a later write would have left it.
    QString text;
    for (const auto& [valueName, value] : FValues) {
        if (valueName.compare(name, Qt::CaseInsensitive) == 0)
            text = value;
    }
    return text;
}

} // namespace Platform
