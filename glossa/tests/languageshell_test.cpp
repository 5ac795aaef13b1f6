#include "glossa/languageshell.h"
#include "glossa/shelltable.h"
#include "glossa/tests/shellsections.h"

#include <gtest/gtest.h>

using namespace Guiglossa;
using Section = LanguageShell::Section;
using Line = LanguageShell::Line;
using Glossatest::AddSection;

namespace {

QString Find(Section* s, const char* key)
{
    Line* l = FindLine(s, key, true);
    return l ? l->Value : QStringLiteral("<none>");
}

} // namespace

TEST(LanguageShell, ReplacingAddMovesToTheEnd)
{
    LanguageShell shell;
    AddSection(shell, "GENERAL", {{"Caption", "a"}, {"Other", "b"}});
    AddSection(shell, "X", {});
    Section* general = AddSection(shell, "general", {});
    EXPECT_EQ(shell.Sections.Count(), 2u);
    EXPECT_EQ(shell.Sections[1], general);

    general->Add(new Line("Caption", "1"));
    general->Add(new Line("Other", "2"));
    general->Add(new Line("caption", "3"));
    ASSERT_EQ(general->Count(), 2u);
    EXPECT_EQ((*general)[1]->Name, "caption");
    EXPECT_EQ((*general)[1]->Value, "3");
}

TEST(LanguageShell, IncludeRules)
{
    LanguageShell shell;
    AddSection(shell, "A", {{"K", "from A"}, {"OnlyA", "a"}});
    AddSection(shell, "B", {{"K", "from B"}});
    Section* one = AddSection(shell, "ONE", {{"$include", "A;B"}});
    Section* both = AddSection(shell, "BOTH", {{"$include", "A;B;"}});
    Section* blank = AddSection(shell, "BLANK", {{"$include", " A;"}});
    Section* own = AddSection(shell, "OWN", {{"K", "own"}, {"$include", "A;"}});
    EXPECT_EQ(Find(one, "K"), "from A");
    EXPECT_EQ(Find(both, "K"), "from B");
    EXPECT_EQ(Find(both, "onlya"), "a");
    EXPECT_EQ(Find(blank, "K"), "<none>");
    EXPECT_EQ(Find(own, "K"), "own");
    EXPECT_EQ(Find(own, "missing"), "<none>");
    EXPECT_EQ(FindLine(own, "$include", false)->Value, "A;");
}

TEST(LanguageShell, IncludeCycleEndsTheLookUp)
{
    LanguageShell shell;
    Section* self = AddSection(shell, "SELF", {{"$include", "SELF;"}});
    AddSection(shell, "P", {{"$include", "Q;"}});
    Section* q = AddSection(shell, "Q", {{"$include", "P;Q;"}, {"Deep", "found"}});
    Section* r = AddSection(shell, "R", {{"$include", "P;"}});
    // How long these look-ups take is the benchmarks' to time (languageshell_bench).
    EXPECT_EQ(FindLine(self, "Anything", true), nullptr);
    EXPECT_EQ(Find(q, "Nothing"), "<none>");
    EXPECT_EQ(Find(r, "Deep"), "found");
}

TEST(LanguageShell, ASectionReachedAlongTwoWaysAnswersForBoth)
{
    // TOP includes X and then Y; X has its own K and includes Y as well. The later item Y
    // has the key, so it wins at TOP although the look-up met Y already inside X.
    LanguageShell shell;
    Section* top = AddSection(shell, "TOP", {{"$include", "X;Y;"}});
    Section* x = AddSection(shell, "X", {{"$include", "Y;"}, {"K", "x"}});
    AddSection(shell, "Y", {{"K", "y"}});
    Section* twice = AddSection(shell, "TWICE", {{"$include", "Y;X;"}});
    EXPECT_EQ(Find(top, "K"), "y");
    EXPECT_EQ(Find(x, "K"), "x");
    EXPECT_EQ(Find(twice, "K"), "x");
}

TEST(LanguageShell, CopiedSectionKeepsOwnerAndDuplicates)
{
    LanguageShell shell;
    Section* s = AddSection(shell, "S", {{"a", "1"}});
    s->CommonContainer<Line>::Add(new Line("A", "2")); // bypasses the replacing rule
    LanguageShell::SectionContainer copy;
    copy.Assign(shell.Sections);
    ASSERT_EQ(copy.Count(), 1u);
    EXPECT_EQ(copy[0]->Owner, &shell.Sections);
    EXPECT_EQ(copy[0]->Count(), 2u);
    EXPECT_NE((*copy[0])[0], (*s)[0]);
}

// The shell table is process-wide; every test starts from the state right after attach.
struct ShellTableTest : ::testing::Test {
    void SetUp() override { FreeAllShells(); }
    void TearDown() override { FreeAllShells(); }
};

TEST_F(ShellTableTest, StartsWithOneActiveShell)
{
    EXPECT_EQ(GetShellCount(), 1);
    EXPECT_EQ(GetActiveShell(), 0);
    EXPECT_EQ(ShellTable().Count(), 1u);
    LangHeader h{"x", "y", "z"};
    EXPECT_TRUE(GetShellHdr(0, &h));
    EXPECT_TRUE(h.Symbol.isEmpty() && h.Name.isEmpty() && h.FileName.isEmpty());
}

TEST_F(ShellTableTest, FreeingNeverShiftsIndexes)
{
    EXPECT_EQ(CreateNewShell(), 1);
    EXPECT_EQ(CreateNewShell(), 2);
    ActiveShell().Header.Symbol = "A";
    ShellAt(2)->Header.Symbol = "C";
    EXPECT_TRUE(ActivateShell(2));
    EXPECT_TRUE(FreeShell(1));
    EXPECT_EQ(ShellTable().Count(), 3u);
    EXPECT_EQ(GetActiveShell(), 0);
    EXPECT_EQ(GetShellCount(), 2);
    EXPECT_EQ(ShellAt(2)->Header.Symbol, "C");
    EXPECT_EQ(CreateNewShell(), 3);
    EXPECT_FALSE(ActivateShell(1));
    EXPECT_FALSE(ActivateShell(-1));
    EXPECT_FALSE(FreeShell(1));
    EXPECT_FALSE(GetShellHdr(1, nullptr));
    EXPECT_EQ(GetActiveShell(), 0);
}

TEST_F(ShellTableTest, FreeingTheLastShellAppendsANewActiveOne)
{
    EXPECT_TRUE(FreeShell(0));
    EXPECT_EQ(ShellTable().Count(), 2u);
    EXPECT_EQ(ShellTable()[0], nullptr);
    EXPECT_EQ(GetActiveShell(), 1);
    EXPECT_TRUE(IsValidShellIndex(GetActiveShell()));
}

TEST_F(ShellTableTest, FreeAllLeavesOneShellAtZero)
{
    CreateNewShell();
    CreateNewShell();
    FreeShell(1);
    ActivateShell(2);
    EXPECT_TRUE(FreeAllShells());
    EXPECT_EQ(ShellTable().Count(), 1u);
    EXPECT_EQ(GetActiveShell(), 0);
    EXPECT_EQ(ActiveShell().Sections.Count(), 0u);
}

TEST_F(ShellTableTest, LockIsReentrant)
{
    std::lock_guard outer(TableLock());
    EXPECT_EQ(GetShellCount(), 1); // takes the lock again on the same thread
}
