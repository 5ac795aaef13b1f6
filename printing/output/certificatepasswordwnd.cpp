/*
 * Builds a small password prompt in code and answers through the modal result, mrOk or mrCancel.
 * Construction, each showing and each text change lead to UpdateButtons, so the OK button follows
 * the field. TakePassword hands over the text and empties the field; DoShow empties it again, so
 * text from a cancelled showing does not return.
 */
#include "printing/output/certificatepasswordwnd.h"

#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TCertificatePasswordWnd, TBaseForm::StaticClass())

TCertificatePasswordWnd::TCertificatePasswordWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Hasło certyfikatu"));
    Formfonts::UseFormFont(*this, "Tahoma");
    SetClientSize(403, 136);

    LPassword = new Vcl::TLabel(this);
    LPassword->SetName(QStringLiteral("LPassword"));
    LPassword->SetCaption(QStringLiteral("Wprowadź hasło"));
    LPassword->setGeometry(8, 8, 385, 16);
    EPassword = new Vcl::TEdit(this);
    EPassword->SetName(QStringLiteral("EPassword"));
    EPassword->setGeometry(8, 30, 385, 24);
    Formfonts::UseNavyArial(*EPassword);
    EPassword->SetPasswordChar(u'*');
    Bevel1 = new Vcl::TBevel(this);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 72, 385, 2);
    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(184, 88, 97, 33);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(296, 88, 97, 33);
    SetCancelButton(BCancel);

    connect(EPassword, &QLineEdit::textChanged, this, [this] { EPasswordChange(); });
    connect(EPassword, &QLineEdit::returnPressed, this, [this] { EPasswordKeyDown(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    // The new field has emitted no signal yet, so the button gets its first state here.
    UpdateButtons();
}

QString TCertificatePasswordWnd::GetPassword()
{
    return EPassword->text();
}

QString TCertificatePasswordWnd::TakePassword()
{
    // The text is read before the clear, and the returned QString keeps it. A second call gives an
    // empty string.
    QString password = GetPassword();
    EPassword->clear();
    return password;
}

void TCertificatePasswordWnd::UpdateButtons()
{
    BOK->setEnabled(!EPassword->text().isEmpty());
}

void TCertificatePasswordWnd::DoShow()
{
    EPassword->clear();
    EPassword->setFocus();
    // Clearing a field that is already empty emits no textChanged, so the button is set directly.
    UpdateButtons();
}

void TCertificatePasswordWnd::EPasswordChange()
{
    UpdateButtons();
}

// Tests the text itself, because returnPressed comes from the field and does not pass through the
// button's enabled state.
void TCertificatePasswordWnd::EPasswordKeyDown()
{
    // Enter confirms a password; in an empty field it does nothing.
    if (!EPassword->text().isEmpty())
        SetModalResult(Vcl::mrOk);
}

void TCertificatePasswordWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TCertificatePasswordWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

// Repeated calls give the same dialog, which is why DoShow has to clear what an earlier showing
// left.
TCertificatePasswordWnd* CertificatePasswordWnd()
{
    return WindowMadeOnce<TCertificatePasswordWnd>();
}
