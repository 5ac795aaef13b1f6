#pragma once
// The transport of the online backup: one request of the service as an HTML form POST over
// HTTPS, the reply's closing digest checked, failure replies turned into exceptions, a lost
// session logged in again once, and the account state the service returns.
#include "platform/https/httpsclient.h"
#include "storage/networkclient.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace Network {

class TOnlineBackupPasswordPrompt;

// Progress of one transfer: the direction and the bytes done so far; may raise to abort.
using TTransferProgressEvent = std::function<void(Https::TWorkMode mode, std::int64_t done)>;

class TOnlineBackupClient : public TNetworkClient {
public:
    TOnlineBackupClient();
    ~TOnlineBackupClient() override;

    // Sends the request (FRequest when null) and writes the verified reply lines, each with
    // CR LF, to `reply` at its position.
    void Execute(QIODevice& reply, const TRequest* request = nullptr) override;
    void ExecuteToStrings(QList<QByteArray>& lines, const TRequest* request = nullptr) override;
    QByteArray ExecuteToText(const TRequest* request = nullptr) override;
    // Takes the account fields of a reply to a log-in or a password request.
    virtual void ReadAccountReply(const QList<QByteArray>& lines);
    // Logs in; asks for the password when the service wants one.
    virtual void Login();
    virtual void Logout();
    virtual void CreatePassword(const QString& password, const QString& email);
    virtual void ChangePassword(const QString& password, const QString& email);

    // The text as the service expects the login, password and e-mail: the UTF-8 bytes read as
    // characters of the ANSI code page (the form encoding turns them into UTF-8 once more).
    static QString ServiceText(const QString& text);

    QByteArray FServerAddress;
    QByteArray FSessionId;
    QByteArray FApplicationCode;
    QString FLogin;
    TTransferProgressEvent FOnTransferProgress;
    qint32 FLanguage = -1;
    bool FHasPassword = false;
    qint32 FMaxFileCount = 0;
    QByteArray FUserMessage;

    // The password window; none counts as a window that was cancelled.
    TOnlineBackupPasswordPrompt* FPasswordPrompt = nullptr;
    // The transport's settings: a further trusted CA file, the time-outs (no connect time-out
    // of its own, 30 s without data), the reply bound.
    Https::THttpsOptions FHttpsOptions;

protected:
    // One round trip with the service: the form body out, the reply's bytes back as they
    // came. Everything after it (unpacking, the digest, failure replies, a new log-in) is
    // checked on whatever it gives.
    virtual QByteArray Exchange(const QByteArray& body);

private:
    void ExecuteOnce(QIODevice& reply, TRequest& request, bool mayLogInAgain);
    void SendPassword(const char* action, const QString& password, const QString& email);
    void SendLogin(const QString& password, bool retry, QList<QByteArray>& lines);

    // Set while a lost session is being replaced: a second "log in again" answer then ends
    // the request instead of logging in without end.
    bool FLoggingInAgain = false;
};

// The one client of the process, created on first use.
TOnlineBackupClient* GetOnlineBackupClient();

// The largest reply the client accepts once unpacked.
constexpr qint64 OnlineBackupMaxInflatedReply = qint64(1024) * 1024 * 1024;

} // namespace Network
