#include "invoices/model/receiptrecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecordslist.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TReceiptRecord::TReceiptRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingRecordBase(34, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 453, false, false);
    FQuantity = new TProductQuantity(this, 454);
}

TReceipt* TReceiptRecord::GetReceipt() const
{
    const auto* list = dynamic_cast<const TReceiptRecordsList*>(GetParent());
    return list ? list->GetReceipt() : nullptr;
}

Currency TReceiptRecord::GetDiscountedGrossPrice() const
{
    if (!FProduct)
        return Currency();
    Currency price = FProduct->GrossPrice.GetValue();
    const TReceipt* receipt = GetReceipt();
    const TBasicInvoiceData* data = receipt ? receipt->GetInvoiceData() : nullptr;
    if (data && data->DiscountType.GetValue() != 0)
        ApplyDiscount(price, FProduct->GetPriceDecimals(), GetDiscount());
    return price;
}

Currency TReceiptRecord::GetRecalcDiscountedGrossPrice() const
{
    if (!FProduct || !GrossLineRecalculatedDocument(*this))
        return GetDiscountedGrossPrice();
    return RecalcUnitPrice(GetRecalcGrossAmount(), GetQuantity(), *FProduct);
}

} // namespace Zoreradarod
