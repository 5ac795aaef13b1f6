/*
 * Pins the behaviour of TCommonContainer: growth, order, lookup, removal and above all who frees
 * the items. Probe items add to a counter owned by the test when they are destroyed, so a test can
 * tell a freed item from one that was merely taken out of the list. A new list owns its items, and
 * SetOwns(false) turns that off. The last test checks that the streaming calls of
 * StreamedContainer throw.
 */
#include "foundation/commoncontainer.h"
#include "foundation/streamedcontainer.h"
#include "platform/os/exception.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// An item that reports when it is freed.
class Probe : public TContainerItem {
public:
    explicit Probe(int* freed = nullptr, int value = 0)
        : FFreed(freed), FValue(value)
    {
    }
    // Counts through a pointer, so the counter must outlive the probe; a null pointer means nobody
    // is counting.
    ~Probe() override
    {
        if (FFreed)
            ++*FFreed;
    }
    int Value() const { return FValue; }

private:
    int* FFreed;
    int FValue;
};

// Gives -1 for an index outside the list, a null item or an item that is not a Probe, so real
// values in these tests stay at 0 or above.
int ValueAt(const TCommonContainer& list, int index)
{
    const auto* probe = dynamic_cast<const Probe*>(list.getPointer(index));
    return probe ? probe->Value() : -1;
}

} // namespace

TEST(CommonContainer, NewListIsEmptyAndOwning)
{
    TCommonContainer list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ZeroCount(), -1);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_TRUE(list.Owns());
    EXPECT_EQ(list.Capacity(), 100);
}

TEST(CommonContainer, GrowsByHundredKeepingOrder)
{
    TCommonContainer list;
    // One item more than the initial capacity of 100, so the last Add has to grow the list to 200.
    for (int i = 0; i < 101; ++i)
        list.Add(new Probe(nullptr, i));
    EXPECT_EQ(list.Capacity(), 200);
    ASSERT_EQ(list.Count(), 101);
    for (int i = 0; i < 101; ++i)
        EXPECT_EQ(ValueAt(list, i), i);
    EXPECT_EQ(ValueAt(list, 100), 100);
    EXPECT_EQ(list.getPointer(101), nullptr);
    EXPECT_EQ(list.getPointer(-1), nullptr);
}

TEST(CommonContainer, RemovePointerKeepsDeleteFreesOnlyWhenOwning)
{
    int freed = 0;
    auto* kept = new Probe(&freed);
    auto* owned = new Probe(&freed);
    TCommonContainer list;
    list.Add(kept);
    list.Add(owned);
    EXPECT_TRUE(list.RemovePointer(kept));
    EXPECT_EQ(freed, 0);
    // The item has already left the list, so a second removal finds nothing and reports false.
    EXPECT_FALSE(list.RemovePointer(kept));
    EXPECT_TRUE(list.Delete(owned));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(list.Count(), 0);

    TCommonContainer borrowed;
    borrowed.SetOwns(false);
    borrowed.Add(kept);
    EXPECT_TRUE(borrowed.Delete(kept));
    EXPECT_EQ(freed, 1);
    // Neither list freed this probe: the first gave it up and the second never owned it, so the
    // test must delete it.
    delete kept;
}

TEST(CommonContainer, RemovingFirstOfThreeMovesTheOthersUp)
{
    TCommonContainer list;
    auto* first = new Probe(nullptr, 1);
    list.Add(first);
    list.Add(new Probe(nullptr, 2));
    list.Add(new Probe(nullptr, 3));
    EXPECT_TRUE(list.Delete(first));
    EXPECT_EQ(ValueAt(list, 0), 2);
    EXPECT_EQ(ValueAt(list, 1), 3);
    EXPECT_EQ(list.getPointer(2), nullptr);
    EXPECT_EQ(list.Capacity(), 100);
}

TEST(CommonContainer, DeleteByIndexOutsideChangesNothing)
{
    int freed = 0;
    TCommonContainer list;
    list.Add(new Probe(&freed, 1));
    list.Add(new Probe(&freed, 2));
    // With two items the valid indexes are 0 and 1, so Count() is the first one past the end.
    EXPECT_FALSE(list.Delete(list.Count()));
    EXPECT_FALSE(list.Delete(-1));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Delete(1));
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(ValueAt(list, 0), 1);
}

TEST(CommonContainer, SwapIgnoresMissingOrNegative)
{
    TCommonContainer list;
    auto* a = new Probe(nullptr, 1);
    auto* b = new Probe(nullptr, 2);
    list.Add(a);
    list.Add(b);
    list.Swap(-1, 1);
    list.Swap(0, -1);
    list.Swap(0, 5);
    // Never added to the list, so a swap naming it must leave both items where they are.
    Probe stranger;
    list.Swap(a, &stranger);
    EXPECT_EQ(list.getPointer(0), a);
    EXPECT_EQ(list.getPointer(1), b);
    list.Swap(a, b);
    EXPECT_EQ(list.getPointer(0), b);
    EXPECT_EQ(list.getPointer(1), a);
}

TEST(CommonContainer, ClearFreesOnlyWhenOwningAndListWorksAgain)
{
    int freed = 0;
    // These probes live on the stack, so a list that deleted them would corrupt memory. The
    // counter is declared before them because their destructors still write to it.
    Probe a(&freed);
    Probe b(&freed);
    {
        TCommonContainer list;
        list.SetOwns(false);
        list.Add(&a);
        list.Add(&b);
        list.Clear();
        EXPECT_EQ(freed, 0);
        EXPECT_EQ(list.Count(), 0);
        // Clear gives up the storage as well, so the next Add starts again from 0 and grows to
        // 100.
        EXPECT_EQ(list.Capacity(), 0);
        list.Add(&a);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Capacity(), 100);
    }
    EXPECT_EQ(freed, 0);

    {
        // Even an owning list frees nothing on ClearPointers, nor afterwards.
        TCommonContainer list;
        list.Add(&a);
        list.Add(&b);
        // Must run before the list goes out of scope, since its destructor would otherwise delete
        // the stack probes.
        list.ClearPointers();
        EXPECT_EQ(list.Count(), 0);
    }
    EXPECT_EQ(freed, 0);

    int owned = 0;
    {
        TCommonContainer list;
        list.Add(new Probe(&owned));
        list.Add(new Probe(&owned));
    }
    // Here the list was never cleared, so its destructor freed both items.
    EXPECT_EQ(owned, 2);
}

TEST(CommonContainer, NullCanBeAddedAndFound)
{
    TCommonContainer list;
    list.Add(new Probe);
    list.Add(nullptr);
    EXPECT_EQ(list.getIndex(nullptr), 1);
    EXPECT_EQ(list.Count(), 2);
    // A negative index reaches the null item through the object.
    EXPECT_TRUE(list.Delete(-1));
    EXPECT_EQ(list.Count(), 1);
}

TEST(CommonContainer, InsertPlacesAtIndexOrAppends)
{
    TCommonContainer list;
    list.Add(new Probe(nullptr, 1));
    list.Add(new Probe(nullptr, 3));
    list.Insert(new Probe(nullptr, 2), 1);
    // Index 99 is far past the three items present, so the probe lands at the end, at index 3.
    list.Insert(new Probe(nullptr, 4), 99);
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ValueAt(list, i), i + 1);
}

TEST(CommonContainer, StreamOperationsAreAbstract)
{
    StreamedContainer list;
    QBuffer buffer;
    EXPECT_THROW(list.LoadFromStream(buffer), Exception);
    EXPECT_THROW(list.SaveToStream(buffer), Exception);
}
