#pragma once
#include "platform/os/exception.h"

namespace Dbstorage {

// An unreadable table section, archive or stored object. It carries no message of its own:
// whoever reports it (start-up, restore) says which file could not be read.
class ECorruptedStorage : public Exception {
public:
    ECorruptedStorage() = default;
    ~ECorruptedStorage() override;
};

} // namespace Dbstorage
