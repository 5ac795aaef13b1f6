#pragma once
// Walks over the records of a reminder or an interest note that are not marked deleted.
#include "foundation/currency.h"

namespace Zoreradarod {

// Whether some active record passes the test.
template <class List, class Test>
bool AnyActiveVindicationRecord(const List& list, Test test)
{
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (const auto* record = list.Item(i); record && !record->IsDeleted() && test(*record))
            return true;
    return false;
}

// The sum of an amount over the active records, exactly.
template <class List, class Amount>
Currency SumActiveVindicationRecords(const List& list, Amount amount)
{
    Currency total;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (const auto* record = list.Item(i); record && !record->IsDeleted())
            total += amount(*record);
    return total;
}

} // namespace Zoreradarod
