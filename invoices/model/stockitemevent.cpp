#include "invoices/model/stockitemevent.h"

#include "invoices/model/fvclock_p.h"
#include "invoices/model/productquantity.h"

namespace Zoreradarod {

TStockItemEvent::TStockItemEvent(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool)
    : TBasicDataObject(76, parent, linkColumn, false), Time(this, FvNow(), 1553, {}, "STOCKITEMEVENT_TIME")
{
    if (shallow)
        return;
    FQuantityChange = new TProductQuantity(this, 1557);
    FUpdatedQuantity = new TProductQuantity(this, 1558);
}

} // namespace Zoreradarod
