#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"

#include "app/onlinebackupwnd/onlinebackupdialogrow.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TOnlineBackupPasswordWnd, TBaseForm::StaticClass())

TOnlineBackupPasswordWnd::TOnlineBackupPasswordWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Podłączanie do kopii online"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LPassword = new Vcl::TLabel(this, this);
    LPassword->SetName(QStringLiteral("LPassword"));
    LPassword->SetCaption(QStringLiteral("Wprowadź hasło:"));
    layout->addWidget(LPassword);
    EPassword = new Vcl::TEdit(this, this);
    EPassword->SetName(QStringLiteral("EPassword"));
    EPassword->SetPasswordChar(u'*');
    layout->addWidget(EPassword);
    AddOnlineBackupDialogRow(this, layout, BOK, BCancel);
    // Enter in the field is handled below, only while OK is enabled.
    BOK->setAutoDefault(false);

    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(EPassword, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    // Enter gives OK only while OK could be pressed.
    connect(EPassword, &QLineEdit::returnPressed, this, [this] {
        if (BOK->isEnabled())
            SetModalResult(Vcl::mrOk);
    });
    EPassword->clear();
    UpdateControls();
}

void TOnlineBackupPasswordWnd::UpdateControls()
{
    BOK->setEnabled(!Trim(EPassword->text()).isEmpty());
}

QString TOnlineBackupPasswordWnd::GetPassword()
{
    // The password travels as text of the ANSI code page: a character that page lacks
    // becomes "?", as it does for the password the account was given.
    return Platform::AnsiToString(Platform::StringToAnsi(Trim(EPassword->text())));
}

bool TOnlineBackupPasswordWnd::Execute(QString& password)
{
    if (ShowModal() != Vcl::mrOk)
        return false;
    password = GetPassword();
    return true;
}

void TOnlineBackupPasswordWnd::ShowError(const QString& message)
{
    ErrorMsg(message);
}

void TOnlineBackupPasswordWnd::DoShow()
{
    EPassword->clear();
    EPassword->setFocus();
    UpdateControls();
    raise();
    activateWindow();
}

TOnlineBackupPasswordWnd* OnlineBackupPasswordWnd()
{
    return WindowMadeOnce<TOnlineBackupPasswordWnd>();
}
