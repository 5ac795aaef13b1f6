#pragma once
// A line of a VAT-bearing sales document: a product with a quantity whose net, VAT and gross
// amounts follow from the product's prices and rate, the document's discount rule and its
// calculation method. Nothing is stored: every amount is computed on each call, so a change
// of a price, rate, quantity or document setting shows in the next one. Under methods 1 and 2
// a line carries only the amount that is summed line by line (net, respectively gross); the
// VAT exists only per rate, in the list.
#include "invoices/model/documentamounts.h"
#include "invoices/model/stockmanagingrecordbase.h"

#include "foundation/currency.h"

namespace Zoreradarod {

class TBasicDocument;
class TBasicInvoice;

// The three amounts of a line, computed together.
using TRegInvoiceAmounts = TFvAmounts;

class TRegInvoiceRecordBase : public TStockManagingRecordBase {
public:
    using TStockManagingRecordBase::TStockManagingRecordBase;

    // The discount fraction that applies to this line.
    virtual double GetDiscount() const = 0;
    // 1 from net amounts, 2 from gross amounts, 3 line by line.
    virtual unsigned GetCalculationMethod() const = 0;
    // Stores the fraction as the product's own discount.
    virtual void SetDiscount(double discount);
    // In the document currency.
    virtual Currency GetNetAmount() const;
    virtual Currency GetGrossAmount() const;
    virtual Currency GetTaxAmount() const;
    // The line's share of the per-rate sums in the recalculation currency.
    virtual Currency GetRecalcNetAmount() const;
    virtual Currency GetRecalcGrossAmount() const;
    virtual Currency GetRecalcTaxAmount() const;
    // Name and unit are filled in.
    virtual bool IsComplete() const;
    // The document three owner levels up (line, list, document data, document), untyped;
    // null for a line outside a document.
    virtual TBasicDataObject* GetOwnerDocument() const;
    // Unit prices after the discount.
    virtual Currency GetDiscountedNetPrice() const;
    virtual Currency GetDiscountedGrossPrice() const;
    // Unit prices in the recalculation currency. A line of quantity 0 has no discounted unit
    // price there: 0.
    virtual Currency GetRecalcNetPrice() const;
    virtual Currency GetRecalcDiscountedNetPrice() const;
    virtual Currency GetRecalcGrossPrice() const;
    virtual Currency GetRecalcDiscountedGrossPrice() const;
    // Stores the price basis (1 net given, 2 gross given) and lets the product recompute the
    // price that follows.
    virtual void SetPriceBasis(unsigned basis);

    // The amounts of GetNetAmount, GetTaxAmount and GetGrossAmount, respectively of their
    // recalculated shares, in one pass.
    TRegInvoiceAmounts GetAmounts() const;
    TRegInvoiceAmounts GetRecalcAmounts() const;
    // The same for a list that has asked its document once for the method and, for the
    // shares, for the document when it is recalculated (null when it is not): a long list
    // then does not climb to its document again for every line.
    TRegInvoiceAmounts GetAmountsUnder(unsigned method) const;
    TRegInvoiceAmounts GetRecalcAmountsUnder(unsigned method, const TBasicDocument* recalculatedDocument) const;

protected:
    // The quantity the amounts and unit prices are of: the line's own (column 233), also
    // where GetQuantity answers a working quantity for the stock, as an order item does.
    double OwnQuantity() const;
    // The document's discount type applied to this line's product.
    double DiscountOfDocument(unsigned discountType, double documentDiscount) const;
    // The same with the invoice data's discount type and discount; 0 without an invoice.
    double DiscountOfInvoice(const TBasicInvoice* invoice) const;
    // The invoice data's calculation method; 3 (line by line) without an invoice.
    static unsigned MethodOfInvoice(const TBasicInvoice* invoice);

private:
    TRegInvoiceAmounts AmountsFor(unsigned method, double discount) const;
    Currency DiscountedNetPriceFor(unsigned method, double discount) const;
    Currency DiscountedGrossPriceFor(unsigned method, double discount) const;
    const TBasicDocument* GetOwnerBasicDocument() const;
    bool IsRecalculated() const;
};

} // namespace Zoreradarod
