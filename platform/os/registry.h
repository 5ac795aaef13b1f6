#pragma once
// Reads of the Windows registry, which this system does not have. The keys live in one INI
// file in the user's config folder, $XDG_CONFIG_HOME/qm/registry.ini (usually
// ~/.config/qm/registry.ini), written by whoever installs a program that others look up;
// nothing of ours writes it. A section's name is a key's full path from its root,
//   [HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ordwell]
//   InstallLocation=/opt/ordwell
// and its "name=value" lines (UTF-8) are the key's text values. As in the registry, key and
// value names match without regard to letter case. A key exists when a section names it or a
// key below it; its sub-keys are given in the order in which the file first names them.
#include <QString>
#include <QStringList>

namespace Platform {

// The file that holds the registry's keys.
QString RegistryFileName();

class TRegistry {
public:
    // The root key's name, "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER".
    explicit TRegistry(const QString& rootKey = QStringLiteral("HKEY_CURRENT_USER"));

    // Opens the key (a path below the root, "\" between its parts) for reading; false when the
    // key does not exist or the file cannot be read.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    // The names of the open key's direct sub-keys; none when no key is open.
    QStringList GetKeyNames() const;
    bool ValueExists(const QString& name) const;
    // The value's text; empty when the key holds no such value.
    QString ReadString(const QString& name) const;

private:
    QString FRootKey;
    QStringList FKeyNames;
    QList<std::pair<QString, QString>> FValues;
};

} // namespace Platform
