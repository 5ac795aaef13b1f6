#include "invoices/model/fiscalreceiptdata.h"

#include "invoices/model/fiscalreceiptrecordslist.h"

namespace Zoreradarod {

TFiscalReceiptData::TFiscalReceiptData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(85, parent, linkColumn, referential)
{
    if (!shallow)
        FRecords = new TFiscalReceiptRecordsList(this, 1782);
}

} // namespace Zoreradarod
