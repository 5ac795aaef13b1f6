#pragma once
#include "ledger/model/contributionmonth.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

// The twelve contribution months of a taxpayer, tied by the months' column 767.
class TContributionMonthsList : public TItemsListBase<TContributionMonth, 37, 37> {
public:
    // Starts with months 1 to 12.
    explicit TContributionMonthsList(TBasicDataObject* parent, uint16_t linkColumn = 767,
                                     uint32_t parentTypeColumn = 0);

    // The first active month with the number, or none.
    virtual TContributionMonth* FindByMonth(unsigned month) const;
    // Marks the months there are deleted and appends twelve new months numbered 1 to 12.
    virtual void CreateMonths();
};

} // namespace Qmdataspace
