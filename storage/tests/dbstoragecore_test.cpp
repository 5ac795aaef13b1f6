#include "storage/dbstoragecore.h"

#include "storage/duplicationinfo.h"
#include "storage/globalcontainer.h"
#include "storage/maxindexsizeexceeded.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"
#include "storemodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Storemodel;
using Dbstorage::TDuplicationInfo;

// Send columns {0}: every column.
TSmartColsRange CoreAllColumns()
{
    TSmartColsRange all;
    all.Include(0);
    return all;
}

// The code a store operation raised, 0 when none.
// The ids an index lists under a key, sorted: which objects it lists, and how often.
std::vector<uint32_t> Listed(const Dbstorage::TDataObjectsMultiIndex& index, uint32_t key)
{
    std::vector<uint32_t> ids;
    for (std::size_t k = 0; k < index.Count(key); ++k)
        ids.push_back(index.Get(key, k)->GetId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

template <class F>
uint32_t CodeOf(F f)
{
    try {
        f();
    } catch (uint32_t code) {
        return code;
    }
    return 0;
}

class StoreCoreTest : public ::testing::Test {
protected:
    void SetUp() override { UseStoreModel(); }

    // A parent with one customer and two items, stored as a tree.
    uint32_t StoreTree()
    {
        TEntry entry;
        entry.Name.SetAsString(QStringLiteral("FV 1/2024"));
        entry.Customer->Name.SetAsString(QStringLiteral("Nowak"));
        entry.Items->AddItem(QStringLiteral("first"));
        entry.Items->AddItem(QStringLiteral("second"));
        Store.InsertObjectTree(entry);
        return entry.GetId();
    }
    unsigned Count(int type) { return Store.ObjectCount(type); }
    template <class T>
    T* Stored(int type, uint32_t id)
    {
        return static_cast<T*>(Store.FindContainer(type)->FindById(id));
    }
    uint32_t AddCustomer(const QString& name)
    {
        TCustomer customer;
        customer.Name.SetAsString(name);
        Store.InsertObject(customer);
        return customer.GetId();
    }

    TTestStore Store;
};

TEST_F(StoreCoreTest, TreeIsStoredFlatWithLinkColumns)
{
    const uint32_t id = StoreTree();
    EXPECT_EQ(Count(EntryType) + Count(CustomerType) + Count(ItemType), 4u);
    auto* entry = Stored<TEntry>(EntryType, id);
    ASSERT_NE(entry, nullptr);
    auto* customer = Stored<TCustomer>(CustomerType, entry->CustomerId.GetValue());
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->Name.AsString(), QStringLiteral("Nowak"));
    for (uint32_t itemId : {1u, 2u}) {
        auto* item = Stored<TItem>(ItemType, itemId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->EntryId.GetValue(), id);
        EXPECT_EQ(item->ParentType.GetValue(), uint32_t(EntryType));
    }

    TEntry back;
    back.SetId(id);
    Store.RetrieveObjectTree(back);
    EXPECT_EQ(back.Name.AsString(), QStringLiteral("FV 1/2024"));
    EXPECT_EQ(back.Customer->Name.AsString(), QStringLiteral("Nowak"));
    ASSERT_EQ(back.Items->GetCount(), 2u);
    EXPECT_EQ(back.Items->GetTypedItem(1)->Label.AsString(), QStringLiteral("second"));

    Store.DeleteObject(EntryType, id);
    EXPECT_EQ(Count(EntryType) + Count(CustomerType) + Count(ItemType), 0u);
    Store.DeleteObject(EntryType, id); // no longer stored: nothing happens
}

TEST_F(StoreCoreTest, ALinkAboveTheSignedRangeNamesItsOwnId)
{
    // An unsigned link is the id as stored, above 2^31 - 1 too; no object of that id is stored,
    // so the sub-object takes the id and nothing else.
    const uint32_t id = StoreTree();
    for (uint32_t link : {2147483648u, 4294967295u, 7u}) {
        Stored<TEntry>(EntryType, id)->CustomerId.SetValue(link);
        TEntry back;
        back.SetId(id);
        Store.RetrieveObjectTree(back);
        EXPECT_EQ(back.CustomerId.GetValue(), link);
        EXPECT_EQ(back.Customer->GetId(), link);
        EXPECT_TRUE(back.Customer->Name.AsString().isEmpty()) << link;
    }
}

TEST_F(StoreCoreTest, UpdateTreeAppliesItemFlags)
{
    const uint32_t id = StoreTree();
    TEntry entry;
    entry.SetId(id);
    Store.RetrieveObjectTree(entry);
    entry.Items->ClearStateFlags();
    entry.Items->GetTypedItem(0)->SetDeleted(true);
    entry.Items->AddItem(QStringLiteral("third"))->SetInserted(true);
    entry.Customer->Name.SetAsString(QStringLiteral("Nowak-Kowalska"));
    entry.SetSendColumns(CoreAllColumns());
    entry.Customer->SetSendColumns(CoreAllColumns());
    Store.UpdateObjectTree(entry);

    EXPECT_EQ(Count(ItemType), 2u);
    EXPECT_EQ(Stored<TItem>(ItemType, 1), nullptr);
    ASSERT_NE(Stored<TItem>(ItemType, 2), nullptr); // unflagged: left alone
    auto* third = Stored<TItem>(ItemType, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->EntryId.GetValue(), id);
    EXPECT_EQ(Stored<TCustomer>(CustomerType, 1)->Name.AsString(), QStringLiteral("Nowak-Kowalska"));
}

TEST_F(StoreCoreTest, ErrorCodes)
{
    TCustomer customer;
    customer.SetId(99);
    EXPECT_EQ(CodeOf([&] { Store.LoadObject(customer); }), Dbstorage::ErrorObjectNotStored);
    EXPECT_EQ(CodeOf([&] { Store.UpdateObject(customer); }), Dbstorage::ErrorObjectNotStored);
    TCustomer referential(nullptr, 0, true);
    referential.SetId(99);
    EXPECT_EQ(CodeOf([&] { Store.LoadObject(referential); }), 0u);
    EXPECT_EQ(CodeOf([&] { Store.ObjectCount(77); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(CodeOf([&] { Store.ClearContainer(77); }), Dbstorage::ErrorNoTable);

    Dbstorage::TQueryData query;
    EXPECT_EQ(CodeOf([&] { Store.SelectLinkedIds(query, 77, 1, 2); }), Dbstorage::ErrorInvalidRequest);
    query.Parameters.append(QStringLiteral("1"));
    EXPECT_EQ(CodeOf([&] { Store.SelectLinkedIds(query, 77, 1, 2); }), Dbstorage::ErrorNoTable);
    EXPECT_TRUE(Store.GetTableAlias(1).isEmpty());
    EXPECT_TRUE(Store.GetQueryAlias(1).isEmpty());
    EXPECT_TRUE(Store.GetColumnAlias(1).isEmpty());
}

TEST_F(StoreCoreTest, SelectLinkedIdsListsIndexedChildren)
{
    const uint32_t id = StoreTree();
    Dbstorage::TQueryData query;
    query.Parameters.append(QString::number(id));
    Store.SelectLinkedIds(query, ItemType, 2100, 2102);
    EXPECT_EQ(query.ColumnNumbers, QList<QByteArray>{"2100"});
    EXPECT_EQ(query.ColumnTypes, QList<QByteArray>{"3"});
    EXPECT_EQ(query.Rows, (QList<QByteArray>{"1", "2"}));
}

TEST_F(StoreCoreTest, UpdateChangesOnlyTheSentColumns)
{
    const uint32_t id = StoreTree();
    TEntry change(true);
    change.SetId(id);
    change.Name.SetAsString(QStringLiteral("renamed"));
    change.Note.SetAsString(QStringLiteral("not sent"));
    TSmartColsRange send;
    send.Include(2001);
    change.SetSendColumns(send);
    Store.UpdateObject(change);
    auto* stored = Stored<TEntry>(EntryType, id);
    EXPECT_EQ(stored->Name.AsString(), QStringLiteral("renamed"));
    EXPECT_TRUE(stored->Note.AsString().isEmpty());
    EXPECT_EQ(stored->CustomerId.GetValue(), 1u);
}

TEST_F(StoreCoreTest, ClearKeepsTheLastId)
{
    AddCustomer(QStringLiteral("a"));
    AddCustomer(QStringLiteral("b"));
    Store.ClearContainer(CustomerType);
    EXPECT_EQ(AddCustomer(QStringLiteral("c")), 3u);
    Store.ClearAll();
    EXPECT_EQ(AddCustomer(QStringLiteral("d")), 4u);
}

TEST_F(StoreCoreTest, DuplicatesInTheFourModes)
{
    const uint32_t first = AddCustomer(QStringLiteral("Nowak"));
    const uint32_t second = AddCustomer(QStringLiteral("Nowak"));
    AddCustomer(QStringLiteral("Kowalski"));
    TCustomer incoming;
    incoming.Name.SetAsString(QStringLiteral("Nowak"));

    TDuplicationInfo info;
    std::vector<uint32_t> ids;
    Store.FindDuplicates(incoming, info, ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{first, second}));
    // Never the object itself.
    TCustomer self;
    self.SetId(first);
    self.Name.SetAsString(QStringLiteral("Nowak"));
    ids.clear();
    Store.FindDuplicates(self, info, ids);
    EXPECT_EQ(ids, std::vector<uint32_t>{second});

    EXPECT_EQ(Store.ResolveDuplicates(incoming, &info), 0u);
    EXPECT_EQ(Store.ResolveDuplicates(incoming, nullptr), 0u);
    info.Duplicates = TDuplicationInfo::RefuseDuplicates;
    ids.clear();
    EXPECT_EQ(CodeOf([&] { Store.FindDuplicates(incoming, info, ids); }), Dbstorage::ErrorDuplicatedObject);
    EXPECT_TRUE(ids.empty());

    info.Duplicates = TDuplicationInfo::OverwriteDuplicates;
    TCustomer overwrite;
    overwrite.Name.SetAsString(QStringLiteral("Nowak"));
    EXPECT_EQ(Store.ResolveDuplicates(overwrite, &info), first);
    EXPECT_EQ(Count(CustomerType), 3u);

    info.Duplicates = TDuplicationInfo::DeleteDuplicates;
    EXPECT_EQ(Store.ResolveDuplicates(incoming, &info), 0u);
    EXPECT_EQ(Count(CustomerType), 1u);
}

TEST_F(StoreCoreTest, DeletingDuplicatesRemovesOnlyTheDuplicatesThemselves)
{
    // Customers carry the directory. A customer listed twice in the directory is removed
    // once; its directory items stay, naming an object no longer stored, and the insert that
    // follows lists the new customer with an item of its own.
    const uint32_t id = AddCustomer(QStringLiteral("Nowak"));
    TCustomer saved;
    saved.SetId(id);
    int info = 1;
    Store.AddToDirectory(saved, &info);
    Store.AddToDirectory(saved, &info);
    Store.AddToDirectory(saved, nullptr); // no save information: nothing
    EXPECT_EQ(Count(DirItemType), 2u);

    TCustomer incoming;
    incoming.Name.SetAsString(QStringLiteral("Nowak"));
    TDuplicationInfo mode{TDuplicationInfo::DeleteDuplicates, 1};
    EXPECT_EQ(Store.ResolveDuplicates(incoming, &mode), 0u);
    EXPECT_EQ(Count(CustomerType), 0u);
    EXPECT_EQ(Count(DirItemType), 2u);
    EXPECT_FALSE(Store.ObjectExists(CustomerType, id));
}

TEST_F(StoreCoreTest, DuplicatesAreOverwrittenAsAnUpdateOrRemovedFlat)
{
    // Entries with the same name are duplicates. The incoming entry was stored as a tree is,
    // its customer first: its link column names that new customer, and the overwrite ties
    // the stored duplicate to it, as an update of the sent columns would.
    const uint32_t id = StoreTree();
    const uint32_t formerCustomer = Stored<TEntry>(EntryType, id)->CustomerId.GetValue();
    const uint32_t newCustomer = AddCustomer(QStringLiteral("Wiśniewski"));
    TEntry incoming(true);
    incoming.Name.SetAsString(QStringLiteral("FV 1/2024"));
    incoming.Note.SetAsString(QStringLiteral("overwritten"));
    incoming.CustomerId.SetValue(newCustomer);
    incoming.SetSendColumns(CoreAllColumns());

    TDuplicationInfo mode{TDuplicationInfo::OverwriteDuplicates, 0};
    EXPECT_EQ(Store.ResolveDuplicates(incoming, &mode), id);
    EXPECT_EQ(Stored<TEntry>(EntryType, id)->Note.AsString(), QStringLiteral("overwritten"));
    EXPECT_EQ(Stored<TEntry>(EntryType, id)->CustomerId.GetValue(), newCustomer);
    TEntry back;
    back.SetId(id);
    Store.RetrieveObjectTree(back);
    EXPECT_EQ(back.Customer->Name.AsString(), QStringLiteral("Wiśniewski"));
    EXPECT_EQ(back.Items->GetCount(), 2u);

    // Only the entry leaves its table: what it tied to stays stored.
    mode.Duplicates = TDuplicationInfo::DeleteDuplicates;
    EXPECT_EQ(Store.ResolveDuplicates(incoming, &mode), 0u);
    EXPECT_EQ(Count(EntryType), 0u);
    EXPECT_TRUE(Store.ObjectExists(CustomerType, formerCustomer));
    EXPECT_TRUE(Store.ObjectExists(CustomerType, newCustomer));
    EXPECT_EQ(Count(ItemType), 2u);
}

// Customers registered with a directory type whose table the store does not hold.
class TUnlistedCustomersStore : public Dbstorage::TDBStorageCore {
public:
    TUnlistedCustomersStore()
    {
        RegisterContainer(CustomerType, "", QStringLiteral("Data\\customers.dat"), true, DirItemType, nullptr);
    }
    void ExecuteQuery(Dbstorage::TQueryData&) override {}
    bool IsKnownArchiveSign(const QByteArray&) const override { return false; }
    bool IsArchiveSignNotOlder(const QByteArray&, const QByteArray&) const override { return true; }
};

TEST_F(StoreCoreTest, DuplicatesWithinTheDirectoryAreSoughtOnlyAmongItsItems)
{
    // Scope 1 looks only at what the directory lists: with no directory table nothing is
    // listed and nothing is a duplicate; any other scope looks at the whole table.
    TUnlistedCustomersStore store;
    for (int i = 0; i < 2; ++i) {
        TCustomer customer;
        customer.Name.SetAsString(QStringLiteral("Nowak"));
        store.InsertObject(customer);
    }
    TCustomer incoming;
    incoming.Name.SetAsString(QStringLiteral("Nowak"));
    struct Case {
        const char* name;
        TDuplicationInfo info;
        std::vector<uint32_t> ids;
    };
    const Case cases[] = {
        {"directory scope, collect", {TDuplicationInfo::AllowDuplicates, 1}, {}},
        {"directory scope, refuse", {TDuplicationInfo::RefuseDuplicates, 1}, {}},
        {"whole table, collect", {TDuplicationInfo::AllowDuplicates, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> ids;
        EXPECT_EQ(CodeOf([&] { store.FindDuplicates(incoming, c.info, ids); }), 0u) << c.name;
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    TDuplicationInfo remove{TDuplicationInfo::DeleteDuplicates, 1};
    store.ResolveDuplicates(incoming, &remove);
    EXPECT_EQ(store.ObjectCount(CustomerType), 2u);
}

TEST_F(StoreCoreTest, ClearDirectoryRemovesListedObjects)
{
    const uint32_t listed = AddCustomer(QStringLiteral("listed"));
    AddCustomer(QStringLiteral("unlisted"));
    TCustomer saved;
    saved.SetId(listed);
    int info = 1;
    Store.AddToDirectory(saved, &info);
    TCustomer ghost;
    ghost.SetId(42);
    Store.AddToDirectory(ghost, &info); // lists an id that is not stored: stays
    Store.ClearDirectory(CustomerType);
    EXPECT_EQ(Count(CustomerType), 1u);
    EXPECT_EQ(Count(DirItemType), 1u);
}

TEST_F(StoreCoreTest, UpdateAboveTheIndexLimitLeavesTheStoredObject)
{
    // A second index on the parent-type column: a refused key there comes after the link
    // index has already taken the new value, which must be withdrawn again.
    Dbstorage::TGlobalContainer* items = Store.FindContainer(ItemType);
    items->AddIndex(2103);
    const uint32_t id = StoreTree();
    struct Case {
        const char* name;
        uint32_t entryId;
        uint32_t parentType;
    };
    const Case cases[] = {
        {"link above the limit", 52428801, EntryType},
        {"second index refuses after the first moved", 9, 52428801},
        {"both above the limit", 0xFFFFFFFFu, 52428801},
    };
    for (const Case& c : cases) {
        TItem change;
        change.SetId(1);
        change.Label.SetAsString(QStringLiteral("changed"));
        change.EntryId.SetValue(c.entryId);
        change.ParentType.SetValue(c.parentType);
        change.SetSendColumns(CoreAllColumns());
        EXPECT_THROW(Store.UpdateObject(change), Dbstorage::EMaxIndexSizeExceeded) << c.name;

        auto* stored = Stored<TItem>(ItemType, 1);
        ASSERT_NE(stored, nullptr) << c.name;
        EXPECT_EQ(stored->Label.AsString(), QStringLiteral("first")) << c.name;
        EXPECT_EQ(stored->EntryId.GetValue(), id) << c.name;
        EXPECT_EQ(stored->ParentType.GetValue(), uint32_t(EntryType)) << c.name;
        EXPECT_EQ(Listed(*items->FindIndex(2102), id), (std::vector<uint32_t>{1, 2})) << c.name;
        EXPECT_TRUE(Listed(*items->FindIndex(2102), 9).empty()) << c.name;
        EXPECT_EQ(Listed(*items->FindIndex(2103), EntryType), (std::vector<uint32_t>{1, 2})) << c.name;

        TEntry back;
        back.SetId(id);
        Store.RetrieveObjectTree(back);
        EXPECT_EQ(back.Items->GetCount(), 2u) << c.name;
    }
}

TEST_F(StoreCoreTest, UpdateMovesTheObjectInTheLinkIndexAndDeleteWithdrawsIt)
{
    const uint32_t id = StoreTree();
    const uint32_t other = StoreTree();
    Dbstorage::TDataObjectsMultiIndex* index = Store.FindContainer(ItemType)->FindIndex(2102);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(Listed(*index, id), (std::vector<uint32_t>{1, 2}));

    // Item 2 moves to the other entry; only its link column is sent.
    TItem change;
    change.SetId(2);
    change.EntryId.SetValue(other);
    TSmartColsRange send;
    send.Include(2102);
    change.SetSendColumns(send);
    Store.UpdateObject(change);
    EXPECT_EQ(Listed(*index, id), std::vector<uint32_t>{1});
    EXPECT_EQ(Listed(*index, other), (std::vector<uint32_t>{2, 3, 4}));
    TEntry back;
    back.SetId(other);
    Store.RetrieveObjectTree(back);
    EXPECT_EQ(back.Items->GetCount(), 3u);

    Store.DeleteObject(ItemType, 2);
    EXPECT_EQ(Stored<TItem>(ItemType, 2), nullptr);
    EXPECT_EQ(Listed(*index, id), std::vector<uint32_t>{1});
    EXPECT_EQ(Listed(*index, other), (std::vector<uint32_t>{3, 4}));

    // Deleting the entry takes its remaining items out of the index as well.
    Store.DeleteObject(EntryType, id);
    EXPECT_TRUE(Listed(*index, id).empty());
    EXPECT_EQ(Listed(*index, other), (std::vector<uint32_t>{3, 4}));
}

TEST_F(StoreCoreTest, TypeWithoutATableIsError5)
{
    // Folders are known to the factory but have no table in the store.
    ASSERT_EQ(Store.FindContainer(FolderType), nullptr);
    TFolder folder;
    folder.Items->AddItem(QStringLiteral("in a folder"));
    EXPECT_EQ(CodeOf([&] { Store.InsertObject(folder); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(folder.GetId(), 0u);
    // The parent fails before its items are reached: none is stored.
    EXPECT_EQ(CodeOf([&] { Store.InsertObjectTree(folder); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(Count(ItemType), 0u);

    folder.SetId(1);
    EXPECT_EQ(CodeOf([&] { Store.LoadObject(folder); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(CodeOf([&] { Store.UpdateObject(folder); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(CodeOf([&] { Store.DeleteObject(FolderType, 1); }), Dbstorage::ErrorNoTable);
    EXPECT_EQ(CodeOf([&] { Store.ObjectExists(FolderType, 1); }), Dbstorage::ErrorNoTable);
}

} // namespace
