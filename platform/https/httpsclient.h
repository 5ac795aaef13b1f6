#pragma once
// The suite's HTTPS transport: one blocking exchange per call, as the network code of the
// suite expects (the online backup, the exchange-rate download). Only TLS 1.2 and newer is
// spoken, and the peer's certificate and host name are always verified against the system's
// certificate store, plus an optional CA file of the configuration (a private service or the
// test server's throwaway CA). A connect time-out (or none but the system's own) and "no data
// for N seconds" end a stalled exchange; a progress handler may abort the transfer by raising,
// and another thread may end it at once through the stop request.
#include "platform/os/exception.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace Https {

// Every failure of an exchange: connection, TLS handshake or verification, time-out, an HTTP
// status other than 2xx, a reply larger than allowed, or the progress handler's own exception
// (whose message it carries).
class EHttpError : public Exception {
public:
    using Exception::Exception;
    ~EHttpError() override;
};

// The direction of a progress report: the request body going out, the reply coming in.
enum class TWorkMode { Write, Read };

struct THttpsOptions {
    // A PEM file of further trusted CA certificates; empty: the system store alone.
    QString CAFile;
    // How long name look-up, connection and TLS handshake may take together. 0: no time-out
    // of our own; the exchange waits as long as the system's look-up and connect do, and the
    // handshake that follows ends when it has not finished within the stall time, as a peer
    // that sends nothing does.
    int ConnectTimeoutSeconds = 30;
    // The exchange ends when less than one byte arrived or left in this many seconds.
    int StallTimeoutSeconds = 30;
    // The largest reply body accepted; a larger one fails before it is held whole.
    std::int64_t MaxReplyBytes = std::int64_t(512) * 1024 * 1024;
    // The most redirects followed; 0 follows none (a redirect then fails as its status).
    // Each one leads only to an https address, whose peer is verified as the first was.
    int MaxRedirects = 0;
    // Bytes done so far in the current direction; may raise to abort the transfer.
    std::function<void(TWorkMode mode, std::int64_t done)> OnProgress;
    // Asked every 10 ms while the exchange runs, also while it waits for the peer; true ends
    // it at once with EHttpError. Lets another thread end a transfer that waits on a silent
    // server, through an atomic flag the function reads.
    std::function<bool()> StopRequested;
};

// POSTs `body` with the given content type to the https URL and returns the reply body.
// Raises EHttpError on every failure; a URL that is not https is refused.
QByteArray Post(const QString& url, const QByteArray& contentType, const QByteArray& body,
                const THttpsOptions& options = {});
// GET of an https URL with the same checks.
QByteArray Get(const QString& url, const THttpsOptions& options = {});

} // namespace Https
