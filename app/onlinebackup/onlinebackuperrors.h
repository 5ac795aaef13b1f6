#pragma once
// The failures of the online backup besides the data errors of the replies
// (Network::EDatabaseError): a failed exchange, and a log-in the user gave up.
#include "platform/os/exception.h"

namespace Network {

// Whatever failed during an HTTP exchange (connection, TLS, time-out, HTTP status, an abort
// from the progress handler), with that failure's message.
class EConnectError : public Exception {
public:
    using Exception::Exception;
    ~EConnectError() override;
};

// The user cancelled the password window after the service refused a typed password.
class ELoginCancelled : public Exception {
public:
    ELoginCancelled();
    ~ELoginCancelled() override;
};

} // namespace Network
