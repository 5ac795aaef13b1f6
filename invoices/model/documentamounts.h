#pragma once
// The arithmetic that the line lists of the Ordwell documents share: the discount rule of a
// document's discount type, amounts in the recalculation currency through the document's
// exchange rate, and the VAT rates of a document's lines in their printed order.
#include "foundation/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Zoreradarod {

// A net, VAT and gross triple: a line's amounts or a sum of them.
struct TFvAmounts {
    Currency Net;
    Currency Tax;
    Currency Gross;
};

class TBasicDocument;
class TCustomer;
class TProduct;

// The discount fraction of a line by the document's discount type: 3 the product's own, 1 the
// recipient's, 0 none, any other type the document-wide discount.
double DiscountByType(unsigned discountType, const TProduct* product, const TCustomer* recipient,
                      double documentDiscount);

// A line's unit prices after the discount under the calculation method, from the product's
// given price: the net price under method 1, the gross price under method 2, both under
// method 3 (the one that follows from the given price as the line computes it); 0 where the
// method or the price basis gives none.
Currency DiscountedNetUnitPrice(const TProduct& product, unsigned method, double quantity, double discount);
Currency DiscountedGrossUnitPrice(const TProduct& product, unsigned method, double quantity, double discount);
// A recalculated amount per unit at the product's price decimals; a quantity of 0 has no unit
// price (0), where the division would otherwise fail.
Currency RecalcUnitPrice(Currency recalculatedAmount, double quantity, const TProduct& product);

// The largest of the totals, each taken as a double, with the recalculated ones when there
// are any.
Currency LargestTotal(const TFvAmounts& totals, const TFvAmounts* recalculated);

// A line amount kept to the grosz: the real value rounded half away from zero to two
// decimals.
Currency RoundFvAmount(long double value);

// An amount rounded half away from zero to the decimals (0 to 4), exactly on its four-decimal
// value: 0.0050 gives 0.01 and -0.0050 gives -0.01, where a round trip through a double could
// lose the half.
Currency RoundCurrencyHalfAway(Currency amount, unsigned decimals);

// An amount in the recalculation currency: exchanged by the inverse rate when the document's
// currency is the home currency (the other currency is then the foreign one), by the rate
// otherwise. Without a document the amount stays as it is.
Currency ExchangeDocumentAmount(const TBasicDocument* document, Currency amount, int decimals);
// A net, VAT and gross triple recalculated in place with the document's rate, denominator
// and recalculation mode, in the same direction as ExchangeDocumentAmount.
void RecalcDocumentAmounts(const TBasicDocument* document, Currency& net, Currency& vat, Currency& gross,
                           double vatRate);

// Turns the sums of a rate's lines into the rate's triple under the calculation method:
// method 1 computes the VAT on the net sum, method 2 extracts it from the gross sum, method 3
// keeps the lines' own VAT; any other method has no VAT.
TFvAmounts RateAmountsByMethod(unsigned method, TFvAmounts lines, double rate);

// Appends the rate unless an equal one (exactly) is already there.
void AddDistinctTaxRate(std::vector<double>& rates, double rate);
// Highest rate first (23 before 8 before 0 before the special negative rates).
void SortTaxRatesDescending(std::vector<double>& rates);

// Appends the name; with `unique` a name already in the list is skipped.
void AppendLineName(QStringList& names, const QString& name, bool unique);

} // namespace Zoreradarod
