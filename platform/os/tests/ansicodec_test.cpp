/*
 * Checks the conversion between Unicode text and single-byte text in code page 1250, and the
 * letter case and comparison functions on such bytes. A table of single characters is tried in
 * both directions; the remaining cases cover whole strings, characters the code page lacks and
 * bytes it leaves undefined.
 */
#include "platform/os/ansicodec.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

struct CodecCase {
    const char* name;
    char16_t unicode;
    unsigned char byte;
};

class CodecTable : public ::testing::TestWithParam<CodecCase> {};

TEST_P(CodecTable, MapsBothWays)
{
    const CodecCase c = GetParam();
    EXPECT_EQ(AnsiToChar(c.byte), QChar(c.unicode));
    // The cast matters where char is signed: 0xB3 would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(CharToAnsi(QChar(c.unicode))), c.byte);
}

INSTANTIATE_TEST_SUITE_P(Cp1250, CodecTable,
                         ::testing::Values(CodecCase{"l_stroke", u'ł', 0xB3}, CodecCase{"L_stroke", u'Ł', 0xA3},
                                           CodecCase{"euro", u'€', 0x80}, CodecCase{"s_acute", u'ś', 0x9C},
                                           CodecCase{"z_dot", u'ż', 0xBF}, CodecCase{"nbsp", 0x00A0, 0xA0},
                                           CodecCase{"ascii", u'A', 0x41}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnsiCodec, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(StringToAnsi(QStringLiteral("ж")), QByteArray("?"));
    // A character outside the BMP is one '?', not one per surrogate.
    EXPECT_EQ(StringToAnsi(QString::fromUtf8("a\xF0\x9F\x98\x80z")), QByteArray("a?z"));
}

TEST(AnsiCodec, RoundTripsPolishText)
{
    // The sentence holds each Polish diacritic letter in both cases, so one wrong table entry
    // breaks the comparison.
    const QString text = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(AnsiToString(StringToAnsi(text)), text);
}

TEST(AnsiCodec, UndefinedBytesDecodeToTheirC1CodePoint)
{
    // The byte 0x81 has no character in this code page; mapping it to U+0081 lets it survive a
    // round trip instead of becoming "?".
    EXPECT_EQ(AnsiToChar(0x81), QChar(0x81));
    EXPECT_EQ(StringToAnsi(QString(QChar(0x81))), QByteArray("\x81"));
}

TEST(AnsiCodec, LowerCasesNamesInTheCodePage)
{
    EXPECT_EQ(AnsiLowerChar(0xA3), 0xB3);
    EXPECT_EQ(AnsiLower(StringToAnsi(QStringLiteral("ŁÓDŹ Main"))), StringToAnsi(QStringLiteral("łódź main")));
    EXPECT_EQ(AnsiUpperChar(0xB3), 0xA3);
    EXPECT_EQ(AnsiCompareText(StringToAnsi(QStringLiteral("Żółw")), StringToAnsi(QStringLiteral("żÓŁW"))), 0);
    // Texts that differ order by the first different letter, and a text that is the beginning of
    // another comes first.
    EXPECT_LT(AnsiCompareText("abc", "abd"), 0);
    EXPECT_GT(AnsiCompareText("abcd", "abc"), 0);
}

} // namespace
