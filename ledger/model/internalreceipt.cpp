#include "ledger/model/internalreceipt.h"

#include "ledger/model/internalreceiptdata.h"

namespace Qmdataspace {

TInternalReceipt::TInternalReceipt(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDocument(parent, linkColumn, flat, referential), ReceiptDataId(this, 0, 722)
{
    if (!flat)
        FReceiptData = new TInternalReceiptData(this, 722);
    FTypeId = 35;
}

} // namespace Qmdataspace
