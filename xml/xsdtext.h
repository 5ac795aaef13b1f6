#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

// Text, number and date forms of the binding runtime. They follow the lexical rules of XML
// Schema, which the statutory files are checked against, and are kept here until the
// foundation's text and date functions take their place.
namespace Xsd {

// True when the whole text matches the pattern as XML Schema matches it: anchored at both ends
// (a "^" or "$" the pattern carries is harmless) and case-sensitive. On a match `groups`
// receives the whole match and then each capturing group. A pattern that does not compile
// matches nothing. The facets' patterns are matched so, not searched for ignoring case, to
// mend an obvious fault: a value taken that the schema refuses has the whole file refused.
bool PatternMatches(const QString& pattern, const QString& text, QStringList* groups = nullptr);

// Every CR LF pair replaced by `replacement`, repeated until none is left; lone CRs and LFs
// stay.
QString ReplaceLineBreaks(const QString& text, const QString& replacement);

// A number in the culture-independent form: "." as the point, a "-" for negatives, no
// grouping and never an exponent (xsd:decimal has none: a file holding "1e20" is refused).
// The number is taken to at most 15 significant digits; with decimals >= 0 it is
// then written with exactly that many decimals, rounded half away from zero, otherwise in its
// shortest form.
QString FloatToDBStr(long double value, int decimals);

// The number rounded half away from zero to `decimals` places. Rounding works on the decimal
// digits of the number, so 12.345 goes to 12.35 although its binary form lies just below.
long double RoundToDecimals(long double value, int decimals);
// An amount held as ten-thousandths (as Currency holds it) rounded the same way, to 0 to 4
// places, with the result RoundToDecimals gives for the amount's value; false, and nothing
// set, for an amount too large for that (then RoundToDecimals itself serves).
bool RoundTenThousandthsToDecimals(qint64 tenThousandths, int decimals, long double& result);

// The text without the XML blanks (space, TAB, CR, LF) at its ends.
QString TrimXmlSpace(const QString& text);

// Day-count date-times: 0 is 1899-12-30, the fraction is the time of day.
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second, double& result);
void DecodeDateTime(double value, int& year, int& month, int& day, int& hour, int& minute, int& second);
double TodayDateTime();

// Writes a date-time after a format of "yyyy", "mm", "dd", "hh", "nn", "ss", quoted literals
// and other characters as they stand; ":" is always a colon, as XML Schema demands.
QString FormatDateTime(const QString& format, double value);
// The same text written at `out` (room for 32 bytes), when the format is made of the parts
// above, unquoted ASCII letters aside, and the text is at most 32 bytes with no character XML
// would escape; otherwise 0, and nothing is written. Returns the bytes written.
int WriteDateTime(char* out, const QString& format, double value);
// The date-time as the user reads it (regional short date, and the time when there is one).
QString DateTimeToDisplayStr(double value);

// A number with `decimals` places (0 to 4) written at `out` (room for 32 bytes) exactly as
// FloatToDBStr writes it, when its decimal digits are known without printing it (amounts and
// most decimals of a file); otherwise 0, and nothing is written.
int WriteExactDecimal(char* out, long double value, int decimals);

// The most bytes a character of a text takes in the writers below: "&quot;".
constexpr qsizetype KXmlValueBytesPerChar = 6;
// A value's text as it goes into a line of XML: markup characters as entity references, line
// breaks and tabs as character references, characters XML cannot carry dropped, in UTF-8.
QByteArray XmlValueUtf8(const QString& text);
// The same bytes written at `out`, which has room for KXmlValueBytesPerChar bytes a character;
// returns the end of what was written.
char* WriteXmlValueUtf8(char* out, QStringView text);
// The text in UTF-8 written at `out` (room for 3 bytes a character), as QString::toUtf8
// gives it; returns the end.
char* WriteUtf8(char* out, QStringView text);

// The text appended to a line in UTF-8, as QString::toUtf8 gives it (names, root attribute
// lines).
void AppendUtf8(QByteArray& line, QStringView text);
// A value's text appended to a line as XmlValueUtf8 gives it.
void AppendXmlValue(QByteArray& line, QStringView text);
// Bytes from outside the line appended to it. QByteArray's own append takes a general path
// (the bytes might be the array's own), and a file appends millions of tags and numbers.
inline void AppendBytes(QByteArray& line, QByteArrayView bytes)
{
    const qsizetype at = line.size();
    line.resize(at + bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(line.data() + at, bytes.data(), std::size_t(bytes.size()));
}

} // namespace Xsd
