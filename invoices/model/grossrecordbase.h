#pragma once
// A line of the documents that show no VAT (the receipt and the margin invoice): a product
// with a quantity that carries only a gross price and a gross amount. The amount follows from
// the gross price, the rate, the quantity and the document's discount rule; nothing is stored.
#include "invoices/model/stockmanagingrecordbase.h"

#include "foundation/currency.h"

namespace Zoreradarod {

class TBasicDocument;

class TGrossRecordBase : public TStockManagingRecordBase {
public:
    using TStockManagingRecordBase::TStockManagingRecordBase;

    // By the document's discount type: the product's own, the buyer's, none or the
    // document's; 0 outside a document.
    virtual double GetDiscount() const;
    // Stores the fraction as the product's own discount.
    virtual void SetDiscount(double discount);
    // Makes the gross price the given one and lets the product compute the net price.
    virtual void SetGrossPrice(Currency price);
    virtual Currency GetGrossPrice() const;
    // In the recalculation currency, to the price decimals, when the document is
    // recalculated; else as in the document currency.
    virtual Currency GetRecalcGrossPrice() const;
    virtual Currency GetGrossAmount() const;
    virtual Currency GetRecalcGrossAmount() const;
    // Name and unit are filled in.
    virtual bool IsComplete() const;

protected:
    // The owning document; null outside one.
    const TBasicDocument* GetOwnerBasicDocument() const;
    // The owning document when it is recalculated between currencies, else null.
    const TBasicDocument* GetRecalculatedDocument() const;
};

} // namespace Zoreradarod
