#include "ledger/model/stocktakinginfoitemslist.h"

#include <cmath>

namespace Qmdataspace {

TStockTakingInfoItemsList::TStockTakingInfoItemsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                     uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

bool TStockTakingInfoItemsList::HasKind(unsigned kind) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TStockTakingInfoItem* row = GetTypedItem(i);
        if (row && !row->IsDeleted() && row->Kind.GetValue() == kind)
            return true;
    }
    return false;
}

bool TStockTakingInfoItemsList::HasBeginStockTaking() const { return HasKind(stBeginning); }
bool TStockTakingInfoItemsList::HasMidYearStockTaking() const { return HasKind(stMidYear); }
bool TStockTakingInfoItemsList::HasEndStockTaking() const { return HasKind(stEnd); }

void TStockTakingInfoItemsList::SortByDate()
{
    Sort(1105);
}

Currency TStockTakingInfoItemsList::GetLatestMidYearTotal() const
{
    // Dates are compared by their day, from the empty date up: items with the empty date give
    // way to any later day, and when every mid-year item has the empty date their values are
    // summed.
    double latest = 0;
    Currency total;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TStockTakingInfoItem* row = GetTypedItem(i);
        if (!row || row->IsDeleted() || row->Kind.GetValue() != stMidYear)
            continue;
        const double day = std::trunc(row->Date.GetValue());
        if (day < latest)
            continue;
        if (day > latest) {
            latest = day;
            total = Currency();
        }
        total += row->Value.GetValue();
    }
    return total;
}

} // namespace Qmdataspace
