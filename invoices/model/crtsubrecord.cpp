/*
 * Prices one state of a correcting line from its own product and quantity, under the calculation
 * method and discount of the invoice it belongs to. Recalculate turns these into net, gross and
 * VAT amounts and stores them; the recalculated getters start from the stored amounts, so after a
 * change of price, quantity or discount Recalculate has to run first. The invoice is looked up
 * through the owners on each call, and outside one method 3, no discount and no exchange apply.
 */
#include "invoices/model/crtsubrecord.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TCrtSubrecord::TCrtSubrecord(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(55, parent, linkColumn, referential)
{
    // A shallow state has neither product nor quantity: its quantity reads as 0, its unit prices
    // as 0, and Recalculate leaves the amounts alone.
    if (shallow)
        return;
    FQuantity = new TProductQuantity(this, 1105);
    FProduct = new TProduct(this, 1106, false, false);
}

TCrtInvoiceRecord* TCrtSubrecord::GetRecord() const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetParent());
}

const TCrtInvoice* TCrtSubrecord::GetOwnerInvoice() const
{
    // The path runs from state to line, list, invoice data and invoice; a break anywhere gives
    // null, which the callers handle.
    const TCrtInvoiceRecord* line = GetRecord();
    return line ? line->GetInvoice() : nullptr;
}

unsigned TCrtSubrecord::GetCalculationMethod() const
{
    const TCrtInvoice* invoice = GetOwnerInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

double TCrtSubrecord::GetQuantityValue() const
{
    return FQuantity ? FQuantity->Quantity.GetValue() : 0.0;
}

bool TCrtSubrecord::IsRecalculated() const
{
    const TCrtInvoice* invoice = GetOwnerInvoice();
    return invoice && invoice->HasHomeCurrencyRecalculation();
}

double TCrtSubrecord::GetDiscount() const
{
    const TCrtInvoice* invoice = GetOwnerInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    if (!data)
        return 0.0;
    const unsigned type = data->DiscountType.GetValue();
    // Data can only come from an invoice, so the invoice is not null here. The recipient is looked
    // up for type 1 alone; other types pass a null customer.
    return DiscountByType(type, FProduct, type == 1 ? invoice->GetRecipient() : nullptr, data->Discount.GetValue());
}

void TCrtSubrecord::SetDiscount(double discount)
{
    if (FProduct)
        FProduct->Discount.SetValue(discount);
}

Currency TCrtSubrecord::GetDiscountedNetPrice() const
{
    if (!FProduct)
        return Currency();
    return DiscountedNetUnitPrice(*FProduct, GetCalculationMethod(), GetQuantityValue(), GetDiscount());
}

Currency TCrtSubrecord::GetDiscountedGrossPrice() const
{
    if (!FProduct)
        return Currency();
    return DiscountedGrossUnitPrice(*FProduct, GetCalculationMethod(), GetQuantityValue(), GetDiscount());
}

Currency TCrtSubrecord::GetRecalcNetAmount() const
{
    const unsigned method = GetCalculationMethod();
    // Method 2 works from gross, so net is 0 here even when no exchange takes place.
    if (method == 2)
        return Currency();
    if (!IsRecalculated())
        return NetAmount.GetValue();
    const TCrtInvoice* invoice = GetOwnerInvoice();
    if (method == 1)
        return ExchangeDocumentAmount(invoice, NetAmount.GetValue(), 2);
    if (method != 3)
        return Currency();
    // Under method 3 the three amounts are recalculated together, on local copies that the call
    // rewrites; the stored amounts stay in the document currency.
    Currency net = NetAmount.GetValue(), vat = TaxAmount.GetValue(), gross = GrossAmount.GetValue();
    RecalcDocumentAmounts(invoice, net, vat, gross, FProduct ? FProduct->GetVatRate() : 0.0);
    return net;
}

Currency TCrtSubrecord::GetRecalcGrossAmount() const
{
    const unsigned method = GetCalculationMethod();
    if (method == 1)
        return Currency();
    if (!IsRecalculated())
        return GrossAmount.GetValue();
    const TCrtInvoice* invoice = GetOwnerInvoice();
    if (method == 2)
        return ExchangeDocumentAmount(invoice, GrossAmount.GetValue(), 2);
    if (method != 3)
        return Currency();
    // The same three copies go through the same call as in GetRecalcNetAmount, so both getters
    // report parts of one calculation.
    Currency net = NetAmount.GetValue(), vat = TaxAmount.GetValue(), gross = GrossAmount.GetValue();
    RecalcDocumentAmounts(invoice, net, vat, gross, FProduct ? FProduct->GetVatRate() : 0.0);
    return gross;
}

Currency TCrtSubrecord::GetRecalcDiscountedNetPrice() const
{
    if (!FProduct || GetCalculationMethod() == 2)
        return Currency();
    if (!IsRecalculated())
        return GetDiscountedNetPrice();
    // The price is derived from the exchanged amount and the quantity, not by exchanging the unit
    // price, so it follows the amount shown for the state.
    return RecalcUnitPrice(GetRecalcNetAmount(), GetQuantityValue(), *FProduct);
}

Currency TCrtSubrecord::GetRecalcDiscountedGrossPrice() const
{
    // Unlike the net price, which serves methods 1 and 3, this one serves method 2 alone; under
    // method 3 it is 0 although the gross amount is still recalculated.
    if (!FProduct || GetCalculationMethod() != 2)
        return Currency();
    if (!IsRecalculated())
        return GetDiscountedGrossPrice();
    return RecalcUnitPrice(GetRecalcGrossAmount(), GetQuantityValue(), *FProduct);
}

void TCrtSubrecord::Recalculate()
{
    if (!FProduct)
        return;
    TProduct& product = *FProduct;
    const double rate = product.GetVatRate();
    const double quantity = GetQuantityValue();
    const int decimals = product.GetPriceDecimals();
    // What a method does not compute stays at zero and is stored as such, so no amount from an
    // earlier method lingers.
    Currency net, vat, gross, unitPrice;
    switch (GetCalculationMethod()) {
    case 3:
        // First the undiscounted price that follows from the given one, then the amounts.
        if (product.CalcBy.GetValue() == 1) {
            // This call, with discount 0, is made for the unit price only; its amounts are
            // overwritten by the next one. The second call's unit price is not stored, as that
            // would put the discount into the product's own price.
            CalcItemFromNetPrice(product.NetPrice.GetValue(), rate, quantity, 0, net, vat, gross, unitPrice, decimals);
            product.GrossPrice.SetValue(unitPrice);
            CalcItemFromNetPrice(product.NetPrice.GetValue(), rate, quantity, GetDiscount(), net, vat, gross,
                                 unitPrice, decimals);
        } else if (product.CalcBy.GetValue() == 2) {
            CalcItemFromGrossPrice(product.GrossPrice.GetValue(), rate, quantity, 0, net, vat, gross, unitPrice,
                                   decimals);
            product.NetPrice.SetValue(unitPrice);
            CalcItemFromGrossPrice(product.GrossPrice.GetValue(), rate, quantity, GetDiscount(), net, vat, gross,
                                   unitPrice, decimals);
        } else {
            // With no known price basis the method leaves before the stores below, so the old
            // amounts survive instead of turning to zero.
            return;
        }
        break;
    // The product is a Currency to 1/10000; it is rounded on that exact value, since a trip
    // through a double turns 0.1450 into 0.14499... and loses the half grosz.
    case 2:
        // For example, 0.5 at 0.29 is exactly 0.1450 and rounds to 0.15.
        gross = RoundCurrencyHalfAway(Currency::FromReal(quantity) * GetDiscountedGrossPrice(), 2);
        break;
    case 1:
        // Quantity 2 at a discounted net price of 10.00 stores net 20.00, with gross and VAT at 0.
        net = RoundCurrencyHalfAway(Currency::FromReal(quantity) * GetDiscountedNetPrice(), 2);
        break;
    default:
        return;
    }
    NetAmount.SetValue(net);
    GrossAmount.SetValue(gross);
    TaxAmount.SetValue(vat);
}

} // namespace Zoreradarod
