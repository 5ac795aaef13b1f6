#include "foundation/datetime.h"
#include "foundation/exportformats.h"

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

QString DateTimeToStr(TDateTime value)
{
    const Platform::RegionalSettings& regional = Platform::Regional();
    const QDateTime moment = DateTimeToQDateTime(value);
    // The C locale keeps the pattern letters exact; the patterns themselves carry the separators.
    QString text = QLocale::c().toString(moment.date(), regional.ShortDateFormat);
    const QTime time = moment.time();
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        text += u' ' + QLocale::c().toString(time, regional.LongTimeFormat);
    return text;
}

namespace {

QString DateTimeLiteralPad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString FormatDateTimeLiteral(const QString& pattern, TDateTime value)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'y':
            out += run >= 3 ? DateTimeLiteralPad(year, 4) : DateTimeLiteralPad(year % 100, 2);
            break;
        case 'm':
            if (afterHour)
                out += run >= 2 ? DateTimeLiteralPad(minute, 2) : QString::number(minute);
            else
                out += run >= 2 ? DateTimeLiteralPad(month, 2) : QString::number(month);
            afterHour = false;
            break;
        case 'd':
            out += run >= 2 ? DateTimeLiteralPad(day, 2) : QString::number(day);
            break;
        case 'h':
            out += run >= 2 ? DateTimeLiteralPad(hour, 2) : QString::number(hour);
            afterHour = true;
            break;
        case 'n':
            out += run >= 2 ? DateTimeLiteralPad(minute, 2) : QString::number(minute);
            afterHour = false;
            break;
        case 's':
            out += run >= 2 ? DateTimeLiteralPad(second, 2) : QString::number(second);
            break;
        case 'z':
            out += run >= 3 ? DateTimeLiteralPad(msec, 3) : QString::number(msec);
            break;
        default:
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}
