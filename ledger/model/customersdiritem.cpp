#include "ledger/model/customersdiritem.h"

namespace Qmdataspace {

TCustomersDirItem::TCustomersDirItem(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(17, parent, linkColumn, referential)
{
}

} // namespace Qmdataspace
