#pragma once
// One state of a correcting-invoice line, before or after the correction: its own product
// and quantity with stored net, gross and VAT amounts. The amounts change only through
// Recalculate; the line's correction is the after state's amounts minus the before state's.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"

#include "foundation/currency.h"

namespace Zoreradarod {

class TCrtInvoice;
class TCrtInvoiceRecord;
class TProduct;
class TProductQuantity;

class TCrtSubrecord : public TBasicDataObject {
public:
    explicit TCrtSubrecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                           bool referential = false);

    // The owning line; null when the owner is none.
    virtual TCrtInvoiceRecord* GetRecord() const;
    // By the invoice's discount type: the product's own, the recipient's, none or the
    // invoice's.
    virtual double GetDiscount() const;
    // Stores the fraction as the product's own discount.
    virtual void SetDiscount(double discount);
    // Unit prices after the discount.
    virtual Currency GetDiscountedNetPrice() const;
    virtual Currency GetDiscountedGrossPrice() const;
    // The same in the recalculation currency; 0 for a state of quantity 0 there.
    virtual Currency GetRecalcDiscountedNetPrice() const;
    virtual Currency GetRecalcDiscountedGrossPrice() const;
    // The stored amounts in the recalculation currency.
    virtual Currency GetRecalcNetAmount() const;
    virtual Currency GetRecalcGrossAmount() const;
    // Recomputes and stores the three amounts under the invoice's calculation method.
    virtual void Recalculate();

    // Null for a shallow state.
    TProduct* GetProduct() const { return FProduct; }
    TProductQuantity* GetQuantity() const { return FQuantity; }

    TCurrencyProperty NetAmount{this, Currency(), 1102};
    TCurrencyProperty GrossAmount{this, Currency(), 1103};
    TCurrencyProperty TaxAmount{this, Currency(), 1104};
    TUnsignedIntegerProperty QuantityId{this, 0, 1105};
    TUnsignedIntegerProperty ProductId{this, 0, 1106};

private:
    // The correcting invoice four owner levels up; null outside one.
    const TCrtInvoice* GetOwnerInvoice() const;
    unsigned GetCalculationMethod() const;
    double GetQuantityValue() const;
    bool IsRecalculated() const;

    TProductQuantity* FQuantity = nullptr;
    TProduct* FProduct = nullptr;
};

} // namespace Zoreradarod
