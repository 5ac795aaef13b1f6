#pragma once
// Numbers, money, dates and times as text and back, in two families: store forms, which
// the data objects write into XML, records, filters and requests and which must read back
// the same on any machine, and display forms for the user, which follow the [NUMBERS]
// texts of the interface language or the user's regional settings. Besides them the
// rounding that all money arithmetic uses.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;

// Rounds half away from zero on the double value itself (not on its decimal form), so
// 2.675 gives 2.68 while 1.005 gives 1.00: for values that are no exact decimal. An amount
// of money that is one is rounded on its digits by RoundMoney (currency.h).
double RoundToDecimals(double value, unsigned decimals);
double FloatAbs(double value);
double MaxOfValues(std::vector<double> values); // 0 for an empty vector

TDateTime FirstDayOfMonth(TDateTime date);
TDateTime LastDayOfMonth(TDateTime date);

// Store forms: "yyyy-mm-dd", "hh:nn:ss" (the time separator of the regional settings) and
// "yyyy-mm-dd hh:nn:ss".
QString DateToDBStr(TDateTime value);
QString TimeToDBStr(TDateTime value);
QString DateTimeToDBStr(TDateTime value);
// Readers of the store forms; 0 for a text that is not one or names no real date or time
// (a moment whose date is real but whose time is not reads as that date).
TDateTime DBStrToDate(const QString& text);
TDateTime DBStrToTime(const QString& text);
TDateTime DBStrToDateTime(const QString& text);

// A float with "." as decimal point and no grouping, whatever the settings; decimals < 0
// gives the shortest form (15 significant digits, "e" before an exponent).
QString FloatToDBStr(double value, int decimals);
// printf's "%f" (decimals < 0) or "%.<decimals>f", always with a point.
QString FloatToFixedStr(double value, int decimals);
double DBStrToFloat(const QString& text);
double ParseDBFloat(const QString& text);

// Orders two store texts of one column by the column's property type code (1 Boolean,
// 2 Integer, 3 UnsignedInteger, 4 Double, 5 Currency, 6 Varchar, 7 DateTime, 8 Date, 9 Time,
// 10 Text, 12 as text; every other code compares equal): negative, 0 or positive.
int CompareDBStrs(const QString& a, const QString& b, int dataType);
int CompareDateDBStrs(const QString& a, const QString& b); // -1, 0 or 1

// The whole stream from position 0 as upper-case hexadecimal pairs (the stream is left at its end).
QString StreamToHexStr(QIODevice& stream);
// Refills the stream (a QBuffer or a file) from hexadecimal pairs; an odd length leaves it empty.
void HexStrToStream(const QString& text, QIODevice& stream);

// Display forms.
QString DateToDisplayStr(TDateTime date, bool monthAndYear);
QString FloatToDisplayStr(double value, int decimals, bool regional, bool plusSign);
QString CurrToDisplayStr(Currency value, int decimals, bool regional, bool plusSign);
QString BoolToDisplayStr(bool value);

// Tolerant readers of what the user typed.
QString KeepNumberChars(const QString& text);
QString ExtractDigits(const QString& text);
double TextToFloat(const QString& text);   // 0 when unreadable
Currency TextToCurr(const QString& text);  // 0 when unreadable
int64_t TextToInt64(const QString& text);  // 0 when unreadable or outside 64 bits
int TextToInt(const QString& text);        // TextToInt64 cut to its low 32 bits
QString TrimTrailingZeros(const QString& text);
