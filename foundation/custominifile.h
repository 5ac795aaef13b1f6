#pragma once
// The abstract INI file that settings objects read and write through. Sections and keys are
// compared without regard to letter case, as INI files on the original platform were.
#include <QString>
#include <QStringList>

class TCustomIniFile {
public:
    explicit TCustomIniFile(const QString& fileName) : FFileName(fileName) {}
    virtual ~TCustomIniFile();
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const QString& FileName() const { return FFileName; }

    virtual QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const = 0;
    virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;
    // A decimal integer ("$" or "0x" for hexadecimal); the default when the value is missing,
    // unreadable or outside 32 bits.
    virtual qint32 ReadInteger(const QString& section, const QString& ident, qint32 defaultValue) const;
    virtual void WriteInteger(const QString& section, const QString& ident, qint32 value);
    // Stored as 1 and 0; any non-zero integer reads as true.
    virtual bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    virtual void WriteBool(const QString& section, const QString& ident, bool value);
    virtual double ReadFloat(const QString& section, const QString& ident, double defaultValue) const = 0;
    virtual void WriteFloat(const QString& section, const QString& ident, double value) = 0;

    virtual bool SectionExists(const QString& section) const;
    virtual bool ValueExists(const QString& section, const QString& ident) const = 0;
    // The keys of a section, in file order.
    virtual QStringList ReadSection(const QString& section) const = 0;
    virtual QStringList ReadSections() const = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual void DeleteKey(const QString& section, const QString& ident) = 0;
    // Writes the file back; raises Exception when it cannot.
    virtual void UpdateFile() = 0;

private:
    QString FFileName;
};
