#pragma once
// The lines of a correcting invoice with the correction's totals and sums per VAT rate. As
// on a VAT invoice, method 1 computes the VAT on the per-rate sum of the net differences,
// method 2 extracts it from the per-rate sum of the gross differences and method 3 adds up
// the lines' own VAT differences; a line counts at its after state's rate. The sums are
// signed: a correction downwards is negative.
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "foundation/currency.h"

#include <QStringList>

#include <vector>

namespace Zoreradarod {

class TCrtInvoice;

class TCrtInvoiceRecordsList : public TStockManagingRecordsListBase {
public:
    explicit TCrtInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1126);

    // The owner's owner; null when that is no correcting invoice.
    virtual TCrtInvoice* GetInvoice() const;
    virtual TCrtInvoiceRecord* GetActiveRecord(unsigned n) const;
    // Null when the item is no correcting line.
    TCrtInvoiceRecord* GetRecord(unsigned index) const override;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    virtual Currency GetNetTotal() const;
    virtual Currency GetTaxTotal() const;
    virtual Currency GetGrossTotal() const;
    virtual Currency GetRecalcNetTotal() const;
    virtual Currency GetRecalcTaxTotal() const;
    virtual Currency GetRecalcGrossTotal() const;
    // The distinct after-state rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const;
    virtual unsigned GetTaxRateCount() const;
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const;
    virtual void SetPriceBasisOfAll(unsigned basis);
    // Recalculates the after state of every active line; the before states stay.
    virtual void RecalculateAll();
    virtual bool IsAnyTaxRateChanged() const;
    virtual Currency GetNetAtRate(double rate) const;
    virtual Currency GetTaxAtRate(double rate) const;
    virtual Currency GetGrossAtRate(double rate) const;
    virtual Currency GetRecalcNetAtRate(double rate) const;
    virtual Currency GetRecalcTaxAtRate(double rate) const;
    virtual Currency GetRecalcGrossAtRate(double rate) const;

    // The names of the active lines in list order (cleared first).
    void GetProductNames(QStringList& names, bool unique) const;

private:
    struct TSums {
        Currency Net, Tax, Gross;
    };
    unsigned GetCalculationMethod() const;
    // The active lines' differences (or their recalculated forms) added up, at one rate or at
    // all.
    TSums SumLines(bool recalculated, const double* rate) const;
    TSums SumsAtRate(double rate) const;
    TSums RecalcSumsAtRate(double rate) const;
};

} // namespace Zoreradarod
