/*
 * Checks the dictionary behind the multi-value filters: how it keeps a tick for each value through
 * reloads, saved states and added values, and which lower-cased sets it gives for matching. The
 * tests write Ticked and Value straight into the items, then call Rebuild before they read
 * anything split by tick, such as GetTickedCount, FirstTicked or LowerValues. DictTicks reads the
 * items themselves, so it can follow LoadItems or ApplyState directly. DictLoad sets up the
 * starting ticks for the reload and state cases.
 */
#include "gui/lists/filters/multifilterdict.h"

#include <gtest/gtest.h>

namespace {

// The dictionary's values with their ticks, "+" for ticked and "-" for unticked.
QStringList DictTicks(TMultifilterDict& dict)
{
    QStringList ticks;
    // The parentheses below are needed: + binds tighter than ?:, so without them a ticked value
    // would give a bare "+" with no text.
    for (unsigned i = 0; i < dict.Count(); ++i)
        ticks << (dict[i]->Ticked ? "+" : "-") + dict[i]->Value;
    return ticks;
}

// Loads the values, then sets the ticks of the named ones and splits.
void DictLoad(TMultifilterDict& dict, const QStringList& values, const QStringList& ticked, bool defaultTick)
{
    dict.LoadItems(values, defaultTick);
    // Each tick is overwritten here, so defaultTick does not show in the result. The lookup heeds
    // letter case: `ticked` must spell the values as `values` does.
    for (unsigned i = 0; i < dict.Count(); ++i)
        dict[i]->Ticked = ticked.contains(dict[i]->Value);
    dict.Rebuild();
}

TEST(MultifilterDictTest, AFirstLoadGivesEveryValueTheDefaultTick)
{
    TMultifilterDict dict;
    dict.LoadItems({"A", "B"}, true);
    EXPECT_EQ(DictTicks(dict), QStringList({"+A", "+B"}));
    TMultifilterDict other;
    other.LoadItems({"A", "B"}, false);
    EXPECT_EQ(DictTicks(other), QStringList({"-A", "-B"}));
}

struct TReloadCase {
    const char* Name;
    QStringList Before;
    QStringList Ticked;
    QStringList After;
    QStringList Expected;
};

class MultifilterReloadTest : public ::testing::TestWithParam<TReloadCase> {};

// The first load passes true and the reload false, so a new value that comes out ticked got its
// tick from the majority and not from the default.
TEST_P(MultifilterReloadTest, KeepsTicksAndNewValuesJoinTheMajority)
{
    const TReloadCase& c = GetParam();
    TMultifilterDict dict;
    DictLoad(dict, c.Before, c.Ticked, true);
    dict.LoadItems(c.After, false);
    EXPECT_EQ(DictTicks(dict), c.Expected);
}

TEST_P(MultifilterReloadTest, TakingTheTextsOverTicksAsLoadingThem)
{
    const TReloadCase& c = GetParam();
    TMultifilterDict dict;
    DictLoad(dict, c.Before, c.Ticked, true);
    // The case is const and the other test of this suite reads it too, so the texts are taken from
    // a copy.
    QStringList after = c.After;
    after.detach(); // a list of its own, as a load hands over
    dict.TakeItems(after, false);
    EXPECT_EQ(DictTicks(dict), c.Expected);
    EXPECT_TRUE(after.isEmpty());
    for (unsigned i = 0; i < dict.Count(); ++i)
        EXPECT_EQ(dict[i]->Caption, dict[i]->Value.isEmpty() ? TMultifilterDict::EmptyCaption() : dict[i]->Value);
}

// The majority is counted over the values before the reload. In OneTicked it is one ticked against
// three unticked, so E is unticked; among the values that remain, A and B, it would be a tie, and
// E would be ticked. LetterCaseAside keeps the tick of "Abc" but takes over the new spelling
// "ABC".
INSTANTIATE_TEST_SUITE_P(
    Cases, MultifilterReloadTest,
    ::testing::Values(
        TReloadCase{"OneUnticked", {"A", "B", "C", "D"}, {"A", "C", "D"}, {"A", "B", "C", "D", "E"},
                    {"+A", "-B", "+C", "+D", "+E"}},
        TReloadCase{"OneTicked", {"A", "B", "C", "D"}, {"B"}, {"A", "B", "E"}, {"-A", "+B", "-E"}},
        // With as many ticked as unticked values, a new value is ticked.
        TReloadCase{"Tie", {"A", "B"}, {"A"}, {"A", "B", "C"}, {"+A", "-B", "+C"}},
        TReloadCase{"AllTicked", {"A", "B"}, {"A", "B"}, {"A", "C"}, {"+A", "+C"}},
        TReloadCase{"NoneTicked", {"A", "B"}, {}, {"A", "C"}, {"-A", "-C"}},
        TReloadCase{"LetterCaseAside", {"Abc", "B", "C"}, {"Abc"}, {"ABC", "B", "C"}, {"+ABC", "-B", "-C"}}),
    [](const ::testing::TestParamInfo<TReloadCase>& info) { return std::string(info.param.Name); });

// Listed holds the values a saved state names, and Positive says whether those are the ticked or
// the unticked ones. Rows is the number of values the state was saved from.
struct TStateCase {
    const char* Name;
    QStringList Listed;
    unsigned Rows;
    bool Positive;
    QStringList Expected;
};

class MultifilterStateTest : public ::testing::TestWithParam<TStateCase> {};

TEST_P(MultifilterStateTest, AppliesTheSavedTicks)
{
    const TStateCase& c = GetParam();
    TMultifilterDict dict;
    // Only "a" starts ticked, so a state that is applied has to change ticks to reach its expected
    // list.
    DictLoad(dict, {"a", "b", "c", "d", "nowa"}, {"a"}, true);
    dict.ApplyState(c.Listed, c.Rows, c.Positive, true);
    EXPECT_EQ(DictTicks(dict), c.Expected);
}

// MoreValuesThanRows lists two values for one row and expects just the ticks set at the start:
// such a state is not applied. An empty list ends with every value ticked, both with no rows and
// with three.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultifilterStateTest,
    ::testing::Values(
        // Three of ten ticked: the others (the new value too) stay unticked.
        TStateCase{"ThreeTickedOfTen", {"a", "B", "c"}, 10, true, {"+a", "+b", "+c", "-d", "-nowa"}},
        // Three of ten unticked: the others are ticked.
        TStateCase{"ThreeUntickedOfTen", {"a", "b", "c"}, 10, false, {"-a", "-b", "-c", "+d", "+nowa"}},
        // A tie at saving leaves the values that were not listed unticked.
        TStateCase{"Tie", {"a", "b"}, 4, true, {"+a", "+b", "-c", "-d", "-nowa"}},
        TStateCase{"NoRows", {}, 0, true, {"+a", "+b", "+c", "+d", "+nowa"}},
        TStateCase{"EveryValueTicked", {}, 3, false, {"+a", "+b", "+c", "+d", "+nowa"}},
        TStateCase{"MoreValuesThanRows", {"b", "c"}, 1, true, {"+a", "-b", "-c", "-d", "-nowa"}}),
    [](const ::testing::TestParamInfo<TStateCase>& info) { return std::string(info.param.Name); });

TEST(MultifilterDictTest, EmptyValuesShowAsEmptyAndTickValueAddsUnknownValues)
{
    TMultifilterDict dict;
    dict.LoadItems({"", "x"}, true);
    EXPECT_EQ(dict[0]->Value, QString());
    EXPECT_EQ(dict[0]->Caption, QStringLiteral("(pusty)"));
    // Clears the default ticks, so those counted below come from TickValue alone.
    dict.UntickAll();
    TMultifilterDictItem* item = dict.TickValue(QStringLiteral("nowa"));
    ASSERT_EQ(dict.Count(), 3u);
    EXPECT_EQ(item, dict[2]);
    EXPECT_TRUE(item->Ticked);
    // "X" finds the existing "x" and ticks it instead of adding a fourth item.
    EXPECT_EQ(dict.TickValue(QStringLiteral("X")), dict[1]);
    dict.Rebuild();
    EXPECT_EQ(dict.GetTickedCount(), 2u);
    EXPECT_EQ(dict.GetUntickedValue(0)->Caption, QStringLiteral("(pusty)"));
    // The first in the dictionary's order, not in the order of ticking: "nowa" was ticked before
    // "x" but stands after it.
    EXPECT_EQ(dict.FirstTicked(), dict[1]);
    EXPECT_TRUE(dict.LowerValues(false).contains(QStringLiteral("x")));
}

TEST(MultifilterDictTest, ValuesKeepLettersOutsideTheCodePage)
{
    // Cyrillic and a combining accent have no place in the 8-bit code page.
    const QStringList values = {QStringLiteral("Жанна"), QStringLiteral("Zoe\u0301")};
    TMultifilterDict dict;
    dict.LoadItems(values, true);
    dict.Rebuild();
    ASSERT_EQ(dict.Count(), 2u);
    // The second value ends in a plain e and a separate accent. QString compares code units, so
    // joining the two into one letter would fail here as well.
    for (unsigned i = 0; i < dict.Count(); ++i) {
        EXPECT_EQ(dict[i]->Value, values[qsizetype(i)]);
        EXPECT_EQ(dict[i]->Caption, values[qsizetype(i)]);
    }
    EXPECT_TRUE(dict.LowerValues(false).contains(QStringLiteral("жанна")));
}

} // namespace

namespace {

// A QSet has no set order, so the values are copied out and sorted. The sort goes by character
// codes, which puts "zwykła" before "żaneta ąę" in the expected lists.
QStringList SortedDictLowerValues(TMultifilterDict& dict, bool unticked)
{
    const QSet<QString>& set = dict.LowerValues(unticked);
    QStringList values(set.begin(), set.end());
    values.sort();
    return values;
}

} // namespace

// The lower-cased values follow every change of ticks and values: a reload, a value replaced
// in place by one of the same length, a value added by TickValue.
TEST(MultifilterDictTest, LowerCasedValuesFollowTicksAndValues)
{
    TMultifilterDict dict;
    DictLoad(dict, {"", "2026-01-02", "Kowalski 12", "ŻANETA Ąę", "zwykła"}, {"", "Kowalski 12", "ŻANETA Ąę"}, true);
    EXPECT_EQ(SortedDictLowerValues(dict, false), QStringList({"", "kowalski 12", "żaneta ąę"}));
    EXPECT_EQ(SortedDictLowerValues(dict, true), QStringList({"2026-01-02", "zwykła"}));

    // Both texts have 11 characters and the tick stays as it was, so only the text itself tells
    // that the set is out of date.
    dict[2]->Value = QStringLiteral("NOWAK ADAM!");
    dict[3]->Ticked = false;
    dict.Rebuild();
    EXPECT_EQ(SortedDictLowerValues(dict, false), QStringList({"", "nowak adam!"}));
    EXPECT_EQ(SortedDictLowerValues(dict, true), QStringList({"2026-01-02", "zwykła", "żaneta ąę"}));

    dict.TickValue(QStringLiteral("Łódź"));
    dict.Rebuild();
    EXPECT_EQ(SortedDictLowerValues(dict, false), QStringList({"", "nowak adam!", "łódź"}));

    // None of the old values remains. Three were ticked and three unticked, a tie, which ticks new
    // values just as the default passed here does.
    dict.LoadItems({"Ala", "BOLEK"}, true);
    dict.Rebuild();
    EXPECT_EQ(SortedDictLowerValues(dict, false), QStringList({"ala", "bolek"}));
    EXPECT_EQ(SortedDictLowerValues(dict, true), QStringList());
}
