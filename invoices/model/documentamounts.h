#pragma once
// The arithmetic that the line lists of the Ordwell documents share: the discount rule of a
// document's discount type, amounts in the recalculation currency through the document's
// exchange rate, and the VAT rates of a document's lines in their printed order.
#include "foundation/currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Zoreradarod {

class TBasicDocument;
class TCustomer;
class TProduct;

// The discount fraction of a line by the document's discount type: 3 the product's own, 1 the
// recipient's, 0 none, any other type the document-wide discount.
double DiscountByType(unsigned discountType, const TProduct* product, const TCustomer* recipient,
                      double documentDiscount);

// A line amount kept to the grosz: the real value rounded half away from zero to two
// decimals.
Currency RoundFvAmount(long double value);

// An amount in the recalculation currency: exchanged by the inverse rate when the document's
// currency is the home currency (the other currency is then the foreign one), by the rate
// otherwise. Without a document the amount stays as it is.
Currency ExchangeDocumentAmount(const TBasicDocument* document, Currency amount, int decimals);
// A net, VAT and gross triple recalculated in place with the document's rate, denominator
// and recalculation mode, in the same direction as ExchangeDocumentAmount.
void RecalcDocumentAmounts(const TBasicDocument* document, Currency& net, Currency& vat, Currency& gross,
                           double vatRate);

// Appends the rate unless an equal one (exactly) is already there.
void AddDistinctTaxRate(std::vector<double>& rates, double rate);
// Highest rate first (23 before 8 before 0 before the special negative rates).
void SortTaxRatesDescending(std::vector<double>& rates);

// Appends the name; with `unique` a name already in the list is skipped.
void AppendLineName(QStringList& names, const QString& name, bool unique);

} // namespace Zoreradarod
