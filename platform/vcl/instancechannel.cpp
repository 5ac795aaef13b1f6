#include "platform/vcl/instancechannel.h"

#include "platform/os/namedmutex.h"
#include "platform/os/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <utility>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Vcl {
namespace {

// How soon a copy that found the holder's channel full looks at the name again.
constexpr int kFullChannelRetryMs = 1000;

// One connection to a copy's channel, made without waiting. The system completes it into
// the listening copy's queue whether or not that copy's event loop runs; only a queue that
// is full refuses it for the moment, and that too shows a copy holding the name.
class TChannelConnection {
public:
    enum TState { Absent, Taken, QueueFull };

    explicit TChannelConnection(const QString& name)
    {
        const QByteArray path = QFile::encodeName(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (FSocket < 0)
            return;
        if (::connect(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            FState = Taken;
        else if (errno == EAGAIN)
            FState = QueueFull;
    }
    ~TChannelConnection()
    {
        if (FSocket >= 0)
            ::close(FSocket);
    }
    TChannelConnection(const TChannelConnection&) = delete;
    TChannelConnection& operator=(const TChannelConnection&) = delete;

    TState State() const { return FState; }

    // Leaves the request line in the copy's channel; it reads it when it next runs.
    bool Post(const QByteArray& request)
    {
        if (FState != Taken)
            return false;
        const QByteArray line = request + '\n';
        return ::send(FSocket, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size();
    }

    // Waits, however long it takes, for the copy's answer line; empty when the copy closed the
    // connection without one (it ended).
    QByteArray WaitForAnswer()
    {
        QByteArray answer;
        char c = 0;
        while (FState == Taken) {
            const ssize_t got = ::recv(FSocket, &c, 1, 0);
            if (got == 1) {
                if (c == '\n')
                    return answer;
                answer += c;
                continue;
            }
            if (got == 0)
                break;
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                break;
            pollfd ready{FSocket, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                break;
        }
        return QByteArray();
    }

    // The connected socket, handed over to whoever keeps it open.
    int Release() { return std::exchange(FSocket, -1); }

private:
    int FSocket = -1;
    TState FState = Absent;
};

bool PostRequest(const QString& windowClass, const QByteArray& request)
{
    TChannelConnection connection(InstanceSocketName(windowClass));
    return connection.Post(request);
}

} // namespace

QString InstanceSocketName(const QString& windowClass)
{
    return QDir(Platform::RuntimeFolder()).filePath(QStringLiteral("qm-%1-%2").arg(windowClass).arg(getuid()));
}

TInstanceServer::TInstanceServer(const QString& windowClass, Handler onActivate, Handler onClose, QObject* parent)
    : QObject(parent), FName(InstanceSocketName(windowClass)), FOnActivate(std::move(onActivate)),
      FOnClose(std::move(onClose)), FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TInstanceServer::Serve);
}

TInstanceServer::~TInstanceServer()
{
    FServer->close();
}

bool TInstanceServer::Listen()
{
    if (FServer->isListening())
        return true;
    if (FWatch)
        return false; // waiting for the copy that holds the name to end
    // The runtime folder is the user's own (mode 0700); make sure of it when we create it.
    Platform::CreatePrivateFolder(QFileInfo(FName).absolutePath());
    // Held while this copy asks whether the name answers and binds it. The copies waiting for
    // one that ends all try at once: without it one of them could remove the socket another
    // had just bound, and that one would listen where nobody finds it. Without the lock file
    // the name is taken as before, unguarded.
    const Platform::TFileLock lock(FName + QStringLiteral(".lock"));
    // Asked first: binding would silently take the name over from a copy that holds it,
    // busy or not.
    TChannelConnection probe(FName);
    switch (probe.State()) {
    case TChannelConnection::Taken:
        // The connection stays open; it closes when that copy ends, however it ends.
        FWatch = new QLocalSocket(this);
        FWatch->setSocketDescriptor(probe.Release());
        connect(FWatch, &QLocalSocket::disconnected, this, &TInstanceServer::WatchedCopyEnded, Qt::QueuedConnection);
        return false;
    case TChannelConnection::QueueFull:
        // That copy is busy and its channel full: look again once it may have caught up.
        QTimer::singleShot(kFullChannelRetryMs, this, [this] { Listen(); });
        return false;
    case TChannelConnection::Absent:
        break;
    }
    // Nobody holds it: whatever lies under the name was left by a copy that ended.
    QLocalServer::removeServer(FName);
    return FServer->listen(FName);
}

void TInstanceServer::WatchedCopyEnded()
{
    if (FWatch) {
        FWatch->deleteLater();
        FWatch = nullptr;
    }
    // Another waiting copy may have been quicker: then this one watches that one.
    Listen();
}

void TInstanceServer::Serve()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequests(socket); });
        // A request left while this copy was busy may have come in with the connection.
        ReadRequests(socket);
    }
}

void TInstanceServer::ReadRequests(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        const QByteArray request = socket->readLine().trimmed();
        if (request == "sendclose") {
            // Carried out as a close, then answered: the asker waits for the answer. A copy that
            // ends on the close answers by the connection's end.
            const QPointer<QLocalSocket> asker(socket);
            QMetaObject::invokeMethod(
                this,
                [close = FOnClose, asker] {
                    if (close)
                        close();
                    if (asker) {
                        asker->write("0\n");
                        asker->flush();
                    }
                },
                Qt::QueuedConnection);
            continue;
        }
        const Handler* handler = request == "activate" ? &FOnActivate : request == "close" ? &FOnClose : nullptr;
        // Carried out from the event loop, never inside the socket's own signal: a close
        // that asks the user runs a loop of its own, in which the socket may go.
        if (handler && *handler)
            QMetaObject::invokeMethod(this, *handler, Qt::QueuedConnection);
    }
}

bool IsInstanceRunning(const QString& windowClass)
{
    return TChannelConnection(InstanceSocketName(windowClass)).State() != TChannelConnection::Absent;
}

bool ActivateInstance(const QString& windowClass)
{
    return PostRequest(windowClass, "activate");
}

bool CloseInstance(const QString& windowClass)
{
    return PostRequest(windowClass, "close");
}

int SendCloseInstance(const QString& windowClass)
{
    TChannelConnection connection(InstanceSocketName(windowClass));
    if (!connection.Post("sendclose"))
        return 0;
    return connection.WaitForAnswer().toInt();
}

} // namespace Vcl
