/*
 * Sends the ledger's server requests of action 51 as lists of "name=value" lines and compares the
 * whole answer, check line included. The exaction number picks the operation: numbering, date
 * ranges, counts, deletion by number, detaching receipts from a book entry, or bringing the
 * equipment record in step with the book. Tests fill a store directly, run requests through a
 * server bound to that store, then look at the answer, the stored objects or both. The receipt
 * lists are the exception: they are queried from the store without the server.
 */
#include "ledger/model/dbserver.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "storetest.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/networkclient.h"
#include "storage/querydata.h"

#include <QBuffer>

#include <functional>
#include <memory>

using namespace Dbstorage;
using namespace Qmdataspace;

namespace {

class LedgerServer : public Ledgertest::StoreTest {
protected:
    // Builds the expected answer: the body, a line break, and the MD5 of the body after
    // TrimControls. A test therefore states only the body, and a wrong check line fails it as
    // well.
    static QByteArray Reply(const QByteArray& body)
    {
        return body + "\r\n" + MD5HexString(Network::TrimControls(body));
    }
    QByteArray Run(const QList<QByteArray>& lines) { return Run(lines, server); }
    // Takes the server as an argument for tests that need a store of their own. Each run writes
    // into a new buffer, so an answer never holds leftovers of the one before.
    static QByteArray Run(const QList<QByteArray>& lines, Network::TDBServer& on)
    {
        QBuffer reply;
        reply.open(QIODevice::ReadWrite);
        on.Execute(lines, reply);
        return reply.data();
    }
    // A failure is three lines, FAIL, the code and its text, and then the check line. The text is
    // asked of the fixture's server even when another server gave the answer, which works as long
    // as a code has the same text on both.
    QByteArray Fail(int code) { return Reply("FAIL\r\n" + QByteArray::number(code) + "\r\n" + server.GetErrorText(code).toUtf8()); }
    // A document-data record and, for kinds 1 and 2, its internal receipt (for 3-5 a
    // cost-update receipt) pointing at it; the receipt's id (the tables number from 1).
    uint32_t AddDocument(unsigned kind, const QString& number, TDateTime issued = TDateTime())
    {
        // The document data goes in first, because the receipt's link needs its id. Without a date
        // argument the issue date stays empty, which the date range test relies on.
        const uint32_t id = Add<TBasicDocumentData>([&](TBasicDocumentData& d) {
            d.Kind.SetValue(kind);
            d.Number.SetValue(number);
            d.IssueDate.SetValue(issued);
        })->GetId();
        if (kind <= 2)
            return Add<TInternalReceipt>([&](TInternalReceipt& r) { r.DocumentDataId.SetValue(id); })->GetId();
        return Add<TCostUpdateReceipt>([&](TCostUpdateReceipt& r) { r.DocumentDataId.SetValue(id); })->GetId();
    }
    // A whole receipt stored as the program stores it: its document data, its own data and
    // itself (type 35 for kinds 1 and 2, else 51).
    struct TStoredReceipt {
        // The ids are kept so that a test can look for every part on its own after the receipt is
        // deleted or changed. OwnDataType is needed beside OwnDataId because the two receipt types
        // keep their own data in different tables.
        uint32_t Id = 0;
        uint32_t DataId = 0;
        int OwnDataType = 0;
        uint32_t OwnDataId = 0;
    };
    TStoredReceipt AddReceipt(unsigned kind, const QString& number, TDateTime issued, uint32_t bookItem = 0)
    {
        // With false as the second argument the receipt comes with its parts, so its document data
        // can be filled in before anything is stored. The unique_ptr keeps ownership; document is
        // only a view of the same object.
        std::unique_ptr<TBasicDataObject> made(TDataObjectFactory::CreateByType(kind <= 2 ? 35 : 51, false));
        auto* document = dynamic_cast<TBasicDocument*>(made.get());
        EXPECT_NE(document, nullptr);
        if (!document)
            return {};
        TBasicDocumentData* data = document->GetDocumentData();
        data->Kind.SetValue(kind);
        data->Number.SetValue(number);
        data->IssueDate.SetValue(issued);
        data->BookItemId.SetValue(bookItem);
        // Stores the receipt and its parts in one call. The ids returned below are read from these
        // same objects, so that can only happen afterwards.
        store.InsertObjectTree(*document);
        TBasicDataObject* own = nullptr;
        if (auto* internal = dynamic_cast<TInternalReceipt*>(document))
            own = internal->GetReceiptData();
        else if (auto* costUpdate = dynamic_cast<TCostUpdateReceipt*>(document))
            own = costUpdate->GetReceiptData();
        return {document->GetId(), data->GetId(), own ? own->GetTypeId() : 0, own ? own->GetId() : 0};
    }
    // Looks the record up anew on each call, so a test sees what the server has just changed. The
    // store keeps ownership of the object.
    const TBasicDocumentData* StoredData(uint32_t dataId)
    {
        return dynamic_cast<TBasicDocumentData*>(store.FindContainer(32)->FindById(dataId));
    }
    QByteArray Cell(uint32_t queryId, QList<QString> parameters)
    {
        const TQueryData query = RunQuery(queryId, parameters);
        return query.Rows.isEmpty() ? QByteArray("<none>") : query.Rows.first();
    }

    // Holds the fixture's store by reference. The store belongs to the base class, so it is built
    // before the server and outlives it.
    Network::TDBServer server{store};
};

TEST_F(LedgerServer, UnknownOrMissingExactionAnswersFail13)
{
    // A missing exaction, 0, and 12, one above the highest number used in these tests, all get the
    // same answer.
    EXPECT_EQ(Run({"action=51"}), Fail(13));
    EXPECT_EQ(Run({"action=51", "exaction=0"}), Fail(13));
    EXPECT_EQ(Run({"action=51", "exaction=12"}), Fail(13));
    EXPECT_EQ(server.GetErrorText(13), QStringLiteral("Zażądano operacji nieznanego typu."));
}

TEST_F(LedgerServer, NextNumberNeedsAllFiveFields)
{
    // Only seqnopadding is left out here. The empty suffix is not the reason for the failure: the
    // next test sends it empty too and gets a number.
    EXPECT_EQ(Run({"action=51", "exaction=1", "documenttype=1", "documentdate=2015-03-01", "seqnoprefix=FV/",
                   "seqnosuffix="}),
              Fail(7));
    EXPECT_EQ(server.GetErrorText(7), QStringLiteral("Zapytanie do serwera jest nieprawidłowe."));
}

TEST_F(LedgerServer, NextNumberFollowsTheLargestMatchingCounter)
{
    const QList<QByteArray> request{"action=51", "exaction=1", "documenttype=1", "documentdate=2015-03-01",
                                    "seqnoprefix=FV/", "seqnosuffix=", "seqnopadding=4"};
    EXPECT_EQ(Run(request), Reply("FV/0001"));
    // The largest counter wins, whatever the order of storing or the kind: 7 and 12 match the
    // prefix, 12 + 1 is 13, and padding to four digits gives FV/0013. "FV/12A" does not count, as
    // with an empty suffix the rest after the prefix has to be a number. The documents have no
    // issue date and count all the same.
    AddDocument(1, "FV/0007");
    AddDocument(4, "FV/0012"); // every kind counts
    AddDocument(1, "FV/12A");
    EXPECT_EQ(Run(request), Reply("FV/0013"));
    // Type 9 is none of the kinds 1 to 5. That is answered with NULL, not with a failure.
    EXPECT_EQ(Run({"action=51", "exaction=1", "documenttype=9", "documentdate=2015-03-01", "seqnoprefix=FV/",
                   "seqnosuffix=", "seqnopadding=4"}),
              Reply("NULL"));
    // Any padding is padded to, also one wider than a stored number can be.
    const QByteArray padded = Run({"action=51", "exaction=1", "documenttype=1", "documentdate=2015-03-01",
                                   "seqnoprefix=FV/", "seqnosuffix=", "seqnopadding=300"});
    // 298 zeros and the two digits of 13 make up the 300 asked for.
    EXPECT_EQ(padded, Reply("FV/" + QByteArray(298, '0') + "13"));
    // At the largest counter a number can be read back with, no number is proposed: the
    // next one would read back as 0 and be proposed again.
    AddDocument(2, "FV/4294967295");
    EXPECT_EQ(Run(request), Reply("NULL"));
}

TEST_F(LedgerServer, LastNumberOfAKindIsTheLastStored)
{
    EXPECT_EQ(Run({"action=51", "exaction=6", "documenttype=2"}), Reply("NULL"));
    // W/3 is expected although W/9 is larger: here the order of storing decides, not the counter.
    // W/4 is stored later still but is of kind 1, so it is passed over.
    AddDocument(2, "W/9");
    AddDocument(2, "W/3");
    AddDocument(1, "W/4");
    EXPECT_EQ(Run({"action=51", "exaction=6", "documenttype=2"}), Reply("W/3"));
    EXPECT_EQ(Run({"action=51", "exaction=6"}), Fail(7));
}

TEST_F(LedgerServer, DateRangeOfAStoreWithoutReceiptsIsTwoEmptyDates)
{
    // An empty date is day zero of TDateTime, which is written as 1899-12-30. A caller has to read
    // this pair as "no range".
    EXPECT_EQ(Run({"action=51", "exaction=2"}), Reply("1899-12-30\r\n1899-12-30"));
}

TEST_F(LedgerServer, DateRangeSkipsDocumentsWithoutIssueDate)
{
    // The later date is stored first, so taking the first and last record would give the range
    // backwards. Exaction 2 covers kinds 1 and 2, here A and C; exaction 11 covers kinds 3 to 5,
    // here D and F.
    AddDocument(1, "A", EncodeDate(2015, 3, 5));
    AddDocument(2, "B");
    AddDocument(2, "C", EncodeDate(2015, 1, 9));
    AddDocument(3, "D", EncodeDate(2014, 1, 1));
    // An undated document between two dated ones: were it taken, the first date would fall
    // back to empty and the later document would take its place, leaving D outside the range.
    AddDocument(4, "E");
    AddDocument(5, "F", EncodeDate(2014, 6, 1));
    EXPECT_EQ(Run({"action=51", "exaction=2"}), Reply("2015-01-09\r\n2015-03-05"));
    EXPECT_EQ(Run({"action=51", "exaction=11"}), Reply("2014-01-01\r\n2014-06-01"));
}

TEST_F(LedgerServer, CountsByDocumentKind)
{
    // One document of each kind: exaction 5 counts kinds 1 and 2 and gets 2, exaction 10 counts
    // kinds 3 to 5 and gets 3.
    AddDocument(1, "A");
    AddDocument(2, "B");
    AddDocument(3, "C");
    AddDocument(4, "D");
    AddDocument(5, "E");
    EXPECT_EQ(Run({"action=51", "exaction=5"}), Reply("2"));
    EXPECT_EQ(Run({"action=51", "exaction=10"}), Reply("3"));
}

TEST_F(LedgerServer, NumberInUseAndDeletionOfOtherInternalReceiptsOnly)
{
    // X/1 is held by an internal receipt and by a cost-update receipt, so the test can tell which
    // of them a deletion removes.
    const uint32_t first = AddDocument(1, "X/1");
    const uint32_t costUpdate = AddDocument(4, "X/1");
    const uint32_t second = AddDocument(2, "X/2");
    // A new document: any stored document with the number counts.
    EXPECT_EQ(Run({"action=51", "exaction=3", "referentialseqno=X/1", "referentialobjecttype=35",
                   "referentialdocumentid=0"}),
              Reply("YES"));
    // A stored document whose own number is the only match.
    EXPECT_EQ(Run({"action=51", "exaction=3", "referentialseqno=X/2", "referentialobjecttype=35",
                   "referentialdocumentid=" + QByteArray::number(second)}),
              Reply("NO"));
    // The document id may be 0 for a new document, but it may not be left out.
    EXPECT_EQ(Run({"action=51", "exaction=3", "referentialseqno=X/2", "referentialobjecttype=35"}), Fail(7));
    // A type without document data is refused, nothing is touched.
    EXPECT_EQ(Run({"action=51", "exaction=4", "referentialseqno=X/1", "referentialobjecttype=18",
                   "referentialdocumentid=0"}),
              Fail(7));
    EXPECT_TRUE(store.ObjectExists(35, first));
    EXPECT_EQ(Run({"action=51", "exaction=4", "referentialseqno=X/1", "referentialobjecttype=35",
                   "referentialdocumentid=0"}),
              Reply("OK"));
    EXPECT_FALSE(store.ObjectExists(35, first));
    // Only internal receipts are deleted by number: the cost-update receipt holding it stays.
    EXPECT_TRUE(store.ObjectExists(51, costUpdate));
    // The number is still in use after the deletion, because the remaining cost-update receipt
    // holds it.
    EXPECT_EQ(Run({"action=51", "exaction=3", "referentialseqno=X/1", "referentialobjecttype=35",
                   "referentialdocumentid=0"}),
              Reply("YES"));
    EXPECT_TRUE(store.ObjectExists(35, second));
    // Deleting a number that no document holds is not an error.
    EXPECT_EQ(Run({"action=51", "exaction=4", "referentialseqno=none", "referentialobjecttype=35",
                   "referentialdocumentid=0"}),
              Reply("OK"));
}

TEST_F(LedgerServer, DetachWithIdZeroChangesNothing)
{
    EXPECT_EQ(Run({"action=51", "exaction=7", "id=0"}), Reply("OK"));
    // An id of 0 is accepted and does nothing, while a request without the field is refused.
    EXPECT_EQ(Run({"action=51", "exaction=7"}), Fail(7));
}

TEST_F(LedgerServer, DetachClearsTheEntryOfInternalReceiptsBookedIntoIt)
{
    const TDateTime day = EncodeDate(2015, 3, 10);
    // Three receipts are booked into entry 5 and one into entry 6. Detaching entry 5 must clear
    // the two internal ones among the three and leave the other two receipts as they are.
    const TStoredReceipt purchase = AddReceipt(1, QStringLiteral("Z/1"), day, 5);
    const TStoredReceipt sale = AddReceipt(2, QStringLiteral("S/1"), EncodeDate(2015, 3, 11), 5);
    const TStoredReceipt elsewhere = AddReceipt(2, QStringLiteral("S/2"), EncodeDate(2015, 3, 12), 6);
    const TStoredReceipt costUpdate = AddReceipt(4, QStringLiteral("K/1"), EncodeDate(2015, 3, 13), 5);
    struct {
        TStoredReceipt receipt;
        const char* number;
        TDateTime issued;
        uint32_t entryAfterDetach;
    } cases[] = {
        {purchase, "Z/1", day, 0},
        {sale, "S/1", EncodeDate(2015, 3, 11), 0},
        {elsewhere, "S/2", EncodeDate(2015, 3, 12), 6},
        {costUpdate, "K/1", EncodeDate(2015, 3, 13), 5}, // only internal receipts are detached
    };
    // An id that reads as no number is 0: nothing changes.
    EXPECT_EQ(Run({"action=51", "exaction=7", "id=abc"}), Reply("OK"));
    EXPECT_EQ(StoredData(purchase.DataId)->BookItemId.GetValue(), 5u);

    EXPECT_EQ(Run({"action=51", "exaction=7", "id=5"}), Reply("OK"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const TBasicDocumentData* data = StoredData(c.receipt.DataId);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->BookItemId.GetValue(), c.entryAfterDetach);
        // Only the link to the entry may change: the record keeps its number and date, and the
        // receipt its own data part.
        EXPECT_EQ(data->Number.AsString(), QString::fromUtf8(c.number));
        EXPECT_EQ(double(data->IssueDate.GetValue()), double(c.issued));
        EXPECT_TRUE(store.ObjectExists(c.receipt.OwnDataType, c.receipt.OwnDataId));
    }
}

TEST_F(LedgerServer, AStoredCostUpdateReceiptAsksAndDeletesByNumber)
{
    const TDateTime day = EncodeDate(2015, 3, 10);
    const TStoredReceipt internal = AddReceipt(1, QStringLiteral("X/1"), day);
    const TStoredReceipt asking = AddReceipt(3, QStringLiteral("X/1"), day);
    const TStoredReceipt alone = AddReceipt(5, QStringLiteral("X/2"), day);
    // Asks in the name of a stored receipt of type 51. The id matters because the asker's own
    // number is not counted: X/2 is held only by the receipt asking and gives NO, while X/1 is
    // also held by an internal receipt and gives YES.
    auto ask = [&](const QByteArray& exaction, const TStoredReceipt& from, const QByteArray& number) {
        return Run({"action=51", "exaction=" + exaction, "referentialseqno=" + number, "referentialobjecttype=51",
                    "referentialdocumentid=" + QByteArray::number(from.Id)});
    };
    EXPECT_EQ(ask("3", asking, "X/1"), Reply("YES"));
    EXPECT_EQ(ask("3", alone, "X/2"), Reply("NO"));

    EXPECT_EQ(ask("4", asking, "X/1"), Reply("OK"));
    // The internal receipt goes with its whole tree: its document data and its own data.
    EXPECT_FALSE(store.ObjectExists(35, internal.Id));
    // Each part is looked up by its own id, since a part left behind would not show in a check of
    // the receipt alone.
    EXPECT_FALSE(store.ObjectExists(32, internal.DataId));
    EXPECT_FALSE(store.ObjectExists(internal.OwnDataType, internal.OwnDataId));
    // The asking receipt stays whole.
    EXPECT_TRUE(store.ObjectExists(51, asking.Id));
    EXPECT_TRUE(store.ObjectExists(32, asking.DataId));
    EXPECT_TRUE(store.ObjectExists(asking.OwnDataType, asking.OwnDataId));
    // Now only the asking receipt holds X/1, and it does not count itself.
    EXPECT_EQ(ask("3", asking, "X/1"), Reply("NO"));
}

TEST_F(LedgerServer, NumberingOnAStoreWithoutDocumentDataAnswersTheStoreError)
{
    // This store lacks table 32, where the document data lives. Both numbering requests read that
    // table and have to answer with code 5 instead of letting the error escape from Execute.
    Ledgertest::TStoreWithout broken(32);
    Network::TDBServer onBroken(broken);
    EXPECT_EQ(Run({"action=51", "exaction=1", "documenttype=1", "documentdate=2015-03-01", "seqnoprefix=FV/",
                   "seqnosuffix=", "seqnopadding=4"},
                  onBroken),
              Fail(5));
    EXPECT_EQ(Run({"action=51", "exaction=6", "documenttype=1"}, onBroken), Fail(5));
}

TEST_F(LedgerServer, ReceiptListsFilterByKindAndIssueDate)
{
    struct {
        unsigned kind;
        const char* number;
    } documents[] = {{1, "Z/1"}, {2, "S/1"}, {3, "K/3"}, {4, "K/4"}, {5, "K/5"}};
    for (const auto& d : documents)
        AddReceipt(d.kind, QString::fromUtf8(d.number), EncodeDate(2015, 3, 10));
    // Runs a receipt list from 2015-03-10 to the given last day and picks out the document
    // numbers. Rows is one flat list with seven cells to a record, the number being the second, so
    // the loop takes cells 1, 8, 15 and so on.
    auto numbers = [&](uint32_t queryId, QString last) {
        TQueryData query;
        query.QueryId = queryId;
        query.Parameters = {QStringLiteral("2015-03-10"), last};
        store.ExecuteQuery(query);
        QList<QByteArray> result;
        for (qsizetype i = 1; i < query.Rows.size(); i += 7)
            result.append(query.Rows[i]);
        return result;
    };
    using Numbers = QList<QByteArray>;
    // Queries 31, 34 and 35 list internal receipts: both kinds, then kind 2, then kind 1. Queries
    // 45, 46 and 47 do so for cost-update receipts: kinds 3 to 5, then 4, then 3 and 5. First and
    // last day are the same in the first three, so both ends of the range are included.
    EXPECT_EQ(numbers(31, "2015-03-10"), (Numbers{"Z/1", "S/1"}));
    EXPECT_EQ(numbers(34, "2015-03-10"), (Numbers{"S/1"}));
    EXPECT_EQ(numbers(35, "2015-03-10"), (Numbers{"Z/1"}));
    EXPECT_EQ(numbers(45, "2015-03-31"), (Numbers{"K/3", "K/4", "K/5"}));
    EXPECT_EQ(numbers(46, "2015-03-31"), (Numbers{"K/4"}));
    EXPECT_EQ(numbers(47, "2015-03-31"), (Numbers{"K/3", "K/5"}));
    // A last day before the first gives an empty list, not an error.
    EXPECT_TRUE(numbers(31, "2015-03-09").isEmpty());
    TQueryData one;
    one.QueryId = 45;
    one.Parameters = {QStringLiteral("2015-03-10")};
    // The list needs both dates; with one parameter the store throws a uint32_t, so a handler for
    // std::exception would not catch it.
    EXPECT_THROW(store.ExecuteQuery(one), uint32_t);
}

TEST_F(LedgerServer, EquipmentRecordFollowsTheBook)
{
    // The item called moved points at this entry and follows it from position 4 to 9.
    const uint32_t entry = Add<TBookItem>([](TBookItem& e) { e.Position.SetValue(9); })->GetId();
    // No entry 777 is stored. Such an item loses its link, which becomes 0, but keeps position 3
    // as it was.
    const uint32_t gone = Add<TEquipmentRecordItem>([](TEquipmentRecordItem& i) {
                              i.BookItemId.SetValue(777);
                              i.BookPosition.SetValue(3);
                          })->GetId();
    const uint32_t moved = Add<TEquipmentRecordItem>([&](TEquipmentRecordItem& i) {
                               i.BookItemId.SetValue(entry);
                               i.BookPosition.SetValue(4);
                               i.Name.SetValue(QStringLiteral("Wiertarka"));
                           })->GetId();
    // A damaged entry with a negative position puts its item at position 0, not at 4294967295.
    const uint32_t damaged = Add<TBookItem>([](TBookItem& e) { e.Position.SetValue(-2); })->GetId();
    const uint32_t third = Add<TEquipmentRecordItem>([&](TEquipmentRecordItem& i) {
                               i.BookItemId.SetValue(damaged);
                               i.BookPosition.SetValue(5);
                           })->GetId();
    EXPECT_EQ(Run({"action=51", "exaction=8"}), Reply("OK"));
    EXPECT_EQ(dynamic_cast<TEquipmentRecordItem*>(store.FindContainer(24)->FindById(third))->BookPosition.GetValue(),
              0u);
    auto* first = dynamic_cast<TEquipmentRecordItem*>(store.FindContainer(24)->FindById(gone));
    auto* second = dynamic_cast<TEquipmentRecordItem*>(store.FindContainer(24)->FindById(moved));
    // Both pointers are dereferenced below, so a failed lookup or cast has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->BookItemId.GetValue(), 0u);
    EXPECT_EQ(first->BookPosition.GetValue(), 3u);
    EXPECT_EQ(second->BookPosition.GetValue(), 9u);
    // A found entry changes the position only; the link and the name stay.
    EXPECT_EQ(second->BookItemId.GetValue(), entry);
    EXPECT_EQ(second->Name.AsString(), QStringLiteral("Wiertarka"));
}

// Counts the writes that reach the stored objects.
class TCountingStore : public TDBStorage {
public:
    // The server holds its store by reference and calls this virtual function, so its updates are
    // counted here before the base class carries them out.
    TBasicDataObject* UpdateObject(const TBasicDataObject& object) override
    {
        ++Updates;
        return TDBStorage::UpdateObject(object);
    }
    int Updates = 0;
};

TEST_F(LedgerServer, EquipmentRecordItemsInStepAreNotWritten)
{
    // An item is written only if its position really changes. Entry 10 with an item at 9 costs one
    // write; entry -2 maps to 0, where its item already stands, and costs none; the item without
    // an entry keeps its 7 although entry 3 is stored.
    struct {
        int entryPosition;
        uint32_t itemPosition;
        bool booked;
        int writes;
    } cases[] = {
        {9, 9, true, 0},
        {-2, 0, true, 0}, // a damaged entry already mapped to position 0
        {3, 7, false, 0}, // an item of no entry
        {10, 9, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entryPosition);
        // A new store for each case starts the count at 0 and keeps items of earlier cases out of
        // the run.
        TCountingStore counting;
        Network::TDBServer onCounting(counting);
        TBookItem entry;
        entry.Position.SetValue(c.entryPosition);
        // The entry has to be stored before the item is filled in, since its id is the item's
        // link. Storing does not raise the count, as the cases expecting 0 show.
        counting.InsertObjectTree(entry);
        TEquipmentRecordItem item;
        item.BookItemId.SetValue(c.booked ? entry.GetId() : 0);
        item.BookPosition.SetValue(c.itemPosition);
        counting.InsertObjectTree(item);

        EXPECT_EQ(Run({"action=51", "exaction=8"}, onCounting), Reply("OK"));
        EXPECT_EQ(counting.Updates, c.writes);
    }
}

} // namespace
