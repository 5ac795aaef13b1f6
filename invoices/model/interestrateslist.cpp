#include "invoices/model/interestrateslist.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

TInterestRatesList::TInterestRatesList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

void TInterestRatesList::SortByDate()
{
    for (unsigned i = 0; i < GetCount(); ++i)
        for (unsigned j = i + 1; j < GetCount(); ++j) {
            TInterestRate* first = GetTypedItem(i);
            TInterestRate* later = GetTypedItem(j);
            if (first && later && later->Date.GetValue() < first->Date.GetValue())
                Exchange(first, later);
        }
}

Currency TInterestRatesList::CalculateInterest(Currency amount, TDateTime from, TDateTime to) const
{
    // The table's dates carry no time of day; neither do the period's ends here, in every test
    // below and in the pieces. Compared with its time, a period that starts during a rate's
    // last day would miss that rate altogether (its end, midnight of that day, lies before
    // the period's start), and that day would earn no interest at all.
    from = DateOf(from);
    to = DateOf(to);
    Currency total;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TInterestRate* row = GetTypedItem(i);
        if (!row)
            continue;
        const TDateTime start = row->Date.GetValue();
        const TDateTime end = row->GetEndDate();
        const bool startsInside = start >= from && start <= to;
        const bool endsInside = from <= end && end <= to;
        const bool coversAll = start < from && to < end;
        if (!startsInside && !endsInside && !coversAll)
            continue;
        const TDateTime pieceStart = startsInside ? start : from;
        const TDateTime pieceEnd = endsInside ? end : to;
        total += ::CalculateInterest(amount, row->Rate.GetValue(), pieceStart, pieceEnd);
    }
    return total;
}

} // namespace Zoreradarod
