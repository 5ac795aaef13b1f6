#include "storage/objecttreereader.h"

#include "storemodel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Storemodel;

// The object XML of a tree: its values, ids, sub-objects and list items as they stand.
QList<QByteArray> TreeXml(const TBasicDataObject& tree)
{
    QList<QByteArray> lines;
    tree.WriteXml(lines, true, false);
    return lines;
}

// The tree a new entry gets from the store.
QList<QByteArray> RetrievedXml(TTestStore& store, uint32_t id)
{
    TEntry entry;
    entry.SetId(id);
    store.RetrieveObjectTree(entry);
    return TreeXml(entry);
}

class ObjectTreeReaderTest : public ::testing::Test {
protected:
    void SetUp() override { UseStoreModel(); }

    uint32_t StoreEntry(const QString& name, const QString& customer, const QString& note,
                        std::initializer_list<const char*> items)
    {
        TEntry entry;
        entry.Name.SetAsString(name);
        entry.Note.SetAsString(note);
        entry.Stocktaking.SetValue(!items.size());
        entry.Customer->Name.SetAsString(customer);
        for (const char* item : items)
            entry.Items->AddItem(QString::fromUtf8(item));
        Store.InsertObjectTree(entry);
        return entry.GetId();
    }

    TTestStore Store;
};

// One tree read for entry after entry is each time the tree a new entry gets: more items,
// fewer, none, a customer the store lost, an id it does not hold, and back.
TEST_F(ObjectTreeReaderTest, ReadsEachObjectAsANewTreeWouldBe)
{
    const uint32_t full = StoreEntry("FV 1", "Nowak", "two\r\nlines", {"first", "second", "third"});
    const uint32_t lost = StoreEntry("FV 2", "Kowal", "", {"only"});
    const uint32_t bare = StoreEntry("FV 3", "Wiśniewski", "x", {});
    Store.DeleteObject(CustomerType, static_cast<TEntry*>(Store.FindContainer(EntryType)->FindById(lost))->CustomerId.GetValue());
    const uint32_t missing = 999;
    Dbstorage::TObjectTreeReader reader(Store, EntryType);
    for (uint32_t id : {full, lost, full, bare, missing, full, full, lost}) {
        const TBasicDataObject* tree = reader.Read(id);
        ASSERT_NE(tree, nullptr) << id;
        EXPECT_EQ(TreeXml(*tree), RetrievedXml(Store, id)) << id;
        const auto& entry = static_cast<const TEntry&>(*tree);
        EXPECT_EQ(entry.Items->GetSubObjectCount(), entry.Items->GetCount()) << "no item left behind " << id;
    }
}

// A reader may change the tree's values or its lists' items; the next read is whole again.
TEST_F(ObjectTreeReaderTest, ChangesByTheReaderDoNotCarryOver)
{
    const uint32_t first = StoreEntry("FV 1", "Nowak", "a", {"first", "second"});
    const uint32_t second = StoreEntry("FV 2", "Kowal", "b", {"other"});
    Dbstorage::TObjectTreeReader reader(Store, EntryType);
    auto* entry = static_cast<TEntry*>(reader.Read(first));
    ASSERT_NE(entry, nullptr);
    entry->Name.SetAsString(QStringLiteral("changed"));
    entry->Customer->Name.SetAsString(QStringLiteral("changed"));
    entry->Items->AddItem(QStringLiteral("added"));
    EXPECT_EQ(TreeXml(*reader.Read(second)), RetrievedXml(Store, second));
    EXPECT_EQ(TreeXml(*reader.Read(first)), RetrievedXml(Store, first));
}

TEST_F(ObjectTreeReaderTest, ATypeTheFactoryDoesNotMakeGivesNoTree)
{
    Dbstorage::TObjectTreeReader reader(Store, 999);
    EXPECT_EQ(reader.Read(1), nullptr);
}

} // namespace
