/*
 * Sets up a VAT line as a data object of type 19 and finds its book entry by climbing the parents.
 */
#include "ledger/model/vatitem.h"

#include "ledger/model/bookitem.h"

namespace Qmdataspace {

TVatItem::TVatItem(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(19, parent, linkColumn, referential)
{
}

TBookItem* TVatItem::GetBookItem() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* record = list ? list->GetParent() : nullptr;
    // The cast gives null when the third parent is not a book entry.
    return record ? dynamic_cast<TBookItem*>(record->GetParent()) : nullptr;
}

} // namespace Qmdataspace
