#pragma once
// A line of a VAT RR invoice, computed as a VAT-invoice line under the invoice's discount
// rule and calculation method.
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TRRInvoice;

class TRRInvoiceRecord : public TRegInvoiceRecordBase {
public:
    explicit TRRInvoiceRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                              bool referential = false);

    // By the invoice's discount type: the product's own, the buyer's, none or the invoice's.
    double GetDiscount() const override;
    // The invoice's method; 3 (line by line) outside an invoice.
    unsigned GetCalculationMethod() const override;
    // The owning invoice, through the list; null outside one.
    virtual TRRInvoice* GetInvoice() const;

    TUnsignedIntegerProperty InvoiceDataId{this, 0, 1942}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 1943};
    TUnsignedIntegerProperty QuantityId{this, 0, 1944};
};

} // namespace Zoreradarod
