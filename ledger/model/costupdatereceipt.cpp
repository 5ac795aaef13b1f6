#include "ledger/model/costupdatereceipt.h"

#include "ledger/model/costupdatereceiptdata.h"

namespace Qmdataspace {

TCostUpdateReceipt::TCostUpdateReceipt(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDocument(parent, linkColumn, flat, referential), ReceiptDataId(this, 0, 1092)
{
    FTypeId = 51;
    if (!flat)
        FReceiptData = new TCostUpdateReceiptData(this, 1092);
}

} // namespace Qmdataspace
