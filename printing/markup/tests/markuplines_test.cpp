#include "printing/markup/markuplines.h"

#include "foundation/strutils.h"
#include "platform/os/ansicodec.h"

#include <gtest/gtest.h>

using namespace Folioviewscript;

TEST(MarkupLines, EveryByteValueSurvivesTheLine)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    all.prepend('\0');
    const QString line = MarkupLine(all);
    ASSERT_EQ(line.size(), 256);
    EXPECT_EQ(MarkupLineBytes(line), all);
}

TEST(MarkupLines, JoinsEachLineWithCrLf)
{
    QStringList lines;
    AppendMarkupLine(lines, "<a>");
    AppendMarkupLine(lines, "\xC5\x81\xC4\x98"); // "ŁĘ" in UTF-8
    AppendMarkupLine(lines, "");
    EXPECT_EQ(JoinMarkupLines(lines), QByteArray("<a>\r\n\xC5\x81\xC4\x98\r\n\r\n"));
    EXPECT_EQ(JoinMarkupLines({}), QByteArray());
}

TEST(MarkupLines, TemplateLinesReadByteForByteJoinBackToTheirBytes)
{
    // Form templates are loaded in the code page, one character a byte: the join gives the
    // template's UTF-8 back, bytes the code page leaves undefined included.
    const QByteArray bytes("<p>\xC5\xBB\xC3\xB3\xC5\x82w \x81\x83\x88\x90\x98</p>");
    const QStringList lines{Platform::AnsiToString(bytes)};
    EXPECT_EQ(JoinMarkupLines(lines), bytes + "\r\n");
}
