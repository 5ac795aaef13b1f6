#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/incidentalsalaryitem.h"

namespace Qmdataspace {

// The incidental components of one payroll month, tied by the items' column 1058. The sums
// run over the active items and are not clipped: a negative correction lowers them.
class TIncidentalSalaryItemsList : public TItemsListBase<TIncidentalSalaryItem, 49, 44> {
public:
    explicit TIncidentalSalaryItemsList(TBasicDataObject* parent, uint16_t linkColumn = 1058,
                                        uint32_t parentTypeColumn = 0);

    virtual Currency GetTotal() const;
    virtual Currency GetRetirementBasisTotal() const;
    virtual Currency GetDisabilityBasisTotal() const;
    virtual Currency GetHealthBasisTotal() const;
    virtual Currency GetTaxableTotal() const;

private:
    Currency Sum(TBooleanProperty TIncidentalSalaryItem::*flag) const;
};

} // namespace Qmdataspace
