/*
 * Gives a correcting invoice's data object its list of lines, linked through column 1126, unless
 * the data is shallow.
 */
#include "invoices/model/crtinvoicedata.h"

#include "invoices/model/crtinvoicerecordslist.h"

namespace Zoreradarod {

TCrtInvoiceData::TCrtInvoiceData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(57, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TCrtInvoiceRecordsList(this, 1126);
}

} // namespace Zoreradarod
