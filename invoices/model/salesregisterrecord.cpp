#include "invoices/model/salesregisterrecord.h"

namespace Zoreradarod {

TSalesRegisterRecord::TSalesRegisterRecord(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(53, parent, linkColumn, referential)
{
}

} // namespace Zoreradarod
