#pragma once
// The base of the VAT invoice and its siblings with lines of the per-rate family: every
// total, per-rate sum and rate question goes to the lines list, incomplete lines show in the
// missing-data flags, and the invoice can fill a correcting invoice line by line.
#include "invoices/model/saledocument.h"

namespace Zoreradarod {

class TRegularInvoiceRecordsListBase;

class TRegularInvoiceBase : public TSaleDocument {
public:
    using TSaleDocument::TSaleDocument;

    // The sale document's flags, with 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    Currency GetNetTotal() const override;
    Currency GetTaxTotal() const override;
    Currency GetGrossTotal() const override;
    Currency GetRecalcNetTotal() const override;
    Currency GetRecalcTaxTotal() const override;
    Currency GetRecalcGrossTotal() const override;
    unsigned GetTaxRateCount() const override;
    double GetTaxRate(unsigned index) const override;
    void GetProductNames(QStringList& names, bool unique) const override;
    // The corrected invoice's data, parties, settings and every active line as a correcting
    // line whose before and after states are this line; with `zeroAfter` the after states
    // have quantity 0, which corrects the invoice to nothing.
    void FillCorrectingInvoice(TCrtInvoice* target, bool zeroAfter) const override;
    Currency GetNetAtRate(double rate) const override;
    Currency GetTaxAtRate(double rate) const override;
    Currency GetGrossAtRate(double rate) const override;
    Currency GetRecalcNetAtRate(double rate) const override;
    Currency GetRecalcTaxAtRate(double rate) const override;
    Currency GetRecalcGrossAtRate(double rate) const override;
    // An exempt invoice: dated by its issue, no reverse charge, every line at the exempt rate
    // and computed from gross prices. False, and nothing changed, for a document type that
    // cannot be exempt.
    bool SetVatExempt() override;
    bool ClearVatExempt() override;

protected:
    // Set by the concrete class from its own lines list, together with the stock-managing
    // document's records list.
    void SetRecords(TRegularInvoiceRecordsListBase* records);

private:
    TRegularInvoiceRecordsListBase* FRecords = nullptr;
};

} // namespace Zoreradarod
