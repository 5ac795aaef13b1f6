#pragma once
// The fiscal receipt (document type 22): a sale printed on a fiscal printer. Its lines are
// always computed from gross prices. It can be made from a VAT invoice or a goods dispatched
// note and can itself become either.
#include "invoices/model/regularinvoicebase.h"

#include "foundation/datetime.h"

namespace Zoreradarod {

class TFiscalReceiptData;
class TFiscalReceiptRecordsList;
class TRegularInvoice;

class TFiscalReceipt : public TRegularInvoiceBase {
public:
    // A full receipt keeps type 22 and starts computed from gross prices, in złoty, issued
    // and sold now.
    explicit TFiscalReceipt(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // Not applicable (0).
    unsigned GetJpkInvoiceType() const override;
    // Only a note in złoty whose goods are all fiscal fills the receipt; any other changes
    // nothing.
    void FillFromDispatchNote(const TGoodsDispatchedNote* note) override;
    // The note takes the receipt's parties, settings and the lines linked to stock items.
    void FillDispatchNote(TGoodsDispatchedNote* note) const override;

    // Null for a shallow receipt.
    virtual TFiscalReceiptRecordsList* GetRecordsList() const;
    // The issue date with the time of the sale.
    virtual TDateTime GetDateTime() const;
    // The receipt of an invoice in złoty whose goods are all fiscal: false, and nothing
    // changed, for any other invoice.
    virtual bool FillFromInvoice(const TRegularInvoice* invoice);

    TFiscalReceiptData* GetFiscalData() const { return FFiscalData; }

    TUnsignedIntegerProperty FiscalDataId{this, 0, 1762};

private:
    TFiscalReceiptData* FFiscalData = nullptr;
};

// The invoice's payment mode (2 cash, 4 card, 8 voucher, 9 cheque, 10 credit) as the fiscal
// printer's (1 to 5); 0 for any other.
unsigned FiscalPaymentModeOfInvoiceMode(unsigned invoiceMode);
// The reverse; 7 (not applicable) for any other fiscal mode.
unsigned InvoicePaymentModeOfFiscalMode(unsigned fiscalMode);

} // namespace Zoreradarod
