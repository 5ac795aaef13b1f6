#pragma once
// The lines of a VAT RR invoice, kept by its TRRInvoiceData.
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TRRInvoice;

class TRRInvoiceRecordsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TRRInvoiceRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1942);

    // The invoice's method (column 1860); 3 outside an invoice.
    unsigned GetCalculationMethod() const override;
    // The owner's owner; null when that is no RR invoice.
    virtual TRRInvoice* GetInvoice() const;
};

} // namespace Zoreradarod
