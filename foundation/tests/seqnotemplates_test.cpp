/*
 * Checks how document number templates are filled, recognised and stored. A template is a prefix
 * and a suffix around a counter: the date tokens in both are replaced first, and the results are
 * then used to match a number and cut the counter out of it. A list of templates is loaded from
 * and saved to an ini section under keys numbered by position, so the list has to hold its items
 * before loading. The first two groups run from tables, the list tests on small lists built in
 * place.
 */
#include "foundation/seqnotemplates.h"
#include "foundation/dbsafememinifile.h"

#include <gtest/gtest.h>

namespace {

// One row of the token table. The name becomes part of the test's name, so it may hold only
// letters and digits and must be unique in the table.
struct TranslateCase {
    const char* name;
    const char* text;
    int year, month, day;
    const char* expected;
};

// Tokens work in either case and may repeat. The doubled forms pad to two digits, so March is 03
// for #MM# but 3 for #M#; the short forms do not cut, so December stays 12.
const TranslateCase kTranslations[] = {
    {"LowerCaseTokens", "/#mm#/#rr#", 2024, 1, 5, "/01/24"},
    {"BookSuffix", "/#MM#/#RRRR#", 2019, 3, 7, "/03/2019"},
    {"NoTokens", "DW/", 2019, 3, 7, "DW/"},
    {"YearTwice", "#RRRR#-#rrrr#", 2019, 3, 7, "2019-2019"},
    {"EnglishTokens", "#YYYY#.#yy#", 2019, 3, 7, "2019.19"},
    // "#RR#" goes before "#YYYY#": its replacement leaves the rest of that token standing.
    {"TwoDigitYearBeforeTheEnglishFour", "#RR#YYYY#", 2021, 6, 3, "21YYYY#"},
    {"ShortForms", "#D#.#M#", 2019, 3, 7, "7.3"},
    {"TwoDigitDayAndMonth", "#DD#.#MM#", 2019, 11, 23, "23.11"},
    {"ShortFormsKeepTwoDigits", "#D#.#M#", 2019, 12, 31, "31.12"},
};

class TranslateSeqNoTemplate : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateSeqNoTemplate, FillsTheDateTokens)
{
    const TranslateCase& c = GetParam();
    // The template text is plain ASCII, so reading it as Latin-1 loses nothing.
    EXPECT_EQ(TSeqNoTemplates::TranslateSeqNoTemplate(QString::fromLatin1(c.text), EncodeDate(c.year, c.month, c.day)),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, TranslateSeqNoTemplate, ::testing::ValuesIn(kTranslations),
                         [](const auto& info) { return std::string(info.param.name); });

// The verdict and the counter are separate expectations, because the two functions answer
// independently: a number that does not match can still yield a counter.
struct MatchCase {
    const char* name;
    const char* number;
    const char* prefix;
    const char* suffix;
    bool matches;
    quint32 counter;
};

// The counter is cut out by the lengths of prefix and suffix, not by their text: dw/12/03/2019 has
// 13 characters, less 3 and 8 leaves "12", although the prefix does not match. Of "12a" the
// leading digits count. When prefix and suffix overlap, as in DW/03/2019 with 10 characters
// against 3 + 8, nothing is left and the counter is 0. A counter above 4294967295 also reads as 0,
// yet the number still matches.
const MatchCase kMatches[] = {
    {"Plain", "DW/12/03/2019", "DW/", "/03/2019", true, 12},
    {"LetterInCounter", "DW/12a/03/2019", "DW/", "/03/2019", false, 12},
    {"NothingBetween", "DW//03/2019", "DW/", "/03/2019", true, 0},
    {"PrefixCaseDiffers", "dw/12/03/2019", "DW/", "/03/2019", false, 12},
    {"SuffixDiffers", "DW/12/04/2019", "DW/", "/03/2019", false, 12},
    {"NoPrefix", "12/2019", "", "/2019", true, 12},
    {"NoSuffix", "KZM/0007", "KZM/", "", true, 7},
    {"PrefixAndSuffixOverlap", "DW/", "DW/", "/", true, 0},
    {"PrefixAndSuffixShareTheSlash", "DW/03/2019", "DW/", "/03/2019", true, 0},
    {"LargestCounter", "DW/4294967295/03/2019", "DW/", "/03/2019", true, 4294967295u},
    {"CounterTooLargeForTheType", "DW/4294967296/03/2019", "DW/", "/03/2019", true, 0},
    {"CounterFarTooLarge", "DW/123456789012345678901234/03/2019", "DW/", "/03/2019", true, 0},
    {"ShorterThanTemplate", "DW", "DW/", "/03/2019", false, 0},
};

class SeqNoMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SeqNoMatch, TellsATemplatesNumberAndReadsItsCounter)
{
    const MatchCase& c = GetParam();
    const QString number = QString::fromLatin1(c.number), prefix = QString::fromLatin1(c.prefix),
                  suffix = QString::fromLatin1(c.suffix);
    // Matching is sensitive to case and wants nothing but digits, or nothing at all, between
    // prefix and suffix.
    EXPECT_EQ(TSeqNoTemplates::SeqNoMatchesTemplate(number, prefix, suffix), c.matches);
    EXPECT_EQ(TSeqNoTemplates::GetSeqNoCounter(number, prefix, suffix), c.counter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeqNoMatch, ::testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Joins the two halves tested above: the suffix must be expanded with the document's date before
// matching, since the raw tokens would never equal "/03/2019".
TEST(SeqNoTemplates, ExpandedTemplateMatchesTheNumbersItMakes)
{
    const TDateTime date = EncodeDate(2019, 3, 7);
    const QString prefix = TSeqNoTemplates::TranslateSeqNoTemplate(QStringLiteral("DW/"), date);
    const QString suffix = TSeqNoTemplates::TranslateSeqNoTemplate(QStringLiteral("/#MM#/#RRRR#"), date);
    EXPECT_EQ(prefix, QStringLiteral("DW/"));
    EXPECT_EQ(suffix, QStringLiteral("/03/2019"));
    EXPECT_TRUE(TSeqNoTemplates::SeqNoMatchesTemplate(QStringLiteral("DW/12/03/2019"), prefix, suffix));
    EXPECT_EQ(TSeqNoTemplates::GetSeqNoCounter(QStringLiteral("DW/12/03/2019"), prefix, suffix), 12u);
}

TEST(SeqNoTemplates, KeysFollowThePositionAndIncompleteKeysKeepTheTemplate)
{
    // The types 7, 8 and 9 differ from the positions 0, 1 and 2, so a load that built its keys
    // from the type would find nothing.
    TSeqNoTemplates templates;
    templates.AddItem(7, QStringLiteral("A/"), QStringLiteral("/a"), 0);
    templates.AddItem(8, QStringLiteral("B/"), QStringLiteral("/b"), 2);
    templates.AddItem(9, QStringLiteral("C/"), QStringLiteral("/c"), 0);
    TDBSafeMemIniFile ini{QString()};
    // The division sign stands for a space in the stored form, so this prefix loads as "X Y/".
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template0Prefix"), QStringLiteral("X\u00F7Y/"));
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template0Suffix"), QStringLiteral("/x"));
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template0LPadding"), QStringLiteral("3"));
    // Position 1 gets a prefix and a suffix but no padding key. Such a template is left whole, B/
    // with padding 2, and not half replaced. Position 2 has no keys and keeps its values too.
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template1Prefix"), QStringLiteral("Z/"));
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template1Suffix"), QStringLiteral("/z"));
    // There is no sixth template: loading fills the items the list has and adds none, so the count
    // stays 3.
    ini.WriteString(QStringLiteral("SEQNOS"), QStringLiteral("Template5Prefix"), QStringLiteral("never"));
    templates.LoadFromIni(ini, QStringLiteral("SEQNOS"));
    ASSERT_EQ(templates.getCount(), 3);
    EXPECT_EQ(templates.getFirst()->Prefix(), QStringLiteral("X Y/"));
    EXPECT_EQ(templates.getFirst()->Suffix(), QStringLiteral("/x"));
    EXPECT_EQ(templates.getFirst()->Padding(), 3u);
    // The section holds no type, so the one given to AddItem survives the load.
    EXPECT_EQ(templates.getFirst()->DocumentType(), 7u);
    EXPECT_EQ(templates.getPointer(1)->Prefix(), QStringLiteral("B/"));
    EXPECT_EQ(templates.getPointer(1)->Padding(), 2u);
    EXPECT_EQ(templates.getLast()->Prefix(), QStringLiteral("C/"));
}

TEST(SeqNoTemplates, ASpaceIsStoredInItsOneLineForm)
{
    TSeqNoTemplates templates;
    // The spaces stand at the end of one text and at the start of the other, places where an ini
    // value could lose them.
    templates.AddItem(1, QStringLiteral("DW "), QStringLiteral(" /#RR#"), 5);
    TDBSafeMemIniFile ini{QString()};
    templates.SaveToIni(ini, QStringLiteral("SEQNOS"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SEQNOS"), QStringLiteral("Template0Prefix"), QString()),
              QStringLiteral("DW\u00F7"));
    // One template writes these three keys in this order and nothing more; the document type is
    // not among them.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("SEQNOS")),
              (QStringList{"Template0Prefix", "Template0Suffix", "Template0LPadding"}));
    TSeqNoTemplates loaded;
    // Loading needs an item at position 0 to fill, so an empty one is added first.
    loaded.AddItem(1, QString(), QString(), 0);
    loaded.LoadFromIni(ini, QStringLiteral("SEQNOS"));
    EXPECT_EQ(loaded.getFirst()->Prefix(), QStringLiteral("DW "));
    EXPECT_EQ(loaded.getFirst()->Suffix(), QStringLiteral(" /#RR#"));
    EXPECT_EQ(loaded.getFirst()->Padding(), 5u);
}

TEST(SeqNoTemplates, FindsByTypeAndCopiesAnotherList)
{
    TSeqNoTemplates source;
    source.AddItem(2, QStringLiteral("A"), QStringLiteral("a"), 1);
    source.AddItem(4, QStringLiteral("B"), QStringLiteral("b"), 2);
    source.AddItem(4, QStringLiteral("C"), QStringLiteral("c"), 3);
    // Two items share type 4, and the earlier one is found; an unknown type gives null.
    EXPECT_EQ(source.FindByType(4)->Prefix(), QStringLiteral("B"));
    EXPECT_EQ(source.FindByType(3), nullptr);

    TSeqNoTemplates copy;
    copy.AddItem(9, QStringLiteral("old"), QString(), 0);
    // Copying replaces the old content, so type 9 is gone afterwards. The items are new objects,
    // not shared with the source.
    copy.Copy(source);
    ASSERT_EQ(copy.getCount(), 3);
    EXPECT_NE(copy.getFirst(), source.getFirst());
    EXPECT_EQ(copy.getLast()->Prefix(), QStringLiteral("C"));
    EXPECT_EQ(copy.getLast()->Padding(), 3u);
    EXPECT_EQ(copy.FindByType(9), nullptr);

    // A single template can be built from an item of a list and takes over its type and texts. One
    // built from nothing has type 0 and empty texts.
    TSeqNoTemplate single(source.getPointer(1));
    EXPECT_EQ(single.DocumentType(), 4u);
    EXPECT_EQ(single.Suffix(), QStringLiteral("b"));
    TSeqNoTemplate empty;
    EXPECT_EQ(empty.DocumentType(), 0u);
    EXPECT_TRUE(empty.Prefix().isEmpty());
}

} // namespace
