#include "invoices/model/receiptrecordslist.h"

#include "invoices/model/receipt.h"
#include "invoices/model/receiptrecord.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TReceiptRecordsList::TReceiptRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TStockManagingRecordsListBase(34, parent, linkColumn)
{
    GetQuery()->SetQueryId(37);
}

TReceiptRecord* TReceiptRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TReceiptRecord*>(GetItem(index));
}

TReceiptRecord* TReceiptRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TReceiptRecord*>(GetActiveItem(n));
}

TReceipt* TReceiptRecordsList::GetReceipt() const
{
    const TBasicDataObject* data = GetParent();
    return dynamic_cast<TReceipt*>(data ? data->GetParent() : nullptr);
}

} // namespace Zoreradarod
