#include "invoices/model/invoicepaymentslist.h"

#include "invoices/model/basicinvoice.h"

namespace Zoreradarod {

Currency TInvoicePaymentsList::GetRemainingAmount() const
{
    const TBasicInvoice* invoice = GetInvoice();
    const Currency due = invoice ? invoice->GetAmountDue() : Currency();
    return due - GetPaidTotal();
}

TBasicInvoice* TInvoicePaymentsList::GetInvoice() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TBasicInvoice*>(data->GetParent()) : nullptr;
}

} // namespace Zoreradarod
