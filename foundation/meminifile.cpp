/*
 * Keeps an INI text in memory as ordered sections of lines, so comments and order survive a
 * rewrite. The constructor decodes and parses the file, the read and write methods work on the
 * parsed sections, and changes reach the disk only through UpdateFile. The first section is a
 * nameless holder for leading lines, which is why searches start at index 1. Names and keys are
 * compared without regard to case, and the first match wins.
 */
#include "foundation/meminifile.h"

#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"
#include "platform/os/filestream.h"
#include "platform/os/files.h"
#include "platform/os/regionalsettings.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

TMemIniFile::TMemIniFile(const QString& fileName) : TCustomIniFile(fileName)
{
    // Gives a missing file the same shape as a parsed one, with the nameless section in place.
    FSections.push_back(Section{});
    if (!Platform::FileExists(fileName))
        return;
    SetBytes(Platform::ReadFileStream(fileName));
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::SetBytes(const QByteArray& bytes)
{
    QString text;
    // The byte-order mark selects the decoder and is cut off before parsing; FEncoding remembers
    // it so that ToBytes can put it back.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FEncoding = TEncoding::Utf8;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        FEncoding = TEncoding::Utf16LE;
        text = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        FEncoding = TEncoding::Utf16BE;
        text = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    } else {
        FEncoding = TEncoding::Ansi;
        text = Platform::AnsiToString(bytes);
    }
    Parse(text);
}

void TMemIniFile::Parse(const QString& text)
{
    FSections.clear();
    // Lines before the first section are kept under a nameless section that no reader sees.
    FSections.push_back(Section{});
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        // Splitting at the line feed leaves the carriage return of a Windows line ending, so both
        // styles parse alike.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A no-break space is a character of the value (a number template's prefix may end in one).
        const QString trimmed = TrimControls(line).toString();
        if (trimmed.isEmpty())
            continue; // the writer parts sections with one blank line of its own
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            FSections.push_back(Section{TrimControls(trimmed.mid(1, trimmed.size() - 2)).toString(), {}});
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        // A line with no "=" (eq is -1) or with "=" in front (eq is 0) has no key and is kept
        // whole, as is anything before the first section. Only the first "=" separates: "Key=a=b"
        // gives the key "Key" and the value "a=b".
        const bool comment = trimmed.startsWith(u';') || eq <= 0 || FSections.size() == 1;
        if (comment)
            FSections.back().lines.push_back(Line{QString(), trimmed});
        else
            FSections.back().lines.push_back(Line{TrimControls(trimmed.left(eq)).toString(), TrimControls(trimmed.mid(eq + 1)).toString()});
    }
}

QString TMemIniFile::ToText() const
{
    QString text;
    for (const Section& section : FSections) {
        // The nameless section gets neither a heading nor a closing blank line, so its lines
        // return to the top of the file as plain text.
        if (&section != &FSections.front())
            text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const Line& line : section.lines) {
            // An empty key marks a line kept whole, so no "=" is added.
            if (line.key.isEmpty())
                text += line.value;
            else
                text += line.key + u'=' + line.value;
            text += QStringLiteral("\r\n");
        }
        if (&section != &FSections.front())
            text += QStringLiteral("\r\n");
    }
    return text;
}

QByteArray TMemIniFile::ToBytes() const
{
    const QString text = ToText();
    switch (FEncoding) {
    case TEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TEncoding::Utf16LE:
        // The encoder writes no byte-order mark by default, so it is prepended here; without it
        // the next load would take the bytes for ANSI.
        return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case TEncoding::Utf16BE:
        return QByteArray("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text);
    case TEncoding::Ansi:
        break;
    }
    return Platform::StringToAnsi(text);
}

void TMemIniFile::UpdateFile()
{
    QByteArray bytes = ToBytes();
    if (FEncoding == TEncoding::Ansi) {
        // A character the ANSI code page lacks (a folder name, a foreign company name) would
        // be written as "?": such a file is written in UTF-8 with its byte-order mark, which
        // it then keeps.
        const QString text = ToText();
        // Decoding the bytes again and comparing reveals a lost character, because its replacement
        // does not decode back to the original.
        if (Platform::AnsiToString(bytes) != text)
            bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }
    // Settings files are the program's own and may hold secrets (the mail password): the
    // user's alone, whatever an older file allowed.
    Platform::WriteFileStream(FileName(), bytes, Platform::FileKind::Private);
}

const TMemIniFile::Section* TMemIniFile::FindSection(const QString& name) const
{
    // When a file repeats a section name, look-ups see the first one; the later ones are still
    // listed by ReadSections and written back.
    for (std::size_t i = 1; i < FSections.size(); ++i) {
        if (FSections[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return &FSections[i];
    }
    return nullptr;
}

TMemIniFile::Section* TMemIniFile::FindSection(const QString& name)
{
    // Dropping const is allowed because this overload runs on a non-const object.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const TMemIniFile::Line* TMemIniFile::FindLine(const Section& section, const QString& key)
{
    for (const Line& line : section.lines) {
        // Comment lines have an empty key, so skipping them keeps an empty ident from matching
        // one.
        if (!line.key.isEmpty() && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
    }
    return nullptr;
}

QString TMemIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const
{
    const Section* s = FindSection(section);
    const Line* line = s ? FindLine(*s, ident) : nullptr;
    // A key that exists with nothing after "=" yields an empty string, not the default.
    return line ? line->value : defaultValue;
}

void TMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    QString stored = value;
    // A line break inside a value would be parsed as a new line on the next load. Each character
    // becomes one space, so a CR LF pair leaves two.
    stored.replace(u'\r', u' ').replace(u'\n', u' ');
    // Index 0 must remain the nameless section; a named one stored there would never be found.
    if (FSections.empty())
        FSections.push_back(Section{});
    Section* s = FindSection(section);
    if (!s) {
        FSections.push_back(Section{section, {}});
        // Taken after push_back, which may move the sections in memory.
        s = &FSections.back();
    }
    if (const Line* line = FindLine(*s, ident)) {
        // The existing line keeps its place and the spelling of its key; only the value changes.
        const_cast<Line*>(line)->value = stored;
        return;
    }
    s->lines.push_back(Line{ident, stored});
}

double TMemIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    QString text = ReadString(section, ident, QString()).trimmed();
    if (text.isEmpty())
        return defaultValue;
    text.replace(Platform::Regional().DecimalSeparator, u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : defaultValue;
}

void TMemIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    // Fifteen significant digits keep 0.1 as "0.1" before the separator is swapped, but a value
    // such as 1/3 reads back slightly different.
    WriteString(section, ident, QString::number(value, 'g', 15).replace(u'.', Platform::Regional().DecimalSeparator));
}

bool TMemIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString& section, const QString& ident) const
{
    const Section* s = FindSection(section);
    return s && FindLine(*s, ident);
}

QStringList TMemIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section)) {
        for (const Line& line : s->lines) {
            // Keys come in file order with their stored spelling, and a repeated key is listed
            // each time.
            if (!line.key.isEmpty())
                keys << line.key;
        }
    }
    return keys;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    for (std::size_t i = 1; i < FSections.size(); ++i)
        names << FSections[i].name;
    return names;
}

void TMemIniFile::EraseSection(const QString& section)
{
    for (std::size_t i = 1; i < FSections.size(); ++i) {
        if (FSections[i].name.compare(section, Qt::CaseInsensitive) == 0) {
            FSections.erase(FSections.begin() + std::ptrdiff_t(i));
            // Returning at once matters because erase shifts the later sections down; a second
            // section of the same name stays and becomes the one found.
            return;
        }
    }
}

void TMemIniFile::DeleteKey(const QString& section, const QString& ident)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && it->key.compare(ident, Qt::CaseInsensitive) == 0) {
            // Erasing invalidates the iterator, hence the immediate return. If the key was
            // repeated, the next occurrence now supplies the value.
            s->lines.erase(it);
            return;
        }
    }
}
