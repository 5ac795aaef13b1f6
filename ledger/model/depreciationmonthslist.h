#pragma once
#include "ledger/model/depreciationmonth.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

class TDepreciationYear;

// The twelve months of a depreciation year. Every list holds months 1 to 12 from its
// construction on: the plan relies on finding each of them.
class TDepreciationMonthsList : public TItemsListBase<TDepreciationMonth, 42, 40> {
public:
    explicit TDepreciationMonthsList(TBasicDataObject* parent, uint16_t linkColumn = 875, uint32_t parentTypeColumn = 0);

    // Drops the months there are (stored ones only flagged deleted) and makes months 1 to 12
    // anew, flagged inserted.
    void CreateMonths();
    Currency GetBookedSum() const;
    Currency GetPlannedSum() const;
    // False while some month plans a write-off that has not been booked.
    bool IsFullyBooked() const;
    TDepreciationYear* GetDepreciationYear() const;
    TDepreciationMonth* FindByMonth(unsigned month) const;
};

} // namespace Qmdataspace
