#include "invoices/model/orderitemslist.h"

#include "invoices/model/order.h"

namespace Zoreradarod {

TOrderItemsList::TOrderItemsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(93, parent, linkColumn)
{
}

unsigned TOrderItemsList::GetCalculationMethod() const
{
    const TOrder* order = GetOrder();
    return order ? order->GetCalculationMethod() : 3u;
}

TOrder* TOrderItemsList::GetOrder() const
{
    return dynamic_cast<TOrder*>(GetOwnerDocument());
}

template <class Step>
unsigned TOrderItemsList::ForEachActiveItem(Step step)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TOrderItem*>(GetItem(i)); item && !item->IsDeleted())
            step(*item);
    return GetCount();
}

unsigned TOrderItemsList::RealiseAll(unsigned status)
{
    return ForEachActiveItem([status](TOrderItem& item) { item.Realise(status); });
}

unsigned TOrderItemsList::UnrealiseAll(unsigned status)
{
    return ForEachActiveItem([status](TOrderItem& item) { item.Unrealise(status); });
}

unsigned TOrderItemsList::PendRemainingAll(bool pend)
{
    return ForEachActiveItem([pend](TOrderItem& item) { item.PendRemaining(pend); });
}

unsigned TOrderItemsList::PendRealisedAll(bool pend)
{
    return ForEachActiveItem([pend](TOrderItem& item) { item.PendRealised(pend); });
}

} // namespace Zoreradarod
