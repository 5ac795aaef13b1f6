/*
 * Describes the two receipt families, internal receipts and cost updates, as set-up structures for
 * the shared list and pick windows. Each function fills in the numbers, text keys and callbacks of
 * its family; the windows call the callbacks later, when they query, write their caption or make a
 * receipt. New and copied receipts start from one shared template and pass to the caller only if
 * their preparation succeeds.
 */
#include "ledger/windows/receiptslistsetups.h"

#include "datacore/dataobjectfactory.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/windows/costupdatereceiptwnd.h"
#include "ledger/windows/internalreceiptwnd.h"

#include <memory>

namespace {

// A new receipt of the object type and kind, as the factory builds it.
template <class TReceipt>
std::unique_ptr<TReceipt> ReceiptsListMake(uint16_t objectType, unsigned kind)
{
    // When the cast yields null, a plainly constructed receipt takes its place, so callers can use
    // the result without a check.
    std::unique_ptr<TReceipt> receipt(dynamic_cast<TReceipt*>(TDataObjectFactory::CreateByType(objectType, false)));
    if (!receipt)
        receipt = std::make_unique<TReceipt>();
    // Kind 0 means no particular kind and leaves the receipt's own value; the copying callbacks
    // use it.
    if (kind != 0)
        if (Qmdataspace::TBasicDocumentData* data = receipt->GetDocumentData())
            data->Kind.SetValue(kind);
    return receipt;
}

} // namespace

TReceiptsListSetup InternalReceiptsListSetup()
{
    TReceiptsListSetup setup;
    setup.Section = "INTERNALRECEIPTSLISTWND";
    setup.PickSection = "INTERNALRECEIPTSPICKWND";
    setup.ObjectType = 35;
    setup.IdColumn = 721;
    // Kind 2 gives query 34, kind 1 gives 35 and anything else 31. These are query ids, numbered
    // apart from the object type above.
    setup.QueryOfKind = [](unsigned kind) -> uint32_t { return kind == 2 ? 34 : kind == 1 ? 35 : 31; };
    // Six shares that add up to 1.00. The window also takes their number as its column count, so a
    // new column needs a share here.
    setup.WidthFractions = {0.18, 0.12, 0.12, 0.34, 0.12, 0.12};
    setup.NoHeaderFilterColumns = {664, 703, 702};
    setup.TitleColumn = 703;
    setup.DateRange = GetInternalReceiptsDateRange;
    setup.Count = GetInternalReceiptsCount;
    setup.CaptionKey = [](unsigned kind) {
        return kind == 2 ? "SalesCaption" : kind == 1 ? "PurchaseCaption" : "AllCaption";
    };
    setup.NewReceipt = [](unsigned kind) -> TBasicDataObject* {
        std::unique_ptr<Qmdataspace::TInternalReceipt> receipt =
            ReceiptsListMake<Qmdataspace::TInternalReceipt>(35, kind);
        // The unique_ptr owns the receipt during preparation: success releases it to the caller,
        // refusal deletes it and answers null.
        return PrepareNewInternalReceipt(receipt.get()) ? receipt.release() : nullptr;
    };
    setup.CloneReceipt = [](TBasicDataObject* source) -> TBasicDataObject* {
        std::unique_ptr<Qmdataspace::TInternalReceipt> receipt = ReceiptsListMake<Qmdataspace::TInternalReceipt>(35, 0);
        return InitInternalReceiptCopy(receipt.get(), source) ? receipt.release() : nullptr;
    };
    setup.NewActions = {{"ANewPurchaseReceipt", 1}, {"ANewSalesReceipt", 2}};
    // Wrapped in a lambda so that filling in the set-up does not create the editor; the window's
    // constructor calls it.
    setup.EditWindow = []() -> TObjectBaseWndEx* { return InternalReceiptWnd(); };
    return setup;
}

TReceiptsListSetup CostUpdateReceiptsListSetup()
{
    TReceiptsListSetup setup;
    setup.Section = "COSTUPDATERECEIPTSLISTWND";
    setup.PickSection = "COSTUPDATERECEIPTSPICKWND";
    setup.ObjectType = 51;
    setup.IdColumn = 1091;
    // Kinds 3 and 5 share query 47 and, below, the decrease caption; kind 4 has query 46, and the
    // rest fall to 45. Both choices must group the kinds alike, or the caption would not match the
    // rows.
    setup.QueryOfKind = [](unsigned kind) -> uint32_t { return kind == 4 ? 46 : (kind == 3 || kind == 5) ? 47 : 45; };
    setup.WidthFractions = {0.19, 0.13, 0.13, 0.29, 0.13, 0.13};
    setup.NoHeaderFilterColumns = {664, 1074};
    // TitleColumn is left at 0 for this family, so its windows get an empty space in place of the
    // title filter.
    setup.DateRange = GetCostUpdateReceiptsDateRange;
    setup.Count = GetCostUpdateReceiptsCount;
    setup.CaptionKey = [](unsigned kind) {
        return kind == 4 ? "CostIncreaseCaption" : (kind == 3 || kind == 5) ? "CostDecreaseCaption" : "AllCaption";
    };
    setup.NewReceipt = [](unsigned kind) -> TBasicDataObject* {
        std::unique_ptr<Qmdataspace::TCostUpdateReceipt> receipt =
            ReceiptsListMake<Qmdataspace::TCostUpdateReceipt>(51, kind);
        return PrepareNewCostUpdateReceipt(receipt.get(), 0, 0) ? receipt.release() : nullptr;
    };
    setup.CloneReceipt = [](TBasicDataObject* source) -> TBasicDataObject* {
        std::unique_ptr<Qmdataspace::TCostUpdateReceipt> receipt =
            ReceiptsListMake<Qmdataspace::TCostUpdateReceipt>(51, 0);
        return InitCostUpdateReceiptCopy(receipt.get(), source) ? receipt.release() : nullptr;
    };
    // The menu follows this order, not the kind numbers: 5, 3, then 4.
    setup.NewActions = {{"ANewCostDecrease22p", 5}, {"ANewCostDecrease24d", 3}, {"ANewCostIncrease24d", 4}};
    setup.EditWindow = []() -> TObjectBaseWndEx* { return CostUpdateReceiptWnd(); };
    return setup;
}
