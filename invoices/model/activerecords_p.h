#pragma once
// Walks over the items of a typed list that are not marked deleted: the records of reminders,
// interest notes and accounting notes.
#include "foundation/currency.h"

namespace Zoreradarod {

// Whether some active record passes the test.
template <class List, class Test>
bool AnyActiveRecord(const List& list, Test test)
{
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (const auto* record = list.GetTypedItem(i); record && !record->IsDeleted() && test(*record))
            return true;
    return false;
}

// The sum of an amount over the active records, exactly.
template <class List, class Amount>
Currency SumActiveRecords(const List& list, Amount amount)
{
    Currency total;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (const auto* record = list.GetTypedItem(i); record && !record->IsDeleted())
            total += amount(*record);
    return total;
}

} // namespace Zoreradarod
