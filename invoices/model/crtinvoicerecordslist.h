#pragma once
// The lines of a correcting invoice with the correction's totals and sums per VAT rate,
// summed from the lines' differences as a VAT invoice sums its lines' amounts; a line counts
// at its after state's rate. The sums are signed: a correction downwards is negative.
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/stockmanagingrecordslistbase.h"
#include "invoices/model/taxratesums.h"

#include <QStringList>

#include <vector>

namespace Zoreradarod {

class TCrtInvoice;

class TCrtInvoiceRecordsList : public TStockManagingRecordsListBase {
    using TSums = TTaxRateSums<TCrtInvoiceRecordsList>;
    friend TSums;

public:
    explicit TCrtInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1126);

    // The owner's owner; null when that is no correcting invoice.
    virtual TCrtInvoice* GetInvoice() const;
    virtual TCrtInvoiceRecord* GetActiveRecord(unsigned n) const;
    // Null when the item is no correcting line.
    TCrtInvoiceRecord* GetRecord(unsigned index) const override;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The correction's totals, by the invoice's calculation method (taxratesums.h).
    virtual Currency GetNetTotal() const { return TSums::Total(*this, false, &TFvAmounts::Net); }
    virtual Currency GetTaxTotal() const { return TSums::Total(*this, false, &TFvAmounts::Tax); }
    virtual Currency GetGrossTotal() const { return TSums::Total(*this, false, &TFvAmounts::Gross); }
    virtual Currency GetRecalcNetTotal() const { return TSums::Total(*this, true, &TFvAmounts::Net); }
    virtual Currency GetRecalcTaxTotal() const { return TSums::Total(*this, true, &TFvAmounts::Tax); }
    virtual Currency GetRecalcGrossTotal() const { return TSums::Total(*this, true, &TFvAmounts::Gross); }
    // The distinct after-state rates of the active lines, highest first.
    virtual void CollectTaxRates(std::vector<double>& rates) const { TSums::CollectTaxRates(*this, rates); }
    virtual unsigned GetTaxRateCount() const { return TSums::GetTaxRateCount(*this); }
    // 0 past the last rate.
    virtual double GetTaxRate(unsigned index) const { return TSums::GetTaxRate(*this, index); }
    virtual void SetPriceBasisOfAll(unsigned basis);
    // Recalculates the after state of every active line; the before states stay.
    virtual void RecalculateAll();
    virtual bool IsAnyTaxRateChanged() const;
    // Sums over the active lines whose after state is at exactly that rate.
    virtual Currency GetNetAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Net; }
    virtual Currency GetTaxAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Tax; }
    virtual Currency GetGrossAtRate(double rate) const { return TSums::SumsAtRate(*this, rate).Gross; }
    virtual Currency GetRecalcNetAtRate(double rate) const { return RecalcSumsAtRate(rate).Net; }
    virtual Currency GetRecalcTaxAtRate(double rate) const { return RecalcSumsAtRate(rate).Tax; }
    virtual Currency GetRecalcGrossAtRate(double rate) const { return RecalcSumsAtRate(rate).Gross; }

    // The invoice's method (column 1860); 3 outside an invoice.
    unsigned GetCalculationMethod() const;

    // The names of the active lines in list order (cleared first), each through the 8-bit code
    // page, as the imported entry's description holds them; with `unique` a name that reads
    // like one already listed is skipped.
    void GetProductNames(QStringList& names, bool unique) const;

protected:
    // The active lines' differences, or their recalculated forms, added up: at one rate, or of
    // every line without one.
    TFvAmounts SumLines(bool recalculated, const double* rate) const;
    // The after state's rate of the line at the index; false for a deleted line or one without
    // an after product.
    bool GetLineTaxRate(unsigned index, double& rate) const;
    // Method 3 adds up the lines' recalculated differences; otherwise the rate's triple is
    // recalculated with the invoice's rate, whether or not the invoice is recalculated
    // between currencies.
    TFvAmounts RecalcSumsAtRate(double rate) const;
};

} // namespace Zoreradarod
