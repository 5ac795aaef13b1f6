#pragma once
// Every Ordwell document with amounts that the import accepts. The converter reads totals,
// per-rate sums, parties and due dates through these operations without knowing the
// concrete class: here they answer 0, empty or null, and each document class overrides
// them. The invoice's data object keeps its settings, payment documents and payments.
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/stockmanagingdocument.h"

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QStringList>

namespace Zoreradarod {

class TCrtDocument;
class TCrtInvoice;
class TCustomer;
class TPaymentDocument;

class TBasicInvoice : public TStockManagingDocument {
public:
    explicit TBasicInvoice(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    virtual Currency GetNetTotal() const;
    virtual Currency GetTaxTotal() const;
    virtual Currency GetGrossTotal() const;
    virtual Currency GetRecalcNetTotal() const;
    virtual Currency GetRecalcTaxTotal() const;
    virtual Currency GetRecalcGrossTotal() const;
    // Who pays and who is paid: the recipient and the issuer here.
    virtual TCustomer* GetPayer() const;
    virtual TCustomer* GetPayee() const;
    // The gross total here.
    virtual Currency GetPayableAmount() const;
    // Absolute values here; a correcting invoice answers signed amounts.
    virtual Currency GetRecalcAmountDue() const;
    virtual Currency GetAmountDue() const;
    virtual unsigned GetTaxRateCount() const;
    virtual double GetTaxRate(unsigned index) const;
    // The largest of the three totals and, with a home-currency recalculation, of the three
    // recalculated ones.
    virtual Currency GetLargestTotal() const;
    virtual TDateTime GetDueDate() const = 0;
    // 0 not applicable, 1 VAT, 2 correction, 3 down payment, 4 final settlement.
    virtual unsigned GetJpkInvoiceType() const = 0;
    virtual TPaymentReceiptsList* GetPaymentReceipts() const;
    virtual TRemittanceFormsList* GetRemittanceForms() const;
    // The first form not marked deleted; null when there is none.
    virtual TRemittanceForm* GetFirstRemittanceForm() const;
    // The first active cash-in (11), respectively cash-out (12), document; null when none.
    virtual TPaymentReceipt* FindCashReceipt() const;
    virtual TPaymentReceipt* FindCashPayment() const;
    virtual TInvoicePaymentsList* GetPayments() const;
    // A new-object copy of a source of the same object type, marked a duplicate dated today,
    // without payment information and with its payments marked deleted; any other source
    // changes nothing.
    virtual void MakeDuplicateOf(const TBasicDataObject& source);
    // The names of the products of the items; nothing here.
    virtual void GetProductNames(QStringList& names, bool unique) const;
    // Fills the target's data of the corrected invoice from this invoice: number, date of
    // issue, exemption and order, with this invoice's recipient (or, without
    // `fromRecipient`, its issuer) as the target's recipient.
    virtual void FillCorrectingDocument(TCrtDocument* target, bool fromRecipient) const;
    // Nothing here: only the invoices with lines fill a correcting invoice.
    virtual void FillCorrectingInvoice(TCrtInvoice* target, bool zeroAfter) const;
    virtual Currency GetNetAtRate(double rate) const;
    virtual Currency GetTaxAtRate(double rate) const;
    virtual Currency GetGrossAtRate(double rate) const;
    virtual Currency GetRecalcNetAtRate(double rate) const;
    virtual Currency GetRecalcTaxAtRate(double rate) const;
    virtual Currency GetRecalcGrossAtRate(double rate) const;
    // New payment documents appended to their lists and marked inserted; null without
    // invoice data or when the current factory makes no such documents.
    virtual TRemittanceForm* AddRemittanceForm();
    virtual TPaymentReceipt* AddCashReceipt();
    virtual TPaymentReceipt* AddCashPayment();
    // Marks that very document deleted in its list (cash documents 11 and 12, remittance
    // forms 13); a document not in the list, or of another type, changes nothing.
    virtual void RemoveCashDocument(TPaymentDocument* document);
    // The invoice is the pattern of an invoice cycle, which owns it.
    virtual bool IsCyclePattern() const;
    // Only the VAT, cash-accounting VAT, correcting and pro-forma invoices can be
    // simplified or exempt; false and nothing changed for the others.
    virtual bool SetSimplified();
    virtual bool ClearSimplified();
    virtual bool SetVatExempt();
    virtual bool ClearVatExempt();

    // Null for a shallow invoice.
    TBasicInvoiceData* GetInvoiceData() const { return FInvoiceData; }

    TUnsignedIntegerProperty InvoiceDataId{this, 0, 1882, {}, "BASICINVOICE_DATA"};

private:
    TPaymentReceipt* AddCashDocument(uint32_t documentType);
    TPaymentReceipt* FindCashDocument(uint32_t documentType) const;

    TBasicInvoiceData* FInvoiceData = nullptr;
};

} // namespace Zoreradarod
