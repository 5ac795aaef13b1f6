/*
 * Creates the list of invoice lines with this object as its parent; shallow data skips it and
 * keeps a null pointer.
 */
#include "invoices/model/rrinvoicedata.h"

#include "invoices/model/rrinvoicerecordslist.h"

namespace Zoreradarod {

TRRInvoiceData::TRRInvoiceData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(46, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TRRInvoiceRecordsList(this, 1942);
}

} // namespace Zoreradarod
