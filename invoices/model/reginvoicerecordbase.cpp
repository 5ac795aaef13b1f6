#include "invoices/model/reginvoicerecordbase.h"

#include "invoices/model/basicinvoice.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

double TRegInvoiceRecordBase::OwnQuantity() const
{
    return TStockManagingRecordBase::GetQuantity();
}

void TRegInvoiceRecordBase::SetDiscount(double discount)
{
    if (FProduct)
        FProduct->Discount.SetValue(discount);
}

TRegInvoiceAmounts TRegInvoiceRecordBase::AmountsFor(unsigned method, double discount) const
{
    TRegInvoiceAmounts amounts;
    if (!FProduct)
        return amounts;
    const TProduct& product = *FProduct;
    const double quantity = OwnQuantity();
    switch (method) {
    case 3: {
        Currency unitPrice;
        if (product.CalcBy.GetValue() == 1)
            CalcItemFromNetPrice(product.NetPrice.GetValue(), product.GetVatRate(), quantity, discount,
                                 amounts.Net, amounts.Tax, amounts.Gross, unitPrice, product.GetPriceDecimals());
        else
            CalcItemFromGrossPrice(product.GrossPrice.GetValue(), product.GetVatRate(), quantity, discount,
                                   amounts.Net, amounts.Tax, amounts.Gross, unitPrice, product.GetPriceDecimals());
        break;
    }
    case 1:
        amounts.Net = RoundFvAmount(quantity * DiscountedNetPriceFor(method, discount).ToReal());
        break;
    case 2:
        amounts.Gross = RoundFvAmount(quantity * DiscountedGrossPriceFor(method, discount).ToReal());
        break;
    default:
        break;
    }
    return amounts;
}

Currency TRegInvoiceRecordBase::DiscountedNetPriceFor(unsigned method, double discount) const
{
    return FProduct ? DiscountedNetUnitPrice(*FProduct, method, OwnQuantity(), discount) : Currency();
}

Currency TRegInvoiceRecordBase::DiscountedGrossPriceFor(unsigned method, double discount) const
{
    return FProduct ? DiscountedGrossUnitPrice(*FProduct, method, OwnQuantity(), discount) : Currency();
}

TRegInvoiceAmounts TRegInvoiceRecordBase::GetAmounts() const
{
    return GetAmountsUnder(GetCalculationMethod());
}

TRegInvoiceAmounts TRegInvoiceRecordBase::GetRecalcAmounts() const
{
    const TBasicDocument* document = GetOwnerBasicDocument();
    const bool recalculated = document && document->HasHomeCurrencyRecalculation();
    return GetRecalcAmountsUnder(GetCalculationMethod(), recalculated ? document : nullptr);
}

TRegInvoiceAmounts TRegInvoiceRecordBase::GetAmountsUnder(unsigned method) const
{
    return AmountsFor(method, GetDiscount());
}

TRegInvoiceAmounts TRegInvoiceRecordBase::GetRecalcAmountsUnder(unsigned method,
                                                               const TBasicDocument* recalculatedDocument) const
{
    const TRegInvoiceAmounts amounts = AmountsFor(method, GetDiscount());
    TRegInvoiceAmounts shares;
    if (!recalculatedDocument) {
        if (method != 2)
            shares.Net = amounts.Net;
        if (method != 1)
            shares.Gross = amounts.Gross;
        if (method == 3)
            shares.Tax = amounts.Tax;
        return shares;
    }
    switch (method) {
    case 3:
        shares = amounts;
        RecalcDocumentAmounts(recalculatedDocument, shares.Net, shares.Tax, shares.Gross,
                              FProduct ? FProduct->GetVatRate() : 0.0);
        break;
    case 1:
        shares.Net = ExchangeDocumentAmount(recalculatedDocument, amounts.Net, 2);
        break;
    case 2:
        shares.Gross = ExchangeDocumentAmount(recalculatedDocument, amounts.Gross, 2);
        break;
    default:
        break;
    }
    return shares;
}

Currency TRegInvoiceRecordBase::GetNetAmount() const
{
    return GetAmounts().Net;
}

Currency TRegInvoiceRecordBase::GetGrossAmount() const
{
    return GetAmounts().Gross;
}

Currency TRegInvoiceRecordBase::GetTaxAmount() const
{
    return GetAmounts().Tax;
}

Currency TRegInvoiceRecordBase::GetRecalcNetAmount() const
{
    return GetRecalcAmounts().Net;
}

Currency TRegInvoiceRecordBase::GetRecalcGrossAmount() const
{
    return GetRecalcAmounts().Gross;
}

Currency TRegInvoiceRecordBase::GetRecalcTaxAmount() const
{
    return GetRecalcAmounts().Tax;
}

bool TRegInvoiceRecordBase::IsComplete() const
{
    if (!FProduct || FProduct->UnitType.IsBlank())
        return false;
    return !FProduct->Name.IsBlank();
}

TBasicDataObject* TRegInvoiceRecordBase::GetOwnerDocument() const
{
    return GetDocument();
}

Currency TRegInvoiceRecordBase::GetDiscountedNetPrice() const
{
    return DiscountedNetPriceFor(GetCalculationMethod(), GetDiscount());
}

Currency TRegInvoiceRecordBase::GetDiscountedGrossPrice() const
{
    return DiscountedGrossPriceFor(GetCalculationMethod(), GetDiscount());
}

Currency TRegInvoiceRecordBase::GetRecalcNetPrice() const
{
    if (!FProduct || GetCalculationMethod() == 2)
        return Currency();
    if (!IsRecalculated())
        return FProduct->NetPrice.GetValue();
    return ExchangeDocumentAmount(GetOwnerBasicDocument(), FProduct->NetPrice.GetValue(), FProduct->GetPriceDecimals());
}

Currency TRegInvoiceRecordBase::GetRecalcDiscountedNetPrice() const
{
    if (!FProduct || GetCalculationMethod() == 2)
        return Currency();
    if (!IsRecalculated())
        return GetDiscountedNetPrice();
    return RecalcUnitPrice(GetRecalcNetAmount(), OwnQuantity(), *FProduct);
}

Currency TRegInvoiceRecordBase::GetRecalcGrossPrice() const
{
    if (!FProduct || GetCalculationMethod() != 2)
        return Currency();
    if (!IsRecalculated())
        return FProduct->GrossPrice.GetValue();
    return ExchangeDocumentAmount(GetOwnerBasicDocument(), FProduct->GrossPrice.GetValue(),
                                  FProduct->GetPriceDecimals());
}

Currency TRegInvoiceRecordBase::GetRecalcDiscountedGrossPrice() const
{
    if (!FProduct || GetCalculationMethod() != 2)
        return Currency();
    if (!IsRecalculated())
        return GetDiscountedGrossPrice();
    return RecalcUnitPrice(GetRecalcGrossAmount(), OwnQuantity(), *FProduct);
}

void TRegInvoiceRecordBase::SetPriceBasis(unsigned basis)
{
    if (!FProduct)
        return;
    FProduct->CalcBy.SetValue(basis);
    FProduct->UpdatePrices();
}

double TRegInvoiceRecordBase::DiscountOfDocument(unsigned discountType, double documentDiscount) const
{
    const TBasicDocument* document = GetOwnerBasicDocument();
    // Only the buyer's discount reads the recipient; the other types need no document.
    return DiscountByType(discountType, FProduct, discountType == 1 && document ? document->GetRecipient() : nullptr,
                          documentDiscount);
}

double TRegInvoiceRecordBase::DiscountOfInvoice(const TBasicInvoice* invoice) const
{
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? DiscountOfDocument(data->DiscountType.GetValue(), data->Discount.GetValue()) : 0.0;
}

unsigned TRegInvoiceRecordBase::MethodOfInvoice(const TBasicInvoice* invoice)
{
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

const TBasicDocument* TRegInvoiceRecordBase::GetOwnerBasicDocument() const
{
    return dynamic_cast<const TBasicDocument*>(GetOwnerDocument());
}

bool TRegInvoiceRecordBase::IsRecalculated() const
{
    const TBasicDocument* document = GetOwnerBasicDocument();
    return document && document->HasHomeCurrencyRecalculation();
}

} // namespace Zoreradarod
