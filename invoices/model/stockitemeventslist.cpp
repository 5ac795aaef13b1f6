#include "invoices/model/stockitemeventslist.h"

namespace Zoreradarod {

void TStockItemEventsList::TrimEvents(unsigned count)
{
    if (count == 0)
        return;
    unsigned i = 0;
    while (GetActiveCount() > count && i < GetCount()) {
        TBasicDataObject* event = GetItem(i);
        if (event->IsDeleted()) {
            ++i;
            continue;
        }
        // A stored event stays listed with its flag; a new one is gone and the next takes
        // its index.
        const unsigned before = GetCount();
        MarkDeleted(event);
        if (GetCount() == before)
            ++i;
    }
}

} // namespace Zoreradarod
