#include "foundation/numbers.h"
#include "foundation/strutils.h"

#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A double as decimal digits: value = 0.d1d2d3... x 10^exponent; no digits for zero.
// Eighteen significant digits are taken from the exact binary value and every shorter
// form is rounded from them half up, as the platform's float formatting always did.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void StripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

DecimalDigits ToDecimal(double value)
{
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
    const std::string text(buffer, result.ptr); // d.ddddddddddddddddde[+-]xx
    const size_t e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    size_t expStart = e + 1;
    if (text[expStart] == '+')
        ++expStart;
    int exponent = 0;
    std::from_chars(text.data() + expStart, text.data() + text.size(), exponent);
    d.exponent = exponent + 1;
    StripTrailingZeros(d.digits);
    return d;
}

// Keeps the first `count` digits, rounding half up on the next one.
void RoundDigits(DecimalDigits& d, int count)
{
    if (static_cast<int>(d.digits.size()) <= count)
        return;
    if (count < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    StripTrailingZeros(d.digits);
}

constexpr int Precision = 15;

QString NonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The general form: up to 15 significant digits, no trailing zeros, no grouping, and the
// scientific form for values below 0.00001 or of more than 15 integer digits.
QString GeneralForm(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    DecimalDigits d = ToDecimal(value);
    RoundDigits(d, Precision);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += u'-';
    const int length = static_cast<int>(d.digits.size());
    if (d.exponent > Precision || d.exponent < -4) {
        out += QChar::fromLatin1(d.digits[0]);
        if (length > 1) {
            out += decimalSeparator;
            out += QString::fromLatin1(d.digits.data() + 1, length - 1);
        }
        out += u'E';
        out += QString::number(d.exponent - 1);
    } else if (d.exponent <= 0) {
        out += u'0';
        out += decimalSeparator;
        out += QString(-d.exponent, u'0');
        out += QString::fromLatin1(d.digits.data(), length);
    } else {
        out += QString::fromLatin1(d.digits.data(), std::min(length, d.exponent));
        if (length < d.exponent)
            out += QString(d.exponent - length, u'0');
        else if (length > d.exponent) {
            out += decimalSeparator;
            out += QString::fromLatin1(d.digits.data() + d.exponent, length - d.exponent);
        }
    }
    return out;
}

// The number form: thousands grouping and exactly `decimals` decimals, 15 significant
// digits (further places are zeros). Values of more than 15 integer digits fall back to the
// general form, as the platform's formatting does, counted once rounded: 999999999999999.9
// rounds up to 16 integer digits and is 1E15, as the general form writes it, not a sixteen-digit
// text that reads back as 1E15.
QString NumberForm(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    DecimalDigits d = ToDecimal(value);
    if (!d.digits.empty() && d.exponent > Precision)
        return GeneralForm(value, decimalSeparator);
    if (!d.digits.empty())
        RoundDigits(d, std::min(Precision, d.exponent + decimals));
    if (!d.digits.empty() && d.exponent > Precision)
        return GeneralForm(value, decimalSeparator);
    const int length = static_cast<int>(d.digits.size());
    auto digitAt = [&](int i) { return i >= 0 && i < length ? QChar::fromLatin1(d.digits[i]) : QChar(u'0'); };

    QString integer;
    if (d.digits.empty() || d.exponent <= 0) {
        integer = QStringLiteral("0");
    } else {
        // Its room at once: a list shows thousands of amounts, each grown a letter at a time.
        integer.reserve(d.exponent + d.exponent / 3);
        for (int i = 0; i < d.exponent; ++i) {
            if (i > 0 && (d.exponent - i) % 3 == 0)
                integer += thousandSeparator;
            integer += digitAt(i);
        }
    }
    QString out;
    out.reserve(integer.size() + std::max(decimals, 0) + 2);
    if (d.negative && !d.digits.empty())
        out += u'-';
    out += integer;
    if (decimals > 0) {
        out += decimalSeparator;
        const int start = d.digits.empty() ? 0 : d.exponent;
        for (int i = 0; i < decimals; ++i)
            out += d.digits.empty() ? QChar(u'0') : digitAt(start + i);
    }
    return out;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits at [from, from + count) of a text, or -1 when one of them is not a digit.
int StoreDateDigits(const QString& text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!IsAsciiDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

bool TryDBStrToDate(const QString& text, TDateTime& date)
{
    // The store's own form, read without building texts: lists read thousands of dates.
    if (text.size() >= 10 && text[0].unicode() > u' ') {
        const int year = StoreDateDigits(text, 0, 4);
        const int month = StoreDateDigits(text, 5, 2);
        const int day = StoreDateDigits(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            return TryEncodeDate(year, month, day, date);
    }
    QString s = TrimControls(text).toString();
    if (s.size() < 10)
        return false;
    s.truncate(10);
    return TryEncodeDate(TextToInt(s.mid(0, 4)), TextToInt(s.mid(5, 2)), TextToInt(s.mid(8, 2)), date);
}

bool TryDBStrToTime(const QString& text, TDateTime& time)
{
    if (text.size() != 5 && text.size() != 8)
        return false;
    const int second = text.size() == 8 ? TextToInt(text.mid(6, 2)) : 0;
    return TryEncodeTime(TextToInt(text.mid(0, 2)), TextToInt(text.mid(3, 2)), second, 0, time);
}

// The number with zeros before it up to the width, as QString::arg pads it with '0'; a
// non-negative one without arg's formatting, which a list of thousands of dates paid for.
QString ZeroPadded(int value, int width)
{
    if (value < 0)
        return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
    QString digits = QString::number(value);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), u'0'));
    return digits;
}

QString TwoDigits(int value)
{
    return ZeroPadded(value, 2);
}

template <typename T> int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The typed number reduced by KeepNumberChars, checked the way the platform's conversion
// checks it: an optional leading "-", digits and at most one decimal separator.
bool SplitNumber(const QString& kept, QChar separator, bool& negative, QString& integer, QString& fraction)
{
    QString s = kept;
    negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    if (s.contains(u'-'))
        return false;
    const qsizetype at = s.indexOf(separator);
    if (at >= 0 && s.indexOf(separator, at + 1) >= 0)
        return false;
    integer = at >= 0 ? s.left(at) : s;
    fraction = at >= 0 ? s.mid(at + 1) : QString();
    for (QChar c : integer + fraction)
        if (!IsAsciiDigit(c))
            return false;
    return !(integer.isEmpty() && fraction.isEmpty());
}

QString ListItem(const QString& list, int index)
{
    // Items end with ";"; text after the last ";" is no item.
    int n = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = list.indexOf(u';', from);
        if (at < 0)
            return QString();
        if (n == index)
            return list.mid(from, at - from);
        from = at + 1;
        ++n;
    }
}

// The first character of a separator text of the language, a space standing for none.
QChar SeparatorText(const char* key)
{
    const QString text = Platform::AnsiToString(QDX_LngStr("NUMBERS", key));
    return text.isEmpty() ? QChar(u' ') : text[0];
}

// The platform's date formatting with only the pattern and the date separator set: the
// names of days and months are empty, "/" stands for the separator, quoted text is copied.
QString FormatDate(const QString& pattern, QChar dateSeparator, int year, int month, int day)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
                ++run;
            i += run;
            if (lower == u'd') {
                if (run == 1)
                    out += QString::number(day);
                else if (run == 2)
                    out += TwoDigits(day);
            } else if (lower == u'm') {
                if (run == 1)
                    out += QString::number(month);
                else if (run == 2)
                    out += TwoDigits(month);
            } else {
                out += run <= 2 ? TwoDigits(year % 100) : ZeroPadded(year, 4);
            }
            continue;
        }
        out += c == u'/' ? dateSeparator : c;
        ++i;
    }
    return out;
}

} // namespace

double RoundToDecimals(double value, unsigned decimals)
{
    const bool negative = value < 0;
    const double a = std::fabs(value);
    double p = 1;
    for (unsigned i = 0; i < decimals && std::isfinite(p); ++i)
        p *= 10;
    const double scaled = a * p;
    if (!std::isfinite(scaled))
        return value; // no digit of a double lies that far behind the point
    const double sum = scaled + 0.5;
    const double r = std::floor(sum) / p;
    return negative ? -r : r;
}

double FloatAbs(double value)
{
    return std::fabs(value);
}

double MaxOfValues(std::vector<double> values)
{
    if (values.empty())
        return 0;
    return *std::max_element(values.begin(), values.end());
}

TDateTime FirstDayOfMonth(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime LastDayOfMonth(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, DaysInMonth(y, m));
}

QString DateToDBStr(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return QStringLiteral("%1-%2-%3").arg(y, 4, 10, QChar(u'0')).arg(TwoDigits(m), TwoDigits(d));
}

QString TimeToDBStr(TDateTime value)
{
    int h, n, s, ms;
    DecodeTime(value, h, n, s, ms);
    const QChar separator = Platform::Regional().TimeSeparator;
    return TwoDigits(h) + separator + TwoDigits(n) + separator + TwoDigits(s);
}

QString DateTimeToDBStr(TDateTime value)
{
    return DateToDBStr(value) + u' ' + TimeToDBStr(value);
}

TDateTime DBStrToDate(const QString& text)
{
    TDateTime date;
    return TryDBStrToDate(text, date) ? date : TDateTime();
}

TDateTime DBStrToTime(const QString& text)
{
    TDateTime time;
    return TryDBStrToTime(text, time) ? time : TDateTime();
}

TDateTime DBStrToDateTime(const QString& text)
{
    if (text.size() != 10 && text.size() != 16 && text.size() != 19)
        return TDateTime();
    // A text whose date names no real day is unreadable as a whole: reading "2023-02-29 10:00"
    // as 10:00 on the empty date would put 30 December 1899 into the books. An unreadable time
    // of a real day only loses its time of day: "2024-05-07 25:00" is 7 May 2024.
    TDateTime date;
    if (!TryDBStrToDate(text.left(10), date))
        return TDateTime();
    if (text.size() == 10)
        return date;
    TDateTime time;
    if (!TryDBStrToTime(text.mid(11, 8), time))
        return date;
    // Before day 0 the days count down while the time of day still counts up: the time is
    // taken away from such a date, as the decoders read it back.
    return TDateTime(date < 0 ? date - time : date + time);
}

QString FloatToDBStr(double value, int decimals)
{
    // Formatted as with regional settings whose decimal separator is "." and which group
    // nothing, which is what keeping digits, "-", "e" and the separator leaves of any form.
    const QString text = decimals < 0 ? GeneralForm(value, u'.') : NumberForm(value, decimals, u'.', QChar());
    QString out;
    for (QChar c : text) {
        if (IsAsciiDigit(c) || c == u'-' || c == u'.')
            out += c;
        else if (c == u'E' || c == u'e')
            out += u'e';
    }
    return out;
}

QString FloatToFixedStr(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals < 0 ? 6 : decimals);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double DBStrToFloat(const QString& text)
{
    return ParseDBFloat(text);
}

namespace {

// The common store form, an optional "-", 1 to 18 digits and at most one "." followed by 1 to
// 18 digits, read without building texts and with the same arithmetic as ParseDBFloat.
bool TryParsePlainDBFloat(const QString& text, double& result)
{
    const qsizetype size = text.size();
    qsizetype i = size > 0 && text[0] == u'-' ? 1 : 0;
    const bool negative = i == 1;
    int64_t integer = 0;
    const qsizetype integerStart = i;
    // More than 18 digits leave the plain form (and would overflow): the general reader takes them.
    while (i < size && IsAsciiDigit(text[i])) {
        if (i - integerStart == 18)
            return false;
        integer = integer * 10 + (text[i++].unicode() - u'0');
    }
    const qsizetype integerDigits = i - integerStart;
    if (integerDigits == 0 || integerDigits > 18)
        return false;
    int64_t fraction = 0;
    long double scale = 1;
    if (i < size) {
        if (text[i] != u'.')
            return false;
        const qsizetype fractionStart = ++i;
        while (i < size && IsAsciiDigit(text[i])) {
            if (i - fractionStart == 18)
                return false;
            fraction = fraction * 10 + (text[i++].unicode() - u'0');
            scale *= 10;
        }
        if (i < size || i == fractionStart || i - fractionStart > 18)
            return false;
    }
    long double value = static_cast<long double>(integer);
    if (scale != 1)
        value += static_cast<long double>(fraction) / scale;
    result = static_cast<double>(negative ? -value : value);
    return true;
}

// An integer part of more digits than 64 bits hold: a double of 1e19 or more is written with
// every digit, and must read back as itself, not as 0. Read correctly rounded; 0 when the
// digits are fewer (then 0 is their value) or lie beyond the double's range.
long double LongIntegerPart(const QString& integer)
{
    const std::string digits = ExtractDigits(integer).toStdString();
    if (digits.size() <= 18 || digits[0] == '-')
        return 0;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? value : 0;
}

} // namespace

double ParseDBFloat(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (double plain; TryParsePlainDBFloat(text, plain))
        return plain;
    QString s = text;
    const bool negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    if (s.isEmpty())
        return 0;
    s = s.toLower();
    QString exponentText;
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        exponentText = s.mid(e + 1);
        s.truncate(e);
    }
    const qsizetype point = s.indexOf(u'.');
    const QString integer = Trim(point >= 0 ? s.left(point) : s);
    QString fraction = point >= 0 ? Trim(s.mid(point + 1)) : QString();
    // The fraction is read as one 64-bit integer, which holds 18 digits but not 19 or more
    // (a text with 20 decimals would read as 0). Digits past the 18th after the leading
    // zeros lie below what a double keeps, so they are dropped.
    qsizetype leadingZeros = 0;
    while (leadingZeros < fraction.size() && fraction[leadingZeros] == u'0')
        ++leadingZeros;
    constexpr qsizetype kFractionDigits = 18;
    if (fraction.size() - leadingZeros > kFractionDigits)
        fraction.truncate(leadingZeros + kFractionDigits);

    // Worked in extended precision and rounded to double once at the end.
    long double scale = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        scale *= 10;
    long double value = static_cast<long double>(TextToInt64(integer));
    if (value == 0)
        value = LongIntegerPart(integer);
    if (!fraction.isEmpty())
        value += static_cast<long double>(TextToInt64(fraction)) / scale;
    if (e >= 0) {
        const int64_t exponent = TextToInt64(exponentText);
        // Beyond some 5,000 powers of ten even the extended type is zero or infinite.
        const int64_t steps = std::min<int64_t>(exponent < 0 ? -exponent : exponent, 6000);
        long double power = 1;
        for (int64_t i = 0; i < steps; ++i)
            power *= 10;
        value = exponent < 0 ? value / power : value * power;
    }
    // Beyond the double's range a value would be stored as infinity, written as "inf" and read
    // back as 0: it is unreadable, and reads as 0 at once.
    const double result = static_cast<double>(negative ? -value : value);
    return std::isfinite(result) ? result : 0;
}

namespace {

// a - b as an int. A difference beyond the int's range keeps its sign at the range's edge, one
// short of its lowest value, so that a caller that negates it for a descending order does not
// overflow.
int IntDifference(int64_t a, int64_t b)
{
    constexpr int64_t kLimit = std::numeric_limits<int>::max();
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return a > b ? int(kLimit) : int(-kLimit);
    return int(std::clamp(difference, -kLimit, kLimit));
}

} // namespace

int CompareDBStrs(const QString& a, const QString& b, int dataType)
{
    switch (dataType) {
    case 1:
    case 2:
    case 3:
        return IntDifference(TextToInt64(a), TextToInt64(b));
    case 4:
    case 5:
        return Sign(ParseDBFloat(a), ParseDBFloat(b));
    case 6:
    case 10:
    case 12:
        return a.compare(b, Qt::CaseSensitive);
    case 7:
        return Sign<double>(DBStrToDateTime(a), DBStrToDateTime(b));
    case 8:
        return CompareDateDBStrs(a, b);
    case 9:
        return Sign<double>(DBStrToTime(a), DBStrToTime(b));
    default:
        return 0;
    }
}

int CompareDateDBStrs(const QString& a, const QString& b)
{
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isEmpty())
        return -1;
    if (b.isEmpty())
        return 1;
    if (a.size() != b.size())
        return 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == u'-')
            continue;
        if (a[i] < b[i])
            return -1;
        if (b[i] < a[i])
            return 1;
    }
    return 0;
}

QString StreamToHexStr(QIODevice& stream)
{
    if (stream.size() == 0)
        return QString();
    stream.seek(0);
    return QString::fromLatin1(stream.readAll().toHex().toUpper());
}

void HexStrToStream(const QString& text, QIODevice& stream)
{
    const QString lower = text.toLower();
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(&stream)) {
        file->resize(0);
        file->seek(0);
    }
    if (lower.size() % 2 != 0)
        return;
    auto digit = [](QChar c) -> int {
        if (c >= u'1' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        return 0;
    };
    QByteArray bytes;
    bytes.reserve(lower.size() / 2);
    for (qsizetype i = 0; i < lower.size(); i += 2)
        bytes.append(static_cast<char>(digit(lower[i]) * 16 + digit(lower[i + 1])));
    stream.write(bytes);
}

QString DateToDisplayStr(TDateTime date, bool monthAndYear)
{
    if (date == 0)
        return QString();
    int y, m, d;
    DecodeDate(date, y, m, d);
    if (monthAndYear)
        return ListItem(QDX_LngStrW("Numbers", "Months"), m - 1) + u' ' + QString::number(y);
    const QString pattern = QDX_LngStrW("Numbers", "DateFormat");
    QChar separator;
    for (QChar c : pattern) {
        const QChar lower = c.toLower();
        if (lower != u'd' && lower != u'm' && lower != u'y') {
            separator = c;
            break;
        }
    }
    return FormatDate(pattern, separator, y, m, d);
}

QString FloatToDisplayStr(double value, int decimals, bool regional, bool plusSign)
{
    QChar decimalSeparator;
    QChar thousandSeparator;
    if (regional) {
        decimalSeparator = Platform::Regional().DecimalSeparator;
        thousandSeparator = Platform::Regional().ThousandSeparator;
    } else {
        decimalSeparator = SeparatorText("DecimalSeparator");
        thousandSeparator = SeparatorText("ThousandSeparator");
    }
    QString text = decimals < 0 ? GeneralForm(value, decimalSeparator)
                                : NumberForm(value, decimals, decimalSeparator, thousandSeparator);
    if (plusSign && value > 0)
        text.prepend(u'+');
    return text;
}

QString CurrToDisplayStr(Currency value, int decimals, bool regional, bool plusSign)
{
    return FloatToDisplayStr(value.ToDouble(), decimals, regional, plusSign);
}

QString BoolToDisplayStr(bool value)
{
    const QString text = QDX_LngStrW("NUMBERS", value ? "Yes" : "No");
    if (!text.isEmpty())
        return text;
    return value ? QStringLiteral("TAK") : QStringLiteral("NIE");
}

QString KeepNumberChars(const QString& text)
{
    const QChar separator = Platform::Regional().DecimalSeparator;
    QString out;
    for (QChar c : text)
        if (IsAsciiDigit(c) || c == u'-' || c == separator)
            out += c;
    return out;
}

QString ExtractDigits(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (IsAsciiDigit(c))
            out += c;
        else if (c == u'-' && out.isEmpty())
            out += c;
    }
    return out;
}

double TextToFloat(const QString& text)
{
    const QString kept = KeepNumberChars(text);
    if (kept.isEmpty())
        return 0;
    bool negative;
    QString integer, fraction;
    if (!SplitNumber(kept, Platform::Regional().DecimalSeparator, negative, integer, fraction))
        return 0;
    const std::string number = (integer.isEmpty() ? QStringLiteral("0") : integer).toStdString() + '.' +
                               (fraction.isEmpty() ? QStringLiteral("0") : fraction).toStdString();
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc())
        return 0;
    return negative ? -value : value;
}

Currency TextToCurr(const QString& text)
{
    const QString kept = KeepNumberChars(text);
    if (kept.isEmpty())
        return Currency();
    bool negative;
    QString integer, fraction;
    if (!SplitNumber(kept, Platform::Regional().DecimalSeparator, negative, integer, fraction))
        return Currency();
    // Read exactly in decimal: the fifth decimal onwards rounds the fourth, an exact half
    // to the even amount, as the platform's conversion to Currency does.
    __int128 raw = 0;
    for (QChar c : integer) {
        raw = raw * 10 + (c.unicode() - u'0');
        if (raw > INT64_MAX) // the amount alone is already out of range
            return Currency();
    }
    for (int i = 0; i < 4; ++i)
        raw = raw * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);
    if (fraction.size() > 4) {
        const int first = fraction[4].unicode() - u'0';
        bool beyondHalf = false;
        for (qsizetype i = 5; i < fraction.size(); ++i)
            beyondHalf = beyondHalf || fraction[i] != u'0';
        if (first > 5 || (first == 5 && (beyondHalf || raw % 2 != 0)))
            raw += 1;
    }
    if (negative)
        raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN)
        return Currency();
    return Currency::FromRaw(static_cast<int64_t>(raw));
}

int64_t TextToInt64(const QString& text)
{
    // A plain number of up to 18 digits, as ids and counts are stored, reads without the
    // texts that the general path builds.
    const qsizetype start = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    if (text.size() > start && text.size() - start <= 18) {
        int64_t plain = 0;
        qsizetype i = start;
        while (i < text.size() && IsAsciiDigit(text[i]))
            plain = plain * 10 + (text[i++].unicode() - u'0');
        if (i == text.size())
            return start ? -plain : plain;
    }
    const std::string digits = ExtractDigits(text).toStdString();
    if (digits.empty())
        return 0;
    int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return 0;
    return value;
}

int TextToInt(const QString& text)
{
    // The 64-bit value cut to its low 32 bits, as a 32-bit integer takes it: 4294967297 reads
    // as 1 and 4294967295 as -1, so an unsigned id beyond the signed range survives a cast.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(TextToInt64(text))));
}

QString TrimTrailingZeros(const QString& text)
{
    QString s = text;
    while (!s.isEmpty() && s.back() == u'0')
        s.chop(1);
    if (!s.isEmpty() && !IsAsciiDigit(s.back()))
        s.chop(1);
    return s.isEmpty() ? QStringLiteral("0") : s;
}
