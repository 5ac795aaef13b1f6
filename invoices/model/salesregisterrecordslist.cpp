#include "invoices/model/salesregisterrecordslist.h"

#include "invoices/model/salesregisterrecord.h"

namespace Zoreradarod {

TSalesRegisterRecordsList::TSalesRegisterRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRateColumnList(53, parent, linkColumn, 870)
{
}

TSalesRegisterRecord* TSalesRegisterRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TSalesRegisterRecord*>(GetItem(index));
}

TSalesRegisterRecord* TSalesRegisterRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TSalesRegisterRecord*>(GetActiveItem(n));
}

} // namespace Zoreradarod
