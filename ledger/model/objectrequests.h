#pragma once
// The two requests of a data object to the data server that the fixed-assets register needs
// before the data objects make their own requests: whether the store holds an object, and
// inserting an object tree. The application gives the data server's; tests give a fake.
#include <cstdint>

class TBasicDataObject;

namespace Qmdataspace {

class TObjectRequests {
public:
    virtual ~TObjectRequests() = default;
    virtual bool ObjectExists(uint16_t typeId, uint32_t id) = 0;
    // Failures are the data server's exceptions; they pass through.
    virtual void Insert(TBasicDataObject& object) = 0;
};

} // namespace Qmdataspace
