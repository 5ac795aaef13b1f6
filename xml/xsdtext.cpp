#include "xml/xsdtext.h"

#include "foundation/currency.h"
#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"

#include <QDate>
#include <QHash>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace Xsd {

namespace {

// Compiled patterns by their text. The generated types share a handful of patterns and a
// 10,000-row file checks them on every row; compiling once per pattern keeps that cheap.
class TPatternCache {
public:
    ~TPatternCache()
    {
        for (pcre2_code* code : std::as_const(FCodes))
            pcre2_code_free(code);
    }
    pcre2_code* Get(const QString& pattern)
    {
        auto it = FCodes.constFind(pattern);
        if (it != FCodes.constEnd())
            return it.value();
        // XML Schema patterns are implicitly anchored at both ends.
        const QString anchored = QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z");
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(anchored.utf16()), anchored.size(), PCRE2_UTF,
                                         &error, &offset, nullptr);
        FCodes.insert(pattern, code); // a pattern that does not compile is remembered as null
        return code;
    }

private:
    QHash<QString, pcre2_code*> FCodes;
};

TPatternCache& PatternCache()
{
    static TPatternCache cache;
    return cache;
}

bool IsXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}


// The decimal digits of a number's magnitude with `significant` significant digits, and the
// position of the point relative to their start.
struct TDigits {
    bool Negative = false;
    std::string Digits; // at least one digit
    int Point = 1;      // digits before the point; may be <= 0 or beyond the digits
};

TDigits DigitsOf(long double value, int significant)
{
    TDigits d;
    if (!std::isfinite(value)) {
        d.Digits = "0";
        return d;
    }
    d.Negative = std::signbit(value);
    // Written and read back without the C library's locale, which may put a comma in the
    // mantissa: d.ddde[+-]xx.
    char buffer[128];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                       significant - 1);
    const std::string text(buffer, written.ptr);
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    auto exponentAt = text.data() + e + 1;
    if (*exponentAt == '+')
        ++exponentAt;
    int exponent = 0;
    std::from_chars(exponentAt, text.data() + text.size(), exponent);
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            d.Digits += c;
    d.Point = exponent + 1;
    return d;
}

// The integer and fraction digits of a magnitude in fixed notation.
void FixedParts(const TDigits& d, std::string& integer, std::string& fraction)
{
    const int length = static_cast<int>(d.Digits.size());
    if (d.Point <= 0) {
        integer = "0";
        fraction = std::string(-d.Point, '0') + d.Digits;
    } else if (d.Point >= length) {
        integer = d.Digits + std::string(d.Point - length, '0');
        fraction.clear();
    } else {
        integer = d.Digits.substr(0, d.Point);
        fraction = d.Digits.substr(d.Point);
    }
}

QString Compose(bool negative, std::string integer, const std::string& fraction)
{
    const auto first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (negative && !zero) ? "-" : "";
    text += integer;
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromLatin1(text.c_str());
}

int DaysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

constexpr qint64 KDayZeroJulian = 2415019; // QDate(1899, 12, 30).toJulianDay()

// Amounts and most decimals of a file have at most four decimals. For them the decimal digits
// are known without printing the number: a value that is the long double nearest to n / 10^4,
// with n of at most 15 digits, prints with 15 significant digits as exactly the digits of n
// (the long double is closer to n / 10^4 than half a unit of the 15th digit). Rounding and
// writing such a value on the integer n gives the same digits as the general path, which
// prints the number and rounds its text, at a fraction of the cost.
constexpr int KExactDecimals = 4;
constexpr int KSignificantDigits = 15;
constexpr qint64 KPowersOfTen[] = {1, 10, 100, 1000, 10000};
constexpr long double KExactLimit = 1e11L; // n below 10^15

// n when the value is the long double nearest to n / 10^4 and n has at most 15 digits.
bool ExactTenThousandths(long double value, qint64& scaled)
{
    if (!(std::fabs(value) < KExactLimit))
        return false; // also NaN
    const qint64 candidate = std::llround(value * 10000.0L);
    if (static_cast<long double>(candidate) / 10000.0L != value)
        return false;
    scaled = candidate;
    return true;
}

// Ten-thousandths rounded half away from zero to `decimals` places, as an integer of them:
// the money rounding on the digits.
qint64 RoundTenThousandths(qint64 scaled, int decimals)
{
    return RoundMoney(Currency::FromRaw(scaled), unsigned(decimals)).Val / KPowersOfTen[KExactDecimals - decimals];
}

// The integer as a number with `decimals` places, written to end at `end`; no sign on zero, as
// the general path writes. Returns where the number starts.
char* ScaledDigits(qint64 scaled, int decimals, char* end)
{
    char* at = end;
    quint64 magnitude = scaled < 0 ? quint64(0) - quint64(scaled) : quint64(scaled);
    for (int i = 0; i < decimals; ++i) {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (decimals > 0)
        *--at = '.';
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (scaled < 0)
        *--at = '-';
    return at;
}

QString ScaledText(qint64 scaled, int decimals)
{
    char buffer[32];
    char* end = buffer + sizeof buffer;
    const char* at = ScaledDigits(scaled, decimals, end);
    return QString::fromLatin1(at, end - at);
}

} // namespace

QString TrimXmlSpace(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && IsXmlSpace(text[from]))
        ++from;
    while (to > from && IsXmlSpace(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

bool PatternMatches(const QString& pattern, const QString& text, QStringList* groups)
{
    pcre2_code* code = PatternCache().Get(pattern);
    if (!code)
        return false;
    pcre2_match_data* match = pcre2_match_data_create_from_pattern(code, nullptr);
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.utf16()), text.size(), 0, 0, match, nullptr);
    if (rc > 0 && groups) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
        for (int i = 0; i < rc; ++i) {
            const PCRE2_SIZE from = ovector[2 * i], to = ovector[2 * i + 1];
            groups->append(from == PCRE2_UNSET ? QString() : text.mid(qsizetype(from), qsizetype(to - from)));
        }
    }
    pcre2_match_data_free(match);
    return rc > 0;
}

QString ReplaceLineBreaks(const QString& text, const QString& replacement)
{
    QString result = text;
    qsizetype at = result.indexOf(QStringLiteral("\r\n"));
    while (at >= 0) {
        result.replace(at, 2, replacement);
        at = result.indexOf(QStringLiteral("\r\n"));
    }
    return result;
}

QString FloatToDBStr(long double value, int decimals)
{
    qint64 scaled = 0;
    if (decimals >= 0 && decimals <= KExactDecimals && ExactTenThousandths(value, scaled))
        return ScaledText(RoundTenThousandths(scaled, decimals), decimals);
    if (decimals < 0) {
        TDigits d = DigitsOf(value, KSignificantDigits);
        std::string integer, fraction;
        FixedParts(d, integer, fraction);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        return Compose(d.Negative, integer, fraction);
    }
    // The number taken to its significant digits first, then rounded to the decimals.
    TDigits d = DigitsOf(value, KSignificantDigits);
    std::string integer, fraction;
    FixedParts(d, integer, fraction);
    bool roundUp = false;
    if (static_cast<int>(fraction.size()) > decimals) {
        roundUp = fraction[decimals] >= '5';
        fraction.resize(decimals);
    } else {
        fraction.append(decimals - fraction.size(), '0');
    }
    if (roundUp) {
        std::string all = integer + fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
        integer = all.substr(0, all.size() - fraction.size());
        fraction = all.substr(all.size() - fraction.size());
    }
    return Compose(d.Negative, integer, fraction);
}

bool RoundTenThousandthsToDecimals(qint64 tenThousandths, int decimals, long double& result)
{
    // The range in which the value's long double gives back exactly these ten-thousandths
    // (see ExactTenThousandths), so the result is the one of the value.
    constexpr qint64 KLimit = 1000000000000000LL; // 10^15 ten-thousandths
    if (decimals < 0 || decimals > KExactDecimals || tenThousandths <= -KLimit || tenThousandths >= KLimit)
        return false;
    result = static_cast<long double>(RoundTenThousandths(tenThousandths, decimals)) / KPowersOfTen[decimals];
    return true;
}

long double RoundToDecimals(long double value, int decimals)
{
    qint64 scaled = 0;
    if (decimals >= 0 && decimals <= KExactDecimals && ExactTenThousandths(value, scaled))
        return static_cast<long double>(RoundTenThousandths(scaled, decimals)) / KPowersOfTen[decimals];
    const QByteArray text = FloatToDBStr(value, decimals).toLatin1();
    long double result = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), result);
    return result;
}

int WriteExactDecimal(char* out, long double value, int decimals)
{
    qint64 scaled = 0;
    if (decimals < 0 || decimals > KExactDecimals || !ExactTenThousandths(value, scaled))
        return 0;
    char buffer[32];
    char* end = buffer + sizeof buffer;
    const char* at = ScaledDigits(RoundTenThousandths(scaled, decimals), decimals, end);
    std::memcpy(out, at, size_t(end - at));
    return int(end - at);
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, double& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const qint64 days = QDate(year, month, day).toJulianDay() - KDayZeroJulian;
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before day zero the time of day still counts forward from midnight.
    result = days >= 0 ? double(days) + time : double(days) - time;
    return true;
}

void DecodeDateTime(double value, int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    // The time of day to the nearest millisecond, which a day count holds only to a binary
    // fraction (10:15:30 may lie a hair below it), and then its whole seconds, the fraction
    // cut: 10:15:30.7 is 10:15:30 and 23:59:59.6 stays on its day, where rounding to the second
    // would write 10:15:31 and the next midnight.
    const double whole = std::trunc(value);
    qint64 milliseconds = std::llround(std::fabs(value - whole) * 86400000.0);
    qint64 days = qint64(whole);
    if (milliseconds >= 86400000) { // less than half a millisecond before the next midnight
        milliseconds -= 86400000;
        days += value < 0 ? -1 : 1;
    }
    const qint64 seconds = milliseconds / 1000;
    const QDate date = QDate::fromJulianDay(days + KDayZeroJulian);
    year = date.year();
    month = date.month();
    day = date.day();
    hour = int(seconds / 3600);
    minute = int(seconds / 60 % 60);
    second = int(seconds % 60);
}

double TodayDateTime()
{
    return double(Platform::CurrentDate().toJulianDay() - KDayZeroJulian);
}

namespace {

// Walks a date-time format ("yyyy", "mm", "dd", "hh", "nn", "ss", quoted literals, other
// characters as they stand), handing the sink each number with its width and each literal
// character. Stops with false as soon as the sink refuses something.
template <class TSink>
bool WalkDateTimeFormat(const QString& format, double value, TSink& sink)
{
    int year, month, day, hour, minute, second;
    DecodeDateTime(value, year, month, day, hour, minute, second);
    const QChar* units = format.constData();
    const qsizetype size = format.size();
    // Whether the format holds the token at the place.
    auto token = [units, size](qsizetype at, char c, int count) {
        if (at + count > size)
            return false;
        for (int k = 0; k < count; ++k)
            if (units[at + k].unicode() != char16_t(c))
                return false;
        return true;
    };
    qsizetype i = 0;
    while (i < size) {
        bool ok = true;
        if (token(i, 'y', 4)) {
            ok = sink.Number(year, 4);
            i += 4;
        } else if (token(i, 'm', 2)) {
            ok = sink.Number(month, 2);
            i += 2;
        } else if (token(i, 'd', 2)) {
            ok = sink.Number(day, 2);
            i += 2;
        } else if (token(i, 'h', 2)) {
            ok = sink.Number(hour, 2);
            i += 2;
        } else if (token(i, 'n', 2)) {
            ok = sink.Number(minute, 2);
            i += 2;
        } else if (token(i, 's', 2)) {
            ok = sink.Number(second, 2);
            i += 2;
        } else if (units[i] == u'\'') {
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? size : close;
            for (qsizetype k = i + 1; k < end && ok; ++k)
                ok = sink.Literal(units[k]);
            i = end + 1;
        } else {
            ok = sink.Literal(units[i++]);
        }
        if (!ok)
            return false;
    }
    return true;
}

// The digits of a number, least significant first; returns how many.
int ReversedDigits(int n, char (&reversed)[12])
{
    int count = 0;
    unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        reversed[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    return count;
}

// A number padded with zeros to its width, a "-" before a negative one.
struct TDateTimeTextSink {
    QString Text;
    bool Number(int n, int width)
    {
        char reversed[12];
        int count = ReversedDigits(n, reversed);
        if (n < 0)
            Text += u'-';
        for (int pad = count + (n < 0 ? 1 : 0); pad < width; ++pad)
            Text += u'0';
        while (count > 0)
            Text += QLatin1Char(reversed[--count]);
        return true;
    }
    bool Literal(QChar c)
    {
        Text += c;
        return true;
    }
};

// The same into a line of XML: only what goes into the file as it stands, and no more than
// the room.
struct TDateTimeBytesSink {
    static constexpr int KRoom = 32;
    char Bytes[KRoom];
    int Length = 0;
    bool Number(int n, int width)
    {
        char reversed[12];
        int count = ReversedDigits(n, reversed);
        const int sign = n < 0 ? 1 : 0;
        const int pads = width > count + sign ? width - count - sign : 0;
        if (Length + sign + pads + count > KRoom)
            return false;
        if (sign)
            Bytes[Length++] = '-';
        for (int pad = 0; pad < pads; ++pad)
            Bytes[Length++] = '0';
        while (count > 0)
            Bytes[Length++] = reversed[--count];
        return true;
    }
    bool Literal(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == u'<' || u == u'>' || u == u'&' || u == u'"' || u == u'\'' ||
            Length >= KRoom)
            return false;
        Bytes[Length++] = char(u);
        return true;
    }
};

} // namespace

QString FormatDateTime(const QString& format, double value)
{
    TDateTimeTextSink sink;
    sink.Text.reserve(format.size() + 4);
    WalkDateTimeFormat(format, value, sink);
    return sink.Text;
}

int WriteDateTime(char* out, const QString& format, double value)
{
    TDateTimeBytesSink sink;
    if (!WalkDateTimeFormat(format, value, sink))
        return 0;
    std::memcpy(out, sink.Bytes, size_t(sink.Length));
    return sink.Length;
}

QString DateTimeToDisplayStr(double value)
{
    int year, month, day, hour, minute, second;
    DecodeDateTime(value, year, month, day, hour, minute, second);
    const auto& regional = Platform::Regional();
    QString text = QDate(year, month, day).toString(regional.ShortDateFormat);
    if (hour || minute || second)
        text += u' ' + QTime(hour, minute, second).toString(regional.LongTimeFormat);
    return text;
}

namespace {

char* XmlTextCodePoint(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

template <qsizetype N>
char* XmlTextLiteral(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

} // namespace

char* WriteUtf8(char* out, QStringView text)
{
    // Names are ASCII: copied unit by unit until the first other character.
    const char16_t* units = text.utf16();
    qsizetype i = 0;
    while (i < text.size() && units[i] < 0x80) {
        out[i] = char(units[i]);
        ++i;
    }
    out += i;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            *out++ = char(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out = XmlTextCodePoint(out, QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            *out++ = '?'; // a lone surrogate, as QString::toUtf8 writes it
        } else {
            out = XmlTextCodePoint(out, c.unicode());
        }
    }
    return out;
}

char* WriteXmlValueUtf8(char* out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&': out = XmlTextLiteral(out, "&amp;"); break;
        case u'<': out = XmlTextLiteral(out, "&lt;"); break;
        case u'>': out = XmlTextLiteral(out, "&gt;"); break;
        case u'"': out = XmlTextLiteral(out, "&quot;"); break;
        case u'\'': out = XmlTextLiteral(out, "&apos;"); break;
        // A raw line break would split the one-construct line and be normalised away by
        // readers; a reference keeps the character and the line.
        case u'\r': out = XmlTextLiteral(out, "&#13;"); break;
        case u'\n': out = XmlTextLiteral(out, "&#10;"); break;
        case u'\t': out = XmlTextLiteral(out, "&#9;"); break;
        default:
            if (c.unicode() < 0x80 && c.unicode() >= 0x20) {
                *out++ = char(c.unicode());
            } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out = XmlTextCodePoint(out, QChar::surrogateToUcs4(c, text[i + 1]));
                ++i;
            } else if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
                // Characters XML 1.0 cannot carry at all, not even as references.
            } else {
                out = XmlTextCodePoint(out, c.unicode());
            }
        }
    }
    return out;
}

QByteArray XmlValueUtf8(const QString& text)
{
    QByteArray bytes(text.size() * KXmlValueBytesPerChar, Qt::Uninitialized);
    const char* end = WriteXmlValueUtf8(bytes.data(), text);
    bytes.truncate(end - bytes.constData());
    return bytes;
}

void AppendUtf8(QByteArray& line, QStringView text)
{
    const qsizetype at = line.size();
    line.resize(at + text.size() * 3);
    const char* end = WriteUtf8(line.data() + at, text);
    line.truncate(end - line.constData());
}

void AppendXmlValue(QByteArray& line, QStringView text)
{
    const qsizetype at = line.size();
    line.resize(at + text.size() * KXmlValueBytesPerChar);
    const char* end = WriteXmlValueUtf8(line.data() + at, text);
    line.truncate(end - line.constData());
}

} // namespace Xsd
