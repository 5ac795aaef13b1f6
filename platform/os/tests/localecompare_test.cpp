#include "platform/os/localecompare.h"

#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/classicorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Platform;

namespace {

struct TCompareCase {
    const char* Name;
    const char16_t* A;
    const char16_t* B;
    int Str;  // WideCompareStr(A, B)
    int Text; // WideCompareText(A, B)
};

class WordSort : public ::testing::TestWithParam<TCompareCase> {};

// Both forms, both ways round, and the sort keys of both forms agree with them.
TEST_P(WordSort, ComparesAsTheClassicLocaleComparison)
{
    const TCompareCase& c = GetParam();
    const QString a = QString::fromUtf16(c.A);
    const QString b = QString::fromUtf16(c.B);
    EXPECT_EQ(WideCompareStr(a, b), c.Str);
    EXPECT_EQ(WideCompareStr(b, a), -c.Str);
    EXPECT_EQ(WideCompareText(a, b), c.Text);
    EXPECT_EQ(WideCompareText(b, a), -c.Text);
    for (Qt::CaseSensitivity caseSensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        TWideSortKeys keys(caseSensitivity);
        keys.Add(a);
        keys.Add(b);
        EXPECT_EQ(keys.Compare(0, 1), caseSensitivity == Qt::CaseSensitive ? c.Str : c.Text) << caseSensitivity;
        EXPECT_EQ(keys.Compare(1, 0), caseSensitivity == Qt::CaseSensitive ? -c.Str : -c.Text) << caseSensitivity;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSort,
    ::testing::Values(
        // A hyphen or an apostrophe weighs only between texts otherwise equal, the text
        // without it first; where they stand decides between two that have them.
        TCompareCase{"HyphenOnlyBreaksATie", u"coop", u"co-op", -1, -1},
        TCompareCase{"HyphenIsNoSymbolBeforeLetters", u"co-op", u"cool", 1, 1},
        TCompareCase{"HyphenatedSurnameAfterTheLongerName", u"Nowak-Zieliński", u"Nowakowski", 1, 1},
        TCompareCase{"ApostropheOnlyBreaksATie", u"O'Neil", u"Oneil", 1, 1},
        TCompareCase{"ApostropheIsNoSymbolBeforeLetters", u"O'Neil", u"Obrien", 1, 1},
        TCompareCase{"EarlierMarkFirst", u"c-oop", u"co-op", -1, -1},
        TCompareCase{"FewerMarksFirst", u"co-op", u"co-op-", -1, -1},
        TCompareCase{"ApostropheBeforeHyphenInOnePlace", u"co'op", u"co-op", -1, -1},
        TCompareCase{"DigitAfterAHyphenAsWithout", u"FV1", u"FV-2", -1, -1},
        // The blank and every other symbol sort before digits and letters.
        TCompareCase{"BlankBeforeLetters", u"Nowak Anna", u"Nowakowski", -1, -1},
        TCompareCase{"BlankBeforeALetterOfTheSamePlace", u"ab c", u"abb", -1, -1},
        TCompareCase{"BlankBeforeDigits", u"FV 9", u"FV1", -1, -1},
        TCompareCase{"SymbolBeforeDigits", u"#1", u"0", -1, -1},
        TCompareCase{"BracketBeforeLetters", u"(brak)", u"abc", -1, -1},
        TCompareCase{"PlusBeforeDigits", u"+48", u"0048", -1, -1},
        TCompareCase{"PointBeforeDigits", u"1.5", u"105", -1, -1},
        TCompareCase{"DigitsBeforeLetters", u"9", u"a", -1, -1},
        // Digits are characters, not numbers.
        TCompareCase{"DigitsAsCharacters", u"FV10", u"FV2", -1, -1},
        TCompareCase{"ShorterNumberByItsFirstDigit", u"9", u"10", 1, 1},
        // The Polish alphabet: a letter with a mark is a letter of its own after the plain one.
        TCompareCase{"AOgonekAfterEveryA", u"ąb", u"ac", 1, 1},
        TCompareCase{"AOgonekBeforeB", u"ą", u"b", -1, -1},
        TCompareCase{"CAcuteAfterC", u"ćma", u"cz", 1, 1},
        TCompareCase{"LStrokeAfterL", u"łabędź", u"lz", 1, 1},
        TCompareCase{"NAcuteAfterN", u"ńa", u"nz", 1, 1},
        TCompareCase{"OAcuteAfterO", u"ósmy", u"oz", 1, 1},
        TCompareCase{"OAcuteBeforeP", u"ó", u"p", -1, -1},
        TCompareCase{"SAcuteAfterS", u"środa", u"sz", 1, 1},
        TCompareCase{"ZAcuteBeforeZDot", u"źle", u"żaba", -1, -1},
        TCompareCase{"ZDotAfterZ", u"żaba", u"zz", 1, 1},
        // Letter case: ignored by the one form; the other puts the small letter first, and
        // only where the texts are otherwise equal.
        TCompareCase{"CaseOnly", u"coop", u"Coop", -1, 0},
        TCompareCase{"CaseOnlyPolish", u"łódź", u"ŁÓDŹ", -1, 0},
        TCompareCase{"LettersBeforeCase", u"Abc", u"abd", -1, -1},
        TCompareCase{"CaseBeforeMarks", u"co-op", u"Coop", -1, 1},
        TCompareCase{"CaseAndMarksAlike", u"Co-op", u"co-op", 1, 0},
        // Empty texts sort first; two are equal.
        TCompareCase{"EmptyBeforeText", u"", u"a", -1, -1},
        TCompareCase{"EmptyBeforeABlank", u"", u" ", -1, -1},
        TCompareCase{"EmptyBeforeAHyphen", u"", u"-", -1, -1},
        TCompareCase{"EmptyTexts", u"", u"", 0, 0},
        TCompareCase{"SameText", u"Nowak-Zieliński", u"Nowak-Zieliński", 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WordSortOrder, SortsTheTextsOfAListAsTheClassicComparison)
{
    const QStringList entered = Testing::ClassicOrderEntered();
    for (Qt::CaseSensitivity caseSensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        QStringList sorted;
        for (qsizetype i : WideSortOrder(entered, caseSensitivity))
            sorted << entered[i];
        EXPECT_EQ(sorted, Testing::ClassicOrderSorted()) << caseSensitivity;
        QStringList compared = entered;
        std::stable_sort(compared.begin(), compared.end(), [caseSensitivity](const QString& a, const QString& b) {
            return (caseSensitivity == Qt::CaseSensitive ? WideCompareStr(a, b) : WideCompareText(a, b)) < 0;
        });
        EXPECT_EQ(compared, Testing::ClassicOrderSorted()) << caseSensitivity;
    }
}

// Texts of letters of both cases, Polish letters, digits, blanks, symbols, hyphens and
// apostrophes, control characters and empty ones: the keys order them as the comparison does,
// and the comparison is an order (either way round, and the same between equal texts).
TEST(WordSortOrder, TheKeysAndTheComparisonAgreeOnRandomTexts)
{
    std::mt19937 random(150);
    const QString alphabet = QStringLiteral("aAąĄbzżŻłŁoó09 -'-.(#\x01");
    QStringList texts;
    for (int i = 0; i < 400; ++i) {
        QString text;
        const int length = int(random() % 6);
        for (int k = 0; k < length; ++k)
            text += alphabet[qsizetype(random() % alphabet.size())];
        texts << text;
    }
    for (Qt::CaseSensitivity caseSensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        auto compare = [caseSensitivity](const QString& a, const QString& b) {
            return caseSensitivity == Qt::CaseSensitive ? WideCompareStr(a, b) : WideCompareText(a, b);
        };
        TWideSortKeys keys(caseSensitivity);
        for (const QString& text : texts)
            keys.Add(text);
        for (qsizetype a = 0; a < texts.size(); ++a) {
            for (qsizetype b = 0; b < texts.size(); b += 7) {
                const int compared = compare(texts[a], texts[b]);
                ASSERT_EQ(keys.Compare(size_t(a), size_t(b)), compared)
                    << (texts[a] + u'|' + texts[b]).toStdString();
                ASSERT_EQ(compare(texts[b], texts[a]), -compared);
            }
        }
        QStringList sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&compare](const QString& a, const QString& b) { return compare(a, b) < 0; });
        for (qsizetype i = 1; i < sorted.size(); ++i)
            ASSERT_LE(compare(sorted[i - 1], sorted[i]), 0) << (sorted[i - 1] + u'|' + sorted[i]).toStdString();
    }
}

TEST(WordSortOrder, TextsThatCompareEqualKeepTheirOrderEitherWay)
{
    const QStringList texts = {QStringLiteral("b"), QStringLiteral("Abc"), QStringLiteral("c"), QStringLiteral("ABC"),
                               QStringLiteral("abc")};
    EXPECT_EQ(WideSortOrder(texts, Qt::CaseInsensitive), (std::vector<qsizetype>{1, 3, 4, 0, 2}));
    EXPECT_EQ(WideSortOrder(texts, Qt::CaseInsensitive, true), (std::vector<qsizetype>{2, 0, 1, 3, 4}));
    // Small letters first where letter case counts.
    EXPECT_EQ(WideSortOrder(texts, Qt::CaseSensitive), (std::vector<qsizetype>{4, 1, 3, 0, 2}));
    EXPECT_TRUE(WideSortOrder({}, Qt::CaseSensitive).empty());
}

// The letters follow the language of the regional settings of the moment: another language
// puts "ą" among the "a"; a desktop without one (the C locale) still sorts by the default
// table, not by character codes.
TEST(WordSortOrder, FollowsTheLanguageOfTheRegionalSettings)
{
    EXPECT_EQ(WideCompareText(u"ąb", u"ac"), 1);
    RegionalSettings english = RegionalSettings::Polish();
    english.Locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    SetRegionalSettings(english);
    EXPECT_EQ(WideCompareText(u"ąb", u"ac"), -1);
    TWideSortKeys keys(Qt::CaseInsensitive);
    keys.Add(QStringLiteral("ąb"));
    keys.Add(QStringLiteral("ac"));
    EXPECT_EQ(keys.Compare(0, 1), -1);
    RegionalSettings c = RegionalSettings::Polish();
    c.Locale = QLocale::c();
    SetRegionalSettings(c);
    EXPECT_EQ(WideCompareStr(u"a", u"B"), -1);
    EXPECT_EQ(WideCompareStr(u"coop", u"co-op"), -1);
    EXPECT_EQ(WideCompareStr(u"Nowak Anna", u"Nowakowski"), -1);
    ResetRegionalSettings();
    EXPECT_EQ(WideCompareText(u"ąb", u"ac"), 1);
}

TEST(WordSortOrder, AnsiCompareTextIsTheComparisonOfTheCharacters)
{
    EXPECT_EQ(AnsiCompareText(StringToAnsi(QStringLiteral("Żółw")), StringToAnsi(QStringLiteral("żÓŁW"))), 0);
    EXPECT_EQ(AnsiCompareText("coop", "co-op"), -1);
    EXPECT_EQ(AnsiCompareText("co-op", "cool"), 1);
    EXPECT_EQ(AnsiCompareText(StringToAnsi(QStringLiteral("łabędź")), "lz"), 1);
}

} // namespace
