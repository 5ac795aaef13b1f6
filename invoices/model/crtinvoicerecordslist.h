#pragma once
// The lines of a correcting invoice with the correction's totals and sums per VAT rate,
// summed from the lines' differences as a VAT invoice sums its lines' amounts; a line counts
// at its after state's rate. The sums are signed: a correction downwards is negative.
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/taxratesumslistbase.h"

#include <QStringList>

namespace Zoreradarod {

class TCrtInvoice;

class TCrtInvoiceRecordsList : public TTaxRateSumsListBase {
public:
    explicit TCrtInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1126);

    // The owner's owner; null when that is no correcting invoice.
    virtual TCrtInvoice* GetInvoice() const;
    virtual TCrtInvoiceRecord* GetActiveRecord(unsigned n) const;
    // Null when the item is no correcting line.
    TCrtInvoiceRecord* GetRecord(unsigned index) const override;
    // Every active line is complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The invoice's method (column 1860); 3 outside an invoice.
    unsigned GetCalculationMethod() const override;
    virtual void SetPriceBasisOfAll(unsigned basis);
    // Recalculates the after state of every active line; the before states stay.
    virtual void RecalculateAll();
    virtual bool IsAnyTaxRateChanged() const;

    // The names of the active lines in list order (cleared first), each through the 8-bit code
    // page, as the imported entry's description holds them; with `unique` a name that reads
    // like one already listed is skipped.
    void GetProductNames(QStringList& names, bool unique) const;

protected:
    TFvAmounts SumLines(bool recalculated, const double* rate) const override;
    bool GetLineTaxRate(unsigned index, double& rate) const override;
    // Method 3 adds up the lines' recalculated differences; otherwise the rate's triple is
    // recalculated with the invoice's rate, whether or not the invoice is recalculated
    // between currencies.
    TFvAmounts RecalcSumsAtRate(double rate) const override;
};

} // namespace Zoreradarod
