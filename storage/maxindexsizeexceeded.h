#pragma once
#include "platform/os/exception.h"

#include <cstdint>

namespace Dbstorage {

// The largest key an index takes: ids and link values are array positions, so the limit
// caps the memory one damaged or runaway key can claim.
inline constexpr uint32_t MaxIndexSize = 50u * 1048576u;

// An index was asked to hold a key above MaxIndexSize.
class EMaxIndexSizeExceeded : public Exception {
public:
    EMaxIndexSizeExceeded();
    ~EMaxIndexSizeExceeded() override;
};

} // namespace Dbstorage
