/*
 * Checks the string helpers against literal results: splitting and joining, padding, line ends,
 * white space, cutting UTF-8, patterns, digests and string lists read from resources. The larger
 * tests walk a table of cases and print the case with a failed check, so the row can be found.
 * Expected 8-bit results are spelled as bytes, so they don't depend on how this source is encoded.
 * The last two tests share one small resource module, registered during static initialisation and
 * looked up by name.
 */
#include "foundation/strutils.h"

#include "platform/os/resources.h"

#include <gtest/gtest.h>

using Pieces = std::vector<QString>;

namespace {

// Builds expected pieces from UTF-8 literals. P({}) is no piece at all while P({""}) is one empty
// piece, and the split cases depend on that difference.
Pieces P(std::initializer_list<const char*> items)
{
    Pieces result;
    for (const char* s : items)
        result.push_back(QString::fromUtf8(s));
    return result;
}

struct SplitCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    const char* separator;
    const char* text;
    Pieces expected;
};

class SplitTextCases : public ::testing::TestWithParam<SplitCase> {};

// Runs one row through the overload that fits its separator: ";" goes in as a single character,
// "||" and CR LF as text. A one-character separator therefore never reaches the text overload
// here.
TEST_P(SplitTextCases, GivesThePieces)
{
    const SplitCase& c = GetParam();
    const QString separator = QString::fromUtf8(c.separator);
    // Starts empty, because SplitText appends and counts what was there before; only so does the
    // count equal the number of expected pieces.
    Pieces pieces;
    const int count = separator.size() == 1 ? SplitText(separator.at(0), QString::fromUtf8(c.text), pieces)
                                            : SplitText(separator, QString::fromUtf8(c.text), pieces);
    EXPECT_EQ(pieces, c.expected);
    EXPECT_EQ(count, int(c.expected.size()));
}

// The rows fix one rule for the end of the text: what follows the last separator is a piece only
// if it isn't empty. So "a;" gives one piece, ";" gives one empty piece and "" gives none, while
// empty pieces at the start or in the middle are kept. In "a|||" the first two bars are the
// separator and the third is left over as a piece.
INSTANTIATE_TEST_SUITE_P(
    Strutils, SplitTextCases,
    ::testing::Values(SplitCase{"EmptyMiddlePiece", ";", "a;;b", P({"a", "", "b"})},
                      SplitCase{"LeadingSeparator", ";", ";a", P({"", "a"})},
                      SplitCase{"TrailingSeparatorAddsNothing", ";", "a;", P({"a"})},
                      SplitCase{"EmptyText", ";", "", P({})},
                      SplitCase{"NoSeparator", ";", "abc", P({"abc"})},
                      SplitCase{"LoneSeparator", ";", ";", P({""})},
                      SplitCase{"TextSeparator", "||", "a||b||", P({"a", "b"})},
                      SplitCase{"TextSeparatorEmptyPiece", "||", "a||||b", P({"a", "", "b"})},
                      SplitCase{"CrLfLines", "\r\n", "one\r\ntwo", P({"one", "two"})},
                      // A short text without the separator is kept, not lost.
                      SplitCase{"ShortTextIsOnePiece", "\r\n", "OK", P({"OK"})},
                      SplitCase{"OneCharacterText", "\r\n", "x", P({"x"})},
                      SplitCase{"TextEqualToSeparator", "\r\n", "\r\n", P({""})},
                      SplitCase{"HalfSeparatorAtEnd", "||", "a|||", P({"a", "|"})},
                      SplitCase{"EmptyTextWithTextSeparator", "\r\n", "", P({})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Strutils, SplitTextAppendsAndCountsWhatWasThere)
{
    Pieces pieces = P({"old"});
    // The answer is the size of the whole list, not the number of new pieces: one old and two new
    // make 3, and the next call adds "c" for 4.
    EXPECT_EQ(SplitText(QChar(u';'), QStringLiteral("a;b"), pieces), 3);
    EXPECT_EQ(pieces, P({"old", "a", "b"}));
    EXPECT_EQ(SplitText(QStringLiteral("\r\n"), QStringLiteral("c"), pieces), 4);
}

TEST(Strutils, SplitTextInto8BitResizesAndConverts)
{
    // Four old entries against two new pieces: unlike the QString form, this one replaces the
    // contents, so the vector has to shrink.
    std::vector<QByteArray> pieces{"x", "y", "z", "w"};
    EXPECT_EQ(SplitText(QStringLiteral("\r\n"), QStringLiteral("żółw\r\nkot"), pieces), 2);
    // Stops the test on a wrong size, before the two elements are read.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], QByteArray("\xBF\xF3\xB3w")); // Windows-1250
    EXPECT_EQ(pieces[1], QByteArray("kot"));
}

TEST(Strutils, SplitTextToIntsReadsTolerantly)
{
    std::vector<int> values{9, 9, 9, 9, 9};
    // The vector has five entries before and after, so only the changed values show the work. "x"
    // gives 0, the blank inside "1 200" is skipped to give 1200, and a number too large for int
    // gives 0 as well.
    EXPECT_EQ(SplitTextToInts(u';', QStringLiteral("1;x;-3;1 200;99999999999999999999"), values), 5);
    EXPECT_EQ(values, (std::vector<int>{1, 0, -3, 1200, 0}));
}

TEST(Strutils, Joins)
{
    // QString compares a null and an empty text as equal, so this accepts either.
    EXPECT_EQ(JoinText({}, u';'), QString());
    EXPECT_EQ(JoinText(P({"a", "", "b"}), u';'), QStringLiteral("a;;b"));
    EXPECT_EQ(JoinInts({5, 10}, u','), QStringLiteral("5,10"));
    EXPECT_EQ(JoinInts({-1}, u','), QStringLiteral("-1"));
    // The first occurrence of a number decides its place and later ones are dropped; the result
    // isn't sorted.
    EXPECT_EQ(JoinDistinctInts({3, 1, 3, 2, 1}, u';'), QStringLiteral("3;1;2"));
}

TEST(Strutils, ExtractsPairs)
{
    // The first "=" divides the pair, so further ones belong to the value.
    EXPECT_EQ(ExtractPairName(QStringLiteral("a=b=c")), QStringLiteral("a"));
    EXPECT_EQ(ExtractPairValue(QStringLiteral("a=b=c")), QStringLiteral("b=c"));
    // Without "=" there is neither name nor value: "abc" isn't taken for a name. An empty name
    // before "=" still leaves its value readable.
    EXPECT_EQ(ExtractPairName(QStringLiteral("abc")), QString());
    EXPECT_EQ(ExtractPairValue(QStringLiteral("abc")), QString());
    EXPECT_EQ(ExtractPairName(QStringLiteral("=v")), QString());
    EXPECT_EQ(ExtractPairValue(QStringLiteral("=v")), QStringLiteral("v"));
}

TEST(Strutils, Pads)
{
    EXPECT_EQ(PadLeft(QStringLiteral("7"), u'0', 3), QByteArray("007"));
    // The width is a minimum; longer text comes back whole.
    EXPECT_EQ(PadLeft(QStringLiteral("1234"), u'0', 3), QByteArray("1234"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), u' ', 4), QByteArray("ab  "));
    // The width counts bytes of the code page. The letter is one byte there, so one dot fills
    // width 2; counted in UTF-8 it would already be two bytes and get none.
    EXPECT_EQ(PadRight(QStringLiteral("ż"), u'.', 2), QByteArray("\xBF."));
}

TEST(Strutils, ReplacesOnlyCrLfPairs)
{
    EXPECT_EQ(ReplaceLineBreaks(QByteArray("a\r\nb\r\n\r\nc\rd\ne"), QByteArray(", ")),
              QByteArray("a, b, , c\rd\ne"));
    EXPECT_EQ(ReplaceLineBreaks(QStringLiteral("ż\r\nź"), QStringLiteral(" ")), QStringLiteral("ż ź"));
    // The inner pair becomes a blank, which then stands between the outer CR and LF, so they form
    // no new pair.
    EXPECT_EQ(ReplaceLineBreaks(QStringLiteral("\r\r\n\n"), QStringLiteral(" ")), QStringLiteral("\r \n"));
    // Without a replacement the halves around a removed pair make a new pair, which goes too.
    EXPECT_EQ(ReplaceLineBreaks(QByteArray("a\r\r\n\nb"), QByteArray()), QByteArray("ab"));
    // Three pairs nested in each other: each removal brings the next CR and LF together until
    // nothing is left.
    EXPECT_EQ(ReplaceLineBreaks(QStringLiteral("\r\r\r\n\n\n"), QString()), QString());
}

// Each input is completed from both sides separately: the LF form adds an LF behind a CR that has
// none, the CR form adds a CR before an LF that has none. LF CR is no pair, so in "a\n\rb" each
// form completes only its own half.
TEST(Strutils, InsertsMissingLineEndHalves)
{
    struct Case {
        QByteArray in, lf, cr;
    };
    const Case cases[] = {
        {"a\rb\r", "a\r\nb\r\n", "a\rb\r"},
        {"\n", "\n", "\r\n"},
        {"", "", ""},
        {"a\r\nb", "a\r\nb", "a\r\nb"},
        {"a\n\rb", "a\n\r\nb", "a\r\n\rb"},
    };
    for (const Case& c : cases) {
        // Both functions change their argument in place, so each gets its own copy of the input.
        QByteArray lf = c.in, cr = c.in;
        InsertMissingLF(lf);
        InsertMissingCR(cr);
        EXPECT_EQ(lf, c.lf) << c.in.toStdString();
        EXPECT_EQ(cr, c.cr) << c.in.toStdString();
        // Applies the second function to the result of the first. "a\n\rb" becomes "a\n\r\nb" and
        // then "a\r\n\r\nb"; with the pairs taken out, "ab" has no CR or LF left.
        InsertMissingCR(lf);
        EXPECT_EQ(ReplaceLineBreaks(lf, QByteArray()).count('\r') + ReplaceLineBreaks(lf, QByteArray()).count('\n'), 0)
            << "both together leave only CR LF";
    }
}

// Both answers from the bytes agree with the conversions they stand in for, on valid UTF-8,
// on what only looks like it and on every kind of white space.
TEST(Strutils, ReadsUtf8TextsAsTheirConversionsDo)
{
    // Some literals below are written in two parts because a hex escape takes every hex digit that
    // follows: "\xbf" and "a" in one literal would be read as a single escape.
    const struct {
        const char* What;
        QByteArray Bytes;
        bool ReadsBack;
        bool Blank;
    } cases[] = {
        {"empty", "", true, true},
        {"ASCII", "FV 1/2024", true, false},
        {"blanks and line ends", " \t\r\n\v\f ", true, true},
        {"a control character that is no blank", " \x1f ", true, false},
        {"Polish letters", "spółka", true, false},
        {"no-break spaces", "\xc2\xa0\xc2\xa0", true, true},
        {"an ideographic space beside a tab", "\t\xe3\x80\x80", true, true},
        {"a character of four bytes", "\xf0\x9f\x98\x80", true, false},
        {"a byte-order mark at the start", "\xef\xbb\xbf" "a", false, false},
        {"only a byte-order mark", "\xef\xbb\xbf", false, true},
        {"a byte-order mark later", "a\xef\xbb\xbf", true, false},
        {"a surrogate written as UTF-8", "\xed\xa0\x80", false, false},
        {"an overlong slash", "\xc0\xaf", false, false},
        {"a cut sequence before a letter", "\xc5" "A", false, false},
        {"a cut sequence among blanks", " \xc5 ", false, false},
        {"a continuation byte alone", "\x80", false, false},
    };
    for (const auto& c : cases) {
        // The reference conversion: fromUtf8 drops a mark at the start and puts U+FFFD for
        // malformed bytes, so such input can't come back as the same bytes. A lone mark thus gives
        // an empty text, blank but not read back unchanged.
        const QString text = QString::fromUtf8(c.Bytes);
        // Each answer is checked twice, against the Qt conversion and against the table, so a
        // wrong table row and a wrong helper can be told apart.
        EXPECT_EQ(Utf8ReadsBackUnchanged(c.Bytes), text.toUtf8() == c.Bytes) << c.What;
        EXPECT_EQ(Utf8ReadsBackUnchanged(c.Bytes), c.ReadsBack) << c.What;
        EXPECT_EQ(Utf8TextIsBlank(c.Bytes), text.trimmed().isEmpty()) << c.What;
        EXPECT_EQ(Utf8TextIsBlank(c.Bytes), c.Blank) << c.What;
    }
}

// The platform's Trim: every character of code 32 and below goes at both ends, nothing else
// (QString::trimmed would take the Unicode spaces and keep the control characters).
TEST(Strutils, TrimTakesBlanksAndControlCharactersOnlyAtBothEnds)
{
    const struct {
        const char* What;
        // QStringLiteral takes its length from the array, so the zero character in the middle of a
        // row stays part of the text.
        QString Text;
        QString Trimmed;
    } cases[] = {
        {"empty", QString(), QString()},
        {"nothing to take", QStringLiteral("Nowak"), QStringLiteral("Nowak")},
        {"blanks", QStringLiteral("  Nowak Jan "), QStringLiteral("Nowak Jan")},
        {"control characters", QStringLiteral("\x01\t\r\nNowak\x7f\x1f"), QStringLiteral("Nowak\x7f")},
        {"blanks and controls only", QStringLiteral(" \x01\x00\x20"), QString()},
        {"no-break spaces stay", QStringLiteral("\u00A0Nowak\u00A0"), QStringLiteral("\u00A0Nowak\u00A0")},
        {"other Unicode spaces stay", QStringLiteral("\u2003\u3000Nowak\u2028"),
         QStringLiteral("\u2003\u3000Nowak\u2028")},
        {"a no-break space behind a blank", QStringLiteral(" \u00A0 "), QStringLiteral("\u00A0")},
    };
    for (const auto& c : cases) {
        // Trim and TrimControls are held to the same table and must agree on each row.
        EXPECT_EQ(Trim(c.Text), c.Trimmed) << c.What;
        EXPECT_EQ(TrimControls(c.Text), c.Trimmed) << c.What;
    }
    // The 8-bit form takes the bytes 0x00 to 0x20 and keeps 0xA0, the no-break space of the
    // ANSI code page.
    const struct {
        const char* What;
        // The row with zero bytes passes its length, 6, since QByteArray would otherwise stop at
        // the first zero and see an empty text.
        QByteArray Text;
        QByteArray Trimmed;
    } bytes[] = {
        {"empty", QByteArray(), QByteArray()},
        {"blanks and line ends", QByteArray(" \r\nYES\r\n"), QByteArray("YES")},
        {"a zero byte and a control", QByteArray("\x00\x01YES\x00", 6), QByteArray("YES")},
        {"a no-break space stays", QByteArray("\xa0YES\xa0 "), QByteArray("\xa0YES\xa0")},
        {"bytes above 0x7f stay", QByteArray("\x7f\xff"), QByteArray("\x7f\xff")},
    };
    for (const auto& c : bytes)
        EXPECT_EQ(Trim(c.Text), c.Trimmed) << c.What;
}

TEST(Strutils, TruncatesAtCharacterBoundary)
{
    struct Case {
        const char* name;
        QByteArray text;
        // Counted in bytes, as is the expected size.
        unsigned limit;
        qsizetype expected;
    };
    // With 254 bytes in front, a two-byte character ends at 256, so a cut at 255 would split it
    // and the text goes back to 254. With 253 in front the same character ends exactly at 255 and
    // stays. A broken sequence in a text within the limit isn't touched, as the row of 254 bytes
    // and a lone "\xC5" shows.
    const QByteArray a254(254, 'a');
    const QByteArray a253(253, 'a');
    const Case cases[] = {
        {"two-byte character split", a254 + "\xC5\xBC", 255, 254},              // "ż"
        {"three-byte character split after two", a253 + "\xE2\x82\xAC", 255, 253}, // "€"
        {"three-byte character split after one", a254 + "\xE2\x82\xAC", 255, 254},
        {"four-byte character split", a253 + "\xF0\x9F\x98\x80", 255, 253},
        {"complete character at the end stays", a253 + "\xC5\xBC" + "b", 255, 255},
        {"short text untouched", a254 + "\xC5", 255, 255},
        {"exact length untouched", QByteArray(255, 'a'), 255, 255},
        {"plain cut", QByteArray(300, 'a'), 255, 255},
        {"one byte", QByteArray("\xC5\xBC"), 1, 0},
    };
    for (const Case& c : cases) {
        QByteArray text = c.text;
        TruncateText(text, c.limit);
        EXPECT_EQ(text.size(), c.expected) << c.name;
        EXPECT_EQ(text, c.text.left(c.expected)) << c.name;
        // A text that was cut must still be well-formed UTF-8; one that was within the limit is
        // exempt, as it may have come in broken.
        EXPECT_TRUE(QString::fromUtf8(text).toUtf8() == text || c.text.size() <= qsizetype(c.limit)) << c.name;
    }
}

TEST(Strutils, RegExMatchesTable)
{
    struct Case {
        const char* pattern;
        const char* subject;
        bool matches;
        // The whole match comes first, then the groups. An unmatched group at the end is left out,
        // but one before a matched group holds its place as an empty text: "(a)?(b)" on "b" gives
        // "b", "", "b".
        QStringList groups;
    };
    // Letter case is ignored, Polish letters included, and a pattern that can't be compiled counts
    // as no match.
    const Case cases[] = {
        {"^ab(x)?$", "ABX", true, {"ABX", "X"}},
        {"^ab(x)?$", "AB", true, {"AB"}},
        {"(a)?(b)", "b", true, {"b", "", "b"}},
        {"[0-9]{2}-[0-9]{3}", "kod 00-950 Warszawa", true, {"00-950"}},
        {"^ŻÓŁW$", "żółw", true, {"żółw"}},
        {"^b$", "a\r\nb", false, {}}, // no multi-line mode: $ and ^ are the subject's ends
        {"a$", "a\r\n", true, {"a"}},  // any line end counts before the final $
        {"(?m)^b$", "a\rb", true, {"b"}},
        {"x", "abc", false, {}},
        {"[", "[", false, {}},
        {"(", "", false, {}},
    };
    for (const Case& c : cases) {
        // The entry put in first shows that groups are appended on a match and that the list is
        // left alone without one.
        QStringList groups{QStringLiteral("kept")};
        EXPECT_EQ(RegExMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.subject), &groups), c.matches)
            << c.pattern << " / " << c.subject;
        EXPECT_EQ(groups, QStringList{QStringLiteral("kept")} + c.groups) << c.pattern << " / " << c.subject;
        // The list of groups may be left out, with the same answer.
        EXPECT_EQ(RegExMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.subject)), c.matches);
    }
}

TEST(Strutils, MD5HexStringIsUpperCaseHex)
{
    // printf abc | openssl md5
    EXPECT_EQ(MD5HexString("abc"), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5HexString(""), QByteArray("D41D8CD98F00B204E9800998ECF8427E"));
    // The length is given because the data holds a zero byte. A digest is 16 bytes, two hex digits
    // each.
    EXPECT_EQ(MD5HexString(QByteArray("a\0b", 3)).size(), 32);
}

// RCDATA of a module of this test program.
const char kBomLines[] = "\xEF\xBB\xBFpierwsza\r\n\xC5\xBC\rtrzecia\n\nostatnia\r\n";
const char kAnsiLines[] = "\xBF\xF3\xB3w";
// The first two bytes of a UTF-8 mark, one short of a whole one.
const char kTwoBytes[] = "\xEF\xBB";
// "żó\r\nx" behind the marks of the other decodings a string list recognises.
const char kUtf16Le[] = "\xFF\xFE\x7C\x01\xF3\x00\r\0\n\0x\0";
const char kUtf16Be[] = "\xFE\xFF\x01\x7C\x00\xF3\0\r\0\n\0x";
const char kUtf8Twice[] = "\xEF\xBB\xBF\xEF\xBB\xBF\xC5\xBC\xC3\xB3\r\nx";
// "sizeof - 1" leaves out the literal's own terminating zero. The zero written at the end of
// kUtf16Le stays, being the high byte of its last character. Names made of digits are the ones the
// tests ask for by number.
const Platform::EmbeddedResource kTable[] = {
    {Platform::ResourceKind::RcData, "IDR_LINES", kBomLines, sizeof kBomLines - 1},
    {Platform::ResourceKind::RcData, "1001", kAnsiLines, sizeof kAnsiLines - 1},
    {Platform::ResourceKind::RcData, "7", kTwoBytes, sizeof kTwoBytes - 1},
    {Platform::ResourceKind::RcData, "UTF16LE", kUtf16Le, sizeof kUtf16Le - 1},
    {Platform::ResourceKind::RcData, "UTF16BE", kUtf16Be, sizeof kUtf16Be - 1},
    {Platform::ResourceKind::RcData, "UTF8TWICE", kUtf8Twice, sizeof kUtf8Twice - 1},
    {Platform::ResourceKind::RcData, nullptr, nullptr, 0},
};
// Built before main runs, so the tests find the module by this name without further set-up.
const Platform::ResourceRegistrar kRegistrar("strutils_test", kTable);

TEST(Strutils, LoadsLinesOfAResource)
{
    const Platform::ResourceModule* module = Platform::FindResourceModule(QStringLiteral("strutils_test"));
    // Filled beforehand: the exact line count below shows that loading replaces the contents.
    QStringList lines{QStringLiteral("replaced")};
    ASSERT_TRUE(LoadStringsFromResource(lines, QStringLiteral("IDR_LINES"), module));
    // The BOM is skipped and the bytes are read in the code page: UTF-8 stays its bytes.
    ASSERT_EQ(lines.size(), 5);
    // CR LF, a lone CR and a lone LF each end a line, so LF LF leaves an empty line, and the CR LF
    // at the end adds no sixth one.
    EXPECT_EQ(lines[0], QStringLiteral("pierwsza"));
    EXPECT_EQ(lines[2], QStringLiteral("trzecia"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("ostatnia"));
    EXPECT_EQ(lines[1], QStringLiteral("\u0139\u013D")); // the two bytes of "ż", one character each

    ASSERT_TRUE(LoadStringsFromResource(lines, 1001, module));
    EXPECT_EQ(lines, QStringList{QStringLiteral("żółw")});

    // Two bytes are too short to hold a mark: they are text.
    ASSERT_TRUE(LoadStringsFromResource(lines, 7, module));
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].size(), 2);

    EXPECT_FALSE(LoadStringsFromResource(lines, 4242, module));
    // A resource that isn't found also empties the list, which still held a line from the call
    // before.
    EXPECT_TRUE(lines.isEmpty());
}

TEST(Strutils, LoadsAResourceByTheMarkItsTextBeginsWith)
{
    // A mark of UTF-16 at the start, or a second UTF-8 mark behind the one that is skipped,
    // chooses that decoding, as the platform's string list does.
    const Platform::ResourceModule* module = Platform::FindResourceModule(QStringLiteral("strutils_test"));
    // The same two lines are stored in three encodings, so one expected list serves all.
    for (const char* name : {"UTF16LE", "UTF16BE", "UTF8TWICE"}) {
        QStringList lines;
        ASSERT_TRUE(LoadStringsFromResource(lines, QString::fromLatin1(name), module)) << name;
        EXPECT_EQ(lines, (QStringList{QStringLiteral("żó"), QStringLiteral("x")})) << name;
    }
}

} // namespace
