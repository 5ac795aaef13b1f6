#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/order.h"
#include "invoices/model/orderitem.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/stock.h"
#include "invoices/model/stockmanagingdocument.h"
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "datacore/dataobjectfactory.h"
#include "storage/databaseerror.h"
#include "storage/dataobjectrequests.h"
#include "storage/dbservercore.h"
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include "platform/os/clock.h"

#include <QDateTime>

#include <memory>

namespace {

using Fvmodeltest::FvModelTest;
using Zoreradarod::TStockItem;
using Zoreradarod::TStockItemEvent;
using Zoreradarod::TStockManagingRecordBase;

// ---- a document with stock-managing lines, as the concrete documents make them

class TFvStockLine : public TStockManagingRecordBase {
public:
    explicit TFvStockLine(double quantity = 1.0) : TStockManagingRecordBase(88, nullptr, 0, false)
    {
        FProduct = new Zoreradarod::TProduct(this, 4001, false, false);
        FQuantity = new Zoreradarod::TProductQuantity(this, 4002);
        FQuantity->Quantity.SetValue(quantity);
    }
};

class TFvStockLines : public Zoreradarod::TStockManagingRecordsListBase {
public:
    explicit TFvStockLines(TBasicDataObject* parent = nullptr) : TStockManagingRecordsListBase(88, parent, 4003) {}

    // A line of `quantity` linked to the stock item, which had `stock` on hand.
    TFvStockLine* AddLine(double quantity, uint32_t stockItem = 0, double stock = 0.0)
    {
        auto* line = new TFvStockLine(quantity);
        line->SetStockLink(stockItem, stock);
        EXPECT_TRUE(Add(line));
        return line;
    }
    double QuantityAt(unsigned i) const { return GetRecord(i)->GetQuantity(); }
};

// The lines hang under the document's data, as every document keeps them under its own.
class TFvStockDocument : public Zoreradarod::TStockManagingDocument {
public:
    TFvStockDocument()
    {
        FRecordsList = new TFvStockLines(GetDocumentData());
        GetDocumentData()->DocumentType.SetValue(18);
        GetDocumentData()->SerialNo.SetValue(QStringLiteral("WZ 4/2024"));
        SetId(31);
    }
    TFvStockLines& Lines() const { return *static_cast<TFvStockLines*>(FRecordsList); }
};

// ---- lines against the stock, in memory

TEST_F(FvModelTest, FittingHandsEachStockItemOutInListOrder)
{
    TFvStockLines lines;
    lines.AddLine(3, 5, 5.0);
    lines.AddLine(4, 5, 99.0); // only the first line's stock quantity counts
    lines.AddLine(7, 6, 10.0);
    EXPECT_FALSE(lines.FitQuantitiesToStock());
    EXPECT_EQ(lines.QuantityAt(0), 3.0);
    EXPECT_FALSE(lines.GetRecord(0)->GetExceedsStock());
    EXPECT_EQ(lines.QuantityAt(1), 2.0);
    EXPECT_TRUE(lines.GetRecord(1)->GetExceedsStock());
    EXPECT_EQ(lines.QuantityAt(2), 7.0);
    EXPECT_FALSE(lines.GetRecord(2)->GetExceedsStock());
    // Fitted once, the lines fit.
    EXPECT_TRUE(lines.FitQuantitiesToStock());
}

TEST_F(FvModelTest, FittingCutsTheFirstExceedingLineAndZeroesTheRest)
{
    TFvStockLines lines;
    lines.AddLine(6, 5, 5.0);
    lines.AddLine(4, 5, 5.0);
    EXPECT_FALSE(lines.FitQuantitiesToStock());
    EXPECT_EQ(lines.QuantityAt(0), 5.0);
    EXPECT_EQ(lines.QuantityAt(1), 0.0);
    EXPECT_TRUE(lines.GetRecord(0)->GetExceedsStock());
    EXPECT_TRUE(lines.GetRecord(1)->GetExceedsStock());
}

TEST_F(FvModelTest, FittingSkipsDeletedAndUnlinkedLines)
{
    TFvStockLines lines;
    TFvStockLine* deleted = lines.AddLine(9, 5, 5.0);
    deleted->SetDeleted(true);
    lines.AddLine(4, 5, 5.0);
    lines.AddLine(100); // unlinked, as every line in qm
    EXPECT_TRUE(lines.FitQuantitiesToStock());
    EXPECT_EQ(lines.QuantityAt(0), 9.0);
    EXPECT_EQ(lines.QuantityAt(1), 4.0);
    EXPECT_EQ(lines.QuantityAt(2), 100.0);
    EXPECT_EQ(lines.GetLinkedRecordCount(), 1u);
    // The hooks find nothing to link in qm.
    lines.LoadStockLinks();
    lines.LoadFiscalData(true);
    EXPECT_EQ(lines.GetRecord(2)->GetStockItemId(), 0u);
}

// The model's factory that also makes the test lines, which the list's exchange copies
// through.
class TFvStockLineFactory : public Zoreradarod::TFvDataObjectFactory {
public:
    TBasicDataObject* CreateObject(uint16_t typeId, bool shallow) override
    {
        return typeId == 88 ? new TFvStockLine() : TFvDataObjectFactory::CreateObject(typeId, shallow);
    }
};

TEST_F(FvModelTest, ExchangingLinesSwapsTheirStockValues)
{
    static TFvStockLineFactory factory;
    TDataObjectFactory::Register(&factory);
    TDataObjectFactory::MakeCurrent(&factory);
    TFvStockLines lines;
    TFvStockLine* a = lines.AddLine(1, 5, 2.0);
    TFvStockLine* b = lines.AddLine(2, 6, 3.0);
    b->SetExceedsStock(true);
    ASSERT_TRUE(lines.ExchangeValues(a, b));
    EXPECT_EQ(a->GetQuantity(), 2.0);
    EXPECT_EQ(a->GetStockItemId(), 6u);
    EXPECT_EQ(a->GetStockQuantity(), 3.0);
    EXPECT_TRUE(a->GetExceedsStock());
    EXPECT_EQ(b->GetStockItemId(), 5u);
    EXPECT_FALSE(b->GetExceedsStock());
}

TEST_F(FvModelTest, FiscalAndNegativeChecksLookAtActiveLines)
{
    TFvStockLines lines;
    EXPECT_TRUE(lines.AreAllProductsFiscal());
    TFvStockLine* line = lines.AddLine(0);
    line->GetProduct()->Fiscal.SetValue(true);
    line->GetProduct()->FiscalName.SetValue(QStringLiteral("   "));
    EXPECT_FALSE(lines.AreAllProductsFiscal());
    line->GetProduct()->FiscalName.SetValue(QStringLiteral("CHLEB"));
    EXPECT_TRUE(lines.AreAllProductsFiscal());
    TFvStockLine* notFiscal = lines.AddLine(-1);
    EXPECT_FALSE(lines.AreAllProductsFiscal());
    EXPECT_TRUE(lines.HasNegativeQuantity());
    notFiscal->SetDeleted(true);
    EXPECT_TRUE(lines.AreAllProductsFiscal());
    EXPECT_FALSE(lines.HasNegativeQuantity()); // 0 is not negative
}

TEST_F(FvModelTest, NegativeQuantityOfAnOrderIsItsOrderedOneNotTheWorkingOne)
{
    // An order item answers GetQuantity with the quantity it is about to hand on; the check
    // looks at what was ordered.
    Zoreradarod::TOrder order;
    auto* item = dynamic_cast<Zoreradarod::TOrderItem*>(order.GetItems()->AddNew());
    ASSERT_NE(item, nullptr);
    item->GetQuantityObject()->Quantity.SetValue(5);
    item->SetQuantity(-1);
    EXPECT_FALSE(order.GetItems()->HasNegativeQuantity());
    item->GetQuantityObject()->Quantity.SetValue(-2);
    item->SetQuantity(3);
    EXPECT_TRUE(order.GetItems()->HasNegativeQuantity());
}

TEST_F(FvModelTest, SetQuantityStoresItsDecimals)
{
    TFvStockLine line;
    line.SetQuantity(2.5);
    EXPECT_EQ(line.GetQuantity(), 2.5);
    EXPECT_EQ(line.GetQuantityObject()->Decimals.GetValue(), 1);
    line.SetQuantity(3);
    EXPECT_EQ(line.GetQuantityObject()->Decimals.GetValue(), -1);
    line.SetQuantity(0.125);
    EXPECT_EQ(line.GetQuantityObject()->Decimals.GetValue(), 3);
}

TEST_F(FvModelTest, LinesReachTheirDocument)
{
    TFvStockDocument document;
    TFvStockLine* line = document.Lines().AddLine(1);
    EXPECT_EQ(line->GetDocument(), &document);
    EXPECT_EQ(TFvStockLine().GetDocument(), nullptr);
}

// ---- the stock and its events

TEST_F(FvModelTest, NewStockAndItemsHoldNothing)
{
    Zoreradarod::TStock stock;
    EXPECT_EQ(stock.GetId(), 1u);
    TStockItem item;
    EXPECT_EQ(item.StockId.GetValue(), 1u);
    EXPECT_EQ(item.GetQuantity()->Quantity.GetValue(), 0.0);
    EXPECT_TRUE(item.GetProduct()->IsReferential());
    EXPECT_FALSE(item.GetQuantity()->IsReferential());
}

TEST_F(FvModelTest, EventTimeIsTheMomentOfItsMaking)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    TStockItemEvent event;
    Platform::ResetClock();
    EXPECT_EQ(event.Time.AsString(), QStringLiteral("2024-05-06 07:08:09"));
}

// The events list with `count` events; the first `stored` of them count as stored.
void FillFvEvents(Zoreradarod::TStockItemEventsList& events, unsigned count, unsigned stored)
{
    for (unsigned i = 0; i < count; ++i) {
        TStockItemEvent* event = events.AddNewTyped();
        event->Description.SetValue(QString::number(i + 1));
        event->SetInserted(i >= stored);
    }
}

QString FvActiveEventNames(const Zoreradarod::TStockItemEventsList& events)
{
    QStringList names;
    for (unsigned n = 0; n < events.GetActiveCount(); ++n)
        names << events.GetTypedActiveItem(n)->Description.AsString();
    return names.join(u' ');
}

TEST_F(FvModelTest, TrimmingTakesOutTheOldestActiveEvents)
{
    Zoreradarod::TStockItemEventsList events(nullptr, 1552, 0);
    FillFvEvents(events, 5, 0);
    events.TrimEvents(3);
    EXPECT_EQ(FvActiveEventNames(events), QStringLiteral("3 4 5"));
    EXPECT_EQ(events.GetCount(), 3u); // never stored: gone
    events.TrimEvents(3);
    events.TrimEvents(0);
    EXPECT_EQ(FvActiveEventNames(events), QStringLiteral("3 4 5"));

    // Stored events stay listed, marked deleted, and are stepped over next time.
    Zoreradarod::TStockItemEventsList stored(nullptr, 1552, 0);
    FillFvEvents(stored, 6, 6);
    stored.TrimEvents(4);
    EXPECT_EQ(FvActiveEventNames(stored), QStringLiteral("3 4 5 6"));
    EXPECT_EQ(stored.GetCount(), 6u);
    stored.TrimEvents(1);
    EXPECT_EQ(FvActiveEventNames(stored), QStringLiteral("6"));
    EXPECT_EQ(stored.GetDeletedCount(), 5u);
}

// ---- posting to the stock through the data server

// The stock's tables and the select queries that list a stock's items (78) and a stock
// item's events (79).
class TFvStockStore : public Dbstorage::TDBStorageCore {
public:
    TFvStockStore()
    {
        SetDataSign(Zoreradarod::CurrentDataSign);
        SetArchiveSign(Zoreradarod::CurrentArchiveSign);
        RegisterContainer(17, "", QStringLiteral("Data\\products.dat"), false, 0, nullptr);
        RegisterContainer(30, "", QStringLiteral("Data\\quantities.dat"), false, 0, nullptr);
        RegisterContainer(74, "", QStringLiteral("Data\\stockitems.dat"), false, 0, nullptr)->AddIndex(1514);
        RegisterContainer(76, "", QStringLiteral("Data\\stockevents.dat"), false, 0, nullptr)->AddIndex(1552);
    }
    void ExecuteQuery(Dbstorage::TQueryData& query) override
    {
        if (query.QueryId == 78)
            SelectLinkedIds(query, 74, 1511, 1514);
        else if (query.QueryId == 79)
            SelectLinkedIds(query, 76, 1551, 1552);
        else
            Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    }
    bool IsKnownArchiveSign(const QByteArray& sign) const override { return sign == Zoreradarod::CurrentArchiveSign; }
    bool IsArchiveSignNotOlder(const QByteArray&, const QByteArray&) const override { return true; }
};

class TFvStockServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    QString GetCustomErrorText(int) override { return QString(); }
    void DoExtendedAction() override { WriteFail(); }
};

class FvStockPosting : public FvModelTest {
protected:
    void SetUp() override
    {
        FvModelTest::SetUp();
        Network::InstallDataServerLink();
        Network::RegisterDBServer(&Server);
    }
    void TearDown() override
    {
        Network::RegisterDBServer(nullptr);
        FvModelTest::TearDown();
    }
    // A stored stock item holding `quantity`, with `events` stored events before it.
    uint32_t StoreItem(double quantity, unsigned events = 0)
    {
        TStockItem item;
        item.GetQuantity()->Quantity.SetValue(quantity);
        for (unsigned i = 0; i < events; ++i) {
            TStockItemEvent* event = item.GetEvents()->AddNewTyped();
            event->Description.SetValue(QStringLiteral("stare %1").arg(i + 1));
            event->SetInserted(true);
        }
        return Network::TDataObjectRequests::Insert(item, nullptr, nullptr);
    }
    // The stock item as the store holds it.
    std::unique_ptr<TStockItem> StoredItem(uint32_t id)
    {
        auto item = std::make_unique<TStockItem>();
        item->SetId(id);
        Network::TDataObjectRequests::Load(*item, 0);
        return item;
    }
    // "change/result" of each event, oldest first.
    static QStringList EventLines(const TStockItem& item)
    {
        QStringList lines;
        for (unsigned i = 0; i < item.GetEvents()->GetCount(); ++i) {
            const TStockItemEvent* event = item.GetEvents()->GetTypedItem(i);
            lines << QStringLiteral("%1/%2")
                         .arg(event->GetQuantityChange()->Quantity.GetValue())
                         .arg(event->GetUpdatedQuantity()->Quantity.GetValue());
        }
        return lines;
    }

    TFvStockStore Store;
    TFvStockServer Server{Store};
};

TEST_F(FvStockPosting, DispatchWritesOneEventPerLineAndMovesTheQuantity)
{
    const uint32_t id = StoreItem(10);
    const uint32_t other = StoreItem(1);
    TFvStockDocument document;
    document.Lines().AddLine(2, id);
    document.Lines().AddLine(7); // unlinked: no event
    document.Lines().AddLine(3, id);
    TFvStockLine* deleted = document.Lines().AddLine(4, other);
    deleted->SetDeleted(true);
    document.Lines().UpdateStock(false, 0);

    std::unique_ptr<TStockItem> item = StoredItem(id);
    EXPECT_EQ(item->GetQuantity()->Quantity.GetValue(), 5.0);
    EXPECT_EQ(EventLines(*item), (QStringList{QStringLiteral("-2/8"), QStringLiteral("-3/5")}));
    const TStockItemEvent* first = item->GetEvents()->GetTypedItem(0);
    EXPECT_EQ(first->Description.AsString(), QStringLiteral("WZ 4/2024"));
    EXPECT_EQ(first->DocumentType.GetValue(), 18u);
    EXPECT_EQ(first->DocumentId.GetValue(), 31u);
    EXPECT_EQ(first->StockItemId.GetValue(), id);
    // The item no line of the document touched is as it was.
    EXPECT_EQ(StoredItem(other)->GetQuantity()->Quantity.GetValue(), 1.0);
    EXPECT_EQ(StoredItem(other)->GetEvents()->GetCount(), 0u);
}

TEST_F(FvStockPosting, ReceiptAddsTheQuantity)
{
    const uint32_t id = StoreItem(1.5);
    TFvStockDocument document;
    document.Lines().AddLine(2.25, id);
    document.Lines().UpdateStock(true, 0);
    std::unique_ptr<TStockItem> item = StoredItem(id);
    EXPECT_EQ(item->GetQuantity()->Quantity.GetValue(), 3.75);
    EXPECT_EQ(EventLines(*item), QStringList{QStringLiteral("2.25/3.75")});
}

TEST_F(FvStockPosting, OrderPostsItsOrderedQuantityNotTheWorkingOne)
{
    const uint32_t id = StoreItem(10);
    Zoreradarod::TOrder order;
    order.GetDocumentData()->SerialNo.SetValue(QStringLiteral("ZAM 1/2024"));
    auto* item = dynamic_cast<Zoreradarod::TOrderItem*>(order.GetItems()->AddNew());
    ASSERT_NE(item, nullptr);
    item->GetQuantityObject()->Quantity.SetValue(4);
    item->SetStockLink(id, 10);
    item->SetQuantity(1); // what the order would hand on next
    order.GetItems()->UpdateStock(false, 0);
    std::unique_ptr<TStockItem> stored = StoredItem(id);
    EXPECT_EQ(stored->GetQuantity()->Quantity.GetValue(), 6.0);
    EXPECT_EQ(EventLines(*stored), QStringList{QStringLiteral("-4/6")});
    EXPECT_EQ(stored->GetEvents()->GetTypedItem(0)->DocumentType.GetValue(), 23u);
}

TEST_F(FvStockPosting, EachTouchedItemKeepsItsLastEvents)
{
    const uint32_t trimmed = StoreItem(20, 12);
    const uint32_t kept = StoreItem(20, 12);
    {
        TFvStockDocument document;
        document.Lines().AddLine(1, trimmed);
        document.Lines().UpdateStock(false, 10);
    }
    std::unique_ptr<TStockItem> item = StoredItem(trimmed);
    ASSERT_EQ(item->GetEvents()->GetCount(), 10u);
    EXPECT_EQ(item->GetEvents()->GetTypedItem(0)->Description.AsString(), QStringLiteral("stare 4"));
    EXPECT_EQ(item->GetEvents()->GetTypedItem(9)->Description.AsString(), QStringLiteral("WZ 4/2024"));
    {
        // With no limit every event stays.
        TFvStockDocument document;
        document.Lines().AddLine(1, kept);
        document.Lines().UpdateStock(false, 0);
    }
    EXPECT_EQ(StoredItem(kept)->GetEvents()->GetCount(), 13u);
}

TEST_F(FvStockPosting, MissingStockItemFailsBeforeAnythingIsPosted)
{
    const uint32_t id = StoreItem(10);
    TFvStockDocument document;
    document.Lines().AddLine(2, id);
    document.Lines().AddLine(3, 999);
    EXPECT_THROW(document.Lines().UpdateStock(false, 0), Network::EDatabaseError);
    std::unique_ptr<TStockItem> item = StoredItem(id);
    EXPECT_EQ(item->GetQuantity()->Quantity.GetValue(), 10.0);
    EXPECT_EQ(item->GetEvents()->GetCount(), 0u);
}

TEST_F(FvStockPosting, UnlinkedLinesPostNothing)
{
    TFvStockDocument document;
    document.Lines().AddLine(2);
    document.Lines().UpdateStock(false, 10);
    EXPECT_EQ(Store.ObjectCount(76), 0u);
}

} // namespace
