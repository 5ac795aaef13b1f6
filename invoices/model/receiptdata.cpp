#include "invoices/model/receiptdata.h"

#include "invoices/model/receiptrecordslist.h"

namespace Zoreradarod {

TReceiptData::TReceiptData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(33, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TReceiptRecordsList(this, 452);
}

} // namespace Zoreradarod
