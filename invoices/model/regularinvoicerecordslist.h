#pragma once
// The lines of a VAT invoice, kept by its TRegularInvoiceData.
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TRegularInvoice;

class TRegularInvoiceRecordsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TRegularInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 212);

    // The invoice's method (column 1860); 3 outside an invoice.
    unsigned GetCalculationMethod() const override;
    // The owner's owner; null when that is no VAT invoice.
    virtual TRegularInvoice* GetInvoice() const;
};

} // namespace Zoreradarod
