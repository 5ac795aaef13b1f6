#pragma once
// The object requests of the ledger's stored singletons answered by the process-wide data
// server: the existence test as a request line, the insert as the object's own request.
#include "ledger/model/objectrequests.h"

namespace Qmdataspace {

class TDataServerObjectRequests : public TObjectRequests {
public:
    bool ObjectExists(uint16_t typeId, uint32_t id) override;
    void Insert(TBasicDataObject& object) override;
};

// The process-wide instance; it keeps no state.
TObjectRequests& DataServerObjectRequests();

} // namespace Qmdataspace
