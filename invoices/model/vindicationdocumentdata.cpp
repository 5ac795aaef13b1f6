#include "invoices/model/vindicationdocumentdata.h"

namespace Zoreradarod {

TVindicationDocumentData::TVindicationDocumentData(TBasicDataObject* parent, uint16_t linkColumn, bool, bool)
    : TBasicDataObject(67, parent, linkColumn, false)
{
}

} // namespace Zoreradarod
