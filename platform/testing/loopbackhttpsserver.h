#pragma once
// An HTTPS server on 127.0.0.1 for tests of network code: an ephemeral port, a throwaway CA
// and server certificate made in-process, every request recorded byte for byte, replies
// given by the test in order. Nothing here ever leaves the loopback interface.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace QmTesting {

struct TRecordedRequest {
    QByteArray Raw;      // the request as it arrived: request line, headers and body
    QByteArray Method;
    QByteArray Path;
    QByteArray Headers;  // the header lines, CR LF separated, without the request line
    QByteArray Body;
    // The value of a header by case-insensitive name; empty when absent.
    QByteArray Header(const QByteArray& name) const;
};

struct TScriptedReply {
    QByteArray Body;
    int Status = 200;
    QByteArray Location; // sent as the Location header when not empty
    int DelayMs = 0;     // how long the server waits before it answers, from the connection's accept
    bool Stall = false;  // the request is read and never answered (until the server is destroyed)
};

enum class TServerCertificate {
    Trusted,    // issued by CAFile()'s CA for 127.0.0.1
    OtherHost,  // issued by CAFile()'s CA, but for the host name "other.invalid"
    OtherCA,    // for 127.0.0.1, issued by a CA the test does not hand out
};

class TLoopbackHttpsServer {
public:
    explicit TLoopbackHttpsServer(TServerCertificate certificate = TServerCertificate::Trusted);
    ~TLoopbackHttpsServer();
    TLoopbackHttpsServer(const TLoopbackHttpsServer&) = delete;
    TLoopbackHttpsServer& operator=(const TLoopbackHttpsServer&) = delete;

    quint16 Port() const;
    // "https://127.0.0.1:<port>" + path.
    QString Url(const QString& path = QStringLiteral("/")) const;
    // The PEM file of the throwaway CA (removed with the server).
    QString CAFile() const;

    // Replies are used in the order given; once they run out every request gets status 500
    // (404 on a server that serves files).
    void AddReply(const QByteArray& body, int status = 200);
    // A reply sent only after the delay, as a slow server sends it. The delay counts from the
    // moment the server accepted the client's connection, that is from about when the client
    // began the exchange, so a busy machine's slow handshake does not add to it.
    void AddDelayedReply(const QByteArray& body, int delayMs);
    // The next scripted request is read and never answered; the server takes no further
    // connection until it is destroyed.
    void AddStall();
    // Serves the body to every request for the path, as a web server serves a file; served
    // paths are answered before the scripted replies.
    void ServeFile(const QString& path, const QByteArray& body);
    // Sends every request for the path on to the location (a path of this server or a whole
    // address) with the status.
    void ServeRedirect(const QString& path, const QString& location, int status = 301);
    // The server reads each request and then never answers (until it is destroyed).
    void SetNeverAnswer(bool value);
    QList<TRecordedRequest> Requests() const;
    // Waits until the server has read at least `count` requests since it started or the
    // requests were last cleared (a request it holds, stalled or delayed, counts once read),
    // or until the milliseconds have passed; true when the requests are there.
    bool WaitForRequests(qsizetype count, int timeoutMs) const;
    void ClearRequests();

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace QmTesting
