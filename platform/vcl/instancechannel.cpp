#include "platform/vcl/instancechannel.h"

#include "platform/os/namedmutex.h"
#include "platform/os/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace Vcl {
namespace {

constexpr int kTimeoutMs = 2000;

// Sends one request line and returns the answer line, or an empty text without an answer.
QByteArray Ask(const QString& windowClass, const QByteArray& request)
{
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName(windowClass));
    if (!socket.waitForConnected(kTimeoutMs))
        return {};
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return {};
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kTimeoutMs))
            return {};
    }
    return socket.readLine().trimmed();
}

} // namespace

QString InstanceSocketName(const QString& windowClass)
{
    return QDir(Platform::RuntimeFolder()).filePath(QStringLiteral("qm-%1-%2").arg(windowClass).arg(getuid()));
}

TInstanceServer::TInstanceServer(const QString& windowClass, ActivateHandler onActivate, CloseHandler onClose,
                                 QObject* parent)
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
        return false; // waiting for the copy that answers to end
    // The runtime folder is the user's own (mode 0700); make sure of it when we create it.
    Platform::CreatePrivateFolder(QFileInfo(FName).absolutePath());
    // Held while this copy asks whether the name answers and binds it. The copies waiting for
    // one that ends all try at once: without it one of them could remove the socket another
    // had just bound, and that one would listen where nobody finds it. Without the lock file
    // the name is taken as before, unguarded.
    const Platform::TFileLock lock(FName + QStringLiteral(".lock"));
    // Asked first: binding would silently take the name over from a copy that answers.
    auto* probe = new QLocalSocket(this);
    probe->connectToServer(FName);
    if (probe->waitForConnected(kTimeoutMs)) {
        // The connection stays open; it closes when that copy ends, however it ends.
        FWatch = probe;
        connect(probe, &QLocalSocket::disconnected, this, &TInstanceServer::WatchedCopyEnded, Qt::QueuedConnection);
        return false;
    }
    delete probe;
    // Nobody answers: whatever lies under the name was left by a copy that ended.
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
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray request = socket->readLine().trimmed();
                QByteArray answer = "0";
                if (request == "ping")
                    answer = "1";
                else if (request == "activate")
                    answer = FOnActivate && FOnActivate() ? "1" : "0";
                else if (request == "close")
                    answer = QByteArray::number(FOnClose ? FOnClose() : 0);
                socket->write(answer + '\n');
                socket->flush();
            }
        });
    }
}

bool IsInstanceRunning(const QString& windowClass)
{
    return Ask(windowClass, "ping") == "1";
}

bool ActivateInstance(const QString& windowClass)
{
    return Ask(windowClass, "activate") == "1";
}

int CloseInstance(const QString& windowClass)
{
    return Ask(windowClass, "close").toInt();
}

} // namespace Vcl
