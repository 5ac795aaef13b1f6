#pragma once
// The lines of a fiscal receipt, kept by its TFiscalReceiptData.
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TFiscalReceipt;

class TFiscalReceiptRecordsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TFiscalReceiptRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1782);

    // Always 2: from the rates' gross sums.
    unsigned GetCalculationMethod() const override;
    // The fiscal names of the active lines' products, as the printer shows them.
    void GetProductNames(QStringList& names, bool unique) const override;
    // The owner's owner; null when that is no fiscal receipt.
    virtual TFiscalReceipt* GetInvoice() const;
};

} // namespace Zoreradarod
