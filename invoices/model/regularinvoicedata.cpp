#include "invoices/model/regularinvoicedata.h"

#include "invoices/model/regularinvoicerecordslist.h"

namespace Zoreradarod {

TRegularInvoiceData::TRegularInvoiceData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow,
                                         bool referential)
    : TBasicDataObject(29, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TRegularInvoiceRecordsList(this, 212);
}

} // namespace Zoreradarod
