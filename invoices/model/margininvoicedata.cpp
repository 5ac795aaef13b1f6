#include "invoices/model/margininvoicedata.h"

#include "invoices/model/margininvoicerecordslist.h"

namespace Zoreradarod {

TMarginInvoiceData::TMarginInvoiceData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(36, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TMarginInvoiceRecordsList(this, 562);
}

} // namespace Zoreradarod
