#include "invoices/model/receipt.h"

#include "invoices/model/receiptdata.h"
#include "invoices/model/receiptrecordslist.h"

namespace Zoreradarod {

TReceipt::TReceipt(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TSaleDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 32;
    if (shallow)
        return;
    FReceiptData = new TReceiptData(this, 502, false, false);
    FixDocumentType(7, {7});
    FRecordsList = GetRecordsList();
}

unsigned TReceipt::GetMissingDataFlags() const
{
    unsigned flags = TSaleDocument::GetMissingDataFlags();
    if (const TReceiptRecordsList* records = GetRecordsList(); records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

Currency TReceipt::GetNetTotal() const
{
    return GetGrossTotal();
}

Currency TReceipt::GetGrossTotal() const
{
    const TReceiptRecordsList* records = GetRecordsList();
    return records ? records->GetGrossTotal() : Currency();
}

// The recalculated totals are the lines' own, not the base's 0: a document in a foreign
// currency recalculated into złoty is booked from them, and would otherwise be booked at 0.
Currency TReceipt::GetRecalcNetTotal() const
{
    return GetRecalcGrossTotal();
}

Currency TReceipt::GetRecalcGrossTotal() const
{
    const TReceiptRecordsList* records = GetRecordsList();
    return records ? records->GetRecalcGrossTotal() : Currency();
}

unsigned TReceipt::GetJpkInvoiceType() const
{
    return 0;
}

void TReceipt::GetProductNames(QStringList& names, bool unique) const
{
    if (const TReceiptRecordsList* records = GetRecordsList())
        records->GetProductNames(names, unique);
    else
        names.clear();
}

TReceiptRecordsList* TReceipt::GetRecordsList() const
{
    return FReceiptData ? FReceiptData->GetRecords() : nullptr;
}

} // namespace Zoreradarod
