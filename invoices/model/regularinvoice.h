#pragma once
// The VAT invoice of the Ordwell model (document types 1 VAT, 2 cash-accounting VAT, 6 pro
// forma and 8 internal): header data, payment terms and a list of lines.
#include "invoices/model/regularinvoicebase.h"

namespace Zoreradarod {

class TFiscalReceipt;
class TRegularInvoiceData;
class TRegularInvoiceRecordsList;

class TRegularInvoice : public TRegularInvoiceBase {
public:
    // A full invoice is a VAT invoice (type 1) whose type stays within 1, 2, 6 and 8.
    explicit TRegularInvoice(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // 3 (down payment) for the down-payment scope, otherwise 1 (VAT).
    unsigned GetJpkInvoiceType() const override;
    // As the base invoice; a simplified invoice is then computed from gross prices.
    bool SetSimplified() override;
    // Null for a shallow invoice.
    virtual TRegularInvoiceRecordsList* GetRecordsList() const;
    // The invoice of a fiscal receipt: the receipt's issuer (a new copy), settings and source,
    // its payment mode as the invoice's, and a new line for each active line.
    virtual void FillFromFiscalReceipt(const TFiscalReceipt* receipt);

    TRegularInvoiceData* GetRegularData() const { return FRegularData; }

    TUnsignedIntegerProperty RegularDataId{this, 0, 272};

private:
    TRegularInvoiceData* FRegularData = nullptr;
};

} // namespace Zoreradarod
