#include "fvmodeltest.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/goodsreceivednotesimplerecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/material.h"
#include "invoices/model/materialslist.h"
#include "invoices/model/order.h"
#include "invoices/model/orderdata.h"
#include "invoices/model/orderitemslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace {

using Fvmodeltest::FvModelTest;
using Fvmodeltest::FvMoney;
using Zoreradarod::TOrder;
using Zoreradarod::TOrderItem;

class OrderTest : public FvModelTest {
protected:
    // An item of the given net price, rate and ordered quantity.
    static TOrderItem* AddItem(TOrder& order, const char* price, double rate, double ordered,
                               const QString& name = {})
    {
        auto* item = dynamic_cast<TOrderItem*>(order.GetItems()->AddNew());
        EXPECT_NE(item, nullptr);
        Fvmodeltest::SetFvLine(*item, price, rate, ordered, 1, name);
        return item;
    }
};

// ---- realising the ordered quantity

struct OrderStepCase {
    const char* Name;
    double Ordered;
    double Realised;
    double Pending;
    unsigned Status;
    bool Realise; // else Unrealise
    unsigned Argument;
    double WantRealised;
    double WantPending;
    unsigned WantStatus;
};

const OrderStepCase OrderStepCases[] = {
    {"PendingCappedToWhatRemains", 12, 5, 10, 1, true, 20, 12, 7, 20},
    {"PartlyRealisedRisesTo8", 10, 0, 3, 1, true, 20, 3, 3, 8},
    {"FullyRealisedTakesTheGivenStatus", 10, 3, 7, 8, true, 20, 10, 7, 20},
    {"FullyRealisedNeverLowersTheStatus", 10, 4, 8, 30, true, 20, 10, 6, 30},
    {"PartlyRealisedKeepsAHigherStatus", 10, 0, 3, 12, true, 20, 3, 3, 12},
    {"NegativePendingDoesNothing", 10, 0, -2, 1, true, 20, 0, 0, 1},
    {"OverRealisedHasNothingToRealise", 10, 12, 5, 8, true, 20, 12, 0, 8},
    {"UnrealiseCappedToWhatWasRealised", 10, 3, 5, 8, false, 1, 0, 3, 1},
    {"UnrealiseNothingKeepsTheStatus", 10, 3, 0, 8, false, 1, 3, 0, 8},
    {"UnrealiseNegativeDoesNothing", 10, 3, -1, 8, false, 1, 3, 0, 8},
};

class OrderSteps : public OrderTest, public ::testing::WithParamInterface<OrderStepCase> {};

TEST_P(OrderSteps, MoveTheRealisedQuantityAndStatus)
{
    const OrderStepCase& c = GetParam();
    TOrder order;
    TOrderItem* item = AddItem(order, "10.00", 23, c.Ordered);
    item->RealisedQuantity.SetValue(c.Realised);
    item->Status.SetValue(c.Status);
    item->SetQuantity(c.Pending);
    if (c.Realise)
        item->Realise(c.Argument);
    else
        item->Unrealise(c.Argument);
    EXPECT_EQ(item->RealisedQuantity.GetValue(), c.WantRealised);
    EXPECT_EQ(item->GetQuantity(), c.WantPending);
    EXPECT_EQ(item->Status.GetValue(), c.WantStatus);
    // The ordered quantity itself never moves.
    EXPECT_EQ(item->GetQuantityObject()->Quantity.GetValue(), c.Ordered);
}

INSTANTIATE_TEST_SUITE_P(Items, OrderSteps, ::testing::ValuesIn(OrderStepCases),
                         [](const ::testing::TestParamInfo<OrderStepCase>& info) { return info.param.Name; });

TEST_F(OrderTest, RealiseInStepsThenWithdraw)
{
    TOrder order;
    TOrderItem* item = AddItem(order, "10.00", 23, 10);
    item->SetQuantity(3);
    item->Realise(20);
    EXPECT_EQ(item->RealisedQuantity.GetValue(), 3.0);
    EXPECT_EQ(item->Status.GetValue(), 8u);
    EXPECT_EQ(item->GetRemainingQuantity(), 7.0);

    item->PendRemaining(true);
    EXPECT_EQ(item->GetQuantity(), 7.0);
    item->Realise(20);
    EXPECT_EQ(item->RealisedQuantity.GetValue(), 10.0);
    EXPECT_EQ(item->Status.GetValue(), 20u);

    item->SetQuantity(4);
    item->Unrealise(1);
    EXPECT_EQ(item->RealisedQuantity.GetValue(), 6.0);
    EXPECT_EQ(item->Status.GetValue(), 1u);
    item->PendRealised(true);
    EXPECT_EQ(item->GetQuantity(), 6.0);
    item->PendRealised(false);
    EXPECT_EQ(item->GetQuantity(), 0.0);
    item->RealisedQuantity.SetValue(-2);
    EXPECT_EQ(item->GetRealisedQuantity(), 0.0);
}

TEST_F(OrderTest, ListStepsSkipDeletedItemsAndCountAll)
{
    TOrder order;
    TOrderItem* first = AddItem(order, "10.00", 23, 5);
    TOrderItem* deleted = AddItem(order, "10.00", 23, 5);
    TOrderItem* third = AddItem(order, "10.00", 23, 2);
    deleted->SetDeleted(true);
    Zoreradarod::TOrderItemsList& items = *order.GetItems();
    EXPECT_EQ(items.GetOrder(), &order);
    EXPECT_EQ(items.PendRemainingAll(true), 3u);
    EXPECT_EQ(deleted->GetQuantity(), 0.0);
    EXPECT_EQ(items.RealiseAll(20), 3u);
    EXPECT_EQ(first->Status.GetValue(), 20u);
    EXPECT_EQ(third->RealisedQuantity.GetValue(), 2.0);
    EXPECT_EQ(deleted->RealisedQuantity.GetValue(), 0.0);
    EXPECT_EQ(items.PendRealisedAll(true), 3u);
    EXPECT_EQ(items.UnrealiseAll(4), 3u);
    EXPECT_EQ(first->RealisedQuantity.GetValue(), 0.0);
    EXPECT_EQ(third->Status.GetValue(), 4u);
    EXPECT_EQ(deleted->Status.GetValue(), 1u);
}

// ---- prices, totals and the order's own rules

TEST_F(OrderTest, ItemsArePricedWithTheOrdersDiscountAndMethodOnTheOrderedQuantity)
{
    TOrder order;
    Zoreradarod::TOrderData& data = *order.GetOrderData();
    TOrderItem* item = AddItem(order, "100.00", 23, 2);
    AddItem(order, "50.00", 8, 1);
    // Order-wide 10 %: 90.00 x 2 = 180.00, VAT 41.40; 45.00 with VAT 3.60.
    data.DiscountType.SetValue(2);
    data.Discount.SetValue(0.1);
    EXPECT_EQ(item->GetNetAmount(), FvMoney("180.00"));
    EXPECT_EQ(item->GetTaxAmount(), FvMoney("41.40"));
    // The pending quantity is the stock's working value, not what is priced.
    item->SetQuantity(1);
    EXPECT_EQ(item->GetGrossAmount(), FvMoney("221.40"));
    EXPECT_EQ(order.GetItems()->GetNetTotal(), FvMoney("225.00"));
    EXPECT_EQ(order.GetItems()->GetGrossTotal(), FvMoney("270.00"));
    // The recipient's 20 % under type 1: 80.00 x 2 = 160.00.
    data.DiscountType.SetValue(1);
    order.GetRecipient()->Discount.SetValue(0.2);
    EXPECT_EQ(item->GetNetAmount(), FvMoney("160.00"));
    // Method 1 carries the net amount only; the VAT comes per rate.
    data.DiscountType.SetValue(0);
    data.CalculationMethod.SetValue(1);
    EXPECT_EQ(item->GetTaxAmount(), Currency());
    EXPECT_EQ(order.GetItems()->GetTaxAtRate(23), FvMoney("46.00"));
    EXPECT_EQ(order.GetItems()->GetTaxRateCount(), 2u);
}

// The order's check gives way to the type the column holds, not to 23: a column that came
// by another value without the check (here cleared) keeps it against anything but 23.
TEST_F(OrderTest, CheckDocumentTypeKeepsTheHeldTypeAgainstAnyButTwentyThree)
{
    TOrder order;
    TUnsignedIntegerProperty& type = order.GetDocumentData()->DocumentType;
    uint32_t asked = 18;
    order.CheckDocumentType(&asked);
    EXPECT_EQ(asked, 23u);

    type.Clear();
    type.SetValue(18);
    EXPECT_EQ(type.GetValue(), 0u);
    type.SetValue(23);
    EXPECT_EQ(type.GetValue(), 23u);
}

TEST_F(OrderTest, KeepsType23AndFlagsMissingData)
{
    TOrder order;
    EXPECT_EQ(order.GetTypeId(), 96);
    EXPECT_EQ(order.GetDocumentType(), 23u);
    order.GetDocumentData()->DocumentType.SetValue(18);
    EXPECT_EQ(order.GetDocumentType(), 23u);
    EXPECT_EQ(order.GetRecordsList(), order.GetItems());
    ASSERT_NE(order.GetPaymentTerms(), nullptr);
    ASSERT_NE(order.GetMaterials(), nullptr);

    // A blank number (1), issuer (2) and recipient (4).
    EXPECT_EQ(order.GetMissingDataFlags(), 7u);
    order.GetDocumentData()->SerialNo.SetValue(QStringLiteral("ZAM/1"));
    order.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
    order.GetIssuer()->Address.SetValue(QStringLiteral("ul. Polna 1"));
    EXPECT_EQ(order.GetMissingDataFlags(), 6u); // the issuer still lacks its NIP
    order.GetIssuer()->Nip.SetValue(QStringLiteral("1234563218"));
    EXPECT_EQ(order.GetMissingDataFlags(), 4u);
    order.GetDocumentData()->UndefinedRecipient.SetValue(true);
    EXPECT_EQ(order.GetMissingDataFlags(), 0u);
    order.GetItems()->AddNew();
    EXPECT_EQ(order.GetMissingDataFlags(), 0x80u);

    TOrder shallow(nullptr, 0, true);
    EXPECT_EQ(shallow.GetItems(), nullptr);
    EXPECT_EQ(shallow.GetRecordsList(), nullptr);
}

TEST_F(OrderTest, MaterialRemainsPlannedLessUsed)
{
    TOrder order;
    auto* material = dynamic_cast<Zoreradarod::TMaterial*>(order.GetMaterials()->AddNew());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetUsedQuantity()->Quantity.GetValue(), 0.0);
    material->GetQuantityObject()->Quantity.SetValue(5);
    material->GetUsedQuantity()->Quantity.SetValue(2);
    EXPECT_EQ(material->GetRemainingQuantity(), 3.0);
    material->GetUsedQuantity()->Quantity.SetValue(7.5);
    EXPECT_EQ(material->GetRemainingQuantity(), -2.5);
}

// ---- handing items over to notes

class OrderNotes : public OrderTest {
protected:
    // Five items of which the fourth is not in the stock; the second and fourth selected,
    // pending 1.5 each.
    void SetUp() override
    {
        OrderTest::SetUp();
        FOrder.SetId(501);
        FOrder.GetDocumentData()->BaseCurrency.SetValue(2);
        FOrder.GetIssuer()->Name.SetValue(QStringLiteral("Sprzedawca"));
        FOrder.GetRecipient()->Name.SetValue(QStringLiteral("Nabywca"));
        FOrder.GetOrderData()->CalculationMethod.SetValue(2);
        FOrder.GetOrderData()->DiscountType.SetValue(5);
        FOrder.GetOrderData()->Discount.SetValue(0.05);
        for (int i = 0; i < 5; ++i) {
            TOrderItem* item = AddItem(FOrder, "10.00", 23, 4, QStringLiteral("towar %1").arg(i));
            item->SetStockLink(i == 3 ? 0 : 100 + i, 50);
            item->SetQuantity(1.5);
            item->SetSelected(i == 1 || i == 3);
        }
    }

    TOrder FOrder;
};

TEST_F(OrderNotes, DispatchedNoteTakesTheSelectedStockItems)
{
    Zoreradarod::TGoodsDispatchedNote note;
    FOrder.FillGoodsDispatchedNote(&note);
    EXPECT_EQ(note.GetIssuer()->Name.AsString(), QStringLiteral("Sprzedawca"));
    EXPECT_EQ(note.GetRecipient()->Name.AsString(), QStringLiteral("Nabywca"));
    EXPECT_NE(note.GetRecipient(), FOrder.GetRecipient());
    EXPECT_EQ(note.GetDocumentData()->BaseCurrency.GetValue(), 2u);
    EXPECT_EQ(note.GetNoteData()->CalculationMethod.GetValue(), 2u);
    EXPECT_EQ(note.GetNoteData()->DiscountType.GetValue(), 5u);
    EXPECT_EQ(note.GetNoteData()->Discount.GetValue(), 0.05);
    EXPECT_EQ(note.GetInventoryData()->OrderId.GetValue(), 501u);

    Zoreradarod::TGoodsDispatchedNoteRecordsList& lines = *note.GetRecords();
    ASSERT_EQ(lines.GetCount(), 1u);
    const Zoreradarod::TStockManagingRecordBase& line = *lines.GetRecord(0);
    EXPECT_TRUE(line.IsInserted());
    EXPECT_EQ(line.GetProduct()->Name.AsString(), QStringLiteral("towar 1"));
    EXPECT_EQ(line.GetProduct()->GetId(), 0u);
    EXPECT_TRUE(line.GetQuantityObject()->DecimalMode.GetValue());
    EXPECT_EQ(line.GetQuantityObject()->Quantity.GetValue(), 1.5);
    EXPECT_EQ(line.GetQuantityObject()->Decimals.GetValue(), 1);
}

TEST_F(OrderNotes, WithoutASelectionEveryStockItemGoes)
{
    for (unsigned i = 0; i < FOrder.GetItems()->GetCount(); ++i)
        FOrder.GetItems()->GetItem(i)->SetSelected(false);
    FOrder.GetItems()->GetItem(4)->SetDeleted(true);
    Zoreradarod::TGoodsReceivedNote note;
    FOrder.FillGoodsReceivedNote(&note);
    EXPECT_EQ(note.GetSupplier()->Name.AsString(), QStringLiteral("Nabywca"));
    EXPECT_EQ(note.GetDocumentData()->BaseCurrency.GetValue(), 2u);
    EXPECT_EQ(note.GetInventoryData()->OrderId.GetValue(), 501u);
    // Items 0, 1 and 2: the fourth is not in the stock, the fifth deleted.
    ASSERT_EQ(note.GetRecords()->GetCount(), 3u);
    EXPECT_EQ(note.GetRecords()->GetRecord(2)->GetProduct()->Name.AsString(), QStringLiteral("towar 2"));
}

} // namespace
