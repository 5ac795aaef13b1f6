#include "examplemodel.h"

#include "datacore/basicobjectlist.h"
#include "datacore/selectquery.h"
#include "datacore/smartcolsrange.h"
#include "datacore/xmlnodes_p.h"
#include "foundation/xmlutils.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Examplemodel;

namespace {

class ObjectList : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseExampleFactory();
        // Query 55 lists the ids given by the test, whatever the parent.
        Server.Queries[ItemsQuery] = [this](const QStringList&, Datacore::TServerLists& lists) {
            FillLists(lists, {"1", "31"}, {"id", "text"}, {"3", "6"}, Rows);
        };
    }

    QList<QByteArray> Rows;
    TFakeServer Server;
};

QStringList Texts(TExampleItems& items)
{
    QStringList texts;
    for (unsigned i = 0; i < items.GetCount(); ++i)
        texts << items.GetTypedItem(i)->Text.GetValue();
    return texts;
}

// A list with a value of its own, as a model's list may carry one.
class TCaptionedItems : public TExampleItems {
public:
    TCaptionedItems() : TExampleItems(nullptr, 0, 0) {}
    TVarcharProperty Caption{this, QString(), 3990};
};

} // namespace

TEST_F(ObjectList, MarkDeletedFreesNewItemsAndMarksStoredOnes)
{
    TExampleItems items(nullptr, 0, 0);
    TExampleItem* fresh = items.AddNewTyped();
    fresh->SetInserted(true);
    TExampleItem* stored = items.AddNewTyped();
    stored->SetId(8);
    items.MarkDeleted(fresh);
    EXPECT_EQ(items.GetCount(), 1u);
    items.MarkDeleted(stored);
    EXPECT_EQ(items.GetCount(), 1u);
    EXPECT_EQ(items.GetActiveCount(), 0u);
    EXPECT_EQ(items.GetDeletedCount(), 1u);
    EXPECT_EQ(items.GetActiveIndex(stored), -1);
    EXPECT_EQ(items.GetActiveItem(0), nullptr);
}

TEST_F(ObjectList, OrdinalsAndActivePositions)
{
    TExampleItems items(nullptr, 0, 0);
    EXPECT_EQ(items.GetNextOrdinal(), 1u);
    TExampleItem* a = items.AddNewTyped();
    TExampleItem* b = items.AddNewTyped();
    TExampleItem* c = items.AddNewTyped();
    EXPECT_EQ(items.GetNextOrdinal(), 1u);
    items.RenumberOrdinals();
    EXPECT_EQ(items.GetNextOrdinal(), 4u);
    EXPECT_EQ(items.FindByOrdinal(2), b);
    a->SetDeleted(true);
    EXPECT_EQ(items.GetActiveIndex(c), 1);
    EXPECT_EQ(items.GetActiveItem(1), c);
    TExampleItems other(nullptr, 0, 0);
    EXPECT_EQ(other.GetActiveIndex(b), -1);
    items.SelectAll();
    EXPECT_EQ(items.GetSelectedCount(), 3u);
    EXPECT_EQ(items.GetSelectedActiveCount(), 2u);
    items.UnselectAll();
    EXPECT_EQ(items.GetSelectedCount(), 0u);
}

TEST_F(ObjectList, TypedListsRefuseOtherTypesAndMixedListsTakeAll)
{
    TExampleItems typed(nullptr, 0, 0);
    auto part = std::make_unique<TExamplePart>();
    EXPECT_FALSE(typed.Add(part.get()));
    EXPECT_EQ(typed.GetCount(), 0u);
    TBasicObjectList mixed(TBasicObjectList::MixedType, nullptr, 0, 0);
    EXPECT_TRUE(mixed.Add(part.release()));
    EXPECT_TRUE(mixed.Add(new TExampleItem));
    EXPECT_EQ(mixed.GetCount(), 2u);
    EXPECT_EQ(mixed.AddNew(), nullptr); // the factory makes no mixed item
}

TEST_F(ObjectList, SubListLoadsByItsQueryWithTheParentsIdAndType)
{
    TExampleObject object;
    object.SetId(12);
    Rows = {"40", "", "41", ""};
    Server.Stored[{ItemType, 40}] = {{31, QStringLiteral("forty")}};
    Server.Stored[{ItemType, 41}] = {{31, QStringLiteral("forty-one")}};
    object.Items->Load(0);
    ASSERT_EQ(Server.QueryRuns.size(), 1u);
    EXPECT_EQ(Server.QueryRuns[0], QStringList({"12", "5"}));
    ASSERT_EQ(object.Items->GetCount(), 2u);
    EXPECT_EQ(object.Items->GetTypedItem(0)->GetId(), 40u);
    EXPECT_EQ(Texts(*object.Items), QStringList({"forty", "forty-one"}));
}

TEST_F(ObjectList, SubListLoadMakesOneItemForEachRowItLists)
{
    // The item that tells the type is known is the first one listed, or goes when no row is.
    const struct {
        const char* name;
        QList<QByteArray> rows;
        int made;
    } cases[] = {
        {"two rows", {"40", "", "41", ""}, 2},
        {"one row", {"40", ""}, 1},
        {"no row", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TExampleObject object;
        object.SetId(12);
        Rows = c.rows;
        const int before = TExampleItem::Made;
        object.Items->Load(0);
        EXPECT_EQ(TExampleItem::Made - before, c.made);
        EXPECT_EQ(object.Items->GetCount(), unsigned(c.rows.size() / 2));
        EXPECT_EQ(object.Items->GetSubObjectCount(), unsigned(c.rows.size() / 2));
        for (unsigned i = 0; i < object.Items->GetCount(); ++i)
            EXPECT_EQ(object.Items->GetItem(i)->GetId(), 40u + i);
    }
}

TEST_F(ObjectList, ListWithoutQueryLoadsOnlyItsOwnItems)
{
    TBasicObjectList list(ItemType, nullptr, 0, 0);
    list.AddNew()->SetId(3);
    list.Load(0);
    EXPECT_TRUE(Server.QueryRuns.empty());
    ASSERT_EQ(Server.Calls.size(), 1u);
    EXPECT_EQ(Server.Calls[0].Action, QStringLiteral("load"));
    EXPECT_EQ(Server.Calls[0].Id, 3u);
}

TEST_F(ObjectList, ListOfAnUnknownTypeReportsAndKeepsItsItems)
{
    TBasicObjectList list(UnknownType, nullptr, 0, 0);
    list.GetQuery()->SetQueryId(ItemsQuery);
    list.Add(new TBasicDataObject(UnknownType, nullptr, 0, false));
    EXPECT_THROW(list.Load(0), EUnknownObjectType);
    EXPECT_TRUE(Server.QueryRuns.empty());
    EXPECT_EQ(list.GetCount(), 1u);
    std::vector<uint32_t> columns, types;
    EXPECT_THROW(list.CollectRetrieveColumns(columns, types), EUnknownObjectType);
    EXPECT_THROW(list.ExchangeValues(list.GetItem(0), list.GetItem(0)), EUnknownObjectType);
    EXPECT_NO_THROW(list.Sort(0)); // sorting needs a pivot item; without one nothing moves
}

TEST_F(ObjectList, SavingInsertsNewItemsWithTheParentsIdAndUpdatesOnlyModifiedOnes)
{
    TExampleObject object;
    object.SetId(12);
    TExampleItem* fresh = object.Items->AddNewTyped();
    fresh->SetInserted(true);
    fresh->Text.SetValue(QStringLiteral("new"));
    TExampleItem* stored = object.Items->AddNewTyped();
    stored->SetId(7);
    TExampleItem* gone = object.Items->AddNewTyped();
    gone->SetId(8);
    gone->SetDeleted(true);

    object.Items->Update(false, nullptr);
    EXPECT_EQ(fresh->OwnerId.GetValue(), 12u);
    EXPECT_FALSE(fresh->IsInserted());
    ASSERT_EQ(Server.Calls.size(), 3u);
    EXPECT_EQ(Server.Calls[0].Action, QStringLiteral("insert"));
    EXPECT_EQ(Server.Calls[1].Action, QStringLiteral("update"));
    EXPECT_EQ(Server.Calls[2].Action, QStringLiteral("delete"));
    EXPECT_EQ(object.Items->GetCount(), 3u); // deleted items stay listed

    // Only the modified flag sends a stored item: once it is cleared, an edit alone sends
    // nothing, while an item that still carries the flag is sent.
    object.ClearStateFlags();
    object.Items->ClearStateFlags();
    Server.Calls.clear();
    stored->Text.SetValue(QStringLiteral("edited later"));
    TExampleItem* flagged = object.Items->AddNewTyped();
    flagged->SetId(9);
    flagged->Text.SetValue(QStringLiteral("flagged"));
    ASSERT_TRUE(flagged->IsModified());
    object.Items->Update(false, nullptr);
    ASSERT_EQ(Server.Calls.size(), 1u);
    EXPECT_EQ(Server.Calls[0].Action, QStringLiteral("update"));
    EXPECT_EQ(Server.Calls[0].Id, 9u);
    EXPECT_NE(Server.Stored[std::make_pair(uint16_t(ItemType), 7u)][1].Value, QStringLiteral("edited later"));
}

TEST_F(ObjectList, DeleteSendsOneRequestForTheNonReferentialItems)
{
    TExampleItems items(nullptr, 0, 0);
    items.AddNewTyped()->SetId(4);
    items.AddNewTyped()->SetId(9);
    items.Delete();
    ASSERT_EQ(Server.Calls.size(), 1u);
    EXPECT_EQ(Server.Calls[0].Action, QStringLiteral("deleteobjects"));
    EXPECT_EQ(Server.Calls[0].Ids, std::vector<uint32_t>({4, 9}));
    TExampleItems empty(nullptr, 0, 0);
    empty.Delete();
    EXPECT_EQ(Server.Calls.size(), 1u);

    Server.InUseReply = " no\r\n";
    EXPECT_FALSE(items.IsInUse());
    Server.InUseReply = "OK";
    EXPECT_TRUE(items.IsInUse());
}

TEST_F(ObjectList, ExchangingRangesMovesContentsInEitherOrder)
{
    auto make = [] {
        auto items = std::make_unique<TExampleItems>(nullptr, 0, 0);
        for (const char* text : {"a", "b", "c", "d", "e"}) {
            TExampleItem* item = items->AddNewTyped();
            item->Text.SetValue(QString::fromLatin1(text));
        }
        return items;
    };
    auto first = make();
    EXPECT_TRUE(first->ExchangeRanges(0, 1, 3, 2));
    EXPECT_EQ(Texts(*first), QStringList({"b", "c", "d", "e", "a"}));
    auto second = make();
    EXPECT_TRUE(second->ExchangeRanges(3, 2, 0, 1));
    EXPECT_EQ(Texts(*second), Texts(*first));
    auto adjacent = make();
    EXPECT_TRUE(adjacent->ExchangeRanges(0, 2, 2, 1));
    EXPECT_EQ(Texts(*adjacent), QStringList({"c", "a", "b", "d", "e"}));
    auto overlapping = make();
    EXPECT_FALSE(overlapping->ExchangeRanges(0, 3, 2, 2));
    EXPECT_FALSE(overlapping->ExchangeRanges(4, 2, 0, 1));
    EXPECT_EQ(Texts(*overlapping), QStringList({"a", "b", "c", "d", "e"}));

    TExampleItem* a = overlapping->GetTypedItem(0);
    TExampleItem* e = overlapping->GetTypedItem(4);
    a->SetId(1);
    EXPECT_TRUE(overlapping->ExchangeValues(a, e));
    EXPECT_EQ(a->Text.GetValue(), QStringLiteral("e"));
    EXPECT_EQ(a->GetId(), 1u);
}

TEST_F(ObjectList, SortsItemsByTheirOwnComparison)
{
    TExampleItems items(nullptr, 0, 0);
    for (const char* text : {"d", "a", "c", "b", "a"})
        items.AddNewTyped()->Text.SetValue(QString::fromLatin1(text));
    items.Sort(0);
    EXPECT_EQ(Texts(items), QStringList({"a", "a", "b", "c", "d"}));
}

TEST_F(ObjectList, CopiesSkipDeletedItemsAndAssignAsNewUnlinksThem)
{
    TExampleObject source;
    source.SetId(12);
    TExampleItem* kept = source.Items->AddNewTyped();
    kept->SetId(3);
    kept->OwnerId.SetValue(12);
    kept->Text.SetValue(QStringLiteral("kept"));
    source.Items->AddNewTyped()->SetDeleted(true);

    TExampleItems copy(nullptr, 0, 0);
    ASSERT_TRUE(copy.AssignAsNew(*source.Items, false));
    ASSERT_EQ(copy.GetCount(), 1u);
    EXPECT_EQ(copy.GetTypedItem(0)->GetId(), 0u);
    EXPECT_TRUE(copy.GetTypedItem(0)->IsInserted());
    EXPECT_EQ(copy.GetTypedItem(0)->OwnerId.GetValue(), 0u);
    EXPECT_EQ(copy.GetTypedItem(0)->Text.GetValue(), QStringLiteral("kept"));

    TBasicObjectList other(Examplemodel::PartType, nullptr, 0, 0);
    EXPECT_FALSE(copy.Assign(other, false));
}

TEST_F(ObjectList, ShortListXmlCannotBeReadBack)
{
    TExampleItems items(nullptr, 30, 0);
    items.AddNewTyped()->SetId(1);
    QList<QByteArray> lines;
    items.WriteXml(lines, false, false);
    EXPECT_EQ(lines.value(1), QByteArray("<object>"));
    EXPECT_EQ(lines.value(2), QByteArray("<record listcount=\"1\" >"));
    const auto doc = XmlParseText(Datacore::JoinXmlLines(lines));
    TBasicObjectList read(0, nullptr, 0, 0);
    EXPECT_THROW(read.ReadXml(Datacore::FirstRecordOfDocument(doc.get())), EFakeDatabaseError);

    lines.clear();
    items.WriteXml(lines, false, true);
    const auto full = XmlParseText(Datacore::JoinXmlLines(lines));
    read.ReadXml(Datacore::FirstRecordOfDocument(full.get()));
    EXPECT_EQ(read.GetTypeId(), ItemType);
    EXPECT_EQ(read.GetLinkColumn(), items.GetLinkColumn());
    EXPECT_EQ(read.GetCount(), 1u);
}

TEST_F(ObjectList, MixedReplyNeedsATypeTheFactoryMakes)
{
    TBasicObjectList mixed(TBasicObjectList::MixedType, nullptr, 0, 0);
    const auto good = XmlParseText("<object><record listcount=\"1\"><record type=\"7\" id=\"2\" /></record></object>");
    mixed.ApplyReplyXml(Datacore::FirstRecordOfDocument(good.get()), false, false);
    ASSERT_EQ(mixed.GetCount(), 1u);
    EXPECT_EQ(mixed.GetItem(0)->GetId(), 2u);
    for (const char* text : {"<object><record listcount=\"1\"><record id=\"2\" /></record></object>",
                             "<object><record listcount=\"1\"><record type=\"99\" id=\"2\" /></record></object>"}) {
        const auto bad = XmlParseText(text);
        EXPECT_THROW(mixed.ApplyReplyXml(Datacore::FirstRecordOfDocument(bad.get()), false, false),
                     EFakeDatabaseError);
    }
}

TEST_F(ObjectList, OwnValuesCopyByTheObjectsRangeRulesAndLeaveTheItemsAlone)
{
    struct Case {
        const char* name;
        bool onlyRanges;
        std::vector<unsigned> send; // the source's send range
        std::vector<unsigned> skip; // the source's skip range
        bool copied;
    };
    const Case cases[] = {
        {"all columns", false, {}, {}, true},
        {"ranges, empty send range", true, {}, {}, false},
        {"ranges, every column", true, {0}, {}, true},
        {"ranges, the caption's column", true, {3990}, {}, true},
        {"ranges, another column", true, {31}, {}, false},
        {"ranges, caption skipped", true, {0}, {3990}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCaptionedItems source;
        source.Caption.SetValue(QStringLiteral("źródło"));
        source.AddNewTyped()->Text.SetValue(QStringLiteral("a"));
        TSmartColsRange send;
        for (unsigned column : c.send)
            send.Include(column);
        TSmartColsRange skip;
        for (unsigned column : c.skip)
            skip.Include(column);
        source.SetSendColumns(send);
        source.SetSkipColumns(skip);
        TCaptionedItems target;
        target.Caption.SetValue(QStringLiteral("cel"));
        EXPECT_TRUE(target.AssignValues(source, c.onlyRanges, false));
        EXPECT_EQ(target.Caption.GetValue(), c.copied ? QStringLiteral("źródło") : QStringLiteral("cel"));
        EXPECT_EQ(target.GetCount(), 0u);
    }
    TBasicObjectList parts(Examplemodel::PartType, nullptr, 0, 0);
    TCaptionedItems items;
    EXPECT_FALSE(items.AssignValues(parts, false, true));
}

TEST_F(ObjectList, MixedListCopiesEachItemByItsOwnType)
{
    // The factory makes nothing for the mixed type itself: copies made by it would leave the
    // copy empty while Assign answers true.
    TBasicObjectList source(TBasicObjectList::MixedType, nullptr, 0, 0);
    auto* part = new TExamplePart;
    part->Label.SetValue(QStringLiteral("część"));
    source.Add(part);
    auto* item = new TExampleItem;
    item->Text.SetValue(QStringLiteral("pozycja"));
    source.Add(item);
    TBasicObjectList copy(TBasicObjectList::MixedType, nullptr, 0, 0);
    ASSERT_TRUE(copy.Assign(source, false));
    ASSERT_EQ(copy.GetCount(), 2u);
    auto* copiedPart = dynamic_cast<TExamplePart*>(copy.GetItem(0));
    auto* copiedItem = dynamic_cast<TExampleItem*>(copy.GetItem(1));
    ASSERT_NE(copiedPart, nullptr);
    ASSERT_NE(copiedItem, nullptr);
    EXPECT_EQ(copiedPart->Label.GetValue(), QStringLiteral("część"));
    EXPECT_EQ(copiedItem->Text.GetValue(), QStringLiteral("pozycja"));
}
