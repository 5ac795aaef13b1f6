/*
 * Checks the pointer container and its iterator through what a caller can observe: the order of
 * names, the return values and the number of items destroyed. Items can carry a pointer to a death
 * counter, so a test can tell a removal that deletes from one that only lets go. Many tests start
 * from a fixture list A B C D that owns its items, and a test that takes items out undeleted frees
 * them itself. The last test replaces Add and IndexOf in a derived list and checks that inherited
 * operations use the replacements.
 */
#include "datacore/commoncontainer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts its destructions so tests can tell a deleted item from one left alive.
struct Item {
    explicit Item(std::string n, int* deaths = nullptr) : name(std::move(n)), deaths(deaths) {}
    // A copy shares its source's counter, so destroying deep copies adds to the same total.
    Item(const Item&) = default;
    ~Item()
    {
        if (deaths)
            ++*deaths;
    }
    std::string name;
    int* deaths;
};

// Spells the list as one string, "B-D" for B, a null slot and D, so one comparison checks both
// order and gaps.
std::string Names(const CommonContainer<Item>& list)
{
    std::string s;
    for (unsigned i = 0; i < list.Count(); ++i)
        s += list[i] ? list[i]->name : "-";
    return s;
}

struct Abcd : ::testing::Test {
    Abcd()
    {
        for (const char* n : {"A", "B", "C", "D"})
            items[n[0] - 'A'] = new Item(n, &deaths), list.Add(items[n[0] - 'A']);
    }
    // Declared before list and so destroyed after it: items deleted by the list's destructor still
    // have a counter to increment.
    int deaths = 0;
    Item* items[4]{};
    CommonContainer<Item> list;
};

} // namespace

TEST(CommonContainer, EmptyListAnswersWithoutItems)
{
    CommonContainer<Item> list;
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.LastIndex(), -1);
    Item x("x");
    EXPECT_EQ(list.IndexOf(&x), -1);
    EXPECT_FALSE(list.Remove(&x));
    EXPECT_FALSE(list.Delete(0));
    list.Clear();
    EXPECT_EQ(list.Begin().Current(), nullptr);
}

TEST(CommonContainer, NullSlotsAreCountedFoundAndSkippedOnClear)
{
    int deaths = 0;
    CommonContainer<Item> list;
    list.Add(new Item("a", &deaths));
    EXPECT_EQ(list.Add(nullptr), 1);
    list.Add(nullptr);
    // With nulls in slots 1 and 2 the search gives the first of them.
    EXPECT_EQ(list.IndexOf(nullptr), 1);
    list.Clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Abcd, InsertAtCountOrNegativeAppends)
{
    list.Insert(new Item("E", &deaths), list.Count());
    // unsigned(-1) is the largest unsigned value, far behind the end, so F is appended like E. G
    // then goes in at 1 and pushes B to F up by one.
    list.Insert(new Item("F", &deaths), unsigned(-1));
    list.Insert(new Item("G", &deaths), 1);
    EXPECT_EQ(Names(list), "AGBCDEF");
}

TEST_F(Abcd, MoveClampsToLastIndex)
{
    EXPECT_TRUE(list.Move(items[0], 1000));
    EXPECT_EQ(Names(list), "BCDA");
    EXPECT_TRUE(list.Move(items[1], unsigned(-5)));
    EXPECT_EQ(Names(list), "CDAB");
    EXPECT_TRUE(list.Move(items[1], 0));
    EXPECT_EQ(Names(list), "BCDA");
    Item stranger("x");
    EXPECT_FALSE(list.Move(&stranger, 0));
}

TEST_F(Abcd, MoveIndexPutsItemBeforeTarget)
{
    // The target is counted before the move: A goes in front of C, which stands at 2, and so ends
    // at 1 once its own old slot has closed.
    EXPECT_TRUE(list.MoveIndex(0, 2));
    EXPECT_EQ(Names(list), "BACD");
    EXPECT_TRUE(list.MoveIndex(3, 1)); // on B A C D: D before A
    EXPECT_EQ(Names(list), "BDAC");
    EXPECT_FALSE(list.MoveIndex(2, 2));
    // Empties B's slot without deleting B. A null slot is then refused both as source and as
    // target, and B has to be freed by hand below.
    list.ClearAt(0);
    EXPECT_FALSE(list.MoveIndex(0, 2));
    EXPECT_FALSE(list.MoveIndex(2, 0));
    EXPECT_EQ(Names(list), "-DAC");
    delete items[1];
}

TEST_F(Abcd, OwnershipDecidesWhichRemovalsDelete)
{
    EXPECT_TRUE(list.Remove(items[0]));
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(list.Delete(0)); // B
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(list.Extract(items[2]));
    EXPECT_TRUE(list.ExtractAt(0)); // D
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(list.Count(), 0u);
    delete items[2];
    delete items[3];
}

TEST_F(Abcd, ClearAtKeepsCountAndLaterIndexes)
{
    EXPECT_TRUE(list.ClearAt(1));
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list.IndexOf(items[2]), 2);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(list.ClearAt(4));
    delete items[1];
}

TEST_F(Abcd, NotOwningLeavesItemsAlive)
{
    list.SetOwnsItems(false);
    list.Clear();
    EXPECT_EQ(deaths, 0);
    for (Item* i : items)
        delete i;
}

TEST_F(Abcd, DuplicatesRemoveFirstOccurrenceOnly)
{
    // A is about to stand in slots 0 and 4, and an owning list would delete it twice. Ownership
    // returns only after one of the two is extracted.
    list.SetOwnsItems(false);
    list.Add(items[0]);
    EXPECT_EQ(list.IndexOf(items[0]), 0);
    EXPECT_TRUE(list.Extract(items[0]));
    EXPECT_EQ(list.IndexOf(items[0]), 3);
    list.SetOwnsItems(true);
}

TEST_F(Abcd, ExchangeMoveBeforeMoveTo)
{
    EXPECT_TRUE(list.Exchange(items[0], items[3]));
    EXPECT_EQ(Names(list), "DBCA");
    EXPECT_TRUE(list.MoveBefore(items[0], items[1]));
    EXPECT_EQ(Names(list), "DABC");
    // As with MoveIndex, 2 names a place in the list before the move: on D A B C, D goes in front
    // of B.
    EXPECT_TRUE(list.MoveTo(items[3], 2));
    EXPECT_EQ(Names(list), "ADBC");
}

TEST_F(Abcd, AssignMakesDeepCopiesAndAddCopiesCounts)
{
    CommonContainer<Item> copy;
    copy.Assign(list);
    EXPECT_EQ(Names(copy), "ABCD");
    EXPECT_NE(copy[0], list[0]);
    copy.Assign(copy); // itself: nothing happens
    // The result is the number of copies added, 4, not the new count of 8.
    EXPECT_EQ(copy.AddCopies(list), 4u);
    EXPECT_EQ(Names(copy), "ABCDABCD");
}

TEST(CommonIterator, WalksForwardAndBack)
{
    CommonContainer<Item> list;
    list.Add(new Item("A"));
    list.Add(new Item("B"));
    CommonIterator<Item> it = list.Begin();
    EXPECT_EQ(it.Current()->name, "A");
    EXPECT_TRUE(it.Next());
    EXPECT_EQ(it.Current()->name, "B");
    EXPECT_TRUE(it.IsLast());
    EXPECT_FALSE(it.Next());
    EXPECT_EQ(it.Current()->name, "B");
    EXPECT_TRUE(it.Prev());
    EXPECT_EQ(it.Current()->name, "A");
    EXPECT_FALSE(it.Prev());
    it.Next();
    // The iterator stands on B at 1. It stops being last as soon as C is added, so the end is
    // judged by the list's present size.
    list.Add(new Item("C"));
    EXPECT_FALSE(it.IsLast());

    CommonContainer<Item> other;
    other.Add(new Item("X"));
    other.Add(new Item("Y"));
    CommonIterator<Item> there(&other, 1);
    EXPECT_TRUE(it == there); // positions only
}

TEST(CommonIterator, StoresItemsIntoSlotsAndGoesStaleAfterRemovals)
{
    CommonContainer<Item> list;
    // The items below live on the stack, so the list must never delete them.
    list.SetOwnsItems(false);
    Item a("A"), b("B"), c("C"), x("X");
    for (Item* i : {&a, &b, &c})
        list.Add(i);

    // SetCurrent and Assign write into the slot the iterator stands on; the old pointer is
    // not deleted and the iterator does not move.
    CommonIterator<Item> it = list.Begin();
    it.SetCurrent(&x);
    EXPECT_EQ(Names(list), "XBC");
    it.Assign(list.Last());
    EXPECT_EQ(Names(list), "CBC");
    EXPECT_EQ(it.GetPosition(), 0);

    // An iterator is not told about removals: behind the end it neither advances nor is last.
    CommonIterator<Item> end = list.Last();
    list.Delete(0);
    list.Delete(0);
    EXPECT_EQ(end.GetPosition(), 2);
    EXPECT_FALSE(end.Next());
    EXPECT_FALSE(end.IsLast());
    EXPECT_EQ(end.GetPosition(), 2);
}

TEST(CommonIterator, EmptyListNormalisesToNoItem)
{
    CommonContainer<Item> list;
    CommonIterator<Item> it = list.Begin();
    EXPECT_TRUE(it.IsFirst());
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.GetPosition(), -1);
    EXPECT_FALSE(it.Next());
    EXPECT_TRUE(it.IsLast());
}

TEST_F(Abcd, SwapExchangesTheItemsAndEachListKeepsItsOwnership)
{
    {
        CommonContainer<Item> other;
        other.SetOwnsItems(false);
        Item* e = new Item("E", &deaths);
        other.Add(e);
        other.Add(nullptr);
        list.Swap(other);
        EXPECT_EQ(Names(list), "E-");
        EXPECT_EQ(Names(other), "ABCD");
        EXPECT_TRUE(list.GetOwnsItems());
        EXPECT_FALSE(other.GetOwnsItems());
        EXPECT_EQ(deaths, 0);
        // The list that does not own them leaves A to D alive; they are freed here.
        for (Item* item : items)
            delete item;
    }
    // Only A to D have died so far. E now belongs to the owning list and dies in Clear, while the
    // null slot adds nothing.
    EXPECT_EQ(deaths, 4);
    list.Clear();
    EXPECT_EQ(deaths, 5);
}

namespace {

// A list that keeps its items newest first and finds items by name: the other operations
// must see both replacements.
struct NewestFirst : CommonContainer<Item> {
    int Add(Item* item) override
    {
        Insert(item, 0);
        return 0;
    }
    // Compares names instead of pointers, so a different Item with the same name is found. A null
    // argument or a null slot never matches.
    int IndexOf(Item* item) override
    {
        for (unsigned i = 0; i < Count(); ++i) {
            if ((*this)[i] && item && (*this)[i]->name == item->name)
                return int(i);
        }
        return -1;
    }
};

} // namespace

TEST_F(Abcd, DerivedReplacementsAreSeenByTheOtherOperations)
{
    NewestFirst newest;
    newest.SetOwnsItems(false);
    newest.AddAll(list);
    EXPECT_EQ(Names(newest), "DCBA");

    // Stand-alone look-alikes that are not in the list: the calls below can succeed only by going
    // through the replaced IndexOf.
    Item otherB("B"), otherD("D");
    EXPECT_EQ(newest.Find(&otherB), 2);
    EXPECT_TRUE(newest.Exchange(&otherB, &otherD));
    EXPECT_EQ(Names(newest), "BCDA");
    EXPECT_TRUE(newest.MoveBefore(&otherD, &otherB));
    EXPECT_EQ(Names(newest), "DBCA");
    EXPECT_TRUE(newest.Move(&otherB, 1000));
    EXPECT_EQ(Names(newest), "DCAB");
}
