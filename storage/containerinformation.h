#pragma once
#include <QByteArray>

#include <cstdint>

namespace Dbstorage {

// The header of the table section a table last read: its data sign, object count and last id.
struct TContainerInformation {
    QByteArray Sign;
    uint32_t Count = 0;
    uint32_t LastId = 0;
};

} // namespace Dbstorage
