#pragma once
// The general part of a program's application object, shared by all programs of the suite:
// the program's names, version signs, file names and folders, with the version, build,
// copyright and product name read from the program's version block when not set.
#include <QString>

struct TVersionBlock;

class TMyApplicationBase {
public:
    // The version readers query `versionBlock`, which must outlive the object.
    explicit TMyApplicationBase(const TVersionBlock& versionBlock);
    virtual ~TMyApplicationBase();
    TMyApplicationBase(const TMyApplicationBase&) = delete;
    TMyApplicationBase& operator=(const TMyApplicationBase&) = delete;

    const QString& Title() const { return FTitle; }
    QString Version() const { return GetVersion(); }
    QString FileVersion() const { return GetFileVersion(); }
    QString Build() const { return GetBuild(); }
    const QString& VersionSuffix() const { return FVersionSuffix; }
    const QString& MyMail() const { return FMyMail; }
    const QString& MyWWW() const { return FMyWWW; }
    const QString& IniFile() const { return FIniFile; }
    const QString& DataFile() const { return FDataFile; }
    const QString& VersionSign() const { return FVersionSign; }
    const QString& ArchiveVersionSign() const { return FArchiveVersionSign; }
    const QString& HelpFile() const { return FHelpFile; }
    QString Copyright() const { return GetCopyright(); }
    QString ProductName() const { return GetProductName(); }
    const QString& Mutex() const { return FMutex; }
    QString ShortName() const { return GetShortName(); }
    QString FullName() const { return GetFullName(); }
    QString Directory() const { return GetDirectory(); }
    QString HintsDirectory() const { return GetHintsDirectory(); }
    QString DataDirectory() const { return GetDataDirectory(); }

    // The program folder, where the program and its libraries are installed, with a
    // trailing "/". Read-only once installed: nothing is ever written there.
    virtual QString GetDirectory() const;
    // The folder of the hint pages: the program folder followed by "Hints/".
    virtual QString GetHintsDirectory() const;
    // Title, " ", version and suffix: "Morvane Quillmark 5.1".
    virtual QString GetShortName() const;
    // Title, " ", version, " build ", build and suffix: "Morvane Quillmark 5.1 build 19115".
    virtual QString GetFullName() const;
    // One string of the version block's first language and code-page entry; the key
    // begins with a backslash ("\ProductVersion"). Empty when the block lacks the entry
    // or the string.
    virtual QString ExtractVersionFromRes(const QString& key) const;
    virtual QString GetVersion() const;
    virtual QString GetFileVersion() const;
    // The build number: the part of the file version after its last ".", or the whole file
    // version when it has no ".".
    virtual QString GetBuild() const;
    virtual QString GetCopyright() const;
    virtual QString GetProductName() const;
    // Where the data the original kept in its own folder lives here (single-company mode):
    // the data root, with a trailing "/".
    virtual QString GetDataDirectory() const;

protected:
    QString FTitle;
    QString FVersion;
    QString FFileVersion;
    QString FBuild;
    QString FVersionSuffix;
    QString FMyMail;
    QString FMyWWW;
    QString FIniFile;
    QString FDataFile;
    QString FVersionSign;
    QString FArchiveVersionSign;
    QString FHelpFile;
    QString FCopyright;
    QString FProductName;
    QString FMutex;

private:
    const TVersionBlock& FVersionBlock;
};
