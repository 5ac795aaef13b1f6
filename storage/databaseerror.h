#pragma once
// The failure of a request to the data server or of reading its reply. It carries only its
// message: the error code of a failed request stays in the data-access client
// (TNetworkClient::LastErrorCode), where callers read it right after catching this.
#include "platform/os/exception.h"

#include <QByteArray>

namespace Network {

class EDatabaseError : public Exception {
public:
    // The message as 8-bit text in the ANSI code page, as the server's error texts travel.
    explicit EDatabaseError(const QByteArray& message);
    explicit EDatabaseError(const QString& message) : Exception(message) {}
    ~EDatabaseError() override;
};

} // namespace Network
