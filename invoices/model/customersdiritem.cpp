/*
 * Builds a directory line as a parentless data object with no link column.
 */
#include "invoices/model/customersdiritem.h"

namespace Zoreradarod {

TCustomersDirItem::TCustomersDirItem() : TBasicDataObject(18, nullptr, 0, false)
{
}

} // namespace Zoreradarod
