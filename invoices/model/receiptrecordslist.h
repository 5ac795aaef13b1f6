#pragma once
// The lines of a receipt, kept by its TReceiptData.
#include "invoices/model/grossline.h"
#include "invoices/model/receiptrecord.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include <QStringList>

namespace Zoreradarod {

class TReceipt;

class TReceiptRecordsList : public TStockManagingRecordsListBase {
public:
    explicit TReceiptRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 452);

    TReceiptRecord* GetRecord(unsigned index) const override;
    virtual TReceiptRecord* GetActiveRecord(unsigned n) const;
    // The owner's owner; null when that is no receipt.
    virtual TReceipt* GetReceipt() const;
    // The gross amounts of the active lines added up, in the document currency and in the
    // recalculation currency.
    virtual Currency GetGrossTotal() const { return SumGrossLineAmounts<TReceiptRecord>(*this, false); }
    virtual Currency GetRecalcGrossTotal() const { return SumGrossLineAmounts<TReceiptRecord>(*this, true); }
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const { return AreAllGrossLinesComplete<TReceiptRecord>(*this); }

    // The product names of the active lines in list order (cleared first), each passed through
    // the 8-bit code page; with `unique` a name already listed is skipped.
    void GetProductNames(QStringList& names, bool unique) const { GrossLineProductNames(*this, names, unique); }
};

} // namespace Zoreradarod
