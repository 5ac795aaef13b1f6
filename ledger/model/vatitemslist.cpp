#include "ledger/model/vatitemslist.h"

#include "ledger/model/bookitem.h"

namespace Qmdataspace {

namespace {

template <class Column>
Currency SumOf(const TVatItemsList& list, Column column)
{
    Currency sum;
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        const TVatItem* item = list.GetTypedItem(i);
        if (item && !item->IsDeleted())
            sum += (item->*column).GetValue();
    }
    return sum;
}

} // namespace

TVatItemsList::TVatItemsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

Currency TVatItemsList::GetNetSum() const
{
    return SumOf(*this, &TVatItem::Net);
}

Currency TVatItemsList::GetVatSum() const
{
    return SumOf(*this, &TVatItem::Vat);
}

Currency TVatItemsList::GetGrossSum() const
{
    return SumOf(*this, &TVatItem::Gross);
}

TBookItem* TVatItemsList::GetBookItem() const
{
    const TBasicDataObject* record = GetParent();
    return record ? dynamic_cast<TBookItem*>(record->GetParent()) : nullptr;
}

} // namespace Qmdataspace
