/*
 * Keeps an RR invoice's lines and reads their calculation method from the invoice's data at each
 * call.
 */
#include "invoices/model/rrinvoicerecordslist.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/rrinvoice.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TRRInvoiceRecordsList::TRRInvoiceRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(47, parent, linkColumn)
{
    GetQuery()->SetQueryId(43);
}

unsigned TRRInvoiceRecordsList::GetCalculationMethod() const
{
    const TRRInvoice* invoice = GetInvoice();
    // An invoice without invoice data is treated like no invoice at all: both give 3.
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

TRRInvoice* TRRInvoiceRecordsList::GetInvoice() const
{
    return dynamic_cast<TRRInvoice*>(GetOwnerDocument());
}

} // namespace Zoreradarod
