#include "foundation/strutils.h"

#include "foundation/numbers.h"
#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"

#include <openssl/evp.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace {

template <typename Text>
Text ReplaceCrLf(Text text, const Text& replacement, const Text& crlf)
{
    // The search starts again from the beginning after each replacement. Before the pair just
    // replaced there is no CR LF left, but with an empty replacement the CR in front of it and
    // the LF behind it meet ("\r\r\n\n" gives "\r\n", which goes as well): one character back
    // is where the next search has to start.
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(crlf, from)) >= 0;) {
        text.replace(at, 2, replacement);
        from = at > 0 ? at - 1 : 0;
    }
    return text;
}

struct CodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
struct CompileContextFree {
    void operator()(pcre2_compile_context* context) const { pcre2_compile_context_free(context); }
};

// Text lines as a string list reads them: a line ends at CR LF, CR or LF, and a line end at
// the very end adds no empty line.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            lines.append(text.mid(start, i - start));
            if (ch == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < length)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

int SplitText(QChar separator, const QString& text, std::vector<QString>& pieces)
{
    qsizetype start = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (text.at(i) == separator) {
            pieces.push_back(text.mid(start, i - start));
            start = i + 1;
        } else if (i == length - 1) {
            pieces.push_back(text.mid(start));
        }
    }
    return int(pieces.size());
}

int SplitText(const QString& separator, const QString& text, std::vector<QString>& pieces)
{
    if (separator.isEmpty()) {
        // No caller passes an empty separator; the whole text is then the only piece.
        if (!text.isEmpty())
            pieces.push_back(text);
        return int(pieces.size());
    }
    // Short texts go through the same loop, so "OK" without any CR LF is one piece rather
    // than none.
    qsizetype start = 0;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        if (QStringView(text).mid(i).startsWith(separator)) {
            pieces.push_back(text.mid(start, i - start));
            start = i + separator.size();
            i = start;
            continue;
        }
        if (i == length - 1)
            pieces.push_back(text.mid(start));
        ++i;
    }
    return int(pieces.size());
}

int SplitText(const QString& separator, const QString& text, std::vector<QByteArray>& pieces)
{
    std::vector<QString> wide;
    SplitText(separator, text, wide);
    pieces.resize(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i)
        pieces[i] = Platform::StringToAnsi(wide[i]);
    return int(wide.size());
}

int SplitTextToInts(QChar separator, const QString& text, std::vector<int>& values)
{
    std::vector<QString> pieces;
    SplitText(separator, text, pieces);
    values.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        values[i] = static_cast<int>(static_cast<std::int32_t>(TextToInt64(pieces[i])));
    return int(pieces.size());
}

namespace {

unsigned TrimCodeOf(QChar c) { return c.unicode(); }
unsigned TrimCodeOf(char c) { return static_cast<unsigned char>(c); }

// Both forms of the platform's Trim: characters of code 32 and below go at both ends.
template <typename View>
View TrimLowCodes(View text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && TrimCodeOf(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && TrimCodeOf(text[end - 1]) <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QStringView TrimControls(QStringView text)
{
    return TrimLowCodes(text);
}

QString Trim(const QString& text)
{
    const QStringView trimmed = TrimLowCodes(QStringView(text));
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QByteArray Trim(const QByteArray& text)
{
    const QByteArrayView trimmed = TrimLowCodes(QByteArrayView(text));
    return trimmed.size() == text.size() ? text : trimmed.toByteArray();
}

QString JoinText(const std::vector<QString>& items, QChar separator)
{
    QString result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            result.append(separator);
        result.append(items[i]);
    }
    return result;
}

QString JoinInts(const std::vector<int>& values, QChar separator)
{
    QString result;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            result.append(separator);
        result.append(QString::number(values[i]));
    }
    return result;
}

QString JoinDistinctInts(const std::vector<int>& values, QChar separator)
{
    std::vector<int> distinct;
    std::unordered_set<int> seen;
    for (const int v : values) {
        if (seen.insert(v).second)
            distinct.push_back(v);
    }
    return JoinInts(distinct, separator);
}

QString ExtractPairName(const QString& text)
{
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? QString() : text.left(at);
}

QString ExtractPairValue(const QString& text)
{
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? QString() : text.mid(at + 1);
}

QByteArray PadLeft(const QString& text, QChar pad, int minLength)
{
    const qsizetype missing = minLength - text.size();
    return Platform::StringToAnsi(missing > 0 ? QString(missing, pad) + text : text);
}

QByteArray PadRight(const QString& text, QChar pad, int minLength)
{
    const qsizetype missing = minLength - text.size();
    return Platform::StringToAnsi(missing > 0 ? text + QString(missing, pad) : text);
}

QByteArray ReplaceLineBreaks(const QByteArray& text, const QByteArray& replacement)
{
    return ReplaceCrLf(text, replacement, QByteArray("\r\n"));
}

QString ReplaceLineBreaks(const QString& text, const QString& replacement)
{
    return ReplaceCrLf(text, replacement, QStringLiteral("\r\n"));
}

void InsertMissingLF(QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\r' && (i + 1 == text.size() || text.at(i + 1) != '\n'))
            text.insert(++i, '\n');
    }
}

bool Utf8ReadsBackUnchanged(QByteArrayView bytes)
{
    return !bytes.startsWith("\xEF\xBB\xBF") && bytes.isValidUtf8();
}

bool Utf8TextIsBlank(QByteArrayView bytes)
{
    // An ASCII byte reads as itself even beside an invalid sequence, and every ASCII
    // character but TAB to CR and the space outlives trimming.
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && byte != ' ' && (byte < '\t' || byte > '\r'))
            return false;
    }
    return bytes.isEmpty() || QString::fromUtf8(bytes).trimmed().isEmpty();
}

void InsertMissingCR(QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\n' && (i == 0 || text.at(i - 1) != '\r'))
            text.insert(i++, '\r');
    }
}

void TruncateText(QByteArray& text, unsigned limit)
{
    if (qsizetype(limit) >= text.size())
        return;
    text.truncate(qsizetype(limit));
    // Look back over the continuation bytes (10xxxxxx) of the last character for its lead
    // byte; when the lead announces more bytes than remain, the whole character goes.
    const qsizetype size = text.size();
    qsizetype lead = size - 1;
    while (lead >= 0 && size - lead <= 4 && (static_cast<unsigned char>(text.at(lead)) & 0xC0) == 0x80)
        --lead;
    if (lead < 0 || size - lead > 4)
        return;
    const auto b = static_cast<unsigned char>(text.at(lead));
    int needed = 1;
    if ((b & 0xE0) == 0xC0)
        needed = 2;
    else if ((b & 0xF0) == 0xE0)
        needed = 3;
    else if ((b & 0xF8) == 0xF0)
        needed = 4;
    if (needed > 1 && size - lead < needed)
        text.truncate(lead);
}

bool RegExMatches(const QString& pattern, const QString& subject, QStringList* groups)
{
    const QByteArray pattern8 = pattern.toUtf8();
    const QByteArray subject8 = subject.toUtf8();

    std::unique_ptr<pcre2_compile_context, CompileContextFree> context(pcre2_compile_context_create(nullptr));
    if (!context)
        return false;
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANY);

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, CodeFree> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern8.constData()), PCRE2_SIZE(pattern8.size()),
                      PCRE2_UTF | PCRE2_CASELESS, &errorCode, &errorOffset, context.get()));
    if (!code)
        return false;
    std::unique_ptr<pcre2_match_data, MatchDataFree> match(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!match)
        return false;
    // The count is one more than the highest group that took part; the match data is sized
    // for every group of the pattern, so it is never 0.
    const int count = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject8.constData()),
                                  PCRE2_SIZE(subject8.size()), 0, 0, match.get(), nullptr);
    if (count <= 0)
        return false;
    if (groups) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
        for (int i = 0; i < count; ++i) {
            const PCRE2_SIZE from = ovector[2 * i];
            const PCRE2_SIZE to = ovector[2 * i + 1];
            if (from == PCRE2_UNSET || to < from)
                groups->append(QString());
            else
                groups->append(QString::fromUtf8(subject8.constData() + from, qsizetype(to - from)));
        }
    }
    return true;
}

QByteArray MD5HexString(const QByteArray& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.constData(), std::size_t(text.size()), digest, &length, EVP_md5(), nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), length).toHex().toUpper();
}

bool LoadStringsFromResource(QStringList& list, const QString& name, const Platform::ResourceModule* module)
{
    list.clear();
    if (!module)
        module = Platform::FindResourceModule(QStringLiteral("qm"));
    bool found = false;
    const QByteArray bytes = Platform::RcData(module, name, &found);
    if (!found)
        return false;
    qsizetype start = 0;
    if (bytes.size() > 2 && bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    // The rest is read as a string list reads a stream: a byte-order mark of UTF-8, UTF-16 LE
    // or UTF-16 BE at its start chooses that decoding; without one it is read in the code
    // page, byte for byte, so UTF-8 text stays UTF-8 bytes for the caller.
    const QByteArrayView rest(bytes.constData() + start, bytes.size() - start);
    QString text;
    if (rest.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(rest.sliced(3));
    } else if (rest.startsWith("\xFF\xFE") || rest.startsWith("\xFE\xFF")) {
        const bool littleEndian = rest.startsWith("\xFF\xFE");
        const QByteArrayView units = rest.sliced(2);
        text.reserve(units.size() / 2);
        for (qsizetype i = 0; i + 1 < units.size(); i += 2) {
            const auto first = static_cast<unsigned char>(units[i]);
            const auto second = static_cast<unsigned char>(units[i + 1]);
            text.append(QChar(littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second)));
        }
    } else {
        text = Platform::AnsiToString(rest.data(), rest.size());
    }
    list = SplitLines(text);
    return true;
}

bool LoadStringsFromResource(QStringList& list, int id, const Platform::ResourceModule* module)
{
    return LoadStringsFromResource(list, QString::number(id), module);
}
