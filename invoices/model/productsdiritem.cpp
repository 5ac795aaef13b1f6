#include "invoices/model/productsdiritem.h"

namespace Zoreradarod {

TProductsDirItem::TProductsDirItem() : TBasicDataObject(19, nullptr, 0, false)
{
}

} // namespace Zoreradarod
