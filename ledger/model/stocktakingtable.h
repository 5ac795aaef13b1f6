#pragma once
// The stock-takings of a book: one row per stock-taking entry, with the totals of the counts
// at the beginning and at the end of the year. Built in memory from the book when needed.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"

#include <memory>

namespace Qmdataspace {

class TBook;
class TStockTakingInfoItemsList;

class TStockTakingTable : public TBasicDataObject {
public:
    explicit TStockTakingTable(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                               bool referential = false);

    // Rebuilds the table from scratch: a row for every live stock-taking entry of the book's
    // live months, in month and entry order.
    virtual void BuildFromBook(const TBook& book);

    // None when the table was constructed bare.
    TStockTakingInfoItemsList* GetItems() const { return FItems; }

    // Kind 1 rows summed.
    TCurrencyProperty OpeningStock;
    // Kind 3 rows summed.
    TCurrencyProperty ClosingStock;

private:
    TStockTakingInfoItemsList* FItems = nullptr;
};

// The table built from the book, when one is wanted and there is a book; none otherwise.
std::unique_ptr<TStockTakingTable> BuildStockTakingTable(const TBook* book, bool wanted);

} // namespace Qmdataspace
