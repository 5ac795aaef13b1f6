#include "ledger/model/dbserver.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "foundation/strutils.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/internalreceipt.h"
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
    static QByteArray Reply(const QByteArray& body)
    {
        return body + "\r\n" + MD5HexString(Network::TrimControls(body));
    }
    QByteArray Run(const QList<QByteArray>& lines)
    {
        QBuffer reply;
        reply.open(QIODevice::ReadWrite);
        server.Execute(lines, reply);
        return reply.data();
    }
    QByteArray Fail(int code) { return Reply("FAIL\r\n" + QByteArray::number(code) + "\r\n" + server.GetErrorText(code).toUtf8()); }
    // A document-data record and, for kinds 1 and 2, its internal receipt (for 3-5 a
    // cost-update receipt) pointing at it; the receipt's id (the tables number from 1).
    uint32_t AddDocument(unsigned kind, const QString& number, TDateTime issued = TDateTime())
    {
        const uint32_t id = Add<TBasicDocumentData>([&](TBasicDocumentData& d) {
            d.Kind.SetValue(kind);
            d.Number.SetValue(number);
            d.IssueDate.SetValue(issued);
        })->GetId();
        if (kind <= 2)
            return Add<TInternalReceipt>([&](TInternalReceipt& r) { r.DocumentDataId.SetValue(id); })->GetId();
        return Add<TCostUpdateReceipt>([&](TCostUpdateReceipt& r) { r.DocumentDataId.SetValue(id); })->GetId();
    }
    QByteArray Cell(uint32_t queryId, QList<QString> parameters)
    {
        const TQueryData query = RunQuery(queryId, parameters);
        return query.Rows.isEmpty() ? QByteArray("<none>") : query.Rows.first();
    }

    Network::TDBServer server{store};
};

TEST_F(LedgerServer, UnknownOrMissingExactionAnswersFail13)
{
    EXPECT_EQ(Run({"action=51"}), Fail(13));
    EXPECT_EQ(Run({"action=51", "exaction=0"}), Fail(13));
    EXPECT_EQ(Run({"action=51", "exaction=12"}), Fail(13));
    EXPECT_EQ(server.GetErrorText(13), QStringLiteral("Zażądano operacji nieznanego typu."));
}

TEST_F(LedgerServer, NextNumberNeedsAllFiveFields)
{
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
    AddDocument(1, "FV/0007");
    AddDocument(4, "FV/0012"); // every kind counts
    AddDocument(1, "FV/12A");
    EXPECT_EQ(Run(request), Reply("FV/0013"));
    EXPECT_EQ(Run({"action=51", "exaction=1", "documenttype=9", "documentdate=2015-03-01", "seqnoprefix=FV/",
                   "seqnosuffix=", "seqnopadding=4"}),
              Reply("NULL"));
    // A padding no document number could hold is cut to the longest text a number can be.
    const QByteArray padded = Run({"action=51", "exaction=1", "documenttype=1", "documentdate=2015-03-01",
                                   "seqnoprefix=FV/", "seqnosuffix=", "seqnopadding=2000000000"});
    EXPECT_EQ(padded, Reply("FV/" + QByteArray(253, '0') + "13"));
}

TEST_F(LedgerServer, LastNumberOfAKindIsTheLastStored)
{
    EXPECT_EQ(Run({"action=51", "exaction=6", "documenttype=2"}), Reply("NULL"));
    AddDocument(2, "W/9");
    AddDocument(2, "W/3");
    AddDocument(1, "W/4");
    EXPECT_EQ(Run({"action=51", "exaction=6", "documenttype=2"}), Reply("W/3"));
    EXPECT_EQ(Run({"action=51", "exaction=6"}), Fail(7));
}

TEST_F(LedgerServer, DateRangeOfAStoreWithoutReceiptsIsTwoEmptyDates)
{
    EXPECT_EQ(Run({"action=51", "exaction=2"}), Reply("1899-12-30\r\n1899-12-30"));
}

TEST_F(LedgerServer, DateRangeSkipsDocumentsWithoutIssueDate)
{
    AddDocument(1, "A", EncodeDate(2015, 3, 5));
    AddDocument(2, "B");
    AddDocument(2, "C", EncodeDate(2015, 1, 9));
    AddDocument(3, "D", EncodeDate(2014, 1, 1));
    EXPECT_EQ(Run({"action=51", "exaction=2"}), Reply("2015-01-09\r\n2015-03-05"));
    EXPECT_EQ(Run({"action=51", "exaction=11"}), Reply("2014-01-01\r\n2014-01-01"));
}

TEST_F(LedgerServer, CountsByDocumentKind)
{
    AddDocument(1, "A");
    AddDocument(2, "B");
    AddDocument(3, "C");
    AddDocument(4, "D");
    AddDocument(5, "E");
    EXPECT_EQ(Run({"action=51", "exaction=5"}), Reply("2"));
    EXPECT_EQ(Run({"action=51", "exaction=10"}), Reply("3"));
}

TEST_F(LedgerServer, NumberInUseAndDeletionOfOtherInternalReceipts)
{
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
    EXPECT_TRUE(store.ObjectExists(51, costUpdate)); // cost-update receipts are left alone
    EXPECT_EQ(Run({"action=51", "exaction=4", "referentialseqno=none", "referentialobjecttype=35",
                   "referentialdocumentid=0"}),
              Reply("OK"));
}

TEST_F(LedgerServer, DetachWithIdZeroChangesNothing)
{
    EXPECT_EQ(Run({"action=51", "exaction=7", "id=0"}), Reply("OK"));
    EXPECT_EQ(Run({"action=51", "exaction=7"}), Fail(7));
}

TEST_F(LedgerServer, ReceiptListsFilterByKindAndIssueDate)
{
    struct {
        unsigned kind;
        const char* number;
    } documents[] = {{1, "Z/1"}, {2, "S/1"}, {3, "K/3"}, {4, "K/4"}, {5, "K/5"}};
    for (const auto& d : documents) {
        std::unique_ptr<TBasicDataObject> made(
            TDataObjectFactory::CreateByType(d.kind <= 2 ? 35 : 51, false));
        auto* document = dynamic_cast<TBasicDocument*>(made.get());
        ASSERT_NE(document, nullptr);
        document->GetDocumentData()->Kind.SetValue(d.kind);
        document->GetDocumentData()->Number.SetValue(QString::fromUtf8(d.number));
        document->GetDocumentData()->IssueDate.SetValue(EncodeDate(2015, 3, 10));
        store.InsertObjectTree(*document);
    }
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
    EXPECT_EQ(numbers(31, "2015-03-10"), (Numbers{"Z/1", "S/1"}));
    EXPECT_EQ(numbers(34, "2015-03-10"), (Numbers{"S/1"}));
    EXPECT_EQ(numbers(35, "2015-03-10"), (Numbers{"Z/1"}));
    EXPECT_EQ(numbers(45, "2015-03-31"), (Numbers{"K/3", "K/4", "K/5"}));
    EXPECT_EQ(numbers(46, "2015-03-31"), (Numbers{"K/4"}));
    EXPECT_EQ(numbers(47, "2015-03-31"), (Numbers{"K/3", "K/5"}));
    EXPECT_TRUE(numbers(31, "2015-03-09").isEmpty());
    TQueryData one;
    one.QueryId = 45;
    one.Parameters = {QStringLiteral("2015-03-10")};
    EXPECT_THROW(store.ExecuteQuery(one), uint32_t);
}

TEST_F(LedgerServer, EquipmentRecordFollowsTheBook)
{
    const uint32_t entry = Add<TBookItem>([](TBookItem& e) { e.Position.SetValue(9); })->GetId();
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
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->BookItemId.GetValue(), 0u);
    EXPECT_EQ(first->BookPosition.GetValue(), 3u);
    EXPECT_EQ(second->BookPosition.GetValue(), 9u);
    EXPECT_EQ(second->BookItemId.GetValue(), entry);
    EXPECT_EQ(second->Name.AsString(), QStringLiteral("Wiertarka"));
}

} // namespace
