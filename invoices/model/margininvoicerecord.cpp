#include "invoices/model/margininvoicerecord.h"

#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecordslist.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TMarginInvoiceRecord::TMarginInvoiceRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                           bool referential)
    : TStockManagingRecordBase(37, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 563, false, false);
    FQuantity = new TProductQuantity(this, 564);
}

TMarginInvoice* TMarginInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<const TMarginInvoiceRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

} // namespace Zoreradarod
