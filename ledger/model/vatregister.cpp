#include "ledger/model/vatregister.h"

#include "ledger/model/vatregisterrecordslist.h"

namespace Qmdataspace {

TVatRegister::TVatRegister(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(TypeId, parent, linkColumn, false), FRecords(new TVatRegisterRecordsList(this, 497))
{
}

} // namespace Qmdataspace
