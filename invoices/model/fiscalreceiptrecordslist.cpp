#include "invoices/model/fiscalreceiptrecordslist.h"

#include "invoices/model/documentamounts.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/product.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TFiscalReceiptRecordsList::TFiscalReceiptRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(87, parent, linkColumn)
{
    GetQuery()->SetQueryId(92);
}

unsigned TFiscalReceiptRecordsList::GetCalculationMethod() const
{
    return 2;
}

void TFiscalReceiptRecordsList::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    for (unsigned n = 0; n < GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = GetActiveRecord(n); line && line->GetProduct())
            AppendLineName(names, line->GetProduct()->FiscalName.GetValue(), unique);
}

TFiscalReceipt* TFiscalReceiptRecordsList::GetInvoice() const
{
    return dynamic_cast<TFiscalReceipt*>(GetOwnerDocument());
}

} // namespace Zoreradarod
