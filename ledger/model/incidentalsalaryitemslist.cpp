#include "ledger/model/incidentalsalaryitemslist.h"

namespace Qmdataspace {

TIncidentalSalaryItemsList::TIncidentalSalaryItemsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                       uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

Currency TIncidentalSalaryItemsList::Sum(TBooleanProperty TIncidentalSalaryItem::*flag) const
{
    Currency sum;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TIncidentalSalaryItem* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && (!flag || (item->*flag).GetValue()))
            sum += item->Amount.GetValue();
    }
    return sum;
}

Currency TIncidentalSalaryItemsList::GetTotal() const
{
    return Sum(nullptr);
}

Currency TIncidentalSalaryItemsList::GetRetirementBasisTotal() const
{
    return Sum(&TIncidentalSalaryItem::InRetirementBasis);
}

Currency TIncidentalSalaryItemsList::GetDisabilityBasisTotal() const
{
    return Sum(&TIncidentalSalaryItem::InDisabilityBasis);
}

Currency TIncidentalSalaryItemsList::GetHealthBasisTotal() const
{
    return Sum(&TIncidentalSalaryItem::InHealthBasis);
}

Currency TIncidentalSalaryItemsList::GetTaxableTotal() const
{
    return Sum(&TIncidentalSalaryItem::Taxable);
}

} // namespace Qmdataspace
