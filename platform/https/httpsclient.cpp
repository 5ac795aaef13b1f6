#include "platform/https/httpsclient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>

namespace Https {

EHttpError::~EHttpError() = default;

namespace {

struct THttpsExchange {
    const THttpsOptions* Options = nullptr;
    QByteArray CAFile;
    QByteArray Reply;
    bool TooLarge = false;
    std::exception_ptr HandlerFailure;
    curl_off_t LastUp = -1;
    curl_off_t LastDown = -1;
    // When the connection to the peer stood and the TLS handshake began; empty before, and
    // again once the handshake has finished.
    std::optional<std::chrono::steady_clock::time_point> HandshakeSince;
};

void HttpsGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that closes the connection while TLS still writes must end the exchange with
        // an error, not end the program: libcurl leaves the signal alone with CURLOPT_NOSIGNAL,
        // which a program with worker threads needs.
        std::signal(SIGPIPE, SIG_IGN);
    });
}

size_t HttpsWriteReply(char* data, size_t size, size_t count, void* user)
{
    auto* exchange = static_cast<THttpsExchange*>(user);
    const size_t bytes = size * count;
    if (exchange->Reply.size() + qsizetype(bytes) > exchange->Options->MaxReplyBytes) {
        exchange->TooLarge = true;
        return 0;  // anything short of `bytes` ends the transfer
    }
    exchange->Reply.append(data, qsizetype(bytes));
    return bytes;
}

int HttpsProgress(void* user, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow)
{
    auto* exchange = static_cast<THttpsExchange*>(user);
    const auto& handler = exchange->Options->OnProgress;
    if (!handler)
        return 0;
    // The handler may raise; an exception must not cross libcurl, so it is kept and raised
    // again once the transfer has been aborted.
    try {
        if (upNow != exchange->LastUp && downNow == 0) {
            exchange->LastUp = upNow;
            handler(TWorkMode::Write, std::int64_t(upNow));
        }
        if (downNow != exchange->LastDown && downNow > 0) {
            exchange->LastDown = downNow;
            handler(TWorkMode::Read, std::int64_t(downNow));
        }
    } catch (...) {
        exchange->HandlerFailure = std::current_exception();
        return 1;
    }
    return 0;
}

// How often a running exchange looks at its stop request.
constexpr int kHttpsStopPollMs = 10;
// Without a stop request the wait for the peer still wakes now and then; libcurl's own timers
// end it sooner when one of them is due.
constexpr int kHttpsIdlePollMs = 1000;

// Without a connect time-out of our own, the handshake is bounded as a wait for data is.
bool HttpsHandshakeTimedOut(const THttpsExchange& exchange)
{
    const THttpsOptions& options = *exchange.Options;
    return options.ConnectTimeoutSeconds == 0 && options.StallTimeoutSeconds > 0 && exchange.HandshakeSince &&
           std::chrono::steady_clock::now() - *exchange.HandshakeSince >=
               std::chrono::seconds(options.StallTimeoutSeconds);
}

// Runs the transfer of `curl` to its end, or until the stop request answers true (then
// `stopped` is set) or the handshake times out (then `handshakeTimedOut` is). Gives the
// transfer's result code.
CURLcode HttpsPerform(CURL* curl, const THttpsExchange& exchange, bool& stopped, bool& handshakeTimedOut)
{
    const THttpsOptions& options = *exchange.Options;
    CURLM* multi = curl_multi_init();
    if (!multi)
        throw EHttpError(QStringLiteral("Cannot start an HTTPS exchange"));
    struct TMultiFree {
        CURLM* Multi;
        CURL* Handle;
        ~TMultiFree()
        {
            curl_multi_remove_handle(Multi, Handle);
            curl_multi_cleanup(Multi);
        }
    } guard{multi, curl};
    CURLMcode status = curl_multi_add_handle(multi, curl);
    const int pollMs = options.StopRequested ? kHttpsStopPollMs : kHttpsIdlePollMs;
    while (status == CURLM_OK) {
        int running = 0;
        status = curl_multi_perform(multi, &running);
        if (status != CURLM_OK)
            break;
        if (running == 0) {
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    return message->data.result;
            }
            return CURLE_OK;
        }
        if (options.StopRequested && options.StopRequested()) {
            stopped = true;
            return CURLE_ABORTED_BY_CALLBACK;
        }
        if (HttpsHandshakeTimedOut(exchange)) {
            handshakeTimedOut = true;
            return CURLE_OPERATION_TIMEDOUT;
        }
        status = curl_multi_poll(multi, nullptr, 0, pollMs, nullptr);
    }
    throw EHttpError(QString::fromUtf8(curl_multi_strerror(status)));
}

// Where OpenSSL's callbacks find the exchange: an index of our own among the TLS context's
// application data.
int HttpsExchangeIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

void HttpsTlsInfo(const SSL* ssl, int where, int)
{
    if (!(where & SSL_CB_HANDSHAKE_DONE))
        return;
    auto* exchange = static_cast<THttpsExchange*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), HttpsExchangeIndex()));
    if (exchange)
        exchange->HandshakeSince.reset();
}

// Called once the connection to the peer stands, before the handshake: notes when it began
// and when it ends, and adds the configured CA file to the trust store that libcurl already
// filled from the system's store, so both are trusted.
CURLcode HttpsPrepareTls(CURL*, void* sslContext, void* user)
{
    auto* exchange = static_cast<THttpsExchange*>(user);
    auto* context = static_cast<SSL_CTX*>(sslContext);
    exchange->HandshakeSince = std::chrono::steady_clock::now();
    SSL_CTX_set_ex_data(context, HttpsExchangeIndex(), exchange);
    SSL_CTX_set_info_callback(context, HttpsTlsInfo);
    if (!exchange->CAFile.isEmpty() &&
        SSL_CTX_load_verify_locations(context, exchange->CAFile.constData(), nullptr) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

QString HttpsMessage(CURLcode code, const char* detail)
{
    const QString text = QString::fromUtf8(detail && *detail ? detail : curl_easy_strerror(code));
    return text.trimmed();
}

QByteArray HttpsExchange(const QString& url, const QByteArray* contentType, const QByteArray* body,
                         const THttpsOptions& options)
{
    if (!url.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw EHttpError(QStringLiteral("Not an https address: %1").arg(url));
    HttpsGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl)
        throw EHttpError(QStringLiteral("Cannot start an HTTPS exchange"));
    struct TCurlFree {
        CURL* Handle;
        curl_slist* Headers = nullptr;
        ~TCurlFree()
        {
            curl_slist_free_all(Headers);
            curl_easy_cleanup(Handle);
        }
    } guard{curl};

    THttpsExchange exchange;
    exchange.Options = &options;
    exchange.CAFile = options.CAFile.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();

    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.MaxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(std::max(options.MaxRedirects, 0)));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, HttpsPrepareTls);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &exchange);
    if (options.ConnectTimeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.ConnectTimeoutSeconds));
    else
        // libcurl knows no "none" (0 is its own 300 s); some 24 days stand for it, as the
        // system's look-up and connect give up long before.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(std::numeric_limits<int>::max()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options.StallTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.MaxReplyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, HttpsWriteReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, HttpsProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The body stays ours for the whole call: no copy of a large archive.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->constData());
        guard.Headers = curl_slist_append(guard.Headers, ("Content-Type: " + *contentType).constData());
        // No "Expect: 100-continue" pause before a large body.
        guard.Headers = curl_slist_append(guard.Headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, guard.Headers);
    }

    bool stopped = false;
    bool handshakeTimedOut = false;
    const CURLcode code = HttpsPerform(curl, exchange, stopped, handshakeTimedOut);
    if (stopped)
        throw EHttpError(QStringLiteral("The exchange was stopped"));
    if (handshakeTimedOut)
        throw EHttpError(QStringLiteral("The TLS handshake got no answer for %1 seconds").arg(options.StallTimeoutSeconds));
    if (exchange.HandlerFailure) {
        try {
            std::rethrow_exception(exchange.HandlerFailure);
        } catch (const Exception& e) {
            throw EHttpError(e.Message());
        } catch (const std::exception& e) {
            throw EHttpError(QString::fromUtf8(e.what()));
        }
    }
    if (exchange.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
        throw EHttpError(QStringLiteral("The reply is larger than %1 bytes").arg(options.MaxReplyBytes));
    if (code != CURLE_OK)
        throw EHttpError(HttpsMessage(code, errorBuffer));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EHttpError(QStringLiteral("HTTP status %1").arg(status));
    return std::move(exchange.Reply);
}

} // namespace

QByteArray Post(const QString& url, const QByteArray& contentType, const QByteArray& body,
                const THttpsOptions& options)
{
    return HttpsExchange(url, &contentType, &body, options);
}

QByteArray Get(const QString& url, const THttpsOptions& options)
{
    return HttpsExchange(url, nullptr, nullptr, options);
}

} // namespace Https
