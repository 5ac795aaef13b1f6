#pragma once
#include <QString>

class QDate;
class QDateTime;

// The system's date type: a day count held in a double. The whole part counts days from
// 30 December 1899 (day 0, which also stands for "no date"), the fraction is the time of
// day. A class rather than a bare double only so that overloads can tell a date from a
// number; it converts to and from double freely.
class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr TDateTime(double value) : Val(value) {}
    constexpr operator double() const { return Val; }

    double Val = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month); // 0 for a month outside 1..12

// Dates of the years 1 to 9999 of the Gregorian calendar; the Try forms say whether the
// parts make a real date or time, the others give 0 when they do not.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);

// Parts of a date-time. The moment is first rounded to the millisecond; the date is the
// whole part (toward zero), the time of day the absolute fraction, as the date type has
// always read negative values.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
int YearOf(TDateTime value);
TDateTime DateOf(TDateTime value); // the time of day dropped

QDate DateTimeToQDate(TDateTime value);
QDateTime DateTimeToQDateTime(TDateTime value);
TDateTime QDateToDateTime(const QDate& date);       // 0 for an invalid date
TDateTime QDateTimeToDateTime(const QDateTime& moment); // 0 for an invalid moment

// The platform's DateTimeToStr: the short date format of the user's regional settings,
// followed by a space and the long time format unless the time of day is 00:00:00.
QString DateTimeToStr(TDateTime value);

// The platform's StrToDate: two or three numbers of one to four digits, separated by the date
// separator of the user's regional settings, blanks allowed around each, in the order of day,
// month and year of their short date format (day-month-year, month-day-year or
// year-month-day). Two numbers alone are the day and month (month and day in the other orders)
// of the current year; a year of one or two digits lies within 50 years before the current
// year or less than 50 after it ("24" is 2024 in 2026, "76" is 1976, "75" is 2075). False,
// with the date untouched, for any other text and for parts that make no real date.
bool TryStrToDate(const QString& text, TDateTime& date);

// The platform's FormatDateTime: the value in a date-time pattern ("yyyy-mm-dd hh:nn",
// "d mmmm yyyy", "h:mm am/pm"), with the separators, names and forms of the user's regional
// settings (Polish unless a test sets others).
QString FormatDateTime(const QString& pattern, TDateTime value);
