#pragma once
// "Utwórz hasło dostępu": a new password for the online-backup account, typed twice and
// accepted only when it follows the service's rule.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
} // namespace Vcl

class TCreateOnlineBackupPasswordWnd : public TBaseForm {
    VCL_CLASS(TCreateOnlineBackupPasswordWnd)
public:
    explicit TCreateOnlineBackupPasswordWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    // The first entry, untrimmed, as text of the ANSI code page.
    virtual QString GetPassword();
    // No address is asked for: always empty.
    virtual QString GetEmail();

    Vcl::TLabel* LPassword;
    Vcl::TEdit* EPassword1;
    Vcl::TLabel* LRepeatPassword;
    Vcl::TEdit* EPassword2;
    Vcl::TCheckBox* CBShowPassword;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void BOKClick();
};

TCreateOnlineBackupPasswordWnd* CreateOnlineBackupPasswordWnd();
