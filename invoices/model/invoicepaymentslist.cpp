#include "invoices/model/invoicepaymentslist.h"

#include "invoices/model/basicinvoice.h"

namespace Zoreradarod {

Currency TInvoicePaymentsList::GetRemainingAmount() const
{
    // A list not (yet) attached to its invoice must not fail when asked: with no owner there
    // is nothing due, and what was paid shows as overpaid.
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
