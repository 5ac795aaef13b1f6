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
class VCL_EXPORT TInstanceServer : public QObject {
public:
    using ActivateHandler = std::function<bool()>;
    using CloseHandler = std::function<int()>;

    TInstanceServer(const QString& windowClass, ActivateHandler onActivate, CloseHandler onClose,
                    QObject* parent = nullptr);
    ~TInstanceServer() override;
    // False when another copy answers on the name already, or the socket cannot be made.
    // A socket left behind by a copy that ended without closing it is replaced. A copy that
    // found another one answering stays connected to it and takes the name over once that
    // copy is gone, as a window of the class is found for as long as any copy shows one.
    bool Listen();

private:
    void Serve();
    // The copy watched has ended (its connection closed): try the name again.
    void WatchedCopyEnded();

    QString FName;
    ActivateHandler FOnActivate;
    CloseHandler FOnClose;
    QLocalServer* FServer;
    // The connection to the copy that answers on the name, while this one waits for it.
    QLocalSocket* FWatch = nullptr;
};

// The asking side. Each call connects anew; a copy that does not answer within the
// time-out counts as not running.
VCL_EXPORT bool IsInstanceRunning(const QString& windowClass);
// True when the running copy brought its window to the front.
VCL_EXPORT bool ActivateInstance(const QString& windowClass);
// The running copy's answer to the close request, 0 when none runs.
VCL_EXPORT int CloseInstance(const QString& windowClass);

} // namespace Vcl
