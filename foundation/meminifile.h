#pragma once
// An INI file held whole in memory: read at construction, changed in memory, written back by
// UpdateFile in one atomic step. A file without a byte-order mark is Windows-1250 text; a
// file that starts with a UTF-8 or UTF-16 byte-order mark keeps that encoding.
#include "foundation/custominifile.h"

#include <QByteArray>

#include <vector>

class TMemIniFile : public TCustomIniFile {
public:
    enum class TEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

    // Loads the file when it exists; raises EFOpenError when it exists but cannot be read.
    // An empty file name gives an empty INI file that only lives in memory.
    explicit TMemIniFile(const QString& fileName);
    ~TMemIniFile() override;

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const override;
    // A line break in the value would end the line and let the rest pass for a key or a
    // section of its own, so each CR and LF is stored as a space.
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    // The platform's float form follows the user's regional settings.
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const override;
    void WriteFloat(const QString& section, const QString& ident, double value) override;

    bool SectionExists(const QString& section) const override;
    bool ValueExists(const QString& section, const QString& ident) const override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    // Raises EFCreateError when the file cannot be written.
    void UpdateFile() override;

    // The file's text in its encoding, lines ending in CR LF, and the reverse.
    QByteArray ToBytes() const;
    void SetBytes(const QByteArray& bytes);
    TEncoding Encoding() const { return FEncoding; }
    // The file's text, lines ending in CR LF, before it is encoded.
    QString ToText() const;
    void SetEncoding(TEncoding encoding) { FEncoding = encoding; }

private:
    struct Line {
        QString key; // empty for a comment kept as it stands
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };

    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    static const Line* FindLine(const Section& section, const QString& key);
    void Parse(const QString& text);

    std::vector<Section> FSections;
    TEncoding FEncoding = TEncoding::Ansi;
};
