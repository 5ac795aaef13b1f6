#include "invoices/model/inventorydocumentdata.h"

namespace Zoreradarod {

TInventoryDocumentData::TInventoryDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(77, parent, linkColumn, referential)
{
}

} // namespace Zoreradarod
