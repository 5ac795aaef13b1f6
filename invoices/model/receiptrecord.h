#pragma once
// A line of a receipt (a bill without VAT): a product with a quantity at a gross price.
#include "invoices/model/grossrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TReceipt;

class TReceiptRecord : public TGrossRecordBase {
public:
    explicit TReceiptRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                            bool referential = false);

    // The owning receipt, through the list; null outside one.
    virtual TReceipt* GetReceipt() const;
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
