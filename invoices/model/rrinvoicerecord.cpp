/*
 * Ties an invoice line to its invoice through the list that holds it, so discount and calculation
 * method are looked up there at each call and not stored in the line.
 */
#include "invoices/model/rrinvoicerecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/rrinvoicerecordslist.h"
#include "invoices/model/rrinvoice.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TRRInvoiceRecord::TRRInvoiceRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegInvoiceRecordBase(47, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 1943, false, false);
    FQuantity = new TProductQuantity(this, 1944);
}

double TRRInvoiceRecord::GetDiscount() const
{
    return DiscountOfInvoice(GetInvoice());
}

unsigned TRRInvoiceRecord::GetCalculationMethod() const
{
    return MethodOfInvoice(GetInvoice());
}

TRRInvoice* TRRInvoiceRecord::GetInvoice() const
{
    // A parent of another type gives null too, which both getters pass on as it is.
    const auto* list = dynamic_cast<const TRRInvoiceRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

} // namespace Zoreradarod
