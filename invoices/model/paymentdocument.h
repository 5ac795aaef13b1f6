#pragma once
// A payment document (remittance form or cash document). Attached to an invoice, it takes
// its parties, amount and currency from the invoice while its flags say so, and so follows
// later changes of the invoice until FreezeParentValues copies the values into its own
// columns.
#include "invoices/model/basicdocument.h"

#include "foundation/currency.h"

#include <QString>

namespace Zoreradarod {

class TBasicInvoice;
class TCustomer;
class TPaymentDocumentData;

class TPaymentDocument : public TBasicDocument {
public:
    explicit TPaymentDocument(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                              bool referential = false);

    // The base flags, with 0x400 for an amount not above 0, 0x20 for a blank remitter and
    // 0x10 for a blank recipient.
    unsigned GetMissingDataFlags() const override;

    virtual void SetRemitterText(const QString& text);
    virtual QString GetRemitterText() const;
    virtual void SetRecipientText(const QString& text);
    virtual QString GetRecipientText() const;
    // The amount signed by the direction of the money; 0 here.
    virtual Currency GetBalance() const;
    virtual void SetAmount(Currency amount);
    // From the invoice (the absolute payable amount) while the amount flag holds.
    virtual Currency GetAmount() const;
    // The amount through the document's own exchange rate, to 2 decimal places.
    virtual Currency GetRecalcAmount() const;
    virtual void SetCurrency(uint32_t currencyId);
    virtual uint32_t GetCurrency() const;
    // The counterparty's text; "" here.
    virtual QString GetTitle() const;
    // The owner of the owner of the list that holds this document; null when there is none
    // or it is no invoice.
    virtual TBasicInvoice* GetParentInvoice() const;
    // Copies the values now taken from the invoice into the own columns (the flags stay);
    // false, with nothing changed, without an invoice or payment data.
    virtual bool FreezeParentValues();

    // Null for a shallow document.
    TPaymentDocumentData* GetPaymentData() const { return FPaymentData; }

    TUnsignedIntegerProperty PaymentDataId{this, 0, 782};
    TUnsignedIntegerProperty InvoiceId;

protected:
    // The flag is set and the document has an invoice to take the value from.
    bool TakesFromParent(bool flag) const { return flag && GetParentInvoice(); }

private:
    TPaymentDocumentData* FPaymentData = nullptr;
};

// One line for a party: its name, ", " and its address with line breaks turned into ", ",
// trimmed; the address passes through the system's 8-bit code page. "" for no customer.
QString FormatParty(const TCustomer* customer);

} // namespace Zoreradarod
