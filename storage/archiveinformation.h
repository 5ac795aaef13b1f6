#pragma once
#include <QByteArray>

namespace Dbstorage {

// The header of an archive as read: its archive sign and the moment it was saved (a day-count
// TDateTime, local time).
struct TArchiveInformation {
    QByteArray Sign;
    double SaveTime = 0.0;
};

} // namespace Dbstorage
