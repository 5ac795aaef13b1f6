#pragma once
// The lines of a document that shows no VAT (receipt, margin invoice): the gross amounts of
// the active lines added up, in the document currency and in the recalculation currency.
#include "invoices/model/grossrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "foundation/currency.h"

#include <QStringList>

namespace Zoreradarod {


class TGrossRecordsListBase : public TStockManagingRecordsListBase {
public:
    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;

    // Null when the item is no gross-priced line.
    TGrossRecordBase* GetRecord(unsigned index) const override;
    virtual TGrossRecordBase* GetActiveRecord(unsigned n) const;
    virtual Currency GetGrossTotal() const;
    virtual Currency GetRecalcGrossTotal() const;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The product names of the active lines in list order (cleared first), each passed through
    // the 8-bit code page; with `unique` a name already listed is skipped.
    virtual void GetProductNames(QStringList& names, bool unique) const;
};

} // namespace Zoreradarod
