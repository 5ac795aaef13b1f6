#pragma once
// The lines of a margin invoice, kept by its TMarginInvoiceData: gross totals, and the gross
// sums per VAT rate that stand for the invoice's per-rate sums.
#include "invoices/model/grossrecordslistbase.h"
#include "invoices/model/margininvoicerecord.h"

#include <vector>

namespace Zoreradarod {

class TMarginInvoice;

class TMarginInvoiceRecordsList : public TGrossRecordsListBase {
public:
    explicit TMarginInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 562);

    TMarginInvoiceRecord* GetRecord(unsigned index) const override;
    TMarginInvoiceRecord* GetActiveRecord(unsigned n) const override;
    // The owner's owner; null when that is no margin invoice.
    virtual TMarginInvoice* GetInvoice() const;
    // The gross amounts of the active lines at exactly 0 % (not the special negative rates).
    virtual Currency GetGrossAtZeroRate() const;
    virtual unsigned GetTaxRateCount() const;
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const;
    // The gross amounts of the active lines at exactly that rate.
    virtual Currency GetGrossAtRate(double rate) const;
    // The distinct rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
};

} // namespace Zoreradarod
