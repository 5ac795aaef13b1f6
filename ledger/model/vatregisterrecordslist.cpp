#include "ledger/model/vatregisterrecordslist.h"

#include "ledger/model/vatregisterrecord.h"

namespace Qmdataspace {

TVatRegisterRecordsList::TVatRegisterRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRateColumnList(TVatRegisterRecord::TypeId, parent, linkColumn, 488)
{
}

TVatRegisterRecord* TVatRegisterRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TVatRegisterRecord*>(GetItem(index));
}

TVatRegisterRecord* TVatRegisterRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TVatRegisterRecord*>(GetActiveItem(n));
}

} // namespace Qmdataspace
