#pragma once
// The statutory interest-rate table: rows of a yearly rate from a date on. Interest over a
// period is split at the rate changes, each day charged at the rate in force on that day.
#include "invoices/model/interestrate.h"

#include "datacore/itemslistbase.h"
#include "foundation/currency.h"

namespace Zoreradarod {

class TInterestRatesList : public TItemsListBase<TInterestRate, 90, 95> {
public:
    explicit TInterestRatesList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0,
                                uint32_t parentTypeColumn = 0);

    // Rows by date, ascending.
    virtual void SortByDate();
    // The interest on the amount for the days from `from` to `to`, both counted, summed over
    // the pieces of the period that each row's rate covers.
    virtual Currency CalculateInterest(Currency amount, TDateTime from, TDateTime to) const;
};

} // namespace Zoreradarod
