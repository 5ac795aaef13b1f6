#include "datacore/dataobjectarena.h"
#include "storage/multiindex.h"
#include "storage/simpleindex.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>

#include <vector>

namespace {

using Dbstorage::EMaxIndexSizeExceeded;
using Dbstorage::TMultiIndex;
using Dbstorage::TSimpleIndex;

struct Item {
    int Value;
};

// What the program holds on its heap, large blocks included.
std::size_t IndexesTestHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(SimpleIndexTest, FindsNothingOutsideTheArray)
{
    TSimpleIndex<Item> index;
    EXPECT_EQ(index.Find(0), nullptr);
    Item a{1};
    index.Add(5, &a);
    EXPECT_EQ(index.Find(5), &a);
    EXPECT_EQ(index.Find(6), nullptr);
    EXPECT_EQ(index.Find(1000), nullptr); // one past the last entry
    index.Remove(5);
    EXPECT_EQ(index.Find(5), nullptr);
    index.Remove(99999); // beyond the array: nothing happens
}

TEST(SimpleIndexTest, GrowsInStepsOfAThousand)
{
    TSimpleIndex<Item> index;
    Item a{1};
    index.Add(0, &a);
    EXPECT_EQ(index.Size(), 1000u);
    index.Add(1000, &a);
    EXPECT_EQ(index.Size(), 2000u);
    index.Resize(2501);
    index.Add(2501, &a);
    EXPECT_EQ(index.Size(), 3501u);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
}

TEST(SimpleIndexTest, RefusesKeysAboveTheLimit)
{
    TSimpleIndex<Item> index;
    Item a{1};
    try {
        index.Add(52428801, &a);
        FAIL() << "no exception";
    } catch (const EMaxIndexSizeExceeded& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Max index size (52428800) exceeded."));
    }
    EXPECT_EQ(index.Size(), 0u);
    index.Add(52428800, &a);
    EXPECT_EQ(index.Find(52428800), &a);
}

TEST(MultiIndexTest, ListsItemsPerKeyInOrder)
{
    TMultiIndex<Item> index(232);
    EXPECT_EQ(index.GetColumn(), 232u);
    Item a{1}, b{2};
    EXPECT_EQ(index.Add(7, &a), &a);
    index.Add(7, &b);
    index.Add(7, &a);
    EXPECT_EQ(index.Count(7), 3u);
    EXPECT_EQ(index.Get(7, 1), &b);
    EXPECT_EQ(index.Get(7, 3), nullptr);
    EXPECT_EQ(index.Get(8, 0), nullptr);
    EXPECT_EQ(index.Get(5000, 0), nullptr);

    index.Remove(7, &a); // every occurrence
    EXPECT_EQ(index.Count(7), 1u);
    EXPECT_EQ(index.Get(7, 0), &b);
    index.RemoveAt(7, 0);
    EXPECT_EQ(index.Count(7), 0u);

    index.Add(9, &a);
    index.RemoveKey(9);
    EXPECT_EQ(index.Count(9), 0u);
    index.RemoveKey(100000);
    index.RemoveAt(100000, 0);
    index.Remove(100000, &a);
}

TEST(MultiIndexTest, RefusesKeysAboveTheLimit)
{
    TMultiIndex<Item> index(1);
    Item a{1};
    EXPECT_THROW(index.Add(52428801, &a), EMaxIndexSizeExceeded);
    EXPECT_THROW(index.Reserve(52428801, 3), EMaxIndexSizeExceeded);
    EXPECT_EQ(index.Size(), 0u);
    index.Add(0, &a);
    EXPECT_EQ(index.Size(), 1000u);
}

// Room given to a key beforehand changes nothing of what it lists: the items come in their
// order, after those it held, and a key given room but no item lists none.
TEST(MultiIndexTest, RoomGivenBeforehandListsAsAddingAlone)
{
    TMultiIndex<Item> index(232);
    Item a{1}, b{2}, c{3};
    index.Add(4, &c);
    index.Reserve(4, 2);
    index.Reserve(1500, 1);
    index.Add(4, &a);
    index.Add(4, &b);
    EXPECT_EQ(index.Count(4), 3u);
    EXPECT_EQ(index.Get(4, 0), &c);
    EXPECT_EQ(index.Get(4, 1), &a);
    EXPECT_EQ(index.Get(4, 2), &b);
    EXPECT_EQ(index.Count(1500), 0u);
    EXPECT_EQ(index.Size(), 2000u);
}

// An item taken to the end of its key's list stands where removing it and adding it again
// puts it, the others keeping their order: in a full list and in one with room, after the
// first items were taken round before (so that the list no longer starts where its memory
// does), and through the removals and additions that follow. An item the key does not list
// moves nothing.
TEST(MultiIndexTest, TakingAnItemToTheEndLeavesTheOthersInOrder)
{
    struct Case {
        const char* name;
        int count;  // items listed under the key, 0 to count - 1
        int turns;  // first items taken to the end before
        int taken;  // the item taken then; -1: one the key does not list
    };
    const Case cases[] = {
        {"the first of a full list", 4, 0, 0},
        {"the first of a list with room", 5, 0, 0},
        {"one from the middle", 5, 0, 2},
        {"the last", 5, 0, 4},
        {"one from the middle after turns", 6, 5, 3},
        {"every item in turn", 7, 7, 6},
        {"one not listed", 5, 3, -1},
    };
    Item items[10] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMultiIndex<Item> index(232);
        std::vector<Item*> model;
        const auto listed = [&index] {
            std::vector<Item*> shown;
            for (std::size_t k = 0; k < index.Count(3); ++k)
                shown.push_back(index.Get(3, k));
            return shown;
        };
        // What removing and adding again gives.
        const auto takeToEnd = [&model](Item* item) {
            const bool found = std::find(model.begin(), model.end(), item) != model.end();
            if (found) {
                model.erase(std::remove(model.begin(), model.end(), item), model.end());
                model.push_back(item);
            }
            return found;
        };
        for (int i = 0; i < c.count; ++i) {
            index.Add(3, &items[i]);
            model.push_back(&items[i]);
        }
        for (int t = 0; t < c.turns; ++t) {
            Item* first = model.front();
            EXPECT_TRUE(index.MoveToEnd(3, first));
            takeToEnd(first);
        }
        ASSERT_EQ(listed(), model);
        Item* taken = c.taken < 0 ? &items[9] : &items[c.taken];
        EXPECT_EQ(index.MoveToEnd(3, taken), takeToEnd(taken));
        EXPECT_EQ(listed(), model);
        EXPECT_FALSE(index.MoveToEnd(4, taken)); // a key without a list

        index.Add(3, &items[8]);
        model.push_back(&items[8]);
        index.RemoveAt(3, 1);
        model.erase(model.begin() + 1);
        index.Remove(3, model[model.size() - 2]);
        model.erase(model.end() - 2);
        index.RemoveAt(3, 0);
        model.erase(model.begin());
        EXPECT_EQ(listed(), model);
    }
}

// A key at the limit (a damaged id or link value in a file) costs the index a few megabytes
// at most, not a slot for every key below it (400 MB each before).
TEST(IndexesTest, AKeyAtTheLimitTakesLittleMemory)
{
    Item a{1};
    const std::size_t before = IndexesTestHeapBytes();
    TSimpleIndex<Item> ids;
    ids.Add(Dbstorage::MaxIndexSize, &a);
    TMultiIndex<Item> links(7);
    links.Add(Dbstorage::MaxIndexSize, &a);
    EXPECT_LT(IndexesTestHeapBytes() - before, std::size_t(8) << 20);

    EXPECT_EQ(ids.Find(Dbstorage::MaxIndexSize), &a);
    EXPECT_EQ(ids.Find(Dbstorage::MaxIndexSize - 1), nullptr);
    EXPECT_EQ(ids.Find(5), nullptr);
    EXPECT_EQ(links.Get(Dbstorage::MaxIndexSize, 0), &a);
    EXPECT_EQ(links.Count(Dbstorage::MaxIndexSize - 1), 0u);
    EXPECT_EQ(links.Count(5), 0u);
    EXPECT_EQ(ids.Size(), 52429000u);
    EXPECT_EQ(links.Size(), 52429000u);
}

TEST(IndexesTest, ShrinkingDropsTheKeysBeyondTheNewSize)
{
    Item a{1}, b{2}, c{3};
    TSimpleIndex<Item> ids;
    TMultiIndex<Item> links(7);
    for (uint32_t key : {5u, 1100u, 1500u, 4000u}) {
        ids.Add(key, key == 5 ? &a : &b);
        links.Add(key, key == 5 ? &a : &b);
    }
    ids.Resize(1200);
    links.Resize(1200);
    // Grown again, the dropped keys stay empty.
    ids.Resize(5000);
    links.Resize(5000);
    ids.Add(3000, &c);
    links.Add(3000, &c);
    struct Case {
        uint32_t key;
        Item* item;
    };
    const Case cases[] = {{5, &a}, {1100, &b}, {1500, nullptr}, {4000, nullptr}, {3000, &c}};
    for (const Case& k : cases) {
        EXPECT_EQ(ids.Find(k.key), k.item) << k.key;
        EXPECT_EQ(links.Get(k.key, 0), k.item) << k.key;
        EXPECT_EQ(links.Count(k.key), k.item ? 1u : 0u) << k.key;
    }
}

} // namespace

// Indexes a table builds while it loads lie in the load's blocks beside its objects; what
// they gain after the load goes to the heap, and their blocks are free again once they go.
TEST(IndexesTest, IndexesBuiltInALoadKeepTheirEntriesAfterItAndFreeItsBlocks)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "everything comes from the heap under AddressSanitizer";
    std::vector<Item> items(20000);
    for (int i = 0; i < int(items.size()); ++i)
        items[std::size_t(i)].Value = i;
    const std::size_t before = Datacore::DataObjectArenaUsage().BytesInUse;
    {
        TSimpleIndex<Item> ids;
        TMultiIndex<Item> links(7);
        {
            const Datacore::TDataObjectArenaScope load;
            for (uint32_t i = 0; i < items.size(); ++i) {
                ids.Add(i + 1, &items[i]);
                links.Add(i / 3, &items[i]);
            }
        }
        EXPECT_GT(Datacore::DataObjectArenaUsage().BytesInUse, before);
        // After the load: a key's list grows out of the block, a new page comes from the heap.
        for (uint32_t k = 0; k < 100; ++k)
            links.Add(k, &items[k]);
        ids.Add(30000, &items[0]);
        links.Add(30000, &items[1]);
        for (uint32_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(ids.Find(i + 1), &items[i]) << i;
        for (uint32_t k = 0; k < 100; ++k) {
            ASSERT_EQ(links.Count(k), 4u) << k;
            EXPECT_EQ(links.Get(k, 0), &items[k * 3]);
            EXPECT_EQ(links.Get(k, 2), &items[k * 3 + 2]);
            EXPECT_EQ(links.Get(k, 3), &items[k]);
        }
        EXPECT_EQ(links.Count(100), 3u);
        EXPECT_EQ(ids.Find(30000), &items[0]);
        EXPECT_EQ(links.Get(30000, 0), &items[1]);
        links.RemoveKey(5);
        EXPECT_EQ(links.Count(5), 0u);
    }
    EXPECT_EQ(Datacore::DataObjectArenaUsage().BytesInUse, before);
}
