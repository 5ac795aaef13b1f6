#pragma once
// One row of a stock-taking table: a book entry that records a stock-taking, with its date,
// description, value and kind. Built in memory, never stored.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

// Stock-taking kinds of an entry's column 249 and a row's column 1108.
enum TStockTakingKind : unsigned {
    stBeginning = 1, // of the year or of the business
    stMidYear = 2,
    stEnd = 3, // of the year or of the business
};

class TStockTakingInfoItem : public TBasicDataObject {
public:
    explicit TStockTakingInfoItem(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                  bool referential = false);

    // Orders by date for the date's column; every other key leaves rows equal.
    int Compare(const TBasicDataObject& other, int sortKey) const override;

    // Never set when a table is built from a book.
    TUnsignedIntegerProperty TableId;
    TUnsignedIntegerProperty BookId;
    TUnsignedIntegerProperty BookItemId;
    TDateProperty Date;
    TVarcharProperty Description;
    // The entry's amount plus its free column.
    TCurrencyProperty Value;
    TUnsignedIntegerProperty Kind;
};

} // namespace Qmdataspace
