#include "glossa/languageshell.h"
#include "glossa/shelltable.h"
#include "glossa/textlookup.h"
#include "platform/os/resources.h"

#include <gtest/gtest.h>

using namespace Guiglossa;

TEST(FormatText, Table)
{
    const QString over = QString(2000, u'x');
    const struct {
        const char* name;
        QString value;
        QStringList args;
        QString result;
    } cases[] = {
        {"one argument short", "%s - %s", {"a"}, ""},
        {"two", "%s - %s", {"a", "b"}, "a - b"},
        {"extra argument ignored", "%s - %s", {"a", "b", "c"}, "a - b"},
        {"nine arguments: unformatted", " %s %% ", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "%s %%"},
        {"eight arguments", "%s%s%s%s%s%s%s%s", {"1", "2", "3", "4", "5", "6", "7", "8"}, "12345678"},
        {"percent pair without arguments", "50%%", {}, "50%"},
        {"%%s is no placeholder", "%%s", {}, "%s"},
        {"other sequences read nothing", "%d %x %n", {}, "%d %x %n"},
        {"argument is not re-read", "%s", {"%s %d %%"}, "%s %d %%"},
        {"trimmed", "  a\r\n", {}, "a"},
        {"value plus arguments over 4096", over, {QString(2100, u'y')}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatText(c.value, c.args), c.result);
    }
    EXPECT_EQ(FormatText(QString(3000, u'z'), {}).size(), 2048);
}

TEST(ListItems, ItemsIndexesAndCounts)
{
    EXPECT_EQ(ListItem("a;b;c", 0), "a");
    EXPECT_EQ(ListItem("a;b;c", 1), "b");
    EXPECT_EQ(ListItem("a;b;c", 2), "");
    EXPECT_EQ(ListItem("x;;y;", 1), "");
    EXPECT_EQ(ListItem("x;;y;", 2), "y");
    EXPECT_EQ(ListItemIndex("a;b;c", "c"), -1);
    EXPECT_EQ(ListItemIndex("a;b;c", "B"), 1);

    LanguageShell shell;
    auto* s = new LanguageShell::Section(&shell.Sections, "S");
    s->Add(new LanguageShell::Line("L", "a;b;c"));
    s->Add(new LanguageShell::Line("M", "x;;y;"));
    shell.Sections.Add(s);
    EXPECT_EQ(ListItemCount(shell, 0, "L"), 2);
    EXPECT_EQ(ListItemCount(shell, 0, "m"), 3);
    EXPECT_EQ(ListItemCount(shell, 0, "none"), -1);
    EXPECT_EQ(ListItemCount(shell, 1, "L"), -1);
}

TEST(ReadingByIndex, OutOfRangeGivesEmpty)
{
    LanguageShell shell;
    auto* s = new LanguageShell::Section(&shell.Sections, "S");
    s->Add(new LanguageShell::Line("Two", "one\r\ntwo #"));
    s->Add(new LanguageShell::Line("$include", "X;"));
    shell.Sections.Add(s);
    EXPECT_EQ(GetSectionName(shell, 1), "");
    EXPECT_EQ(GetSectionName(shell, 0), "S");
    EXPECT_EQ(GetSectionIndex(shell, "s"), 0);
    EXPECT_EQ(GetValueCount(shell, -1), 0);
    EXPECT_EQ(GetValueCount(shell, 0), 2);
    EXPECT_EQ(GetValueName(shell, 0, 2), "");
    EXPECT_EQ(GetValueIndex(shell, 0, "$INCLUDE"), 1);
    EXPECT_EQ(GetValueIndex(shell, 3, "Two"), -1);
    EXPECT_EQ(GetValue(shell, 0, 0), "one||two ##");
    EXPECT_EQ(GetValue(shell, 0, 5), "");
}

// A text by id is formatted and trimmed first, then decoded; the arguments are never decoded.
TEST(TextsById, FormattedAndTrimmedThenDecoded)
{
    SetResourceModule(Platform::FindResourceModule(QStringLiteral("glossatest")));
    const struct {
        int Id;
        QStringList Args;
        QString Text;
    } cases[] = {
        {30001, {"3 ## ||"}, QString::fromUtf8("Zapisano 3 ## || plik(ów)\r\nGotowe # 100%")},
        {30001, {"C:\\temp #1"}, QString::fromUtf8("Zapisano C:\\temp #1 plik(ów)\r\nGotowe # 100%")},
        // Trimmed before the comment is cut: the blank before it stays.
        {30002, {}, "not a comment "},
        // Trimmed before "||" becomes a line break: the break at the end stays.
        {30003, {"a"}, "Gotowe a\r\n"},
        // The placeholder in the comment counts: one argument is too few.
        {30004, {"x"}, ""},
        {30004, {"x", "y"}, "Plik x "},
        {39999, {}, ""},
        {30001, {}, ""}, // too few arguments
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetResourceString(c.Id, c.Args), c.Text) << c.Id << ' ' << c.Args.join(u'|').toStdString();
}

TEST(CopyToBuffer, SizeRules)
{
    char16_t wide[8];
    std::fill(std::begin(wide), std::end(wide), u'#');
    CopyToBuffer(QStringLiteral("abc"), wide, 0);
    EXPECT_EQ(wide[0], u'#');
    CopyToBuffer(QStringLiteral("abc"), static_cast<char16_t*>(nullptr), 5);
    CopyToBuffer(QStringLiteral("abc"), wide, 1);
    EXPECT_EQ(wide[0], u'\0');
    EXPECT_EQ(wide[1], u'#');
    CopyToBuffer(QStringLiteral("0123456789"), wide, 5);
    EXPECT_EQ(QString::fromUtf16(wide), "0123");
    EXPECT_EQ(wide[5], u'#');

    char narrow[8];
    std::fill(std::begin(narrow), std::end(narrow), '#');
    CopyToBuffer(QByteArray("abc"), narrow, 0);
    EXPECT_EQ(narrow[0], '#');
    CopyToBuffer(QByteArray("abc"), narrow, 1);
    EXPECT_EQ(narrow[0], '\0');
    EXPECT_EQ(narrow[1], '#');
    CopyToBuffer(QByteArray("0123456789"), narrow, 5);
    EXPECT_STREQ(narrow, "0123");
    EXPECT_EQ(narrow[5], '#');
}
