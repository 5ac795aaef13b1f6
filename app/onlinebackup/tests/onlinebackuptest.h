#pragma once
// What the online-backup tests share: the loopback service, the process's client set up to
// talk to it (and only to it), replies in the service's envelope, a scripted password window.
#include "app/onlinebackup/onlinebackupclient.h"
#include "app/onlinebackup/passwordprompt.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace Obtest {

// The lines joined with CR LF, then the digest line.
QByteArray ServiceReply(const QList<QByteArray>& lines);
QByteArray FailReply(int code, const QByteArray& message);
// A log-in's account lines with that session.
QByteArray AccountReply(const QByteArray& session, bool hasPassword = false, int maxFiles = 10);

// The customers' table of qm's store, which the restore tests fill.
inline constexpr int BackupCustomerType = 16;
// qm's store, empty, with its data and archive signs, as a restore finds it.
void UseEmptyQmStore();
// One more customer in the store.
void BackupAddCustomer();

class TScriptedPrompt : public Network::TOnlineBackupPasswordPrompt {
public:
    bool Execute(QString& password) override;
    void ShowError(const QString& message) override;

    QStringList Answers;  // one per showing; none left counts as Cancel
    int Shown = 0;
    QStringList Errors;
};

class OnlineBackupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The bodies the service received, in order.
    QList<QByteArray> Bodies() const;

    std::unique_ptr<QmTesting::TLoopbackHttpsServer> Server;
    Network::TOnlineBackupClient* Client = nullptr;
    TScriptedPrompt Prompt;
};

} // namespace Obtest
