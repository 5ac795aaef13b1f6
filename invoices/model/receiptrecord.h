#pragma once
// A line of a receipt (a bill without VAT): a product with a quantity at a gross price.
#include "invoices/model/grossline.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TReceipt;

class TReceiptRecord : public TStockManagingRecordBase {
public:
    explicit TReceiptRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // The owning receipt, through the list; null outside one.
    virtual TReceipt* GetReceipt() const;
    // By the document's discount type: the product's own, the buyer's, none or the
    // document's; 0 outside a document.
    virtual double GetDiscount() const { return GrossLineDiscount(*this); }
    // Stores the fraction as the product's own discount.
    virtual void SetDiscount(double discount) { SetGrossLineDiscount(*this, discount); }
    // Makes the gross price the given one and lets the product compute the net price.
    virtual void SetGrossPrice(Currency price) { SetGrossLinePrice(*this, price); }
    virtual Currency GetGrossPrice() const { return GrossLinePrice(*this); }
    // In the recalculation currency, to the price decimals, when the document is
    // recalculated; else as in the document currency.
    virtual Currency GetRecalcGrossPrice() const { return GrossLineRecalcPrice(*this, GetGrossPrice()); }
    virtual Currency GetGrossAmount() const { return GrossLineAmount(*this, GetDiscount()); }
    virtual Currency GetRecalcGrossAmount() const { return GrossLineRecalcAmount(*this, GetGrossAmount()); }
    // Name and unit are filled in.
    virtual bool IsComplete() const { return IsGrossLineComplete(*this); }
    // The gross price, less the discount unless the receipt's discount type is 0.
    virtual Currency GetDiscountedGrossPrice() const;
    // Recalculated: the recalculated amount per unit (0 for a quantity of 0); otherwise the
    // discounted gross price.
    virtual Currency GetRecalcDiscountedGrossPrice() const;

    TUnsignedIntegerProperty ReceiptDataId{this, 0, 452}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 453, {}, "RECEIPTRECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 454, {}, "RECEIPTRECORD_QUANTITY"};
};

} // namespace Zoreradarod
