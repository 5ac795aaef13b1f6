#pragma once
// The lines of a margin invoice, kept by its TMarginInvoiceData: gross totals, and the gross
// sums per VAT rate that stand for the invoice's per-rate sums.
#include "invoices/model/grossline.h"
#include "invoices/model/margininvoicerecord.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include <QStringList>

#include <vector>

namespace Zoreradarod {

class TMarginInvoice;

class TMarginInvoiceRecordsList : public TStockManagingRecordsListBase {
public:
    explicit TMarginInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 562);

    TMarginInvoiceRecord* GetRecord(unsigned index) const override;
    virtual TMarginInvoiceRecord* GetActiveRecord(unsigned n) const;
    // The owner's owner; null when that is no margin invoice.
    virtual TMarginInvoice* GetInvoice() const;
    // The gross amounts of the active lines added up, in the document currency and in the
    // recalculation currency.
    virtual Currency GetGrossTotal() const { return SumGrossLineAmounts<TMarginInvoiceRecord>(*this, false); }
    virtual Currency GetRecalcGrossTotal() const { return SumGrossLineAmounts<TMarginInvoiceRecord>(*this, true); }
    // The gross amounts of the active lines at exactly 0 % (not the special negative rates).
    virtual Currency GetGrossAtZeroRate() const;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const { return AreAllGrossLinesComplete<TMarginInvoiceRecord>(*this); }
    virtual unsigned GetTaxRateCount() const;
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const;
    // The gross amounts of the active lines at exactly that rate.
    virtual Currency GetGrossAtRate(double rate) const;
    // The distinct rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const;

    // The product names of the active lines in list order (cleared first), each passed through
    // the 8-bit code page; with `unique` a name already listed is skipped.
    void GetProductNames(QStringList& names, bool unique) const { GrossLineProductNames(*this, names, unique); }
};

} // namespace Zoreradarod
