#pragma once
// A bank remittance form (document type 13). Attached to an invoice it takes the payer and
// payee with their accounts, the amount, the currency and the direction of the money from
// the invoice while its flags say so.
#include "invoices/model/paymentdocument.h"

namespace Zoreradarod {

class TRemittanceFormData;

class TRemittanceForm : public TPaymentDocument {
public:
    explicit TRemittanceForm(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // 0x1000 for a missing remitter's account when one is required, 0x800 for a missing
    // recipient's account, no 0x20 when the purpose needs no remitter, and never bit 0: a
    // form needs no number.
    unsigned GetMissingDataFlags() const override;
    QString GetRemitterText() const override;
    QString GetRecipientText() const override;
    // Negative for a payment made.
    Currency GetBalance() const override;
    // The recipient for a payment made, else the remitter.
    QString GetTitle() const override;
    // The payment document's freeze, then the bank fields as they now read.
    bool FreezeParentValues() override;

    virtual uint32_t GetPaymentMode() const;
    virtual void SetPaymentMode(uint32_t mode);
    virtual QString GetRemittersAccount() const;
    virtual void SetRemittersAccount(const QString& account);
    virtual QString GetRecipientsAccount() const;
    virtual void SetRecipientsAccount(const QString& account);
    // From the invoice: 1 when the amount due is below 0 (a refund), else 0.
    virtual uint32_t GetTransactionType() const;
    virtual void SetTransactionType(uint32_t type);
    // 0 for a payment made, else the stored purpose.
    virtual uint32_t GetPurpose() const;
    virtual void SetPurpose(uint32_t purpose);

    // On-set handler of the document type: any type other than 13 gives way to the current
    // one.
    void CheckDocumentType(uint32_t* value);

    // Null for a shallow form.
    TRemittanceFormData* GetRemittanceData() const { return FRemittanceData; }

    TUnsignedIntegerProperty RemittanceDataId{this, 0, 822};
    TUnsignedIntegerProperty InvoiceDataId; // the link column of the invoice's list of forms

private:
    TRemittanceFormData* FRemittanceData = nullptr;
};

} // namespace Zoreradarod
