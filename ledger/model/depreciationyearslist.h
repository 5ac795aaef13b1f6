#pragma once
#include "ledger/model/depreciationyear.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

class TDepreciationYearsList : public TItemsListBase<TDepreciationYear, 41, 39> {
public:
    explicit TDepreciationYearsList(TBasicDataObject* parent, uint16_t linkColumn = 853, uint32_t parentTypeColumn = 0)
        : TItemsListBase(parent, linkColumn, parentTypeColumn)
    {
    }

    // True when every year's months are fully booked (also for no years).
    bool AreAllYearsBooked() const;
    TDepreciationYear* FindYear(unsigned year) const;
    // The year with the greatest number, the first of equal ones; null for no years.
    TDepreciationYear* GetLastYear() const;
    // The latest year before the given one, the first of equal ones; null when there is none.
    TDepreciationYear* GetPreviousYear(unsigned year) const;
};

} // namespace Qmdataspace
