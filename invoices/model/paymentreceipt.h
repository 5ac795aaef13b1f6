#pragma once
// A cash document: a cash-in voucher (document type 11) or a cash-out voucher (12).
// Attached to an invoice it names the invoice's payer and payee as remitter and recipient,
// the roles following the voucher's type and the sign of the amount due.
#include "invoices/model/paymentdocument.h"

namespace Zoreradarod {

class TPaymentReceipt : public TPaymentDocument {
public:
    explicit TPaymentReceipt(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    QString GetRemitterText() const override;
    QString GetRecipientText() const override;
    // Positive for cash in, negative otherwise.
    Currency GetBalance() const override;
    // The remitter of cash in, the recipient of cash out.
    QString GetTitle() const override;

    // On-set handler of the document type: cash in (11) and cash out (12) are kept, any other
    // type gives way to the current one.
    void CheckDocumentType(uint32_t* value);

    TUnsignedIntegerProperty InvoiceDataId; // the link column of the invoice's list of cash documents

private:
    // The remitter's (or the recipient's) text taken from the invoice; "" when nothing is due.
    QString InvoiceParty(bool remitter) const;
};

} // namespace Zoreradarod
