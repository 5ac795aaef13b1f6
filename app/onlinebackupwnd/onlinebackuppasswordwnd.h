#pragma once
// "Podłączanie do kopii online": asks for the account password when the service wants one
// during a log-in. It is the online-backup client's password prompt.
#include "app/onlinebackup/passwordprompt.h"
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl

class TOnlineBackupPasswordWnd : public TBaseForm, public Network::TOnlineBackupPasswordPrompt {
    VCL_CLASS(TOnlineBackupPasswordWnd)
public:
    explicit TOnlineBackupPasswordWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    // The trimmed password, as text of the ANSI code page.
    virtual QString GetPassword();

    bool Execute(QString& password) override;
    void ShowError(const QString& message) override;

    Vcl::TLabel* LPassword;
    Vcl::TEdit* EPassword;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

TOnlineBackupPasswordWnd* OnlineBackupPasswordWnd();
