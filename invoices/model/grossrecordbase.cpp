#include "invoices/model/grossrecordbase.h"

#include "invoices/model/basicinvoice.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

const TBasicDocument* TGrossRecordBase::GetOwnerBasicDocument() const
{
    return dynamic_cast<const TBasicDocument*>(GetDocument());
}

const TBasicDocument* TGrossRecordBase::GetRecalculatedDocument() const
{
    const TBasicDocument* document = GetOwnerBasicDocument();
    return document && document->HasHomeCurrencyRecalculation() ? document : nullptr;
}

double TGrossRecordBase::GetDiscount() const
{
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(GetOwnerBasicDocument());
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    if (!data)
        return 0.0;
    const unsigned discountType = data->DiscountType.GetValue();
    return DiscountByType(discountType, FProduct, discountType == 1 ? invoice->GetRecipient() : nullptr,
                          data->Discount.GetValue());
}

void TGrossRecordBase::SetDiscount(double discount)
{
    if (FProduct)
        FProduct->Discount.SetValue(discount);
}

void TGrossRecordBase::SetGrossPrice(Currency price)
{
    if (!FProduct)
        return;
    FProduct->CalcBy.SetValue(2);
    FProduct->GrossPrice.SetValue(price);
    FProduct->UpdatePrices();
}

Currency TGrossRecordBase::GetGrossPrice() const
{
    return FProduct ? FProduct->GrossPrice.GetValue() : Currency();
}

Currency TGrossRecordBase::GetRecalcGrossPrice() const
{
    if (!FProduct)
        return Currency();
    const TBasicDocument* document = GetRecalculatedDocument();
    if (!document)
        return GetGrossPrice();
    return ExchangeDocumentAmount(document, GetGrossPrice(), FProduct->GetPriceDecimals());
}

Currency TGrossRecordBase::GetGrossAmount() const
{
    if (!FProduct)
        return Currency();
    Currency net, vat, gross, netUnitPrice;
    CalcItemFromGrossPrice(FProduct->GrossPrice.GetValue(), FProduct->GetVatRate(), GetQuantity(),
                           GetDiscount(), net, vat, gross, netUnitPrice, FProduct->GetPriceDecimals());
    return gross;
}

Currency TGrossRecordBase::GetRecalcGrossAmount() const
{
    const TBasicDocument* document = GetRecalculatedDocument();
    if (!document || !FProduct)
        return GetGrossAmount();
    // These documents round their recalculated amounts to the price decimals, not to the grosz.
    return ExchangeDocumentAmount(document, GetGrossAmount(), FProduct->GetPriceDecimals());
}

bool TGrossRecordBase::IsComplete() const
{
    return FProduct && !FProduct->UnitType.IsBlank() && !FProduct->Name.IsBlank();
}

} // namespace Zoreradarod
