#include "glossa/inifile.h"

#include "glossa/utf8.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/vcl/memorystream.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <type_traits>

namespace Guiglossa {
namespace {

QString FileNameOf(const QByteArray& name)
{
    return QFile::decodeName(name); // file names are the operating system's bytes (UTF-8)
}

// The lines of a decoded text: a NUL ends the text, and CR LF, LF and CR each end a line.
QList<QString> SplitLines(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    QList<QString> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

template <class S>
qsizetype FirstSpecial(const S& line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = line[i];
        if (c == ';' || c == '#' || c == '[' || c == '=')
            return i;
    }
    return -1;
}

} // namespace

template <class Value>
BasicIniFile<Value>::BasicIniFile(const QByteArray& fileName)
{
    SetFileName(fileName);
}

template <class Value>
BasicIniFile<Value>::~BasicIniFile() = default;

template <class Value>
QByteArray BasicIniFile<Value>::FoldCase(const QByteArray& text) const
{
    if (!ignoreCase)
        return text;
    QByteArray folded = text;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return folded;
}

template <class Value>
int BasicIniFile<Value>::IndexOfKey(const QByteArray& name) const
{
    const QByteArray wanted = FoldCase(name);
    for (qsizetype i = 0; i < keyNames.size(); ++i) {
        if (FoldCase(keyNames[i]) == wanted)
            return int(i);
    }
    return -1;
}

template <class Value>
int BasicIniFile<Value>::IndexOfValue(unsigned keyPos, const QByteArray& name) const
{
    if (keyPos >= unsigned(keys.size()))
        return -1;
    const QByteArray wanted = FoldCase(name);
    const key& k = keys[keyPos];
    for (qsizetype i = 0; i < k.valueNames.size(); ++i) {
        if (FoldCase(k.valueNames[i]) == wanted)
            return int(i);
    }
    return -1;
}

template <class Value>
int BasicIniFile<Value>::AppendKey(const QByteArray& name)
{
    keyNames.append(name);
    keys.append(key());
    return int(keyNames.size()) - 1;
}

template <class Value>
QByteArray BasicIniFile<Value>::KeyNameAt(unsigned keyPos) const
{
    return keyPos < unsigned(keyNames.size()) ? keyNames[keyPos] : QByteArray();
}

template <class Value>
unsigned BasicIniFile<Value>::ValueCount(unsigned keyPos) const
{
    return keyPos < unsigned(keys.size()) ? unsigned(keys[keyPos].values.size()) : 0;
}

template <class Value>
QByteArray BasicIniFile<Value>::ValueNameAt(unsigned keyPos, unsigned valuePos) const
{
    if (keyPos >= unsigned(keys.size()) || valuePos >= unsigned(keys[keyPos].valueNames.size()))
        return QByteArray();
    return keys[keyPos].valueNames[valuePos];
}

template <class Value>
bool BasicIniFile<Value>::WriteValue(const QByteArray& keyName, const QByteArray& valueName, const Value& value,
                                     bool create)
{
    int k = IndexOfKey(keyName);
    if (k < 0) {
        if (!create)
            return false;
        k = AppendKey(keyName);
    }
    const int v = IndexOfValue(unsigned(k), valueName);
    if (v < 0) {
        if (!create)
            return false;
        keys[k].valueNames.append(valueName);
        keys[k].values.append(value);
        return true;
    }
    keys[k].values[v] = value;
    return true;
}

template <class Value>
Value BasicIniFile<Value>::ValueAt(unsigned keyPos, unsigned valuePos, const Value& fallback) const
{
    if (keyPos >= unsigned(keys.size()) || valuePos >= unsigned(keys[keyPos].valueNames.size()))
        return fallback;
    return keys[keyPos].values[valuePos];
}

template <class Value>
Value BasicIniFile<Value>::ReadValue(const QByteArray& keyName, const QByteArray& valueName,
                                     const Value& fallback) const
{
    const int k = IndexOfKey(keyName);
    if (k < 0)
        return fallback;
    const int v = IndexOfValue(unsigned(k), valueName);
    if (v < 0)
        return fallback;
    return keys[k].values[v];
}

template <class Value>
bool BasicIniFile<Value>::AddKeyComment(unsigned keyPos, const QByteArray& comment)
{
    if (keyPos >= unsigned(keys.size()))
        return false;
    keys[keyPos].comments.append(comment);
    return true;
}

template <class Value>
bool BasicIniFile<Value>::AddKeyComment(const QByteArray& keyName, const QByteArray& comment)
{
    const int k = IndexOfKey(keyName);
    if (k < 0)
        return false;
    return AddKeyComment(unsigned(k), comment);
}

template <class Value>
void BasicIniFile<Value>::TrimBlanks(QByteArray& text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype b = 0;
    while (b < text.size() && blank(text[b]))
        ++b;
    qsizetype e = text.size();
    while (e > b && blank(text[e - 1]))
        --e;
    text = text.mid(b, e - b);
}

template <class Value>
void BasicIniFile<Value>::Store(QByteArray& currentKey, char what, const QByteArray& name, const QByteArray& comment,
                                const Value& value)
{
    switch (what) {
    case ';':
    case '#':
        if (keyNames.isEmpty())
            AddHeaderComment(comment);
        else
            AddKeyComment(currentKey, comment);
        break;
    case '[':
        currentKey = name;
        AppendKey(name);
        break;
    case '=':
        WriteValue(currentKey, name, value, true);
        break;
    default:
        break;
    }
}

template <class Value>
bool BasicIniFile<Value>::LoadUnicodeText(Vcl::TMemoryStream* stream)
{
    QByteArray bytes;
    if (stream) {
        stream->SetPosition(0);
        bytes = stream->Bytes();
    } else {
        QFile file(FileNameOf(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }
    const QList<QString> lines = SplitLines(DecodeLanguageText(bytes));

    QByteArray currentKey;
    bool firstLine = true;
    for (QString line : lines) {
        if (line.isEmpty())
            continue;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const char16_t first = line[0].unicode();
        if (!firstLine && !((first >= 32 && first <= 126) || first == u'\t')) {
            // A diagnostic trace only; the caller sees the failed result.
            std::printf("Failing on char %d\n", int(first));
            std::fflush(stdout);
            return false;
        }
        firstLine = false;
        const qsizetype at = FirstSpecial(line);
        if (at < 0)
            continue;
        const char what = char(line[at].unicode());
        if (what == '[') {
            const qsizetype close = line.lastIndexOf(u']');
            if (close <= at)
                continue;
            QByteArray name = Platform::StringToAnsi(line.mid(at + 1, close - at - 1));
            TrimBlanks(name);
            Store(currentKey, what, name, {}, {});
        } else if (what == '=') {
            QByteArray name = Platform::StringToAnsi(line.left(at));
            TrimBlanks(name);
            if constexpr (std::is_same_v<Value, QString>)
                Store(currentKey, what, name, {}, line.mid(at + 1));
        } else {
            Store(currentKey, what, {}, Platform::StringToAnsi(line.mid(at + 1)), {});
        }
    }
    return !keyNames.isEmpty();
}

template <class Value>
bool BasicIniFile<Value>::LoadAnsiText()
{
    QFile file(FileNameOf(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the last LF is no line when it is empty
    const bool lastEndsWithLf = bytes.endsWith('\n');
    QByteArray currentKey;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // The C runtime's text mode turns CR LF into LF; a CR that no LF follows stays.
        if ((i + 1 < lines.size() || lastEndsWithLf) && line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const signed char first = static_cast<signed char>(line[0]);
        if (!(first >= 32 && first <= 126)) {
            std::printf("Failing on char %d\n", int(first));
            std::fflush(stdout);
            return false;
        }
        const qsizetype at = FirstSpecial(line);
        if (at < 0)
            continue;
        const char what = line[at];
        if (what == '[') {
            const qsizetype close = line.lastIndexOf(']');
            if (close <= at)
                continue;
            Store(currentKey, what, line.mid(at + 1, close - at - 1), {}, {});
        } else if (what == '=') {
            if constexpr (std::is_same_v<Value, QByteArray>)
                Store(currentKey, what, line.left(at), {}, line.mid(at + 1));
        } else {
            Store(currentKey, what, {}, line.mid(at + 1), {});
        }
    }
    return !keyNames.isEmpty();
}

template <class Value>
bool BasicIniFile<Value>::LoadText(Vcl::TMemoryStream* stream)
{
    if constexpr (std::is_same_v<Value, QString>)
        return LoadUnicodeText(stream);
    else
        return LoadAnsiText();
}

namespace {

// The blanks the C library skips before a number under its plain locale; another locale
// must not add to them.
const char* SkipNumberBlanks(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r'))
        ++p;
    return p;
}

// Past the blanks and an optional sign, as the C library's readers take them.
const char* SkipBlanksAndSign(const char* p, const char* end, bool& negative)
{
    p = SkipNumberBlanks(p, end);
    negative = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    return p;
}

bool IsNumberDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading integer as the C library's strtol reads it in base 10: blanks, a sign and the
// digits up to the first other character; past the range of the 32-bit long of the system the
// file comes from, its nearest end, so a huge number never wraps round into a small one.
int ParseLeadingInt(const QByteArray& text)
{
    const char* end = text.constData() + text.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(text.constData(), end, negative);
    const uint32_t limit = negative ? uint32_t(INT32_MAX) + 1 : uint32_t(INT32_MAX);
    uint32_t magnitude = 0;
    bool overflow = false;
    for (; p < end && IsNumberDigit(*p); ++p) {
        const uint32_t digit = uint32_t(*p - '0');
        if (overflow || magnitude > (limit - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (overflow)
        return negative ? INT32_MIN : INT32_MAX;
    return negative ? int(int64_t(0) - int64_t(magnitude)) : int(magnitude);
}

// Which of strtod's two answers a number outside the double's range gets: +-HUGE_VAL above the
// range, +-0 below it. The number is 0.d... x 10^(place + exponent), d its first significant
// digit, and place the count of integer digits from d on, or minus the zeros between the point
// and d; it is 1 or more exactly when place + exponent is 1 or more, and out of range that means
// too large.
bool AboveTheRange(const char* p, const char* end)
{
    long long place = 0;
    bool significant = false;
    bool fraction = false;
    for (; p < end && (IsNumberDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            fraction = true;
        } else if (!significant && *p == '0') {
            if (fraction)
                --place;
        } else {
            significant = true;
            if (!fraction)
                ++place;
        }
    }
    long long exponent = 0;
    bool negativeExponent = false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        // Far beyond any double's exponent, so a long run of digits cannot wrap round.
        constexpr long long kCeiling = 1'000'000'000'000LL;
        for (; p < end && IsNumberDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), kCeiling);
    }
    return place + (negativeExponent ? -exponent : exponent) >= 1;
}

// The leading number as the C library's strtod reads it under its plain locale: blanks, a sign,
// digits with an optional point and fraction, an optional exponent, up to the first character
// that cannot continue it. A number beyond the double's range gives HUGE_VAL with its sign, as
// strtod does, and one too small for any double gives 0.
double ParseLeadingFloat(const QByteArray& text)
{
    const char* end = text.constData() + text.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(text.constData(), end, negative);
    // Only digits (or a decimal point) begin a number: "inf" and "nan" are no numbers here.
    if (p == end || !(IsNumberDigit(*p) || *p == '.'))
        return 0;
    double value = 0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = AboveTheRange(p, result.ptr) ? HUGE_VAL : 0.0;
    else if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

QByteArray FormatFixed6(double value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return QByteArray(buffer, result.ptr - buffer);
}

} // namespace

template <class Value>
int BasicIniFile<Value>::ReadIntValue(const QByteArray& keyName, const QByteArray& valueName, int fallback) const
{
    if constexpr (std::is_same_v<Value, QByteArray>)
        return ParseLeadingInt(ReadValue(keyName, valueName, QByteArray::number(fallback)));
    else
        return fallback;
}

template <class Value>
double BasicIniFile<Value>::ReadFloatValue(const QByteArray& keyName, const QByteArray& valueName,
                                           double fallback) const
{
    if constexpr (std::is_same_v<Value, QByteArray>)
        return ParseLeadingFloat(ReadValue(keyName, valueName, FormatFixed6(fallback)));
    else
        return fallback;
}

template <class Value>
bool BasicIniFile<Value>::WriteIntValue(const QByteArray& keyName, const QByteArray& valueName, int value)
{
    if constexpr (std::is_same_v<Value, QByteArray>)
        return WriteValue(keyName, valueName, QByteArray::number(value), true);
    else
        return false;
}

template <class Value>
bool BasicIniFile<Value>::WriteFloatValue(const QByteArray& keyName, const QByteArray& valueName, double value)
{
    if constexpr (std::is_same_v<Value, QByteArray>)
        return WriteValue(keyName, valueName, FormatFixed6(value), true);
    else
        return false;
}

template <class Value>
bool BasicIniFile<Value>::WriteToFile() const
{
    if constexpr (std::is_same_v<Value, QByteArray>) {
        QByteArray out;
        for (const QByteArray& c : headerComments)
            out += ';' + c + "\r\n";
        if (!headerComments.isEmpty())
            out += "\r\n";
        for (qsizetype k = 0; k < keyNames.size(); ++k) {
            out += '[' + keyNames[k] + "]\r\n";
            for (const QByteArray& c : keys[k].comments)
                out += ';' + c + "\r\n";
            for (qsizetype v = 0; v < keys[k].valueNames.size(); ++v)
                out += keys[k].valueNames[v] + '=' + keys[k].values[v] + "\r\n";
            out += "\r\n";
        }
        // Written beside the file and renamed over it, and false when any step fails, the last
        // flush included: truncating cc.ini in place would lose the saved parameters on a full
        // disk while still answering true. The file holds no secret: it gets the mode a plain
        // write gives it (the user's umask for a new file, its own mode for an existing one).
        return Platform::WriteFileAtomic(FileNameOf(fileName), out, Platform::FileKind::UserNamed);
    } else {
        return false;
    }
}

template class BasicIniFile<QString>;
template class BasicIniFile<QByteArray>;

} // namespace Guiglossa
