#include "invoices/model/reginvoicerecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"

namespace Zoreradarod {

TRegInvoiceRecord::TRegInvoiceRecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegInvoiceRecordBase(27, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FProduct = new TProduct(this, 213, false, false);
    FQuantity = new TProductQuantity(this, 214);
}

double TRegInvoiceRecord::GetDiscount() const
{
    return DiscountOfInvoice(GetInvoice());
}

unsigned TRegInvoiceRecord::GetCalculationMethod() const
{
    return MethodOfInvoice(GetInvoice());
}

bool TRegInvoiceRecord::IsComplete() const
{
    const TRegularInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    if (data && data->Simplified.GetValue())
        return FProduct && !FProduct->Name.IsBlank();
    return TRegInvoiceRecordBase::IsComplete();
}

TRegularInvoice* TRegInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<const TRegularInvoiceRecordsList*>(GetParent());
    return list ? list->GetInvoice() : nullptr;
}

} // namespace Zoreradarod
