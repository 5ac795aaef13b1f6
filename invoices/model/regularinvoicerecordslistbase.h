#pragma once
// The lines of a VAT-bearing sales document (VAT invoice, fiscal receipt, daily report, RR
// invoice, goods dispatched note, order): each line's amounts summed into the document's
// totals and per-rate sums, in the document currency and in the recalculation currency.
#include "invoices/model/reginvoicerecordbase.h"
#include "invoices/model/taxratesumslistbase.h"

#include <QStringList>

namespace Zoreradarod {

class TRegularInvoiceRecordsListBase : public TTaxRateSumsListBase {
public:
    using TTaxRateSumsListBase::TTaxRateSumsListBase;

    // Null when the item is no line of this family.
    TRegInvoiceRecordBase* GetRecord(unsigned index) const override;
    virtual TRegInvoiceRecordBase* GetActiveRecord(unsigned n) const;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The owner's owner (the document data's document).
    virtual TBasicDataObject* GetOwnerDocument() const;
    // The largest of the totals, with the recalculated ones when the document is recalculated.
    virtual Currency GetLargestTotal() const;
    // The product names of the active lines in list order (cleared first).
    virtual void GetProductNames(QStringList& names, bool unique) const;
    virtual void SetPriceBasisOfAll(unsigned basis);

protected:
    TFvAmounts SumLines(bool recalculated, const double* rate) const override;
    bool GetLineTaxRate(unsigned index, double& rate) const override;
    // Not recalculated, the plain sums. Method 3 adds up the lines' recalculated shares;
    // methods 1 and 2 recalculate the rate's triple, the summed amount (net, respectively
    // gross) exchanged on its own.
    TFvAmounts RecalcSumsAtRate(double rate) const override;

private:
    // The document when it is recalculated between currencies, else null.
    const TBasicDocument* GetRecalculatedDocument() const;
};

} // namespace Zoreradarod
