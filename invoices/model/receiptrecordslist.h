#pragma once
// The lines of a receipt, kept by its TReceiptData.
#include "invoices/model/grossrecordslistbase.h"
#include "invoices/model/receiptrecord.h"

namespace Zoreradarod {

class TReceipt;

class TReceiptRecordsList : public TGrossRecordsListBase {
public:
    explicit TReceiptRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 452);

    TReceiptRecord* GetRecord(unsigned index) const override;
    TReceiptRecord* GetActiveRecord(unsigned n) const override;
    // The owner's owner; null when that is no receipt.
    virtual TReceipt* GetReceipt() const;
};

} // namespace Zoreradarod
