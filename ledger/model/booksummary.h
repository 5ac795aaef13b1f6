#pragma once
// The yearly computation of income as the explanations to the revenue-and-expense book
// prescribe: revenue, the costs built from the stock-takings, purchases and other expenses,
// and the income. Computed in memory, never stored.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TBook;
class TStockTakingTable;

class TBookSummary : public TBasicDataObject {
public:
    explicit TBookSummary(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                          bool referential = false);

    // The table is one just built from the same book. Nothing is rounded: the figures are
    // sums and differences of amounts, and negative results stay negative.
    virtual void Calculate(const TBook& book, const TStockTakingTable& table);

    TUnsignedIntegerProperty Year;
    TCurrencyProperty Revenue;
    TCurrencyProperty OpeningStock;
    TCurrencyProperty GoodsPurchases;
    TCurrencyProperty SideCosts;
    // The end-of-year count, or the latest count during the year when there is none.
    TCurrencyProperty ClosingStock;
    TCurrencyProperty OtherExpenses;
    // Wages in kind booked in other columns: the book holds none apart, so always 0.
    TCurrencyProperty WagesInKind;
    TCurrencyProperty TotalCosts;
    TCurrencyProperty Income;
};

} // namespace Qmdataspace
