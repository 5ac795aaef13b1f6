#pragma once
// The lines of a VAT-bearing sales document turned into the document's totals and its sums
// per VAT rate, in the document currency and in the recalculation currency. The calculation
// method decides where the VAT comes from: method 1 computes it on the per-rate sum of the
// net amounts, method 2 extracts it from the per-rate sum of the gross amounts, method 3 adds
// up the lines' own VAT. Nothing is stored; each question walks the lines afresh, and a
// question over all rates collects the rates once.
#include "invoices/model/reginvoicerecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "foundation/currency.h"

#include <QStringList>

#include <vector>

namespace Zoreradarod {


class TRegularInvoiceRecordsListBase : public TStockManagingRecordsListBase {
public:
    using TStockManagingRecordsListBase::TStockManagingRecordsListBase;

    // Null when the item is no line of this family.
    TRegInvoiceRecordBase* GetRecord(unsigned index) const override;
    virtual TRegInvoiceRecordBase* GetActiveRecord(unsigned n) const;
    virtual Currency GetNetTotal() const;
    virtual Currency GetGrossTotal() const;
    virtual Currency GetTaxTotal() const;
    virtual Currency GetRecalcNetTotal() const;
    virtual Currency GetRecalcGrossTotal() const;
    virtual Currency GetRecalcTaxTotal() const;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The owner's owner (the document data's document).
    virtual TBasicDataObject* GetOwnerDocument() const;
    // The distinct rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    virtual unsigned GetTaxRateCount() const;
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const;
    virtual unsigned GetCalculationMethod() const = 0;
    // The largest of the totals, with the recalculated ones when the document is recalculated.
    virtual Currency GetLargestTotal() const;
    // Sums over the active lines whose rate equals `rate` exactly.
    virtual Currency GetNetAtRate(double rate) const;
    virtual Currency GetTaxAtRate(double rate) const;
    virtual Currency GetGrossAtRate(double rate) const;
    virtual Currency GetRecalcNetAtRate(double rate) const;
    virtual Currency GetRecalcTaxAtRate(double rate) const;
    virtual Currency GetRecalcGrossAtRate(double rate) const;
    // The product names of the active lines in list order (cleared first).
    virtual void GetProductNames(QStringList& names, bool unique) const;
    virtual void SetPriceBasisOfAll(unsigned basis);

private:
    // The active lines' amounts (or recalculated shares) added up, at one rate or at all.
    struct TSums {
        Currency Net, Tax, Gross;
    };
    TSums SumLines(bool recalculated, const double* rate) const;
    // The three per-rate sums in the document currency.
    TSums SumsAtRate(double rate) const;
    TSums RecalcSumsAtRate(double rate) const;
    bool IsDocumentRecalculated() const;
};

} // namespace Zoreradarod
