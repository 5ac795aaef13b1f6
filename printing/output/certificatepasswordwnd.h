#pragma once
// The dialog that asks for the password of a PKCS#12 certificate before a PDF is signed. Each
// showing starts with an empty field; the password is read once and then cleared.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TBevel;
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl

class TCertificatePasswordWnd : public TBaseForm {
    VCL_CLASS(TCertificatePasswordWnd)
public:
    explicit TCertificatePasswordWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual QString GetPassword();
    // OK only for a password that is not empty; spaces are characters of a password.
    virtual void UpdateButtons();
    // The password, and the field emptied, so it stays in the dialog no longer than needed.
    QString TakePassword();

    Vcl::TLabel* LPassword;
    Vcl::TEdit* EPassword;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

    void EPasswordChange();
    void EPasswordKeyDown();
    void BOKClick();
    void BCancelClick();

protected:
    void DoShow() override;
};

// The program's one certificate password dialog, owned by the application object.
TCertificatePasswordWnd* CertificatePasswordWnd();
