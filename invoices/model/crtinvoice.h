#pragma once
// The correcting invoice (document type 5): it corrects an earlier invoice line by line, and
// its totals and per-rate sums are the signed corrections. A positive correction is paid by
// the recipient, a negative one (or none) is paid back by the issuer.
#include "invoices/model/crtdocument.h"

namespace Zoreradarod {

class TCrtInvoiceData;
class TCrtInvoiceRecordsList;

class TCrtInvoice : public TCrtDocument {
public:
    // The correcting-document part always comes with its data objects; `shallow` leaves out
    // only the lines' data object. The document type stays 5.
    explicit TCrtInvoice(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                         bool referential = false);

    // The correcting document's flags, with 0x80 for an incomplete line.
    unsigned GetMissingDataFlags() const override;
    Currency GetNetTotal() const override;
    Currency GetTaxTotal() const override;
    Currency GetGrossTotal() const override;
    Currency GetRecalcNetTotal() const override;
    Currency GetRecalcTaxTotal() const override;
    Currency GetRecalcGrossTotal() const override;
    // The recipient for a correction upwards, else the issuer; the payee is the other one.
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // Signed: a refund is negative.
    Currency GetRecalcAmountDue() const override;
    Currency GetAmountDue() const override;
    unsigned GetTaxRateCount() const override;
    double GetTaxRate(unsigned index) const override;
    // The date of issue.
    TDateTime GetDueDate() const override;
    // Correction (2).
    unsigned GetJpkInvoiceType() const override;
    // The lines' names, not product names.
    void GetProductNames(QStringList& names, bool unique) const override;
    Currency GetNetAtRate(double rate) const override;
    Currency GetTaxAtRate(double rate) const override;
    Currency GetGrossAtRate(double rate) const override;
    Currency GetRecalcNetAtRate(double rate) const override;
    Currency GetRecalcTaxAtRate(double rate) const override;
    Currency GetRecalcGrossAtRate(double rate) const override;
    // As the base invoice; a simplified correction is then computed from gross prices.
    bool SetSimplified() override;
    // An exempt correction: the corrected sale dated by the corrected issue, no reverse
    // charge, both states of every line at the exempt rate, computed from gross prices.
    bool SetVatExempt() override;
    bool ClearVatExempt() override;
    // The correcting invoice's own issuer and recipient.
    TCustomer* GetCorrectedSeller() const override;
    TCustomer* GetCorrectedPurchaser() const override;
    // Null without the lines' data object.
    virtual TCrtInvoiceRecordsList* GetRecords() const;

    // On-set handler of the document type: any type other than 5 gives way to the current
    // one.
    void CheckDocumentType(uint32_t* value);

    TCrtInvoiceData* GetCrtInvoiceData() const { return FCrtInvoiceData; }

    TUnsignedIntegerProperty CrtInvoiceDataId{this, 0, 1162};

private:
    TCrtInvoiceData* FCrtInvoiceData = nullptr;
};

} // namespace Zoreradarod
