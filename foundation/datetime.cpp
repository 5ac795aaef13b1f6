#include "foundation/datetime.h"
#include "foundation/exportformats.h"

#include "platform/os/clock.h"
#include "platform/os/regionalsettings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t MSecsPerDay = 86400000;

// Julian day of 30 December 1899, day 0 of the date type.
constexpr qint64 JulianDayOfZero = 2415019;

struct Stamp {
    int64_t days = 0;  // whole days from day 0
    int64_t msecs = 0; // time of day in milliseconds
};

// The dates of the type end in the year 9999, some three million days from day 0; far beyond
// that a count's milliseconds no longer fit in 64 bits.
constexpr double MaxStampDays = 1e11;

// A count that is no number, or lies beyond every moment, reads as day 0.
Stamp ToStamp(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= MaxStampDays)
        return {};
    const int64_t all = std::llrint(value * static_cast<double>(MSecsPerDay));
    Stamp s;
    s.days = all / MSecsPerDay;
    s.msecs = (all < 0 ? -all : all) % MSecsPerDay;
    return s;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    date = TDateTime(static_cast<double>(QDate(year, month, day).toJulianDay() - JulianDayOfZero));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date;
    return TryEncodeDate(year, month, day, date) ? date : TDateTime();
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    const int64_t ms = ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    time = TDateTime(static_cast<double>(ms) / static_cast<double>(MSecsPerDay));
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime time;
    return TryEncodeTime(hour, minute, second, msec, time) ? time : TDateTime();
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const QDate date = QDate::fromJulianDay(ToStamp(value).days + JulianDayOfZero);
    year = date.year();
    month = date.month();
    day = date.day();
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    int64_t ms = ToStamp(value).msecs;
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    second = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int YearOf(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    return y;
}

TDateTime DateOf(TDateTime value)
{
    return TDateTime(static_cast<double>(ToStamp(value).days));
}

QDate DateTimeToQDate(TDateTime value)
{
    return QDate::fromJulianDay(ToStamp(value).days + JulianDayOfZero);
}

QDateTime DateTimeToQDateTime(TDateTime value)
{
    return QDateTime(DateTimeToQDate(value), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ToStamp(value).msecs)));
}

TDateTime QDateToDateTime(const QDate& date)
{
    if (!date.isValid())
        return TDateTime();
    return TDateTime(static_cast<double>(date.toJulianDay() - JulianDayOfZero));
}

TDateTime QDateTimeToDateTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return TDateTime();
    const double days = QDateToDateTime(moment.date());
    const double time = static_cast<double>(moment.time().msecsSinceStartOfDay()) / static_cast<double>(MSecsPerDay);
    // Before day 0 the time of day is added to the absolute day count, as the type reads it.
    return TDateTime(days < 0 ? days - time : days + time);
}

namespace {

// A date or time form of the regional settings (the toolkit's pattern letters), with the
// names of the settings' own locale, never the toolkit's English ones.
QString RegionalDateText(TDateTime value, const QString& form, const Platform::RegionalSettings& regional)
{
    return regional.Locale.toString(DateTimeToQDate(value), form);
}

QString RegionalTimeText(TDateTime value, const QString& form, const Platform::RegionalSettings& regional)
{
    return regional.Locale.toString(DateTimeToQDateTime(value).time(), form);
}

// The short date, and a space and the long time unless the time of day is 00:00:00.
QString ShortDateAndTime(TDateTime value, const Platform::RegionalSettings& regional)
{
    QString text = RegionalDateText(value, regional.ShortDateFormat, regional);
    const QTime time = DateTimeToQDateTime(value).time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        text += u' ' + RegionalTimeText(value, regional.LongTimeFormat, regional);
    return text;
}

QString DateTimePad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Whether the pattern holds the marker at the place, in any case.
bool PatternHolds(const QString& pattern, qsizetype at, QLatin1StringView marker)
{
    return QStringView(pattern).mid(at, marker.size()).compare(marker, Qt::CaseInsensitive) == 0;
}

QString DayName(TDateTime value, const QStringList& names)
{
    const QDate date = DateTimeToQDate(value);
    return names.value(date.isValid() ? date.dayOfWeek() % 7 : 0); // Sunday first
}

// The length of the am/pm marker at the place ("am/pm", "a/p" or "ampm", in any case), or 0.
qsizetype AmPmMarkerLength(const QString& pattern, qsizetype at)
{
    for (const QLatin1StringView marker : {QLatin1StringView("am/pm"), QLatin1StringView("a/p"), QLatin1StringView("ampm")})
        if (PatternHolds(pattern, at, marker))
            return marker.size();
    return 0;
}

// Whether the text after an hour turns the clock to 12 hours: it does when the first letter "a"
// outside quotes begins an am/pm marker, and no hour comes before it.
bool MarkerAhead(const QString& pattern, qsizetype from)
{
    bool quoted = false;
    for (qsizetype i = from; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'')
            quoted = !quoted;
        else if (c == u'h' || c == u'H')
            return false;
        else if (!quoted && (c == u'a' || c == u'A'))
            return AmPmMarkerLength(pattern, i) != 0;
    }
    return false;
}

// The platform's date-time patterns, letters in any case: y yy (two digits) yyy yyyy (four),
// m mm (month, or the minute, two digits at most, right after an hour with nothing but
// separators between), mmm mmmm (month names), d dd, ddd dddd (day names), ddddd dddddd (the
// short and long date), aaa aaaa (day names), h hh (on the 12-hour clock once an "am/pm",
// "a/p" or "ampm" marker has been met, or is the next letter "a" after the hour), n nn, s ss,
// z zzz, t tt (the short and long time), c (the short date and the long time), "am/pm" and
// "a/p" (the marker, in the case the pattern writes it), "ampm" (the settings' marker), "/" and
// ":" (the separators of the settings), text in single or double quotes as written; every
// other character stands as it is.
QString FormatPattern(const QString& pattern, TDateTime value, const Platform::RegionalSettings& regional)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    QString out;
    bool afterHour = false;
    bool twelveHours = false; // once turned on, for the rest of the pattern
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue; // quoted text, like a separator, keeps an hour and its minute together
        }
        if (const qsizetype marker = AmPmMarkerLength(pattern, i)) {
            // "am/pm" and "a/p" in the case the pattern writes them; "ampm" as the settings say.
            if (marker == 5)
                out += pattern.mid(hour < 12 ? i : i + 3, 2);
            else if (marker == 3)
                out += pattern[hour < 12 ? i : i + 2];
            else
                out += hour < 12 ? regional.TimeAMString : regional.TimePMString;
            i += marker;
            afterHour = false;
            twelveHours = true;
            continue;
        }
        if (PatternHolds(pattern, i, QLatin1StringView("aaa"))) {
            const bool longName = PatternHolds(pattern, i, QLatin1StringView("aaaa"));
            out += DayName(value, longName ? regional.LongDayNames : regional.ShortDayNames);
            i += longName ? 4 : 3;
            afterHour = false;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        bool hourJustWritten = false;
        switch (lower.unicode()) {
        case u'y':
            out += run <= 2 ? DateTimePad(year % 100, 2) : DateTimePad(year, 4);
            break;
        case u'm':
            if (afterHour) {
                out += run == 1 ? QString::number(minute) : DateTimePad(minute, 2);
            } else if (run <= 2) {
                out += run == 1 ? QString::number(month) : DateTimePad(month, 2);
            } else {
                const QStringList& names = run == 3 ? regional.ShortMonthNames : regional.LongMonthNames;
                out += names.value(month - 1);
            }
            break;
        case u'd':
            if (run <= 2) {
                out += run == 1 ? QString::number(day) : DateTimePad(day, 2);
            } else if (run <= 4) {
                out += DayName(value, run == 3 ? regional.ShortDayNames : regional.LongDayNames);
            } else {
                out += RegionalDateText(value, run == 5 ? regional.ShortDateFormat : regional.LongDateFormat, regional);
            }
            break;
        case u'h': {
            if (MarkerAhead(pattern, i + run))
                twelveHours = true;
            const int shown = twelveHours && hour % 12 == 0 ? 12 : twelveHours ? hour % 12 : hour;
            out += run == 1 ? QString::number(shown) : DateTimePad(shown, 2);
            hourJustWritten = true;
            break;
        }
        case u'n':
            out += run == 1 ? QString::number(minute) : DateTimePad(minute, 2);
            break;
        case u's':
            out += run == 1 ? QString::number(second) : DateTimePad(second, 2);
            break;
        case u'z':
            out += run < 3 ? QString::number(msec) : DateTimePad(msec, 3);
            break;
        case u't':
            out += RegionalTimeText(value, run == 1 ? regional.ShortTimeFormat : regional.LongTimeFormat, regional);
            break;
        case u'c':
            out += ShortDateAndTime(value, regional);
            break;
        case u'/':
            out += QString(run, regional.DateSeparator);
            i += run;
            continue;
        case u':':
            out += QString(run, regional.TimeSeparator);
            i += run;
            continue;
        default:
            out += pattern.mid(i, run);
            i += run;
            // A letter is a word of its own between an hour and a minute; a separator is not.
            if (lower.unicode() < 0x80 && lower.isLetter())
                afterHour = false;
            continue;
        }
        afterHour = hourJustWritten;
        i += run;
    }
    return out;
}

// The settings of the forms written for other programs: fixed separators and the program's
// own Polish names, whatever the user's settings say.
const Platform::RegionalSettings& LiteralSettings()
{
    static const Platform::RegionalSettings settings = [] {
        Platform::RegionalSettings s = Platform::RegionalSettings::Polish();
        s.DateSeparator = u'/';
        s.TimeSeparator = u':';
        return s;
    }();
    return settings;
}

} // namespace

QString DateTimeToStr(TDateTime value)
{
    return ShortDateAndTime(value, Platform::Regional());
}

namespace {

// Where a reader of typed dates stands in the text.
class TDateScanner {
public:
    explicit TDateScanner(const QString& text) : FText(text) {}

    void SkipBlanks()
    {
        while (FAt < FText.size() && FText[FAt] == u' ')
            ++FAt;
    }
    // A number of one to four digits, after blanks; its digit count in `digits`.
    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (FAt < FText.size() && FText[FAt] >= u'0' && FText[FAt] <= u'9') {
            if (digits == 4)
                return false;
            value = value * 10 + (FText[FAt].unicode() - u'0');
            ++digits;
            ++FAt;
        }
        return digits > 0;
    }
    bool Separator(QChar separator)
    {
        SkipBlanks();
        if (FAt < FText.size() && FText[FAt] == separator) {
            ++FAt;
            return true;
        }
        return false;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return FAt == FText.size();
    }

private:
    const QString& FText;
    qsizetype FAt = 0;
};

enum class TDateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of the first day, month and year letters of a short date format.
TDateOrder DateOrderOf(const QString& format)
{
    for (const QChar c : format) {
        switch (c.toLower().unicode()) {
        case u'd': return TDateOrder::DayMonthYear;
        case u'm': return TDateOrder::MonthDayYear;
        case u'y': return TDateOrder::YearMonthDay;
        default: break;
        }
    }
    return TDateOrder::DayMonthYear;
}

} // namespace

bool TryStrToDate(const QString& text, TDateTime& date)
{
    const Platform::RegionalSettings& regional = Platform::Regional();
    const TDateOrder order = DateOrderOf(regional.ShortDateFormat);
    const int currentYear = Platform::CurrentDate().year();
    TDateScanner scan(text);
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!scan.Number(n1, l1) || !scan.Separator(regional.DateSeparator) || !scan.Number(n2, l2))
        return false;
    int year = 0, month = 0, day = 0, yearDigits = 4;
    if (scan.Separator(regional.DateSeparator)) {
        if (!scan.Number(n3, l3))
            return false;
        switch (order) {
        case TDateOrder::DayMonthYear: day = n1, month = n2, year = n3, yearDigits = l3; break;
        case TDateOrder::MonthDayYear: month = n1, day = n2, year = n3, yearDigits = l3; break;
        case TDateOrder::YearMonthDay: year = n1, month = n2, day = n3, yearDigits = l1; break;
        }
    } else {
        year = currentYear;
        if (order == TDateOrder::DayMonthYear)
            day = n1, month = n2;
        else
            month = n1, day = n2;
    }
    if (!scan.AtEnd())
        return false;
    if (yearDigits <= 2) {
        // The hundred years that begin 50 years before the current one.
        const int windowStart = currentYear - 50;
        year += windowStart / 100 * 100;
        if (year < windowStart)
            year += 100;
    }
    return TryEncodeDate(year, month, day, date);
}

QString FormatDateTime(const QString& pattern, TDateTime value)
{
    return FormatPattern(pattern, value, Platform::Regional());
}

QString FormatDateTimeLiteral(const QString& pattern, TDateTime value)
{
    return FormatPattern(pattern, value, LiteralSettings());
}
