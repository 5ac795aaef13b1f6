#pragma once
// What the online-backup client needs of the password window: ask for the account password
// and show why a typed one was refused. The window fills it; the client stays headless.
#include <QString>

namespace Network {

class TOnlineBackupPasswordPrompt {
public:
    virtual ~TOnlineBackupPasswordPrompt();
    // Shows the window modally; true when it ended with OK, the typed password in `password`.
    virtual bool Execute(QString& password) = 0;
    // The service's message about a refused password, in an error box.
    virtual void ShowError(const QString& message) = 0;
};

} // namespace Network
