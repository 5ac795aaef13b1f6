#pragma once
// A line of a margin invoice: a product with a quantity at a gross price; the margin scheme
// shows no VAT.
#include "invoices/model/grossline.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TMarginInvoice;

class TMarginInvoiceRecord : public TStockManagingRecordBase {
public:
    explicit TMarginInvoiceRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                                  bool referential = false);

    // The owning invoice, through the list; null outside one.
    virtual TMarginInvoice* GetInvoice() const;
    // By the document's discount type: the product's own, the buyer's, none or the
    // document's; 0 outside a document.
    virtual double GetDiscount() const { return GrossLineDiscount(*this); }
    // Stores the fraction as the product's own discount.
    virtual void SetDiscount(double discount) { SetGrossLineDiscount(*this, discount); }
    // Makes the gross price the given one and lets the product compute the net price.
    virtual void SetGrossPrice(Currency price) { SetGrossLinePrice(*this, price); }
    virtual Currency GetGrossPrice() const { return GrossLinePrice(*this); }
    virtual Currency GetGrossAmount() const { return GrossLineAmount(*this, GetDiscount()); }
    // In the recalculation currency, to the price decimals, when the document is
    // recalculated; else as in the document currency.
    virtual Currency GetRecalcGrossPrice() const { return GrossLineRecalcPrice(*this, GetGrossPrice()); }
    virtual Currency GetRecalcGrossAmount() const { return GrossLineRecalcAmount(*this, GetGrossAmount()); }
    // Name and unit are filled in.
    virtual bool IsComplete() const { return IsGrossLineComplete(*this); }

    TUnsignedIntegerProperty InvoiceDataId{this, 0, 562}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 563, {}, "MARGININVOICERECORD_PRODUCT"};
    TUnsignedIntegerProperty QuantityId{this, 0, 564, {}, "MARGININVOICERECORD_QUANTITYE"};
};

} // namespace Zoreradarod
