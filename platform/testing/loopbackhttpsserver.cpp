/*
 * Answers HTTPS requests on a loopback port from a single worker thread. The constructor makes the
 * keys and certificates, binds the socket and starts the thread last, when everything it uses is
 * ready. The worker takes one connection at a time: handshake, one request read whole, a reply
 * chosen and sent, the connection closed. The test's thread queues replies and reads the recorded
 * requests under the mutex the worker holds while it records and chooses. A byte in a pipe ends
 * the worker's polls, which lets the destructor join the thread before it frees what the thread
 * uses.
 */
#include "platform/testing/loopbackhttpsserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace QmTesting {

namespace {

// Lets a unique_ptr release the key with OpenSSL's own function, also when a later check throws.
struct TLoopbackKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TLoopbackCertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using TLoopbackKey = std::unique_ptr<EVP_PKEY, TLoopbackKeyFree>;
using TLoopbackCert = std::unique_ptr<X509, TLoopbackCertFree>;

// Turns a failed setup step into an exception that names it, such as "loopback server: bind".
void LoopbackCheck(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("loopback server: ") + what);
}

TLoopbackKey LoopbackNewKey()
{
    TLoopbackKey key(EVP_EC_gen("P-256"));
    LoopbackCheck(key != nullptr, "key generation");
    return key;
}

// Builds an extension from OpenSSL's configuration text. The values "hash" and "keyid:always" are
// worked out from the certificates in the context, so the subject's public key must be set, and
// the issuer must have its key identifier, before this runs.
void LoopbackAddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    LoopbackCheck(extension != nullptr, "certificate extension");
    // The certificate takes a copy, appended at the end (-1), so the extension made here is still
    // ours to free.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `subjectKey` named `commonName`; self-signed when no issuer is given.
TLoopbackCert LoopbackMakeCert(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                               const char* subjectAltName, long serial)
{
    TLoopbackCert cert(X509_new());
    // The version field counts from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, so that a small clock difference does not make it "not yet valid",
    // until a week from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), subjectKey);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own signer, so its subject name has to be set before it is
    // copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (!issuer) {
        LoopbackAddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        LoopbackAddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        LoopbackAddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        LoopbackAddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        LoopbackAddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        LoopbackAddExtension(cert.get(), signer, NID_subject_alt_name, subjectAltName);
        LoopbackAddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    // X509_sign returns the signature's size, hence the test for more than 0.
    LoopbackCheck(X509_sign(cert.get(), issuerKey ? issuerKey : subjectKey, EVP_sha256()) > 0, "signing");
    return cert;
}

// SSL_write takes an int length, so the data goes in pieces of at most 1 MiB: 2.5 MiB takes pieces
// of 1, 1 and 0.5. Empty data succeeds without a write, as for a redirect's body.
bool LoopbackWriteAll(SSL* ssl, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const int n = SSL_write(ssl, data.constData() + done, int(std::min<qsizetype>(data.size() - done, 1 << 20)));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The phrase is for readers; clients go by the number. A status not listed still makes a valid
// line, such as "503 Status".
QByteArray LoopbackStatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

QByteArray TRecordedRequest::Header(const QByteArray& name) const
{
    for (const QByteArray& line : Headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

struct TLoopbackHttpsServer::TImpl {
    QTemporaryDir Folder;
    QString CAPath;
    SSL_CTX* Context = nullptr;
    int ListenFd = -1;
    int StopPipe[2] = {-1, -1};
    quint16 Port = 0;
    std::thread Worker;
    // Guards Replies, Served and Requests. Mutable, like the condition variable, so that const
    // readers can lock and wait.
    mutable std::mutex Lock;
    mutable std::condition_variable RequestRead;
    std::deque<TScriptedReply> Replies;
    // Keyed by the path exactly as the request line gives it, query included: "/a?x=1" does not
    // find "/a".
    std::map<QByteArray, TScriptedReply> Served;
    QList<TRecordedRequest> Requests;
    // Atomic because the test sets it without taking the lock.
    std::atomic<bool> NeverAnswer{false};

    // Waits for the socket to become readable or the server to stop; false on stop.
    bool WaitReadable(int fd) const
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {StopPipe[0], POLLIN, 0}};
        for (;;) {
            const int n = poll(fds, 2, -1);
            if (n < 0 && errno == EINTR)
                continue;
            // The stop byte is never read out of the pipe, so once written it ends later waits
            // too. Stop also wins when both descriptors are ready.
            if (n < 0 || (fds[1].revents & POLLIN))
                return false;
            return true;
        }
    }

    // Waits until the server stops or the milliseconds (-1: no limit) have passed; true when
    // it stops.
    bool WaitForStop(int milliseconds) const
    {
        pollfd stop{StopPipe[0], POLLIN, 0};
        for (;;) {
            const int n = poll(&stop, 1, milliseconds);
            if (n < 0 && errno == EINTR)
                continue;
            // A timeout makes poll return 0, which gives false; the stop byte gives true.
            return n != 0;
        }
    }

    // What is left of the milliseconds counted from the moment; 0 once they have passed.
    static int RemainingMs(std::chrono::steady_clock::time_point from, int milliseconds)
    {
        // With a delay of 500 ms and 120 ms passed, 380 remain. The result never goes below 0,
        // since poll takes a negative timeout as no limit.
        const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from);
        return passed.count() >= milliseconds ? 0 : milliseconds - int(passed.count());
    }

    // Reads one whole request (headers, then Content-Length bytes of body).
    bool ReadRequest(SSL* ssl, int fd, TRecordedRequest& request) const
    {
        QByteArray data;
        qsizetype headerEnd = -1;
        qsizetype bodyLength = 0;
        char buffer[65536];
        for (;;) {
            // The 4 is the blank line's CR LF CR LF: with 60 bytes of head and a Content-Length of
            // 5, the request is whole at 69 bytes.
            if (headerEnd >= 0 && data.size() >= headerEnd + 4 + bodyLength)
                break;
            // Bytes OpenSSL has already decrypted are invisible to poll; waiting on the socket
            // while some are pending could block for good.
            if (SSL_pending(ssl) == 0 && !WaitReadable(fd))
                return false;
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            data.append(buffer, n);
            if (headerEnd < 0) {
                // Searches all the data so far, so a separator split between two reads is still
                // found.
                headerEnd = data.indexOf("\r\n\r\n");
                if (headerEnd >= 0) {
                    request.Headers = data.left(headerEnd);
                    const qsizetype lineEnd = request.Headers.indexOf("\r\n");
                    const QByteArray requestLine = lineEnd < 0 ? request.Headers : request.Headers.left(lineEnd);
                    request.Headers = lineEnd < 0 ? QByteArray() : request.Headers.mid(lineEnd + 2);
                    const QList<QByteArray> parts = requestLine.split(' ');
                    request.Method = parts.value(0);
                    request.Path = parts.value(1);
                    // Header() reads request.Headers, which must be set first. Without a
                    // Content-Length the text is empty and converts to 0, so the request ends with
                    // its headers.
                    bodyLength = request.Header("Content-Length").toLongLong();
                }
            }
        }
        request.Raw = data;
        request.Body = data.mid(headerEnd + 4, bodyLength);
        return true;
    }

    // Owns the descriptor and closes it on every path. While a reply is held back, further clients
    // wait in the listen queue.
    void Serve(int fd)
    {
        const auto accepted = std::chrono::steady_clock::now();
        SSL* ssl = SSL_new(Context);
        SSL_set_fd(ssl, fd);
        TRecordedRequest request;
        // A client that refuses the certificate ends the handshake: nothing to record.
        if (SSL_accept(ssl) == 1 && ReadRequest(ssl, fd, request)) {
            // This 500 is what goes out when neither a served path nor a queued reply replaces it.
            TScriptedReply reply{QByteArray(), 500, {}};
            {
                // The lock ends with this block, before any waiting, so the test can still call
                // Requests() while a reply is stalled or delayed.
                std::lock_guard guard(Lock);
                Requests.append(request);
                const auto served = Served.find(request.Path);
                if (served != Served.end()) {
                    // A served path is copied and stays for the next request, while a scripted
                    // reply is taken off the queue.
                    reply = served->second;
                } else if (!NeverAnswer && !Replies.empty()) {
                    reply = Replies.front();
                    Replies.pop_front();
                } else if (!Served.empty()) {
                    reply.Status = 404;
                }
            }
            // Signalled before the reply, so that WaitForRequests also sees a request that is
            // never answered.
            RequestRead.notify_all();
            if (NeverAnswer || reply.Stall) {
                WaitForStop(-1);
            } else if (reply.DelayMs > 0 && WaitForStop(RemainingMs(accepted, reply.DelayMs))) {
                // The server stops before the reply was due: nothing is sent.
            } else {
                // Each optional line brings its own leading CR LF, so Location can be left out
                // without a gap that would end the headers early.
                QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + LoopbackStatusText(reply.Status)
                    + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(reply.Body.size());
                if (!reply.Location.isEmpty())
                    head += "\r\nLocation: " + reply.Location;
                head += "\r\nConnection: close\r\n\r\n";
                if (LoopbackWriteAll(ssl, head) && LoopbackWriteAll(ssl, reply.Body))
                    SSL_shutdown(ssl);
            }
        }
        // SSL_set_fd leaves the descriptor with the caller, so it is closed separately. Clearing
        // the thread's error queue keeps a refused handshake's errors out of the next connection.
        SSL_free(ssl);
        close(fd);
        ERR_clear_error();
    }

    void Run()
    {
        for (;;) {
            if (!WaitReadable(ListenFd))
                return;
            const int fd = accept(ListenFd, nullptr, nullptr);
            if (fd >= 0)
                Serve(fd);
        }
    }
};

TLoopbackHttpsServer::TLoopbackHttpsServer(TServerCertificate certificate) : FImpl(std::make_unique<TImpl>())
{
    TImpl& d = *FImpl;
    TLoopbackKey caKey = LoopbackNewKey();
    TLoopbackCert caCert = LoopbackMakeCert(caKey.get(), "qm test CA", nullptr, nullptr, nullptr, 1);
    // The second CA has the same name and serial as the first but another key, so a certificate it
    // signed fails on the signature, not on a differing name.
    TLoopbackKey otherCaKey = LoopbackNewKey();
    TLoopbackCert otherCaCert = LoopbackMakeCert(otherCaKey.get(), "qm test CA", nullptr, nullptr, nullptr, 1);
    TLoopbackKey serverKey = LoopbackNewKey();
    const bool otherCa = certificate == TServerCertificate::OtherCA;
    const char* altName = certificate == TServerCertificate::OtherHost ? "DNS:other.invalid" : "IP:127.0.0.1,DNS:localhost";
    TLoopbackCert serverCert = LoopbackMakeCert(serverKey.get(), "127.0.0.1", otherCa ? otherCaCert.get() : caCert.get(),
                                                otherCa ? otherCaKey.get() : caKey.get(), altName, 2);

    d.CAPath = d.Folder.filePath(QStringLiteral("testca.pem"));
    {
        BIO* bio = BIO_new_file(QFile::encodeName(d.CAPath).constData(), "w");
        // The first CA is written whichever certificate was asked for; with OtherCA, a client
        // trusting this file therefore meets an unknown signer.
        LoopbackCheck(bio && PEM_write_bio_X509(bio, caCert.get()) == 1, "writing the CA file");
        BIO_free(bio);
    }

    d.Context = SSL_CTX_new(TLS_server_method());
    LoopbackCheck(d.Context != nullptr, "TLS context");
    SSL_CTX_set_min_proto_version(d.Context, TLS1_2_VERSION);
    LoopbackCheck(SSL_CTX_use_certificate(d.Context, serverCert.get()) == 1, "server certificate");
    // OpenSSL checks the key against the certificate already set, so this comes second. The
    // context keeps its own references, and the local pointers may go at the end of the
    // constructor.
    LoopbackCheck(SSL_CTX_use_PrivateKey(d.Context, serverKey.get()) == 1, "server key");

    // A client that drops the connection mid-handshake must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    LoopbackCheck(pipe(d.StopPipe) == 0, "stop pipe");
    d.ListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    LoopbackCheck(d.ListenFd >= 0, "socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    LoopbackCheck(bind(d.ListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    LoopbackCheck(listen(d.ListenFd, 8) == 0, "listen");
    socklen_t length = sizeof address;
    getsockname(d.ListenFd, reinterpret_cast<sockaddr*>(&address), &length);
    d.Port = ntohs(address.sin_port);
    // The lambda refers to the TImpl on the heap, which stays in place until the destructor has
    // joined the thread.
    d.Worker = std::thread([&d] { d.Run(); });
}

// The order matters: wake the worker, join it, and then close the descriptors and free the context
// it was using. The CA file goes afterwards, with Folder.
TLoopbackHttpsServer::~TLoopbackHttpsServer()
{
    TImpl& d = *FImpl;
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = write(d.StopPipe[1], &stop, 1);
    if (d.Worker.joinable())
        d.Worker.join();
    close(d.ListenFd);
    close(d.StopPipe[0]);
    close(d.StopPipe[1]);
    SSL_CTX_free(d.Context);
}

quint16 TLoopbackHttpsServer::Port() const { return FImpl->Port; }

QString TLoopbackHttpsServer::Url(const QString& path) const
{
    // The path is put in last, so a "%20" in it is not taken for a placeholder.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(FImpl->Port).arg(path);
}

QString TLoopbackHttpsServer::CAFile() const { return FImpl->CAPath; }

void TLoopbackHttpsServer::AddReply(const QByteArray& body, int status)
{
    std::lock_guard guard(FImpl->Lock);
    FImpl->Replies.push_back({body, status, {}});
}

void TLoopbackHttpsServer::AddDelayedReply(const QByteArray& body, int delayMs)
{
    std::lock_guard guard(FImpl->Lock);
    FImpl->Replies.push_back({body, 200, {}, delayMs});
}

void TLoopbackHttpsServer::AddStall()
{
    std::lock_guard guard(FImpl->Lock);
    TScriptedReply stall;
    stall.Stall = true;
    FImpl->Replies.push_back(stall);
}

void TLoopbackHttpsServer::ServeFile(const QString& path, const QByteArray& body)
{
    std::lock_guard guard(FImpl->Lock);
    // Replaces what the path had before, a redirect included, as both share the map.
    FImpl->Served[path.toUtf8()] = {body, 200, {}};
}

void TLoopbackHttpsServer::ServeRedirect(const QString& path, const QString& location, int status)
{
    std::lock_guard guard(FImpl->Lock);
    FImpl->Served[path.toUtf8()] = {QByteArray(), status, location.toUtf8()};
}

// Setting it back to false does not release a request already being held.
void TLoopbackHttpsServer::SetNeverAnswer(bool value) { FImpl->NeverAnswer = value; }

QList<TRecordedRequest> TLoopbackHttpsServer::Requests() const
{
    std::lock_guard guard(FImpl->Lock);
    return FImpl->Requests;
}

bool TLoopbackHttpsServer::WaitForRequests(qsizetype count, int timeoutMs) const
{
    std::unique_lock guard(FImpl->Lock);
    // The wait gives up the lock so the worker can record, and checks the count first: requests
    // already there return true at once.
    return FImpl->RequestRead.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                       [this, count] { return FImpl->Requests.size() >= count; });
}

void TLoopbackHttpsServer::ClearRequests()
{
    std::lock_guard guard(FImpl->Lock);
    FImpl->Requests.clear();
}

} // namespace QmTesting
