/*
 * Checks which rows a list filter lets through and which distinct values it offers for a column. A
 * small result is loaded from plain texts, a fake window hands over the ticked and unticked
 * values, and the outcome of Matches or GetColumnValues is compared with the expected one. Row
 * tests join the two sides through filter.Window and set ColumnIndex themselves; value tests join
 * them through window.Filter and name the column by its number. Windows and filters are locals
 * joined by plain addresses, so both must live until the last call.
 */
#include "gui/lists/filters/listfilter.h"

#include "datacore/selectresult.h"
#include "fakefilterwnd.h"
#include "platform/os/localecompare.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// A result of one row per text in one column of the given property type (6: Varchar).
struct TOneColumnResult {
    // `display` replaces only DisplayText and leaves the stored text as loaded, so a test can tell
    // which of the two is read. It may be shorter than `texts`, but not longer, since each of its
    // entries indexes a loaded record.
    TOneColumnResult(const QStringList& texts, const char* type = "6", const QStringList& display = {})
    {
        QList<QByteArray> values;
        for (const QString& text : texts)
            values << text.toUtf8();
        // The cells form one flat list, row after row; with a single column, values[i] is the cell
        // of row i. The "5" is the column number that the tests later pass to GetColumnValues.
        Result.LoadFromServerLists({"5"}, {"Nazwisko"}, {type}, values);
        for (qsizetype i = 0; i < display.size(); ++i)
            Result.GetRecord(unsigned(i))->GetField(0)->DisplayText = display[i];
    }
    TSelectResult Result;
};

struct TRowTestCase {
    // Also the suffix of the generated gtest name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* Name;
    int Kind;
    bool Partial;
    QStringList Included;
    // The fake window hands these out through GetSelectedCount and GetSelectedValue: they are the
    // unticked values, in spite of the word "selected".
    QStringList Excluded;
    QString Cell;
    bool Passes;
};

class ListFilterRowTest : public ::testing::TestWithParam<TRowTestCase> {};

TEST_P(ListFilterRowTest, PassesOrHidesTheRow)
{
    const TRowTestCase& c = GetParam();
    TFakeFilterWnd window;
    window.PartialMatch = c.Partial;
    window.Included = c.Included;
    window.Excluded = c.Excluded;
    // A non-empty Excluded makes the window multi-value; the single-value and range cases leave it
    // empty and run with MultiValue false. The std::string on one side makes this a comparison of
    // texts, not of pointers.
    window.MultiValue = !c.Excluded.isEmpty() || c.Name == std::string("NoValueLeftTicked");
    TOneColumnResult result({c.Cell});
    TListFilter filter;
    filter.Window = &window;
    filter.Kind = c.Kind;
    // Column is the number the result was loaded with, ColumnIndex the place of the field in the
    // record. Both are set by hand, because ColumnIndex starts at -1, which would let the row pass
    // untested.
    filter.Column = 5;
    filter.ColumnIndex = 0;
    EXPECT_EQ(filter.Matches(result.Result.GetRecord(0)), c.Passes);
}

// Numbered("u", 2) gives "u 1" and "u 2"; the cases' cells "U 2" and "T 2" therefore meet a listed
// value in the other letter case.
QStringList Numbered(const char* stem, int count)
{
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << QStringLiteral("%1 %2").arg(QString::fromUtf8(stem)).arg(i);
    return values;
}

// Kind 23 gets its later date first, and both end days must still pass: the order of the bounds
// does not matter and the ends belong to the range. Kind 21 passes nothing here, not even
// 2024-03-15 between its two dates. Kind 1 reads "12 szt." as 12, kind 2 takes 1.50 and 1.5 as
// equal, and kind 3 compares truth only, so 7 equals 1. Kind 7 hides even a cell equal to its
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFilterRowTest,
    ::testing::Values(
        TRowTestCase{"SameSurnameInCapitals", 0, false, {"Kowalczyk"}, {}, "KOWALCZYK", true},
        TRowTestCase{"SurnameWithFirstName", 0, false, {"Kowalczyk"}, {}, "Kowalczyk Jan", false},
        TRowTestCase{"PartialInCapitals", 0, true, {"Kowalczyk"}, {}, "KOWALCZYK", true},
        TRowTestCase{"PartialWithFirstName", 0, true, {"Kowalczyk"}, {}, "Kowalczyk Jan", true},
        TRowTestCase{"PartialEmptyValue", 0, true, {""}, {}, "Kowalczyk Jan", false},
        TRowTestCase{"PolishCapitals", 0, false, {"żółć"}, {}, "ŻÓŁĆ", true},
        // Outside the 8-bit code page names stay themselves instead of all becoming "?".
        TRowTestCase{"GreekNamesStayApart", 0, false, {"Σοφία"}, {}, "Ελένη", false},
        TRowTestCase{"GreekNameInCapitals", 0, false, {"Σοφία"}, {}, "ΣΟΦΊΑ", true},
        TRowTestCase{"SwappedRangeFirstDay", 23, false, {"2024-03-31", "2024-03-01"}, {}, "2024-03-01", true},
        TRowTestCase{"SwappedRangeLastDay", 23, false, {"2024-03-31", "2024-03-01"}, {}, "2024-03-31", true},
        TRowTestCase{"SwappedRangeDayAfter", 23, false, {"2024-03-31", "2024-03-01"}, {}, "2024-04-01", false},
        TRowTestCase{"RangeKind21", 21, false, {"2024-03-01", "2024-03-31"}, {}, "2024-03-15", false},
        TRowTestCase{"RangeKindWithOneValue", 21, false, {"2024-03-15"}, {}, "2024-03-15", false},
        TRowTestCase{"IntegerWithUnit", 1, false, {"12"}, {}, "12 szt.", true},
        TRowTestCase{"IntegerOther", 1, false, {"12"}, {}, "13", false},
        TRowTestCase{"FloatExact", 2, false, {"1.50"}, {}, "1.5", true},
        TRowTestCase{"YesNoSameTruth", 3, false, {"1"}, {}, "7", true},
        TRowTestCase{"YesNoOtherTruth", 3, false, {"1"}, {}, "0", false},
        TRowTestCase{"DateEqual", 4, false, {"2024-03-05"}, {}, "2024-03-05", true},
        TRowTestCase{"UnknownKind", 7, false, {"a"}, {}, "a", false},
        // A value in neither list: the exclusion test lets it pass, the inclusion test hides it.
        TRowTestCase{"EightTickedTwoUnticked", 0, false, Numbered("t", 8), Numbered("u", 2), "nowa", true},
        TRowTestCase{"TwoTickedEightUnticked", 0, false, Numbered("t", 2), Numbered("u", 8), "nowa", false},
        TRowTestCase{"EightTickedTwoUntickedHidden", 0, false, Numbered("t", 8), Numbered("u", 2), "U 2", false},
        TRowTestCase{"TwoTickedEightUntickedShown", 0, false, Numbered("t", 2), Numbered("u", 8), "T 2", true},
        TRowTestCase{"NoValueLeftTicked", 0, false, {}, Numbered("u", 3), "u 1", false}),
    [](const ::testing::TestParamInfo<TRowTestCase>& info) { return std::string(info.param.Name); });

TEST(ListFilterTest, AFilterWhoseColumnIsMissingPassesEveryRow)
{
    TFakeFilterWnd window;
    // A value the cell does not hold: if the filter tested the cell at all, the row would be
    // hidden.
    window.Included = {"nic"};
    TOneColumnResult result({"Kowalczyk"});
    TListFilter filter;
    EXPECT_EQ(filter.ColumnIndex, -1);
    filter.Window = &window;
    EXPECT_TRUE(filter.Matches(result.Result.GetRecord(0)));
}

// The same filter serves both results, so the switch from shown to stored text comes with the
// column. "tak" can only meet the shown "TAK", as the stored cell is "1"; "2024-03-05" can only
// meet the stored date, as the shown one is "05.03.2024".
TEST(ListFilterTest, TextFiltersTestTheShownTextDatesTheStoredOne)
{
    TFakeFilterWnd window;
    TListFilter filter;
    filter.Window = &window;
    filter.ColumnIndex = 0;
    TOneColumnResult names({"1"}, "1", {"TAK"});
    window.Included = {"tak"};
    EXPECT_TRUE(filter.Matches(names.Result.GetRecord(0)));
    TOneColumnResult dates({"2024-03-05"}, "8", {"05.03.2024"});
    window.Included = {"2024-03-05"};
    EXPECT_TRUE(filter.Matches(dates.Result.GetRecord(0)));
}

TEST(ListFilterTest, ColumnValuesAreDistinctLetterCaseAsideAndSorted)
{
    TFakeFilterWnd window;
    TListFilter filter;
    window.Filter = &filter;
    TOneColumnResult result({"b", "A", "a", ""});
    QStringList values;
    window.GetColumnValues(&result.Result, 5, values);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0], QString());
    // Lower-cased before comparing, so either "A" or "a" may stand for the pair; the LetterCase
    // case below pins which one is kept.
    EXPECT_EQ(values[1].toLower(), QStringLiteral("a"));
    EXPECT_EQ(values[2], QStringLiteral("b"));
    // An unknown column number must empty the list, which still holds the three values of the call
    // before.
    window.GetColumnValues(&result.Result, 99, values);
    EXPECT_TRUE(values.isEmpty());
}

// Expected is compared whole, so it fixes the order and the spelling of the values as well as
// which ones appear.
struct TColumnValuesCase {
    const char* Name;
    QStringList Cells;
    QStringList Expected;
};

class ListFilterColumnValuesTest : public ::testing::TestWithParam<TColumnValuesCase> {};

TEST_P(ListFilterColumnValuesTest, ListsEachValueOnceInOrder)
{
    const TColumnValuesCase& c = GetParam();
    TFakeFilterWnd window;
    TListFilter filter;
    window.Filter = &filter;
    TOneColumnResult result(c.Cells);
    QStringList values;
    window.GetColumnValues(&result.Result, 5, values);
    EXPECT_EQ(values, c.Expected);
}

// In Numbers 14 cells give 12 values: "10" comes twice and " 2" trims to "2". "-5.00" sorts as
// 5.00, after "2", and "12-3" follows "123", equal to it but for the hyphen. The literal "\x01"
// "abc\x1f" is split because a hex escape would otherwise take in the letters a, b and c as
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFilterColumnValuesTest,
    ::testing::Values(
        // Numbers sort by their characters, a hyphen weighing only between texts otherwise
        // equal (the locale's word sort); texts that agree in their first 16 characters still
        // sort by the rest, and blank edges are trimmed.
        TColumnValuesCase{"Numbers",
                          {"10", "12345678901234568", "-5.00", " 2", "1", "2", "1234567890123456", "100",
                           "12-3", "1234567890123456-7", "12345678901234567", "1 5", "123", "10"},
                          {"1", "1 5", "10", "100", "123", "12-3", "1234567890123456", "12345678901234567",
                           "1234567890123456-7", "12345678901234568", "2", "-5.00"}},
        // The first cell of a value keeps its letter case, Polish letters folded too.
        TColumnValuesCase{"LetterCase",
                          {"Żółw", "ABC", "żÓŁW", "abc ", "Ąz", "ąZ"},
                          {"ABC", "Ąz", "Żółw"}},
        // Letters beyond Latin fold as well; a capital I with a dot above becomes two
        // characters when lower-cased, and meets the text written so.
        TColumnValuesCase{"GreekLetterCase", {"Ωμέγα", "ωΜΈΓΑ"}, {"Ωμέγα"}},
        TColumnValuesCase{"CapitalIWithDot", {"İstanbul", "i\u0307stanbul", "istanbul"}, {"istanbul", "İstanbul"}},
        // Trimming takes blanks and control characters off the edges, and only them.
        TColumnValuesCase{"ControlEdges", {"\x01" "abc\x1f", "abc", "\tabc"}, {"abc"}},
        TColumnValuesCase{"NoBreakSpaceStays", {"\u00a0x\t"}, {"\u00a0x"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Many numbers, long and short, with blanks, signs and points: as many distinct values as
// there are, in the order of the locale's comparison (their characters, hyphens aside).
TEST(ListFilterTest, ManyNumbersSortAsTheLocalesComparison)
{
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // 13 characters without the closing null, which the modulo of 13 below never reaches. There
    // are no letters among them, so letter case cannot merge two texts.
    const char units[] = "0123456789 -.";
    QStringList texts;
    for (int i = 0; i < 5000; ++i) {
        QString text;
        const int length = 1 + int(random() % 24);
        for (int k = 0; k < length; ++k)
            text += QLatin1Char(units[random() % 13]);
        // Numbers that share their first 16 characters and differ after.
        if (i % 7 == 0)
            text = QStringLiteral("1234567890.12345") + text;
        // GetColumnValues trims its cells, so the expected list must start from trimmed texts;
        // otherwise " 2" and "2" would count as two values. A text of blanks alone becomes the
        // empty value.
        texts << text.trimmed();
    }
    QStringList expected = texts;
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return Platform::WideCompareText(a, b) < 0; });
    // std::unique drops only neighbours, so it has to come after the sort.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    TFakeFilterWnd window;
    TListFilter filter;
    window.Filter = &filter;
    TOneColumnResult result(texts);
    QStringList values;
    window.GetColumnValues(&result.Result, 5, values);
    EXPECT_EQ(values, expected);
}

TEST(ListFilterTest, ColumnsReadInOnePassGetTheValuesOfEachAlone)
{
    QList<QByteArray> cells;
    // The split keeps the empty first part of "|x", so each row gives exactly two cells and the
    // flat list stays in step with the two columns.
    for (const char* row : {"b|2", "A| 10", "a|2", "|x", "c|X"})
        cells << QByteArray(row).split('|');
    TSelectResult result;
    result.LoadFromServerLists({"5", "6"}, {"Nazwisko", "Kod"}, {"6", "6"}, cells);
    TFakeFilterWnd window;
    TListFilter filter;
    window.Filter = &filter;
    QStringList first, second;
    // The requests name fields by their place, 1 before 0, so a mix-up of request order and column
    // order would show. GetColumnValues below names the same columns by their numbers, 5 and 6.
    TListFilterBaseFrame::CollectColumnValues(&result, {{1, false, &second}, {0, false, &first}});
    QStringList alone;
    window.GetColumnValues(&result, 5, alone);
    EXPECT_EQ(first, alone);
    window.GetColumnValues(&result, 6, alone);
    EXPECT_EQ(second, alone);
    EXPECT_EQ(second, QStringList({"10", "2", "x"}));
}

// The order tells which texts were read: by the shown ones "05.03.2024" would come before
// "31.12.2023", by the stored ones 2023 comes first.
TEST(ListFilterTest, DateColumnValuesComeFromTheStoredTexts)
{
    TFakeFilterWnd window;
    TListFilter filter;
    window.Filter = &filter;
    TOneColumnResult result({"2024-03-05", "2023-12-31"}, "8", {"05.03.2024", "31.12.2023"});
    QStringList values;
    window.GetColumnValues(&result.Result, 5, values);
    EXPECT_EQ(values, QStringList({"2023-12-31", "2024-03-05"}));
}

} // namespace
