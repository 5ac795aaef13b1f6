/*
 * Checks the text library's conversions: Base64, UTF-8 and code pages, charset names, entities,
 * form encoding and CSV. The fixture binds the library once for the suite, and the tests then call
 * it through free functions. Expected values come from written-out literals or from two
 * independent sources, Qt's own Base64 encoder and the iconv program, so an error shared by an
 * encoder and its decoder still shows. Tests that use iconv need it on the search path.
 */
#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Textmorph;

namespace {

class TextmorphLib : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite. The program folder is set
    // first because the path of the library is then asked for through ProgramFile.
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    }
};

// Pipes the input through the iconv program and returns what it prints. The exit code is not
// looked at: if the program cannot start, the result is an empty array.
QByteArray Iconv(const QByteArray& input, const char* from, const char* to)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QString::fromLatin1(from), QStringLiteral("-t"),
                                          QString::fromLatin1(to)});
    iconv.write(input);
    // iconv reads its input to the end, so without closing the channel it would go on waiting and
    // the call below would run into its 30 seconds.
    iconv.closeWriteChannel();
    iconv.waitForFinished(30000);
    return iconv.readAllStandardOutput();
}

// Holds all nine Polish diacritic letters in both cases. CP1250 and ISO-8859-2 put some of them,
// such as ą, ś and ź, at different bytes, so mixing up the two sets shows.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");

TEST_F(TextmorphLib, Base64OfAnsiBytesMatchesTheShell)
{
    // printf 'Zażółć' | iconv -t CP1250 | base64
    EXPECT_EQ(Textmorph_Base64Encode_2(Platform::StringToAnsi(QStringLiteral("Zażółć"))), QByteArray("WmG/87Pm"));
    const QByteArray cp1250 = Iconv(QStringLiteral("Zażółć").toUtf8(), "UTF-8", "CP1250");
    EXPECT_EQ(Textmorph_Base64Encode_2(cp1250), cp1250.toBase64());
}

TEST_F(TextmorphLib, Base64RoundTripsEveryLengthAndByte)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Lengths 1 to 3 give two, one and no padding signs. 255 is a multiple of 3 and ends without
    // padding, while 256 leaves one byte over and ends in "==".
    for (int n : {1, 2, 3, 4, 5, 255, 256}) {
        const QByteArray data = all.left(n);
        const QByteArray text = Textmorph_Base64Encode_2(data);
        EXPECT_EQ(text, data.toBase64()) << n;
        // Every byte comes back through the library entry; the text form stops at the first
        // zero byte, which here is the first byte.
        QByteArray area(text.size(), '\xAA');
        // The text has four digits for every three bytes begun, so an area of the text's size has
        // room for the result. The assertion stops the test before the area is compared if the
        // count is wrong.
        ASSERT_EQ(Textmorph_Base64Decode(text.constData(), area.data(), area.size()), n) << n;
        EXPECT_EQ(area.left(n), data) << n;
        EXPECT_EQ(Textmorph_Base64Decode_2(text), QByteArray()) << n;
        // Starts at byte 1 to leave out the zero. For n = 256 only 255 bytes remain, and mid()
        // returns just those.
        const QByteArray noZero = all.mid(1, n);
        EXPECT_EQ(Textmorph_Base64Decode_2(Textmorph_Base64Encode_2(noZero)), noZero) << n;
    }
    EXPECT_EQ(Textmorph_Base64Encode_2(QByteArray()), QByteArray());
}

TEST_F(TextmorphLib, Base64DecodeTextStopsAtTheFirstZeroByte)
{
    // An archive holds zero bytes: the library's decoded count covers all of them.
    const QByteArray archive("PK\x03\x04\x00\x00\x14\x00rest", 12);
    // Encoded by Qt, so this test does not depend on the library's own encoder.
    const QByteArray text = archive.toBase64();
    QByteArray area(text.size(), '\xAA');
    EXPECT_EQ(Textmorph_Base64Decode(text.constData(), area.data(), area.size()), archive.size());
    EXPECT_EQ(area.left(archive.size()), archive);
    // The wrapper gives the bytes before the first zero byte.
    EXPECT_EQ(Textmorph_Base64Decode_2(text), QByteArray("PK\x03\x04"));
}

TEST_F(TextmorphLib, Base64DecodeRefusesWhatIsNotBase64)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // Refusal shows as an empty result. In "WmE=WmE=" each half alone is valid and stands for
    // "Za"; it is the digits after the padding that spoil it. "WmG/8" leaves a fifth digit, whose
    // 6 bits cannot make a byte.
    const Case cases[] = {{"bad character", "WmG*87Pm"}, {"digit after padding", "WmE=WmE="},
                          {"one digit too many", "WmG/8"},   {"only padding", "===="}};
    for (const Case& c : cases)
        EXPECT_EQ(Textmorph_Base64Decode_2(c.text), QByteArray()) << c.name;
    // Line breaks in the text are skipped.
    EXPECT_EQ(Textmorph_Base64Decode_2("WmG/\r\n87Pm"), Platform::StringToAnsi(QStringLiteral("Zażółć")));
    // An area too small for the bytes takes none of them.
    char small[3] = {'x', 'x', 'x'};
    // The eight digits stand for six bytes, twice what the area holds.
    EXPECT_EQ(Textmorph_Base64Decode("WmG/87Pm", small, sizeof small), 0);
    EXPECT_EQ(small[0], 'x');
}

TEST_F(TextmorphLib, EncodeOutputSizeCountsTheTerminatingZero)
{
    // The size is four digits for every three bytes begun, plus one: 1 and 3 bytes both give 4 + 1
    // = 5, and 4 bytes give 8 + 1 = 9.
    EXPECT_EQ(Textmorph_GetBase64EncodeOutputSize(0), 1);
    EXPECT_EQ(Textmorph_GetBase64EncodeOutputSize(1), 5);
    EXPECT_EQ(Textmorph_GetBase64EncodeOutputSize(3), 5);
    EXPECT_EQ(Textmorph_GetBase64EncodeOutputSize(4), 9);
    char area[8];
    EXPECT_EQ(Textmorph_Base64Encode("abcd", 4, area, sizeof area), 0) << "the area lacks room for the zero";
}

TEST_F(TextmorphLib, Utf8ConversionsAgreeWithIconv)
{
    const QString text = kPolish + QStringLiteral(" € „cudzysłów” 😀 \u00A0");
    // size() counts UTF-16 units, so the emoji counts as two and the length in bytes is twice the
    // size. The "UTF-16LE" label below fits the memory order of a little-endian machine.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray expected = Iconv(utf16, "UTF-16LE", "UTF-8");
    // Without this, a failed iconv run would look like a wrong conversion.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(UnicodeToUTF8_2(text), expected);
    EXPECT_EQ(UTF8ToUnicode_2(expected), text);
    EXPECT_EQ(UnicodeToUTF8_2(QString()), QByteArray());
    EXPECT_EQ(UTF8ToUnicode_2(QByteArray()), QString());
}

TEST_F(TextmorphLib, InvalidUtf8BecomesReplacementCharacters)
{
    // The literal is split because "\xFFb" would be read as one longer hex escape. The stray 0xFF
    // and the lead byte 0xC5 cut off at the end give one U+FFFD each.
    EXPECT_EQ(UTF8ToUnicode_2("a\xFF" "b\xC5"), QStringLiteral("a\uFFFDb\uFFFD"));
}

TEST_F(TextmorphLib, CodePageConversionsAgreeWithIconv)
{
    struct Case {
        std::uint8_t code;
        const char* iconvName;
    };
    const Case cases[] = {{11, "CP1250"}, {2, "ISO-8859-2"}, {12, "UTF-8"}};
    for (const Case& c : cases) {
        const QByteArray expected = Iconv(kPolish.toUtf8(), "UTF-8", c.iconvName);
        EXPECT_EQ(ConvertFromUnicode_2(kPolish, c.code), expected) << c.iconvName;
        EXPECT_EQ(ConvertToUnicode_2(expected, c.code), kPolish) << c.iconvName;
        EXPECT_EQ(AsciiToUnicode_2(expected, c.code), kPolish) << c.iconvName;
        QByteArray out;
        EXPECT_EQ(UnicodeToAscii(kPolish, out, c.code), expected.size()) << c.iconvName;
        EXPECT_EQ(out, expected);
    }
    // The ANSI code page holds the typographic signs too.
    const QString signs = QStringLiteral("€ „cudzysłów” – …");
    EXPECT_EQ(ConvertFromUnicode_2(signs, 11), Iconv(signs.toUtf8(), "UTF-8", "CP1250"));
    EXPECT_EQ(ConvertFromUnicode_2(signs, 11), Platform::StringToAnsi(signs));
    // What the set cannot hold becomes '?', a character outside the BMP included.
    EXPECT_EQ(ConvertFromUnicode_2(QStringLiteral("a€ж😀b"), 2), QByteArray("a??" "?b"));
    // UTF-8 holds every character; only a lone surrogate is a "?".
    EXPECT_EQ(ConvertFromUnicode_2(QStringLiteral("a😀b"), 12), QStringLiteral("a😀b").toUtf8());
    // 0xD83D is the first half of a surrogate pair, and "b" is not a second half.
    EXPECT_EQ(ConvertFromUnicode_2(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"), 12), QByteArray("a?b"));
    // The old content shows that an empty input clears the output as well as returning 0.
    QByteArray out("old");
    EXPECT_EQ(ConvertFromUnicode(QString(), out, 11), 0);
    EXPECT_EQ(out, QByteArray());
}

TEST_F(TextmorphLib, CharsetNamesAndCodes)
{
    EXPECT_EQ(CharsetToCode("windows-1250"), 11);
    EXPECT_EQ(CharsetToCode("ISO-8859-2"), 2);
    EXPECT_EQ(CharsetToCode("utf-8"), 12);
    EXPECT_EQ(CharsetToCode("latin2"), 2);
    // 0 is the answer for an unknown name, and FindCharset below gives it too when the text names
    // no set.
    EXPECT_EQ(CharsetToCode("klingon"), 0);
    EXPECT_EQ(CodeToCharset(11), QByteArray("windows-1250"));
    EXPECT_EQ(CodeToCharset(12), QByteArray("UTF-8"));
    EXPECT_EQ(CodeToCharset(200), QByteArray());
    EXPECT_EQ(FindCharset("text/html; charset=ISO-8859-2"), 2);
    EXPECT_EQ(FindCharset("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"), 11);
    EXPECT_EQ(FindCharset("no set named here"), 0);
}

TEST_F(TextmorphLib, EntitiesRoundTripThroughAnAttributeValue)
{
    const QString text = QStringLiteral("a<b & \"c\" 'd' > e\r\nf\tg ż");
    const QString escaped = FilterEntitiesIn_2(text);
    // Line breaks and tabs become numeric references because an XML parser turns the raw
    // characters into spaces inside an attribute value.
    EXPECT_EQ(escaped, QStringLiteral("a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt; e&#13;&#10;f&#9;g ż"));
    EXPECT_EQ(FilterEntitiesOut_2(escaped), text);
    // 0x17C is 380, so both references give ż. An unknown name, a reference to character 0 and a
    // lone "&" stay as they are.
    EXPECT_EQ(FilterEntitiesOut_2(QStringLiteral("&#x17C;&#380;&unknown;&#0;&")),
              QStringLiteral("żż&unknown;&#0;&"));
    EXPECT_EQ(FilterEntitiesIn_2(QString()), QString());
}

TEST_F(TextmorphLib, HttpFormEncoding)
{
    EXPECT_EQ(EncodeHttpPost_2(QByteArray("a b&c=d/e.f-g_h*~") + QStringLiteral("ż").toUtf8()),
              QByteArray("a+b%26c%3Dd%2Fe.f-g_h*%7E%C5%BC"));
}

TEST_F(TextmorphLib, CsvValuesEncodeAndDecode)
{
    QByteArray line("untouched");
    CSVEncodeValues(QStringList(), line, u',');
    EXPECT_EQ(line, QByteArray("untouched"));

    CSVEncodeValues({QStringLiteral("Zażółć"), QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QString()}, line,
                    u',');
    // The null string at the end becomes an empty field, hence the closing comma. The earlier
    // content of the line is replaced, and the result is in the ANSI code page.
    EXPECT_EQ(line, Platform::StringToAnsi(QStringLiteral("Zażółć,\"a,b\",\"say \"\"hi\"\"\",")));
    CSVEncodeValues({QStringLiteral("1;2"), QStringLiteral("3")}, line, u';');
    EXPECT_EQ(line, QByteArray("\"1;2\";3"));

    // A quoted value goes on over the next line; the index stops at the record's last line.
    const QStringList lines = {QStringLiteral("x,\"multi"), QStringLiteral("line\",\"q\"\"\""), QString(),
                               QStringLiteral("ż;ó")};
    // The stale entry must be gone after decoding, as the values are replaced and not appended to.
    QStringList values = {QStringLiteral("stale")};
    int index = 0;
    CSVDecodeValues(lines, index, values, u',');
    EXPECT_EQ(values, QStringList({QStringLiteral("x"), QStringLiteral("multi\r\nline"), QStringLiteral("q\"")}));
    EXPECT_EQ(index, 1);
    // The index is moved on by the caller: decoding left it at 1, the last line it used. The
    // values still hold three entries here, so the empty line must clear them.
    index = 2;
    CSVDecodeValues(lines, index, values, u',');
    EXPECT_TRUE(values.isEmpty()) << "an empty line gives no values";
    index = 3;
    CSVDecodeValues(lines, index, values, u';');
    EXPECT_EQ(values, QStringList({QStringLiteral("ż"), QStringLiteral("ó")}));
}

} // namespace
