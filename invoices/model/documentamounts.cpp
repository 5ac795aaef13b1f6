/*
 * Does the arithmetic of document lines in free functions that share no state: choosing the
 * discount, deriving unit prices, summing up a VAT rate and converting to the recalculation
 * currency. Method 1 works from net and method 2 from gross; for unit prices method 3 lets the
 * product's CalcBy decide. Conversion takes its rate, denominator and direction from the document
 * data and leaves amounts alone when there is none.
 */
#include "invoices/model/documentamounts.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/product.h"

#include "foundation/numbers.h"
#include "foundation/vatcalc.h"

#include <utility>
#include <vector>

namespace Zoreradarod {

double DiscountByType(unsigned discountType, const TProduct* product, const TCustomer* recipient,
                      double documentDiscount)
{
    // A missing product or recipient means no discount, not the document's: type 1 with a null
    // recipient gives 0.0 even when documentDiscount is 0.1.
    switch (discountType) {
    case 3:
        return product ? product->Discount.GetValue() : 0.0;
    case 1:
        return recipient ? recipient->Discount.GetValue() : 0.0;
    case 0:
        return 0.0;
    default:
        return documentDiscount;
    }
}

Currency DiscountedNetUnitPrice(const TProduct& product, unsigned method, double quantity, double discount)
{
    const int decimals = product.GetPriceDecimals();
    const unsigned basis = product.CalcBy.GetValue();
    // Method 1 discounts the net price whatever CalcBy says.
    if (method == 1 || (method == 3 && basis == 1))
        return GetDiscountedPrice(product.NetPrice.GetValue(), decimals, discount);
    // Only method 3 with a gross-priced product goes on; method 2 has no net unit price.
    if (method != 3 || basis != 2)
        return Currency();
    Currency net, vat, gross, netUnitPrice;
    // The unit price comes out of computing the whole line, which is why the quantity is needed;
    // the line's own amounts are dropped.
    CalcItemFromGrossPrice(product.GrossPrice.GetValue(), product.GetVatRate(), quantity, discount, net, vat,
                           gross, netUnitPrice, decimals);
    return netUnitPrice;
}

Currency DiscountedGrossUnitPrice(const TProduct& product, unsigned method, double quantity, double discount)
{
    const int decimals = product.GetPriceDecimals();
    const unsigned basis = product.CalcBy.GetValue();
    if (method == 2 || (method == 3 && basis == 2))
        return GetDiscountedPrice(product.GrossPrice.GetValue(), decimals, discount);
    // Mirrors the net function: only method 3 with a net-priced product goes on.
    if (method != 3 || basis != 1)
        return Currency();
    Currency net, vat, gross, grossUnitPrice;
    CalcItemFromNetPrice(product.NetPrice.GetValue(), product.GetVatRate(), quantity, discount, net, vat, gross,
                         grossUnitPrice, decimals);
    return grossUnitPrice;
}

Currency RecalcUnitPrice(Currency recalculatedAmount, double quantity, const TProduct& product)
{
    if (quantity == 0)
        return Currency();
    return DivideByRate(recalculatedAmount, quantity, product.GetPriceDecimals());
}

Currency LargestTotal(const TFvAmounts& totals, const TFvAmounts* recalculated)
{
    std::vector<double> values{totals.Net.ToDouble(), totals.Tax.ToDouble(), totals.Gross.ToDouble()};
    // The two triples are compared as bare numbers, even when their currencies differ.
    if (recalculated) {
        values.push_back(recalculated->Net.ToDouble());
        values.push_back(recalculated->Tax.ToDouble());
        values.push_back(recalculated->Gross.ToDouble());
    }
    return Currency::FromReal(MaxOfValues(values));
}

Currency RoundFvAmount(long double value)
{
    return Currency::FromReal(RoundToDecimals(static_cast<double>(value), 2));
}

Currency RoundCurrencyHalfAway(Currency amount, unsigned decimals)
{
    // The raw value holds four decimals, so there is nothing to round.
    if (decimals >= 4)
        return amount;
    // For 2 decimals the step is 100 raw units: 1.2350 is raw 12350, adding 50 gives 12400, and
    // the result is 1.24.
    int64_t step = 1;
    for (unsigned i = decimals; i < 4; ++i)
        step *= 10;
    // Integer division cuts toward zero, so the sign is set aside and put back at the end. Adding
    // 50 to raw -12350 directly would end at -1.23 instead of -1.24.
    const int64_t magnitude = amount.Val < 0 ? -amount.Val : amount.Val;
    const int64_t rounded = (magnitude + step / 2) / step * step;
    return Currency::FromRaw(amount.Val < 0 ? -rounded : rounded);
}

Currency ExchangeDocumentAmount(const TBasicDocument* document, Currency amount, int decimals)
{
    const TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
    if (!data)
        return amount;
    const double rate = data->ExchangeRate.GetValue();
    const int denominator = data->Denominator.GetValue();
    // RecalcDocumentAmounts makes the same test; change both together, or single amounts and
    // triples would be converted in opposite directions.
    return data->BaseCurrency.GetValue() == 1 ? ExchangeByInverseRate(amount, decimals, rate, denominator)
                                              : ExchangeByRate(amount, decimals, rate, denominator);
}

void RecalcDocumentAmounts(const TBasicDocument* document, Currency& net, Currency& vat, Currency& gross,
                           double vatRate)
{
    const TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
    if (!data)
        return;
    const double rate = data->ExchangeRate.GetValue();
    const int denominator = data->Denominator.GetValue();
    const int mode = static_cast<int>(data->RecalcMode.GetValue());
    if (data->BaseCurrency.GetValue() == 1)
        RecalcAmountsByInverseRate(net, vat, gross, vatRate, rate, denominator, mode);
    else
        RecalcAmountsByRate(net, vat, gross, vatRate, rate, denominator, mode);
}

TFvAmounts RateAmountsByMethod(unsigned method, TFvAmounts lines, double rate)
{
    switch (method) {
    case 1:
        // Only the net sum counts: 100.00 at 23% gives 23.00 and 123.00, whatever tax and gross
        // the lines brought.
        lines.Tax = VatFromNet(lines.Net, rate);
        lines.Gross = lines.Net + lines.Tax;
        break;
    case 2:
        // Net is the remainder after the tax, so the two add up to the gross sum exactly.
        lines.Tax = VatFromGross(lines.Gross, rate);
        lines.Net = lines.Gross - lines.Tax;
        break;
    case 3:
        break;
    default:
        // Net and gross stay as summed; only the tax is cleared.
        lines.Tax = Currency();
        break;
    }
    return lines;
}

void AddDistinctTaxRate(std::vector<double>& rates, double rate)
{
    for (double known : rates)
        if (known == rate)
            return;
    rates.push_back(rate);
}

// Rates 0, 23, 8 become 23, 0, 8 after the first pass and 23, 8, 0 after the second.
void SortTaxRatesDescending(std::vector<double>& rates)
{
    // A document has a handful of rates; an exchange sort keeps their printed order.
    for (size_t i = 0; i < rates.size(); ++i)
        for (size_t j = i + 1; j < rates.size(); ++j)
            if (rates[j] > rates[i])
                std::swap(rates[i], rates[j]);
}

void AppendLineName(QStringList& names, const QString& name, bool unique)
{
    // The search is case-sensitive, so names that differ only in case are both kept.
    if (unique && names.contains(name))
        return;
    names.append(name);
}

} // namespace Zoreradarod
