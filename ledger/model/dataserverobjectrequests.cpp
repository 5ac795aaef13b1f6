#include "ledger/model/dataserverobjectrequests.h"

#include "storage/dataobjectrequests.h"

namespace Qmdataspace {

bool TDataServerObjectRequests::ObjectExists(uint16_t typeId, uint32_t id)
{
    return Network::TDataObjectRequests::ObjectExists(typeId, id);
}

void TDataServerObjectRequests::Insert(TBasicDataObject& object)
{
    Network::TDataObjectRequests::Insert(object, nullptr, nullptr);
}

TObjectRequests& DataServerObjectRequests()
{
    static TDataServerObjectRequests requests;
    return requests;
}

} // namespace Qmdataspace
