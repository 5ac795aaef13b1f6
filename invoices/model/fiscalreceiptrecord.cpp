#include "invoices/model/fiscalreceiptrecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TFiscalReceiptRecord::TFiscalReceiptRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                           bool referential)
    : TRegInvoiceRecordBase(87, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 1783, false, false);
    FQuantity = new TProductQuantity(this, 1784);
}

double TFiscalReceiptRecord::GetDiscount() const
{
    const TFiscalReceipt* receipt = GetInvoice();
    const TBasicInvoiceData* data = receipt ? receipt->GetInvoiceData() : nullptr;
    if (!data)
        return 0.0;
    const unsigned discountType = data->DiscountType.GetValue();
    // The buyer of a fiscal receipt is nobody in particular: type 1 takes the receipt's own.
    return DiscountByType(discountType == 1 ? 2u : discountType, FProduct, nullptr, data->Discount.GetValue());
}

unsigned TFiscalReceiptRecord::GetCalculationMethod() const
{
    return 2;
}

bool TFiscalReceiptRecord::IsComplete() const
{
    return true;
}

TFiscalReceipt* TFiscalReceiptRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<const TFiscalReceiptRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

} // namespace Zoreradarod
