#pragma once
// A line of a VAT invoice: its product and quantity, computed under the invoice's discount
// rule and calculation method.
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TRegularInvoice;

class TRegInvoiceRecord : public TRegInvoiceRecordBase {
public:
    explicit TRegInvoiceRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                               bool referential = false);

    // By the invoice's discount type: the product's own, the buyer's, none or the invoice's.
    double GetDiscount() const override;
    // The invoice's method; 3 (line by line) outside an invoice.
    unsigned GetCalculationMethod() const override;
    // On a simplified invoice only the name must be filled in.
    bool IsComplete() const override;
    // The owning invoice, through the list; null outside one.
    virtual TRegularInvoice* GetInvoice() const;

    TUnsignedIntegerProperty InvoiceDataId{this, 0, 212}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 213, {}, "REGINVOICERECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 214, {}, "REGINVOICERECORD_QUANTITY"};
};

} // namespace Zoreradarod
