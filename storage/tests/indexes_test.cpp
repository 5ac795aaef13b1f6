#include "storage/multiindex.h"
#include "storage/simpleindex.h"

#include <gtest/gtest.h>

namespace {

using Dbstorage::EMaxIndexSizeExceeded;
using Dbstorage::TMultiIndex;
using Dbstorage::TSimpleIndex;

struct Item {
    int Value;
};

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
    EXPECT_EQ(index.Size(), 0u);
    index.Add(0, &a);
    EXPECT_EQ(index.Size(), 1000u);
}

} // namespace
