/*
 * Exercises data objects from their binary records and property lists through parent and
 * sub-object trees, copying and column ranges to the memory they are placed in. The small helpers
 * send a record through an in-memory buffer, so that a test can compare exact bytes or feed in
 * bytes written by hand. The memory tests make thousands of records whose name and number follow
 * from their index, delete part of them, and look for damage in the rest. They compare usage
 * counters with readings taken earlier in the same test, so other objects made or freed between
 * the readings would disturb them.
 */
#include "testmodel.h"

#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectarena.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

using namespace Testmodel;

namespace {

class DataObject : public ::testing::Test {
protected:
    // Clone makes its copies through the factory, so the one that knows the test types has to be
    // in place before a test body runs.
    void SetUp() override { UseTestFactory(); }
};

QByteArray Write(const TBasicDataObject& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.WriteBinary(buffer);
    return bytes;
}

// The bytes come by value because QBuffer needs an array it may change, while callers pass
// constants. The sign names the version that wrote the data. The check at the end catches a read
// that stops short of the record's last byte.
void Read(TBasicDataObject& object, QByteArray bytes, const QByteArray& sign)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    object.ReadBinary(buffer, sign);
    EXPECT_TRUE(buffer.atEnd());
}

// A record built with default arguments makes its own part as sub-object 0; one built with true as
// third argument starts without. The cast is unchecked, so call this only for a record whose first
// sub-object is a part.
TTestPart* PartOf(TTestRecord& record)
{
    return static_cast<TTestPart*>(record.GetSubObject(0));
}

} // namespace

TEST_F(DataObject, BinaryFormIsTheIdThenEveryPropertyInOrder)
{
    TTestRecord record;
    record.SetId(0x01020304);
    record.Name.SetAsString(QStringLiteral("ab"));
    record.Notes.SetAsString(QStringLiteral("x\r\ny"));
    record.Count.SetValue(-1);
    record.PartId.SetValue(9);
    // Numbers are little-endian, so 0x01020304 becomes 04 03 02 01. A Varchar has one length byte
    // and a Text two, hence 02 before "ab" and 04 00 before the four bytes of the note. The part
    // inside the record adds no bytes.
    const QByteArray expected = QByteArray::fromHex("04030201"   // id
                                                    "026162"     // Varchar "ab"
                                                    "0400" "780d0a79" // Text with CR LF
                                                    "00"         // empty Varchar
                                                    "ffffffff"   // Count -1
                                                    "09000000"   // PartId
                                                    "00000000"); // RefId
    EXPECT_EQ(Write(record).toHex(), expected.toHex());

    TTestRecord copy;
    // Reads the bytes written by hand, so a mistake made alike in writing and reading would still
    // show.
    Read(copy, expected, "TST300");
    EXPECT_EQ(copy.GetId(), 0x01020304u);
    EXPECT_EQ(copy.Name.AsString(), QStringLiteral("ab"));
    EXPECT_EQ(copy.Notes.AsString(), QStringLiteral("x\r\ny"));
    EXPECT_TRUE(copy.Empty.IsEmpty());
    EXPECT_EQ(copy.Count.GetValue(), -1);
    EXPECT_EQ(copy.PartId.GetValue(), 9u);
}

TEST_F(DataObject, OlderDataSkipsTheNewerColumnAndReadsOnInStep)
{
    // Written before Count existed: no bytes for it.
    const QByteArray older = QByteArray::fromHex("05000000" "0178" "0000" "00" "09000000" "00000000");
    TTestRecord record;
    // Were Count read here all the same, it would take the bytes 09000000 meant for PartId, and
    // the record would end before RefId. The check of PartId below shows that the reading stays in
    // step.
    Read(record, older, "TST100");
    EXPECT_EQ(record.GetId(), 5u);
    EXPECT_EQ(record.Name.AsString(), QStringLiteral("x"));
    EXPECT_EQ(record.Count.GetValue(), 7); // the constructor's value stays
    EXPECT_EQ(record.PartId.GetValue(), 9u);
}

TEST_F(DataObject, TruncatedRecordIsCorruptedStorage)
{
    TTestRecord record;
    QByteArray bytes = Write(record);
    // The missing byte is the last of RefId, so that property finds three of its four bytes.
    bytes.chop(1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(record.ReadBinary(buffer, "TST300"), Dbstorage::ECorruptedStorage);
}

TEST_F(DataObject, AnIdCutShortIsReadAsFarAsItGoes)
{
    // The object's own read takes what the stream has; only a property's read reports a stream
    // that ends inside its value.
    const struct {
        const char* what;
        QByteArray bytes;
        // The id expected after reading over 0xAABBCCDD. The low byte comes first in the stream,
        // so the two bytes 01 02 replace DD and CC and give 0xAABB0201; the high half stays.
        uint32_t id;
    } cases[] = {
        {"no bytes", QByteArray(), 0xAABBCCDDu},
        {"two bytes", QByteArray::fromHex("0102"), 0xAABB0201u},
        {"four bytes", QByteArray::fromHex("01020304"), 0x04030201u},
    };
    for (const auto& c : cases) {
        // An object without properties, so no property read follows the id and reports the end of
        // the stream.
        TBasicDataObject bare(OtherType, nullptr, 0, false);
        bare.SetId(0xAABBCCDDu);
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_NO_THROW(bare.ReadBinary(buffer, "TST300")) << c.what;
        EXPECT_EQ(bare.GetId(), c.id) << c.what;
    }
}

TEST_F(DataObject, APropertyAddedAgainIsListedOnce)
{
    TTestRecord record;
    const unsigned count = record.GetPropertyCount();
    // Both properties joined the list when the record was constructed. A second entry would put
    // the value into the binary form twice and shift whatever follows it.
    record.AddProperty(&record.Name);
    record.AddProperty(&record.PartId);
    EXPECT_EQ(record.GetPropertyCount(), count);
    EXPECT_EQ(record.GetPropertyIndex(record.Name.GetColumn()), 0);
    // The binary form still holds each value once.
    TTestRecord fresh;
    EXPECT_EQ(Write(record), Write(fresh));
}

// Two properties one above the other in memory, attached to their owner as members are.
struct TTwoProperties {
    // Members are constructed in the order of their declaration and lie at rising addresses, so
    // Low is below High. Both are first listed by the owner given here, not by the record they are
    // added to later.
    explicit TTwoProperties(TBasicDataObject* owner) : Low(owner, QString(), 3011), High(owner, QString(), 3012) {}
    TVarcharProperty Low;
    TVarcharProperty High;
};

TEST_F(DataObject, APropertyAddedAgainIsListedOnceWhateverOrderTheyJoinedIn)
{
    TTestPart owner;
    TTwoProperties two(&owner);
    TTestRecord record;
    const unsigned count = record.GetPropertyCount();
    // High joins first, so the two enter in the reverse of their order in memory. A duplicate
    // check that compares only with the last entry's address would miss one of the repeats below.
    record.AddProperty(&two.High);
    record.AddProperty(&two.Low); // below the last: the list is out of address order from here
    record.AddProperty(&two.High); // above the last, and listed
    record.AddProperty(&two.Low);
    record.AddProperty(&record.RefId);
    // Five calls, but only two new entries: High at count and Low at count + 1, in the order they
    // joined. This is an assertion that stops the test because the next lines index by that count.
    ASSERT_EQ(record.GetPropertyCount(), count + 2);
    EXPECT_EQ(record.GetProperty(count), &two.High);
    EXPECT_EQ(record.GetProperty(count + 1), &two.Low);
}

// Twenty properties of a type no object was made of before: the first objects find less room
// than they need and the later ones room given from the earlier; every one lists its own
// properties once each, in construction order.
struct TWideRecord : TBasicDataObject {
    // The base is constructed first, then Name through its initializer, and only then this body
    // runs. That puts Name at index 0 and Values[i] at index i + 1, with columns 3101 to 3119.
    TWideRecord() : TBasicDataObject(4321, nullptr, 0, false)
    {
        for (unsigned i = 0; i < Values.size(); ++i)
            Values[i] = std::make_unique<TUnsignedIntegerProperty>(this, i, uint16_t(3101 + i));
    }
    TVarcharProperty Name{this, QString(), 3100};
    std::array<std::unique_ptr<TUnsignedIntegerProperty>, 19> Values;
};

TEST_F(DataObject, EveryObjectOfANewTypeListsItsPropertiesInOrder)
{
    // Each round's record is gone before the next is made. Repeating the check covers both the
    // list that has to grow while its object is constructed and the one made with enough room.
    for (int round = 0; round < 4; ++round) {
        TWideRecord record;
        // Name and the 19 numbers.
        ASSERT_EQ(record.GetPropertyCount(), 20u) << round;
        EXPECT_EQ(record.GetProperty(0), &record.Name) << round;
        for (unsigned i = 0; i < record.Values.size(); ++i)
            EXPECT_EQ(record.GetProperty(i + 1), record.Values[i].get()) << round << ' ' << i;
    }
}

TEST_F(DataObject, ObjectWithoutPropertiesWritesOnlyItsId)
{
    TBasicDataObject bare(OtherType, nullptr, 0, false);
    bare.SetId(3);
    // The id 3 in four little-endian bytes, with no property count or end mark after it.
    EXPECT_EQ(Write(bare).toHex(), QByteArray("03000000"));
}

TEST_F(DataObject, ConstructionTiesSubObjectsOnlyWithALinkColumn)
{
    TTestRecord parent(nullptr, 0, true);
    auto* linked = new TTestPart(&parent, 3005);
    // A link column of 0 sets the parent but does not list the object among the parent's
    // sub-objects, so this one can live on the stack. It is declared after the parent and
    // therefore destroyed before it.
    TTestPart loose(&parent, 0);
    EXPECT_EQ(parent.GetSubObjectCount(), 1u);
    EXPECT_EQ(parent.GetSubObject(0), linked);
    EXPECT_EQ(loose.GetParent(), &parent);
    // Setting the parent it already has does not list the loose object either, so the count stays
    // 1.
    loose.SetParent(&parent); // the same parent: nothing changes
    EXPECT_EQ(parent.GetSubObjectCount(), 1u);
    // A newly constructed object counts as modified but not as inserted; the assignment tests
    // below start from the same state.
    EXPECT_TRUE(parent.IsModified());
    EXPECT_FALSE(parent.IsInserted());
}

TEST_F(DataObject, SetParentMovesTheObjectBetweenParents)
{
    TTestRecord a(nullptr, 0, true), b(nullptr, 0, true);
    auto* part = new TTestPart(&a, 3005);
    // The part leaves the first parent's list as it enters the second's, so it is never listed by
    // both when the two are destroyed. Its link column goes with it.
    part->SetParent(&b);
    EXPECT_EQ(a.GetSubObjectCount(), 0u);
    ASSERT_EQ(b.GetSubObjectCount(), 1u);
    EXPECT_EQ(part->GetLinkColumn(), 3005);
}

TEST_F(DataObject, AssignCopiesStateButNotModifiedSelectedLinkOrOrdinal)
{
    TTestRecord source, target;
    source.SetId(11);
    source.SetInserted(true);
    source.SetSelected(true);
    source.SetOrdinal(4);
    source.SetReadOnly(true);
    // The target is modified from its construction. With the flag cleared in the source, finding
    // it still set in the target shows that Assign did not copy it.
    source.ClearFlags(TBasicDataObject::sfModified);
    source.Name.SetAsString(QStringLiteral("n"));
    PartOf(source)->Label.SetAsString(QStringLiteral("p"));
    ASSERT_TRUE(target.Assign(source, false));
    EXPECT_EQ(target.GetId(), 11u);
    EXPECT_TRUE(target.IsInserted());
    EXPECT_TRUE(target.IsReadOnly());
    EXPECT_TRUE(target.IsModified());
    EXPECT_FALSE(target.IsSelected());
    EXPECT_EQ(target.GetOrdinal(), 0u);
    EXPECT_EQ(target.Name.AsString(), QStringLiteral("n"));
    EXPECT_EQ(PartOf(target)->Label.AsString(), QStringLiteral("p"));

    TTestPart other;
    // An object of another type is refused with false, by Assign and AssignValues alike.
    EXPECT_FALSE(target.Assign(other, false));
    EXPECT_FALSE(target.AssignValues(other, false, true));
}

TEST_F(DataObject, AssignAsNewClearsIdentityAndRanges)
{
    TTestRecord source, target;
    source.SetId(3);
    target.SetId(8);
    target.SetDeleted(true);
    target.SetSelected(true);
    target.SetSendColumns(TSmartColsRange().Include(3001));
    target.SetRetrieveColumns(TRetrieveColsRange());
    TRetrieveColsRange retrieve;
    // A retrieve range starts with column 0, which has to be excluded to leave 3001 alone. The
    // check below then tells a range that was reset from one that was kept.
    retrieve.Exclude(0).Include(3001);
    target.SetRetrieveColumns(retrieve);
    source.Name.SetAsString(QStringLiteral("n"));
    ASSERT_TRUE(target.AssignAsNew(source, false));
    // Neither the source's 3 nor the target's own 8 remains: the target becomes an object without
    // an id. Its deleted mark goes too, while its selection stays.
    EXPECT_EQ(target.GetId(), 0u);
    EXPECT_FALSE(target.IsDeleted());
    EXPECT_TRUE(target.IsSelected());
    EXPECT_TRUE(target.SendColumns().IsEmpty());
    std::vector<uint32_t> columns;
    target.RetrieveColumns().GetColumns(columns);
    // The retrieve range is not left empty but returns to its starting content, column 0.
    EXPECT_EQ(columns, std::vector<uint32_t>{0});
    EXPECT_EQ(target.Name.AsString(), QStringLiteral("n"));
}

TEST_F(DataObject, AssignValuesWithOnlyRangesFollowsTheOthersSendAndSkipColumns)
{
    TTestRecord source, target;
    source.Name.SetAsString(QStringLiteral("n"));
    source.Notes.SetAsString(QStringLiteral("t"));
    target.AssignValues(source, true, true); // empty send range: nothing copied
    EXPECT_TRUE(target.Name.IsEmpty());

    // Column 0 acts as all columns here: Name is copied although 3001 is not in the range. The
    // skip range is applied on top of it, so Notes (3002) stays empty.
    source.SetSendColumns(TSmartColsRange().Include(0));
    source.SetSkipColumns(TSmartColsRange().Include(3002));
    target.AssignValues(source, true, true);
    EXPECT_EQ(target.Name.AsString(), QStringLiteral("n"));
    EXPECT_TRUE(target.Notes.IsEmpty());
}

TEST_F(DataObject, AssignValuesLeavesSubObjectsWhenTheirCountsDiffer)
{
    // The source has its own part and the target none. The target's own values are copied and the
    // call still reports success, but no part is made to even out the counts.
    TTestRecord source, target(nullptr, 0, true);
    PartOf(source)->Label.SetAsString(QStringLiteral("p"));
    source.Name.SetAsString(QStringLiteral("n"));
    EXPECT_TRUE(target.AssignValues(source, false, true));
    EXPECT_EQ(target.Name.AsString(), QStringLiteral("n"));
    EXPECT_EQ(target.GetSubObjectCount(), 0u);
}

TEST_F(DataObject, AssignContentsKeepsOwnedLinksButCopiesReferentialOnes)
{
    TTestRecord source(nullptr, 0, true), target(nullptr, 0, true);
    new TTestPart(&source, 3005);
    // The third argument makes the part referential: the record refers to it through RefId (3006),
    // whereas the part at 3005 is its own and is linked through PartId.
    new TTestPart(&source, 3006, true);
    new TTestPart(&target, 3005);
    new TTestPart(&target, 3006, true);
    source.PartId.SetValue(1);
    source.RefId.SetValue(2);
    target.PartId.SetValue(10);
    ASSERT_TRUE(target.AssignContents(source, false));
    // PartId keeps 10, since it names the target's own part and the source's 1 would tie the
    // target to a part of another record. RefId only points at something both may refer to, so it
    // takes the source's 2.
    EXPECT_EQ(target.PartId.GetValue(), 10u);
    EXPECT_EQ(target.RefId.GetValue(), 2u);
}

TEST_F(DataObject, ClearValuesKeepsTheTreeTogether)
{
    TTestRecord record(nullptr, 0, true);
    new TTestPart(&record, 3005);
    new TTestPart(&record, 3006, true);
    auto* list = new TTestList(&record, 3102);
    TTestPart* item = list->AddItem();
    record.PartId.SetValue(1);
    record.RefId.SetValue(2);
    record.Name.SetAsString(QStringLiteral("n"));
    item->OwnerId.SetValue(3);
    item->Label.SetAsString(QStringLiteral("l"));
    // Clears values through the whole tree, list items included, but spares the ids that hold it
    // together: PartId, which links an owned part, and the item's OwnerId. RefId is cleared
    // because its part is only referred to.
    record.ClearValues();
    EXPECT_EQ(record.PartId.GetValue(), 1u);
    EXPECT_EQ(record.RefId.GetValue(), 0u);
    EXPECT_TRUE(record.Name.IsEmpty());
    EXPECT_EQ(item->OwnerId.GetValue(), 3u); // the item's link to the list's owner
    EXPECT_TRUE(item->Label.IsEmpty());
}

TEST_F(DataObject, FindSubObjectOfTypeCountsMatchesAndDescendsFirst)
{
    TBasicDataObject root(OtherType, nullptr, 0, false);
    auto* a = new TTestRecord(&root, 1, true); // another type, holding B
    auto* b = new TTestPart(a, 3005);
    auto* c = new TTestPart(&root, 2);
    auto* d = new TTestPart(&root, 3);
    // Without descending, only the root's direct parts count, so index 0 is c, 1 is d and 2 finds
    // nothing.
    EXPECT_EQ(root.FindSubObjectOfType(PartType, 0, false), c);
    EXPECT_EQ(root.FindSubObjectOfType(PartType, 1, false), d);
    EXPECT_EQ(root.FindSubObjectOfType(PartType, 2, false), nullptr);
    // When descending, the content of a is searched before its later siblings, so b, one level
    // deeper, comes ahead of c.
    EXPECT_EQ(root.FindSubObjectOfType(PartType, 0, true), b);
}

TEST_F(DataObject, CollectObjectsOfTypeSkipsDeletedListItemsOnly)
{
    TTestRecord record(nullptr, 0, true);
    auto* plain = new TTestPart(&record, 3005);
    plain->SetDeleted(true);
    auto* list = new TTestList(&record, 3102);
    TTestPart* kept = list->AddItem();
    list->AddItem()->SetDeleted(true);
    std::vector<TBasicDataObject*> found;
    record.CollectObjectsOfType(PartType, found);
    // The deleted mark hides an item of a list but not a part attached directly, so plain is found
    // although it is deleted. Objects come in the order of the tree, the part before the list's
    // item.
    EXPECT_EQ(found, (std::vector<TBasicDataObject*>{plain, kept}));
}

TEST_F(DataObject, ClearFlagsWalksTheTree)
{
    TTestRecord record;
    record.SetInserted(true);
    PartOf(record)->SetDeleted(true);
    // Takes the given flag from the record and its sub-objects and leaves the others alone, so the
    // record stays inserted. ClearStateFlags below removes the inserted and modified flags as
    // well.
    record.ClearFlags(TBasicDataObject::sfDeleted);
    EXPECT_TRUE(record.IsInserted());
    EXPECT_FALSE(PartOf(record)->IsDeleted());
    record.ClearStateFlags();
    EXPECT_FALSE(record.IsInserted());
    EXPECT_FALSE(record.IsModified());
}

TEST_F(DataObject, RangesReachSubObjects)
{
    TTestRecord record(nullptr, 0, true);
    auto* owned = new TTestPart(&record, 3005);
    auto* referential = new TTestPart(&record, 3006, true);
    record.SetSendColumns(TSmartColsRange().Include(3001));
    EXPECT_TRUE(owned->SendColumns().Contains(3001));
    // The send range stops at a referential part, which is not saved as part of this record, while
    // the skip range set at the end reaches it.
    EXPECT_FALSE(referential->SendColumns().Contains(3001));
    owned->SetSendColumns(TSmartColsRange().Include(3101));
    std::vector<uint32_t> columns;
    // GetSendColumns gathers the ranges of the tree: 3001 from the record and 3101, which replaced
    // 3001 in the part. SendColumns, in contrast, gives the object's own range.
    record.GetSendColumns().GetColumns(columns);
    EXPECT_EQ(columns, (std::vector<uint32_t>{3001, 3101}));
    record.SetSkipColumns(TSmartColsRange().Include(3002));
    EXPECT_TRUE(referential->SkipColumns().Contains(3002));
}

// A range given to an object reaches its owned sub-objects as one set, not a copy each.
TEST_F(DataObject, SendColumnsReachSubObjectsAsOneSet)
{
    TTestRecord record(nullptr, 0, true);
    auto* owned = new TTestPart(&record, 3005);
    auto* referential = new TTestPart(&record, 3006, true);
    auto* list = new TTestList(&record, 3102);
    TTestPart* item = list->AddItem();
    TSmartColsRange all;
    all.Include(0);
    record.SetSendColumns(all);
    // Compares the addresses of the sets, not their content: equal pointers show that the range
    // was shared on its way down, whereas equal columns could also come from separate copies.
    EXPECT_EQ(record.SendColumns().GetSet(), all.GetSet());
    EXPECT_EQ(owned->SendColumns().GetSet(), all.GetSet());
    EXPECT_EQ(list->SendColumns().GetSet(), all.GetSet());
    EXPECT_EQ(item->SendColumns().GetSet(), all.GetSet());
    // Null and not merely empty: no set was made for the part the range does not reach.
    EXPECT_EQ(referential->SendColumns().GetSet(), nullptr);
}

TEST_F(DataObject, FieldListFormRoundTrips)
{
    TTestRecord record;
    record.Name.SetAsString(QStringLiteral("n"));
    TBasicDataObject::TDBFields fields;
    record.GetFields(fields);
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0].Column, 3001u);
    EXPECT_EQ(fields[0].Value, QStringLiteral("n"));
    EXPECT_EQ(fields[0].Type, 0u);

    TTestRecord other;
    // Column 3004 comes twice and the first value wins, so Count is 42 and not 1. Column 9999
    // belongs to no property and is passed over without an error.
    other.SetFields({{3004, QStringLiteral("42")}, {9999, QStringLiteral("x")}, {3004, QStringLiteral("1")}});
    EXPECT_EQ(other.Count.GetValue(), 42);
    EXPECT_EQ(other.GetPropertyByColumn(3004), &other.Count);
    // An index is a place in the list of six properties, so the last column, 3006, is at 5. A
    // column that is not there gives -1.
    EXPECT_EQ(other.GetPropertyIndex(3006), 5);
    EXPECT_EQ(other.GetPropertyIndex(1), -1);
}

TEST_F(DataObject, CloneMakesACompleteCopyThroughTheFactory)
{
    TTestRecord record;
    record.SetId(5);
    record.Name.SetAsString(QStringLiteral("n"));
    PartOf(record)->Label.SetAsString(QStringLiteral("p"));
    std::unique_ptr<TBasicDataObject> copy(record.Clone());
    // The cast succeeds only if the factory made a real TTestRecord and not a plain base object.
    // The pointer merely looks into the copy, which the unique_ptr owns.
    auto* clone = dynamic_cast<TTestRecord*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetId(), 5u);
    EXPECT_EQ(clone->Name.AsString(), QStringLiteral("n"));
    EXPECT_EQ(PartOf(*clone)->Label.AsString(), QStringLiteral("p"));
}

TEST_F(DataObject, CloneOfATypeTheFactoryDoesNotMakeIsAnError)
{
    TBasicDataObject stranger(OtherType, nullptr, 0, false);
    try {
        // Should Clone return after all, the delete frees its result before the test fails.
        // Normally the exception leaves the line first and nothing is deleted.
        delete stranger.Clone();
        FAIL() << "no error";
    } catch (const EUnknownObjectType& e) {
        EXPECT_EQ(e.GetTypeId(), OtherType);
    }
}

// The memory of the objects a store load makes.

namespace {

using Datacore::DataObjectArenaUsage;
using Datacore::IsInDataObjectArena;
using Datacore::TDataObjectArenaScope;

// Enough records to fill more than one block.
constexpr int ArenaTestRecords = 12000;

std::vector<std::unique_ptr<TTestRecord>> MakeArenaTestRecords(int count)
{
    std::vector<std::unique_ptr<TTestRecord>> records;
    for (int i = 0; i < count; ++i) {
        // Made without a part, so the count of records is also the count of TTestRecord objects,
        // on which the lower bounds for used bytes rest. Name and number repeat the index, which
        // lets a test recognise a record whose memory was overwritten.
        records.push_back(std::make_unique<TTestRecord>(nullptr, 0, true));
        records.back()->Name.SetAsString(QStringLiteral("kontrahent %1").arg(i));
        records.back()->PartId.SetValue(uint32_t(i));
    }
    return records;
}

} // namespace

TEST_F(DataObject, ObjectsOfALoadShareBlocksUntilTheLastOneIsDeleted)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "objects come from the heap under AddressSanitizer";
    // The counters cover the whole process and not this test alone, so the later checks compare
    // with this reading instead of zero.
    const auto before = DataObjectArenaUsage();
    auto outside = std::make_unique<TTestRecord>();
    EXPECT_FALSE(IsInDataObjectArena(outside.get()));

    std::vector<std::unique_ptr<TTestRecord>> records;
    {
        const TDataObjectArenaScope load;
        records = MakeArenaTestRecords(ArenaTestRecords / 2);
        {
            // A section read within the load continues in the load's blocks.
            const TDataObjectArenaScope section;
            // Moves the owning pointers only; the records stay where the inner load placed them.
            for (auto& record : MakeArenaTestRecords(ArenaTestRecords / 2))
                records.push_back(std::move(record));
        }
        // An object with sub-objects of its own.
        records.push_back(std::make_unique<TTestRecord>());
    }
    auto after = std::make_unique<TTestRecord>();
    EXPECT_FALSE(IsInDataObjectArena(after.get()));
    for (const auto& record : records)
        ASSERT_TRUE(IsInDataObjectArena(record.get()));
    const auto loaded = DataObjectArenaUsage();
    // A lower bound: property lists and the unused ends of blocks may add to it.
    EXPECT_GE(loaded.BytesInUse, before.BytesInUse + ArenaTestRecords * sizeof(TTestRecord));

    // Every other one deleted here: the rest keep their values and their blocks.
    for (std::size_t i = 0; i < records.size(); i += 2)
        records[i].reset();
    for (std::size_t i = 1; i + 1 < records.size(); i += 2) {
        // Each half of the load numbered its records from 0, so index 6001 holds the record named
        // with 6001 % 6000 = 1.
        const int n = int(i) % (ArenaTestRecords / 2);
        ASSERT_EQ(records[i]->Name.AsString(), QStringLiteral("kontrahent %1").arg(n));
        ASSERT_EQ(records[i]->PartId.GetValue(), uint32_t(n));
    }
    // Half the records are gone, yet the figure has not moved: a block counts as used in full
    // while one of its objects lives, and the deleted ones were spread over all the blocks.
    EXPECT_EQ(DataObjectArenaUsage().BytesInUse, loaded.BytesInUse);
    // The others on another thread, as a store is dropped where it was last used.
    std::thread([&records] { records.clear(); }).join();
    EXPECT_EQ(DataObjectArenaUsage().BytesInUse, before.BytesInUse);
}

TEST_F(DataObject, APropertyListGrownAfterItsLoadKeepsItsPropertiesAndFreesTheBlock)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "objects come from the heap under AddressSanitizer";
    const auto before = DataObjectArenaUsage();
    std::unique_ptr<TTestRecord> record;
    {
        const TDataObjectArenaScope load;
        record = std::make_unique<TTestRecord>(nullptr, 0, true);
    }
    ASSERT_TRUE(IsInDataObjectArena(record.get()));
    // Taken before the growth, so the checks can tell the properties listed during the load from
    // the 20 attached after it.
    const unsigned count = record->GetPropertyCount();
    ASSERT_GT(count, 0u);
    // More properties than the list was made with room for, attached after the load.
    std::vector<std::unique_ptr<TVarcharProperty>> added;
    for (int i = 0; i < 20; ++i)
        added.push_back(std::make_unique<TVarcharProperty>(record.get(), QString::number(i), 3001));
    // All 20 share column 3001 and are still listed one by one, because a property is recognised
    // as already listed by its identity and not by its column.
    ASSERT_EQ(record->GetPropertyCount(), count + 20);
    EXPECT_EQ(record->GetProperty(0), &record->Name);
    EXPECT_EQ(record->GetProperty(count - 1), &record->RefId);
    for (unsigned i = 0; i < 20; ++i)
        EXPECT_EQ(record->GetProperty(count + i), added[i].get()) << i;
    // The record goes while the added properties still exist. Its list outgrew the place it had in
    // the block, and that place must be given up too, or the block would stay in use.
    record.reset();
    EXPECT_EQ(DataObjectArenaUsage().BytesInUse, before.BytesInUse);
}

TEST_F(DataObject, ObjectsDeletedInABatchGiveTheirBlocksBackByItsEnd)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "objects come from the heap under AddressSanitizer";
    const auto before = DataObjectArenaUsage();
    std::vector<std::unique_ptr<TTestRecord>> records;
    {
        const TDataObjectArenaScope load;
        records = MakeArenaTestRecords(ArenaTestRecords);
    }
    const auto loaded = DataObjectArenaUsage();
    // Objects made outside a load among them, deleted in the same batches.
    for (auto& record : MakeArenaTestRecords(100))
        records.push_back(std::move(record));
    {
        // Every other one, in an inner batch too: the rest keep their values and blocks.
        const Datacore::TDataObjectFreeBatch batch;
        for (std::size_t i = 0; i < records.size(); i += 2) {
            // An inner batch ends with each deletion while the outer one is still open, so its end
            // must not disturb what the outer batch has yet to give back.
            const Datacore::TDataObjectFreeBatch inner;
            records[i].reset();
        }
    }
    EXPECT_EQ(DataObjectArenaUsage().BytesInUse, loaded.BytesInUse);
    for (std::size_t i = 1; i < records.size(); i += 2) {
        // The last 100 records were made by a call of their own and numbered from 0 again: index
        // 12001 holds number 1.
        const int n = int(i) < ArenaTestRecords ? int(i) : int(i) - ArenaTestRecords;
        ASSERT_EQ(records[i]->Name.AsString(), QStringLiteral("kontrahent %1").arg(n));
    }
    // The rest on another thread, within a batch and while that thread loads objects of its own.
    std::thread([&records] {
        // The thread has a load of its own open while it deletes, so blocks being filled and
        // blocks being emptied meet on one thread. The batch ends before the load does.
        const TDataObjectArenaScope load;
        auto others = MakeArenaTestRecords(ArenaTestRecords / 4);
        {
            const Datacore::TDataObjectFreeBatch batch;
            records.clear();
            others.clear();
        }
    }).join();
    // The figure returns to the first reading only if both the records from the main thread and
    // the 3000 made on the other one gave back their blocks.
    EXPECT_EQ(DataObjectArenaUsage().BytesInUse, before.BytesInUse);
}

TEST_F(DataObject, ObjectsMadeOutsideALoadShareSlabsOfTheirSizeAndGiveEmptiedOnesBack)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "objects come from the heap under AddressSanitizer";
    const auto before = Datacore::DataObjectSlabUsage();
    // Enough for several blocks of two megabytes.
    constexpr int count = 40000;
    auto records = MakeArenaTestRecords(count);
    for (const auto& record : records) {
        ASSERT_TRUE(Datacore::IsInDataObjectSlab(record.get()));
        ASSERT_FALSE(IsInDataObjectArena(record.get()));
    }
    // Read at the peak, with all 40000 records alive. It serves below as the ceiling for the
    // records made again.
    const std::size_t made = Datacore::DataObjectSlabUsage().BytesInUse;
    EXPECT_GE(made, before.BytesInUse + count * sizeof(TTestRecord));

    // Every other one deleted, in an order unlike the making, and as many made again: they
    // take the places left, and the rest keep their values.
    for (int i = count - 1; i >= 0; i -= 2)
        records[std::size_t(i)].reset();
    // As many as were just deleted, 20000. If they went to new blocks instead of the gaps, the use
    // would rise above the peak.
    auto again = MakeArenaTestRecords(count / 2);
    EXPECT_LE(Datacore::DataObjectSlabUsage().BytesInUse, made);
    for (int i = 0; i < count; i += 2) {
        ASSERT_EQ(records[std::size_t(i)]->Name.AsString(), QStringLiteral("kontrahent %1").arg(i));
        ASSERT_EQ(records[std::size_t(i)]->PartId.GetValue(), uint32_t(i));
        ASSERT_EQ(again[std::size_t(i / 2)]->Name.AsString(), QStringLiteral("kontrahent %1").arg(i / 2));
    }
    for (auto& record : again)
        records.push_back(std::move(record));
    // The rest on another thread. Each size keeps at most the block it fills (the records'
    // and their property lists'); every other block goes back.
    std::thread([&records] { records.clear(); }).join();
    const auto after = Datacore::DataObjectSlabUsage();
    // One block of two megabytes may stay for each of the two sizes, so up to four megabytes above
    // the first reading are allowed.
    EXPECT_LE(after.BytesInUse, before.BytesInUse + 2 * (std::size_t(2) << 20));
    // Emptied blocks turn up in the free figure: they are kept for later use and no longer count
    // as in use.
    EXPECT_GT(after.BytesFree, before.BytesFree);
}

TEST_F(DataObject, ObjectsMadeAndDeletedOnSeveralThreadsKeepTheirValues)
{
    // Each thread makes records, deletes some of them and some of the next thread's, and makes
    // more in their places; every record left must hold what it was given.
    constexpr int threads = 4;
    // This test checks values and not usage, so it also runs where objects come from the heap.
    constexpr int perThread = 6000;
    std::vector<std::vector<std::unique_ptr<TTestRecord>>> made(threads);
    auto make = [](std::vector<std::unique_ptr<TTestRecord>>& records, int thread, int from, int to) {
        for (int i = from; i < to; ++i) {
            auto record = std::make_unique<TTestRecord>(nullptr, 0, true);
            record->Name.SetAsString(QStringLiteral("t%1 n%2").arg(thread).arg(i));
            // The number alone does not identify a record: item 6000 of thread 0 and item 0 of
            // thread 1 both get 6000. The name, which holds thread and index, tells them apart.
            record->PartId.SetValue(uint32_t(thread * perThread + i));
            records.push_back(std::move(record));
        }
    };
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] { make(made[t], t, 0, perThread); });
        for (auto& worker : workers)
            worker.join();
    }
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // A worker touches only the vector of its own index, so the vectors need no lock; what
            // the threads share is the memory behind the objects. These are new threads, so the
            // records they delete were made on others.
            workers.emplace_back([&, t] {
                for (int i = 0; i < perThread; i += 3)
                    made[t][std::size_t(i)].reset();
                // Appends from index 6000 on, since the emptied pointers keep their places. The
                // index in the vector therefore still equals the number in the name, which the
                // check below relies on.
                make(made[t], t, perThread, 2 * perThread);
            });
        }
        for (auto& worker : workers)
            worker.join();
    }
    for (int t = 0; t < threads; ++t) {
        for (std::size_t i = 0; i < made[t].size(); ++i) {
            // One of the 2000 pointers emptied in the second round.
            if (!made[t][i])
                continue;
            const int n = int(i);
            ASSERT_EQ(made[t][i]->Name.AsString(), QStringLiteral("t%1 n%2").arg(t).arg(n));
            ASSERT_EQ(made[t][i]->PartId.GetValue(), uint32_t(t * perThread + n));
        }
    }
    // Deleted on threads other than their makers'.
    std::vector<std::thread> workers;
    // Shifted by one, so worker 3 clears the records of index 0 and each vector is cleared by
    // exactly one thread.
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] { made[(t + 1) % threads].clear(); });
    for (auto& worker : workers)
        worker.join();
}

TEST_F(DataObject, TheNextLoadReusesTheBlocksOfAnEarlierOne)
{
    if (!Datacore::DataObjectArenaUsed())
        GTEST_SKIP() << "objects come from the heap under AddressSanitizer";
    std::size_t blocks = 0;
    for (int round = 0; round < 3; ++round) {
        // Declared inside the loop, so the records of a round are deleted before the next load
        // begins and their blocks are free for it.
        std::vector<std::unique_ptr<TTestRecord>> records;
        {
            const TDataObjectArenaScope load;
            records = MakeArenaTestRecords(ArenaTestRecords);
        }
        for (int i = 0; i < ArenaTestRecords; i += 97)
            ASSERT_EQ(records[i]->Name.AsString(), QStringLiteral("kontrahent %1").arg(i));
        const auto usage = DataObjectArenaUsage();
        // The first round sets the mark. Used and free bytes are added up because a block moves
        // between the two figures; a sum that grows in a later round would mean new blocks were
        // taken while free ones lay ready.
        if (round == 0)
            blocks = usage.BytesInUse + usage.BytesFree;
        EXPECT_EQ(usage.BytesInUse + usage.BytesFree, blocks) << round;
    }
}
