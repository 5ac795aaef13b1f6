#include "invoices/model/grossline.h"

#include "invoices/model/basicinvoice.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"

#include "foundation/vatcalc.h"
#include "platform/os/ansicodec.h"

namespace Zoreradarod {

const TBasicDocument* GrossLineRecalculatedDocument(const TStockManagingRecordBase& line)
{
    const auto* document = dynamic_cast<const TBasicDocument*>(line.GetDocument());
    return document && document->HasHomeCurrencyRecalculation() ? document : nullptr;
}

double GrossLineDiscount(const TStockManagingRecordBase& line)
{
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(line.GetDocument());
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    if (!data)
        return 0.0;
    const unsigned discountType = data->DiscountType.GetValue();
    return DiscountByType(discountType, line.GetProduct(), discountType == 1 ? invoice->GetRecipient() : nullptr,
                          data->Discount.GetValue());
}

void SetGrossLineDiscount(const TStockManagingRecordBase& line, double discount)
{
    if (TProduct* product = line.GetProduct())
        product->Discount.SetValue(discount);
}

void SetGrossLinePrice(const TStockManagingRecordBase& line, Currency price)
{
    TProduct* product = line.GetProduct();
    if (!product)
        return;
    product->CalcBy.SetValue(2);
    product->GrossPrice.SetValue(price);
    product->UpdatePrices();
}

Currency GrossLinePrice(const TStockManagingRecordBase& line)
{
    return line.GetProduct() ? line.GetProduct()->GrossPrice.GetValue() : Currency();
}

Currency GrossLineRecalcPrice(const TStockManagingRecordBase& line, Currency grossPrice)
{
    if (!line.GetProduct())
        return Currency();
    const TBasicDocument* document = GrossLineRecalculatedDocument(line);
    if (!document)
        return grossPrice;
    return ExchangeDocumentAmount(document, grossPrice, line.GetProduct()->GetPriceDecimals());
}

Currency GrossLineAmount(const TStockManagingRecordBase& line, double discount)
{
    const TProduct* product = line.GetProduct();
    if (!product)
        return Currency();
    Currency net, vat, gross, netUnitPrice;
    CalcItemFromGrossPrice(product->GrossPrice.GetValue(), product->GetVatRate(), line.GetQuantity(), discount, net,
                           vat, gross, netUnitPrice, product->GetPriceDecimals());
    return gross;
}

Currency GrossLineRecalcAmount(const TStockManagingRecordBase& line, Currency grossAmount)
{
    const TBasicDocument* document = GrossLineRecalculatedDocument(line);
    if (!document || !line.GetProduct())
        return grossAmount;
    // These documents round their recalculated amounts to the price decimals, not to the grosz.
    return ExchangeDocumentAmount(document, grossAmount, line.GetProduct()->GetPriceDecimals());
}

bool IsGrossLineComplete(const TStockManagingRecordBase& line)
{
    const TProduct* product = line.GetProduct();
    return product && !product->UnitType.IsBlank() && !product->Name.IsBlank();
}

void GrossLineProductNames(const TStockManagingRecordsListBase& list, QStringList& names, bool unique)
{
    names.clear();
    for (unsigned n = 0; n < list.GetActiveCount(); ++n)
        if (const auto* line = dynamic_cast<const TStockManagingRecordBase*>(list.GetActiveItem(n));
            line && line->GetProduct())
            AppendLineName(names, Platform::AnsiToString(Platform::StringToAnsi(line->GetProduct()->Name.GetValue())),
                           unique);
}

} // namespace Zoreradarod
