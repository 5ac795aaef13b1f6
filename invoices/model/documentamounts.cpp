#include "invoices/model/documentamounts.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/product.h"

#include "foundation/numbers.h"
#include "foundation/vatcalc.h"

#include <utility>

namespace Zoreradarod {

double DiscountByType(unsigned discountType, const TProduct* product, const TCustomer* recipient,
                      double documentDiscount)
{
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

Currency RoundFvAmount(long double value)
{
    return Currency::FromReal(RoundToDecimals(static_cast<double>(value), 2));
}

Currency ExchangeDocumentAmount(const TBasicDocument* document, Currency amount, int decimals)
{
    const TBasicDocumentData* data = document ? document->GetDocumentData() : nullptr;
    if (!data)
        return amount;
    const double rate = data->ExchangeRate.GetValue();
    const int denominator = data->Denominator.GetValue();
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

void AddDistinctTaxRate(std::vector<double>& rates, double rate)
{
    for (double known : rates)
        if (known == rate)
            return;
    rates.push_back(rate);
}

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
    if (unique && names.contains(name))
        return;
    names.append(name);
}

} // namespace Zoreradarod
