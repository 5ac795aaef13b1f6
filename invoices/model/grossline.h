#pragma once
// What the lines of the documents that show no VAT (the receipt and the margin invoice)
// share: a product with a quantity that carries only a gross price and a gross amount. The
// amount follows from the gross price, the rate, the quantity and the document's discount
// rule; nothing is stored. Each line class answers its operations through these functions,
// and each of their lists adds up its lines through the templates below.
#include "invoices/model/stockmanagingrecordbase.h"
#include "invoices/model/stockmanagingrecordslistbase.h"

#include "foundation/currency.h"

#include <QStringList>

namespace Zoreradarod {

class TBasicDocument;

// The owning document when it is recalculated between currencies, else null.
const TBasicDocument* GrossLineRecalculatedDocument(const TStockManagingRecordBase& line);
// By the document's discount type: the product's own, the buyer's, none or the document's; 0
// outside a document.
double GrossLineDiscount(const TStockManagingRecordBase& line);
// Stores the fraction as the product's own discount.
void SetGrossLineDiscount(const TStockManagingRecordBase& line, double discount);
// Makes the gross price the given one and lets the product compute the net price.
void SetGrossLinePrice(const TStockManagingRecordBase& line, Currency price);
Currency GrossLinePrice(const TStockManagingRecordBase& line);
// The line's gross price in the recalculation currency, to the price decimals, when the
// document is recalculated; else as given.
Currency GrossLineRecalcPrice(const TStockManagingRecordBase& line, Currency grossPrice);
// From the gross price, the rate, the quantity and the discount.
Currency GrossLineAmount(const TStockManagingRecordBase& line, double discount);
// The gross amount in the recalculation currency when the document is recalculated (to the
// price decimals, not to the grosz); else as given.
Currency GrossLineRecalcAmount(const TStockManagingRecordBase& line, Currency grossAmount);
// Name and unit are filled in.
bool IsGrossLineComplete(const TStockManagingRecordBase& line);
// The product names of the active lines in list order (cleared first), each passed through
// the 8-bit code page; with `unique` a name already listed is skipped.
void GrossLineProductNames(const TStockManagingRecordsListBase& list, QStringList& names, bool unique);

// The gross amounts (or their recalculated forms) of the active lines added up.
template <class TLine>
Currency SumGrossLineAmounts(const TStockManagingRecordsListBase& list, bool recalculated)
{
    Currency total;
    for (unsigned n = 0; n < list.GetActiveCount(); ++n)
        if (const auto* line = dynamic_cast<const TLine*>(list.GetActiveItem(n)))
            total += recalculated ? line->GetRecalcGrossAmount() : line->GetGrossAmount();
    return total;
}

// Every active line is complete; true for an empty list.
template <class TLine>
bool AreAllGrossLinesComplete(const TStockManagingRecordsListBase& list)
{
    for (unsigned n = 0; n < list.GetActiveCount(); ++n) {
        const auto* line = dynamic_cast<const TLine*>(list.GetActiveItem(n));
        if (line && !line->IsComplete())
            return false;
    }
    return true;
}

} // namespace Zoreradarod
