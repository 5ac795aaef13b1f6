#pragma once
// The stateless text helpers of the whole program. 8-bit texts are QByteArray (in the ANSI
// code page, or UTF-8 bytes where the store keeps them); UTF-16 texts are QString. None of
// these functions reports an error: a reader gives 0 or an empty result.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace Platform {
class ResourceModule;
}

// The text without leading and trailing blanks and control characters (codes up to the space),
// as the platform's Trim: a no-break space is a character of the text and stays.
QStringView TrimControls(QStringView text);
// The platform's Trim as a text of its own, for what the user types and what files hold
// (QString::trimmed takes Unicode spaces too and leaves control characters).
QString Trim(const QString& text);
// The platform's Trim of an 8-bit text: without the bytes 0x00 to 0x20 at both ends.
QByteArray Trim(const QByteArray& text);

// Appends the pieces of `text` between separators to `pieces` (which is not emptied first)
// and returns its size afterwards. Empty pieces between separators and before a leading one
// stay; a trailing separator adds no empty piece; an empty text adds nothing.
int SplitText(QChar separator, const QString& text, std::vector<QString>& pieces);
// The same with a non-empty separator text (CR LF in practice). A text without the separator
// is one piece, however short.
int SplitText(const QString& separator, const QString& text, std::vector<QString>& pieces);
// Splits into exactly as many 8-bit texts (ANSI code page) as there are pieces; returns that
// number.
int SplitText(const QString& separator, const QString& text, std::vector<QByteArray>& pieces);
// Each piece read tolerantly as a number (0 for a piece without digits), as a 32-bit int.
int SplitTextToInts(QChar separator, const QString& text, std::vector<int>& values);

QString JoinText(const std::vector<QString>& items, QChar separator);
QString JoinInts(const std::vector<int>& values, QChar separator);
// Joins each value once, where it first occurs: 3,1,3,2,1 gives "3;1;2".
QString JoinDistinctInts(const std::vector<int>& values, QChar separator);

// The parts before and after the first "="; both empty when there is none.
QString ExtractPairName(const QString& text);
QString ExtractPairValue(const QString& text);

// Fills the text with `pad` in front (behind) up to `minLength` characters; in the ANSI code page.
QByteArray PadLeft(const QString& text, QChar pad, int minLength);
QByteArray PadRight(const QString& text, QChar pad, int minLength);

// Every CR LF becomes `replacement` (which must hold neither CR nor LF); lone CR or LF stay.
QByteArray ReplaceLineBreaks(const QByteArray& text, const QByteArray& replacement);
QString ReplaceLineBreaks(const QString& text, const QString& replacement);
// Together these bring any mix of line ends to CR LF.
void InsertMissingLF(QByteArray& text);
void InsertMissingCR(QByteArray& text);

// Whether UTF-8 bytes read into a text (QString::fromUtf8) and written as UTF-8 again come back
// as they are: valid UTF-8 does, but for a byte-order mark at its start, which the reading
// drops; invalid sequences become replacement characters. Cheaper than the two conversions.
bool Utf8ReadsBackUnchanged(QByteArrayView bytes);
// Whether UTF-8 bytes read into a text are empty or only white space (QString::trimmed leaves
// nothing), mostly answered from the bytes themselves.
bool Utf8TextIsBlank(QByteArrayView bytes);

// Cuts UTF-8 bytes to at most `limit` bytes without leaving part of a character at the end
// (the store's one-line texts hold 255 bytes, long texts 65,535).
void TruncateText(QByteArray& text, unsigned limit);

// Searches `subject` once for `pattern` (case-insensitive, UTF-8, any line end is a newline,
// not anchored unless the pattern anchors itself). On a match, appends the whole match and
// the capturing groups up to the highest one that took part (an unset earlier group is an
// empty line) to `groups` when given. An invalid pattern or a matching error gives false.
bool RegExMatches(const QString& pattern, const QString& subject, QStringList* groups = nullptr);

// The MD5 digest of the bytes as 32 upper-case hexadecimal digits.
QByteArray MD5HexString(const QByteArray& text);

// Replaces the list's lines by the lines of an RCDATA resource (a UTF-8 byte-order mark is
// skipped; the rest is read in the ANSI code page, so each byte stays one character, unless
// a UTF-8 or UTF-16 byte-order mark heads it; lines end at CR LF, CR or LF). The module is the main program's ("qm") unless one is given.
// Returns false, with the list emptied, when the module has no such resource.
bool LoadStringsFromResource(QStringList& list, const QString& name, const Platform::ResourceModule* module = nullptr);
bool LoadStringsFromResource(QStringList& list, int id, const Platform::ResourceModule* module = nullptr);
