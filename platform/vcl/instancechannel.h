#pragma once
// How the programs of the suite find one another's running copy: each program listens on a
// local socket named after its main-window class and the user, in the user's private
// runtime folder, so only the user's own programs can take the name. Another program asks
// through it for the window to come to the front or to close.
#include "platform/vcl/vclexport.h"

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace Vcl {

// The socket's path for a window class: "<runtime folder>/qm-<class>-<user id>".
VCL_EXPORT QString InstanceSocketName(const QString& windowClass);

// The listening side, kept by the running program for as long as its main window lives.
// A request is carried out from the event loop, as a posted message is dispatched: while
// the program is busy it waits in the channel.
class VCL_EXPORT TInstanceServer : public QObject {
public:
    using Handler = std::function<void()>;

    TInstanceServer(const QString& windowClass, Handler onActivate, Handler onClose, QObject* parent = nullptr);
    ~TInstanceServer() override;
    // False when another copy holds the name already, or the socket cannot be made.
    // A socket left behind by a copy that ended without closing it is replaced. A copy that
    // found another one stays connected to it and takes the name over once that copy is
    // gone, as a window of the class is found for as long as any copy shows one.
    bool Listen();

private:
    void Serve();
    void ReadRequests(QLocalSocket* socket);
    // The copy watched has ended (its connection closed): try the name again.
    void WatchedCopyEnded();

    QString FName;
    Handler FOnActivate;
    Handler FOnClose;
    QLocalServer* FServer;
    // The connection to the copy that holds the name, while this one waits for it.
    QLocalSocket* FWatch = nullptr;
};

// The asking side never waits for the running copy, except for a sent close (below). The
// system takes a connection into a copy's channel whether or not its event loop runs, so a
// copy whose window is busy (a download holding its user-interface thread) is found at once,
// as its window would be.
VCL_EXPORT bool IsInstanceRunning(const QString& windowClass);
// The requests are posted: true when the request reached a running copy, which carries it
// out when its event loop next runs. Activating brings its window to the front; closing
// closes it as its close box would.
VCL_EXPORT bool ActivateInstance(const QString& windowClass);
VCL_EXPORT bool CloseInstance(const QString& windowClass);
// The close request sent, as a message is sent: waits, however long the running copy takes,
// until it has carried the close out, and gives its answer (0); 0 at once when no copy runs.
VCL_EXPORT int SendCloseInstance(const QString& windowClass);

} // namespace Vcl
