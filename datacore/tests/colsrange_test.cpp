/*
 * Checks sets of column numbers and the index that keeps one metadata record per column. A plain
 * set holds numbers up to 4096 and drops larger ones; a smart range makes its set on the first
 * write, shares it with copies and takes its own once written. Tests read a range back as a whole
 * list, and compare set pointers where it matters that a set exists or is shared. The metadata
 * test writes to one shared index and does not undo its registrations.
 */
#include "datacore/objectmetaproperty.h"
#include "datacore/objectpropertiesindex.h"
#include "datacore/retrievecolsrange.h"
#include "datacore/smartcolsrange.h"
#include "platform/os/exception.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint32_t> Columns(const TSmartColsRange& range)
{
    std::vector<uint32_t> columns;
    range.GetColumns(columns);
    return columns;
}

} // namespace

TEST(ColsRange, LargeSetIgnoresNumbersAboveItsBound)
{
    TColsRange set;
    set.Include(4096);
    set.Include(0);
    set.Include(4097);
    EXPECT_TRUE(set.Contains(4096));
    EXPECT_TRUE(set.Contains(0));
    EXPECT_FALSE(set.Contains(4097));
    EXPECT_FALSE(set.Contains(100000));
    // The plain set copies by value: taking 0 out of the copy leaves it in the original.
    TColsRange copy(set);
    copy.Exclude(0);
    EXPECT_TRUE(set.Contains(0));
    set.Union(copy);
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}

TEST(ColsRange, DefaultRangeIsEmptyWithoutASet)
{
    TSmartColsRange range;
    EXPECT_TRUE(range.IsEmpty());
    EXPECT_FALSE(range.Contains(0));
    EXPECT_TRUE(Columns(range).empty());
    EXPECT_EQ(range.GetSet(), nullptr);
}

TEST(ColsRange, IncludeAboveTheBoundMakesAnEmptySet)
{
    TSmartColsRange range;
    range.Include(4097);
    // Even a dropped number makes the set, so a non-null set does not mean the range has columns.
    EXPECT_NE(range.GetSet(), nullptr);
    EXPECT_TRUE(range.IsEmpty());
    EXPECT_FALSE(range.Contains(4097));
}

TEST(ColsRange, RetrieveRangeStartsWithColumnZero)
{
    TSmartColsRange smart;
    TRetrieveColsRange retrieve;
    smart.Include(5);
    retrieve.Include(5);
    EXPECT_EQ(Columns(smart), std::vector<uint32_t>{5});
    EXPECT_EQ(Columns(retrieve), (std::vector<uint32_t>{0, 5}));
    // Column 0 comes in when the set is made, not as a fixed member: {0, 5} can be cut down to
    // {5}.
    retrieve.Exclude(0);
    EXPECT_EQ(Columns(retrieve), std::vector<uint32_t>{5});
}

TEST(ColsRange, ResetKeepsAnEmptyRangeEmpty)
{
    TRetrieveColsRange empty, used;
    // With no set there is nothing to reset, so column 0 is not added; the used range goes from
    // {0, 7} to {0}.
    empty.Reset();
    EXPECT_EQ(empty.GetSet(), nullptr);
    used.Include(7);
    used.Reset();
    EXPECT_EQ(Columns(used), std::vector<uint32_t>{0});
}

TEST(ColsRange, AssignCopiesOrFreesTheSet)
{
    TSmartColsRange a, b, empty;
    a.Include(1).Include(4096);
    b.Include(2);
    b = a;
    EXPECT_EQ(Columns(b), (std::vector<uint32_t>{1, 4096}));
    b = empty;
    EXPECT_EQ(b.GetSet(), nullptr);
    b.Union(empty);
    EXPECT_EQ(b.GetSet(), nullptr);
    b.Union(a);
    EXPECT_EQ(Columns(b), (std::vector<uint32_t>{1, 4096}));
}

// A copy holds its source's set until one of the two is written, which then writes a set of
// its own: a tree of a million objects given one range holds one set, not a million.
TEST(ColsRange, ACopySharesItsSourcesSetUntilOneOfThemIsWritten)
{
    TSmartColsRange source;
    source.Include(0).Include(12);
    TSmartColsRange copy(source);
    TRetrieveColsRange retrieve(source);
    TSmartColsRange assigned;
    assigned.Include(5);
    // The target already owns {5} and must give it up to share the source's set.
    assigned = source;
    EXPECT_EQ(copy.GetSet(), source.GetSet());
    EXPECT_EQ(retrieve.GetSet(), source.GetSet());
    EXPECT_EQ(assigned.GetSet(), source.GetSet());

    copy.Include(7);
    retrieve.Exclude(0);
    // Joins the shared {0, 12} with {0, 7, 12}; writing into the shared set would put 7 into the
    // source too.
    assigned.Union(copy);
    EXPECT_EQ(Columns(source), (std::vector<uint32_t>{0, 12}));
    EXPECT_EQ(Columns(copy), (std::vector<uint32_t>{0, 7, 12}));
    EXPECT_EQ(Columns(retrieve), std::vector<uint32_t>{12});
    EXPECT_EQ(Columns(assigned), (std::vector<uint32_t>{0, 7, 12}));
    EXPECT_NE(copy.GetSet(), source.GetSet());

    // The source written while copies hold its old set leaves them as they were.
    TSmartColsRange kept(source);
    source.Exclude(12);
    EXPECT_EQ(Columns(kept), (std::vector<uint32_t>{0, 12}));
    EXPECT_EQ(Columns(source), std::vector<uint32_t>{0});
    source.Clear();
    EXPECT_EQ(Columns(kept), (std::vector<uint32_t>{0, 12}));
    TColsRange set;
    set.Include(3);
    kept.AssignSet(set);
    EXPECT_EQ(Columns(kept), std::vector<uint32_t>{3});
    EXPECT_EQ(Columns(copy), (std::vector<uint32_t>{0, 7, 12}));
}

TEST(ColsRange, ColumnsComeOutAscending)
{
    TSmartColsRange range;
    range.Include(300).Include(2).Include(70);
    // The other tests' whole-list comparisons rely on this order.
    EXPECT_EQ(Columns(range), (std::vector<uint32_t>{2, 70, 300}));
}

TEST(ColumnMetadata, RegistrationKeepsTheFirstRecord)
{
    TObjectPropertiesIndex* index = TObjectPropertiesIndex::Instance();
    EXPECT_EQ(index, TObjectPropertiesIndex::Instance());
    EXPECT_EQ(index->GetMeta(4094), nullptr); // no property of this column anywhere
    TObjectMetaProperty* first = index->Register(4095, 3, "A1", "one");
    TObjectMetaProperty* again = index->Register(4095, 6, "", "two");
    EXPECT_EQ(first, again);
    // Equal pointers would not show an overwritten record; type 3 and sign "A1" prove the second
    // call changed neither.
    EXPECT_EQ(again->GetTypeCode(), 3);
    EXPECT_EQ(again->GetVersionSign(), QByteArray("A1"));
    EXPECT_NE(index->Register(4096, 1, "", ""), nullptr);
    EXPECT_NE(index->Register(0, 1, "", ""), nullptr);
    // Past the bound, a lookup answers null while a registration throws.
    EXPECT_EQ(index->GetMeta(4097), nullptr);
    EXPECT_THROW(index->Register(4097, 1, "", ""), Exception);
}
