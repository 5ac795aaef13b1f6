#include "invoices/model/salesregister.h"

#include "invoices/model/salesregisterrecordslist.h"

namespace Zoreradarod {

TSalesRegister::TSalesRegister(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(54, parent, linkColumn, false), FRecords(new TSalesRegisterRecordsList(this, 877))
{
}

} // namespace Zoreradarod
