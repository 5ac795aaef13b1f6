#include "invoices/model/regularinvoicerecordslist.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/regularinvoice.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TRegularInvoiceRecordsList::TRegularInvoiceRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(27, parent, linkColumn)
{
    GetQuery()->SetQueryId(20);
}

unsigned TRegularInvoiceRecordsList::GetCalculationMethod() const
{
    const TRegularInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

TRegularInvoice* TRegularInvoiceRecordsList::GetInvoice() const
{
    return dynamic_cast<TRegularInvoice*>(GetOwnerDocument());
}

} // namespace Zoreradarod
