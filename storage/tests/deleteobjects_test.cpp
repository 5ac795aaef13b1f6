// Deleting many object trees of one type at once.
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/storeerror.h"
#include "storemodel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Storemodel;

class DeleteObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { UseStoreModel(); }

    // An entry with its customer and two items; its id.
    uint32_t StoreEntry(const QString& name)
    {
        TEntry entry;
        entry.Name.SetAsString(name);
        entry.Customer->Name.SetAsString(name + QStringLiteral(" customer"));
        entry.Items->AddItem(name + QStringLiteral(" first"));
        entry.Items->AddItem(name + QStringLiteral(" second"));
        Store.InsertObjectTree(entry);
        return entry.GetId();
    }
    QStringList Names(int type)
    {
        QStringList names;
        const Dbstorage::TGlobalContainer* table = Store.FindContainer(type);
        for (unsigned i = 0; i < table->Count(); ++i)
            names << table->GetObject(i)->GetProperty(0)->AsString();
        return names;
    }

    TTestStore Store;
};

TEST_F(DeleteObjectsTest, TakesOutWholeTreesAndKeepsTheRestInOrder)
{
    const uint32_t a = StoreEntry(QStringLiteral("A"));
    const uint32_t b = StoreEntry(QStringLiteral("B"));
    const uint32_t c = StoreEntry(QStringLiteral("C"));
    const uint32_t d = StoreEntry(QStringLiteral("D"));
    // Ids not stored (and one twice) are passed over.
    Store.DeleteObjects(EntryType, {c, 999, a, c});
    EXPECT_EQ(Names(EntryType), (QStringList{"B", "D"}));
    EXPECT_EQ(Names(CustomerType), (QStringList{"B customer", "D customer"}));
    EXPECT_EQ(Names(ItemType), (QStringList{"B first", "B second", "D first", "D second"}));
    EXPECT_EQ(Store.FindContainer(EntryType)->FindById(a), nullptr);

    // The link index lists the kept items only, in their order.
    const Dbstorage::TDataObjectsMultiIndex* index = Store.FindContainer(ItemType)->FindIndex(2102);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Count(a), 0u);
    EXPECT_EQ(index->Count(c), 0u);
    ASSERT_EQ(index->Count(d), 2u);
    EXPECT_EQ(index->Get(d, 0)->GetProperty(0)->AsString(), QStringLiteral("D first"));
    EXPECT_EQ(index->Get(d, 1)->GetProperty(0)->AsString(), QStringLiteral("D second"));

    // Still a working store: the kept trees come back whole and new ids follow the last.
    TEntry back;
    back.SetId(b);
    Store.RetrieveObjectTree(back);
    EXPECT_EQ(back.Customer->Name.AsString(), QStringLiteral("B customer"));
    EXPECT_EQ(back.Items->GetCount(), 2u);
    EXPECT_GT(StoreEntry(QStringLiteral("E")), d);
}

TEST_F(DeleteObjectsTest, ATypeWithoutATableIsError5)
{
    uint32_t code = 0;
    try {
        Store.DeleteObjects(FolderType, {1});
    } catch (uint32_t raised) {
        code = raised;
    }
    EXPECT_EQ(code, Dbstorage::ErrorNoTable);
}

} // namespace
