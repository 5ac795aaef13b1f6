#pragma once
// The history of a stock item, oldest first: events are only ever appended.
#include "invoices/model/stockitemevent.h"

#include "datacore/itemslistbase.h"

namespace Zoreradarod {

class TStockItemEventsList : public TItemsListBase<TStockItemEvent, 76, 79> {
public:
    using TItemsListBase::TItemsListBase;

    // Takes out the oldest active events until `count` remain (0 keeps all): a never
    // stored event leaves the list, a stored one is marked deleted.
    virtual void TrimEvents(unsigned count);
};

} // namespace Zoreradarod
