#include "invoices/model/materialslist.h"

namespace Zoreradarod {

TMaterialsList::TMaterialsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TStockManagingRecordsListBase(94, parent, linkColumn)
{
}

} // namespace Zoreradarod
