/*
 * Asks for a new password twice and closes with mrOk only when both entries are equal and pass
 * IsValidOnlineBackupPassword. Every change of a field or of the tick box runs UpdateControls,
 * which does a rough length test to enable OK; the full test waits for the click. The caller shows
 * the window and, after mrOk, reads the result with GetPassword. The window is made once and shown
 * again, so DoShow wipes the earlier entries.
 */
#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"

#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackupwnd/onlinebackupdialogrow.h"
#include "foundation/guiglossa.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TCreateOnlineBackupPasswordWnd, TBaseForm::StaticClass())

namespace {

// Names each control as it is made, with the given component as owner and the given widget as
// parent.
template <class TControl>
TControl* CreatePasswordControl(Vcl::TComponent* owner, QWidget* parent, const char* name)
{
    auto* control = new TControl(owner, parent);
    control->SetName(QString::fromLatin1(name));
    return control;
}

} // namespace

TCreateOnlineBackupPasswordWnd::TCreateOnlineBackupPasswordWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Utwórz hasło dostępu"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LPassword = CreatePasswordControl<Vcl::TLabel>(this, this, "LPassword");
    LPassword->SetCaption(QStringLiteral("Wprowadź nowe hasło.\nHasło MUSI zawierać cyfry oraz małe i duże litery.\n"
                                         "Hasło NIE MOŻE zawierać polskich znaków i spacji.\n"
                                         "Hasło MOŻE zawierać standardowe znaki specjalne.\n"
                                         "Hasło MUSI mieć długość co najmniej 8 znaków."));
    layout->addWidget(LPassword);
    EPassword1 = CreatePasswordControl<Vcl::TEdit>(this, this, "EPassword1");
    layout->addWidget(EPassword1);
    LRepeatPassword = CreatePasswordControl<Vcl::TLabel>(this, this, "LRepeatPassword");
    LRepeatPassword->SetCaption(QStringLiteral("Powtórz hasło:"));
    layout->addWidget(LRepeatPassword);
    EPassword2 = CreatePasswordControl<Vcl::TEdit>(this, this, "EPassword2");
    layout->addWidget(EPassword2);
    CBShowPassword = CreatePasswordControl<Vcl::TCheckBox>(this, this, "CBShowPassword");
    CBShowPassword->setText(QStringLiteral("Odsłoń hasło"));
    layout->addWidget(CBShowPassword);
    // Fills BOK and BCancel through its reference parameters, so it has to run before the cancel
    // button, the tab order and the OK connection are set.
    AddOnlineBackupDialogRow(this, layout, BOK, BCancel);
    SetCancelButton(BCancel);
    setTabOrder(EPassword1, EPassword2);
    setTabOrder(EPassword2, CBShowPassword);
    setTabOrder(CBShowPassword, BOK);
    setTabOrder(BOK, BCancel);

    connect(EPassword1, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(EPassword2, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    connect(CBShowPassword, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    // No signal has fired yet, so this first call is what masks the fields and disables OK.
    UpdateControls();
}

void TCreateOnlineBackupPasswordWnd::UpdateControls()
{
    // Only a first filter, on trimmed lengths: "Abcdef1" followed by a space counts as 7 and keeps
    // OK disabled, while "Abcdef12" with a space after it counts as 8 and passes. BOKClick then
    // works on the untrimmed text.
    BOK->setEnabled(Trim(EPassword1->text()).size() >= 8 && Trim(EPassword2->text()).size() >= 8);
    // A null character shows the text as typed; both fields are switched together.
    const QChar mask = CBShowPassword->isChecked() ? QChar() : QChar(u'*');
    EPassword1->SetPasswordChar(mask);
    EPassword2->SetPasswordChar(mask);
}

QString TCreateOnlineBackupPasswordWnd::GetPassword()
{
    // The password is sent as text of the ANSI code page, and the rule was tested on that
    // text: a character the page lacks becomes "?".
    return Platform::AnsiToString(Platform::StringToAnsi(EPassword1->text()));
}

QString TCreateOnlineBackupPasswordWnd::GetEmail()
{
    return QString();
}

void TCreateOnlineBackupPasswordWnd::DoShow()
{
    EPassword1->clear();
    EPassword2->clear();
    CBShowPassword->setChecked(false);
    // Clearing a field that is already empty emits no textChanged, so the controls are updated
    // explicitly.
    UpdateControls();
    EPassword1->setFocus();
}

void TCreateOnlineBackupPasswordWnd::BOKClick()
{
    const QString password = EPassword1->text();
    if (password.isEmpty())
        return;
    // The comparison is exact, spaces and letter case included: "Abcdef12" and the same text with
    // a trailing space both enable OK but are reported here as different. After either error the
    // window stays open with the entries kept, so the user can correct them.
    if (password != EPassword2->text()) {
        ErrorMsg(QDX_LngStrW("CREATEONLINEBACKUPPASSWORDWND", "DifferentPasswordsError"));
        return;
    }
    if (!Onlinebackup::IsValidOnlineBackupPassword(password)) {
        ErrorMsg(QDX_LngStrW("CREATEONLINEBACKUPPASSWORDWND", "VerifyPasswordError"));
        return;
    }
    SetModalResult(Vcl::mrOk);
}

TCreateOnlineBackupPasswordWnd* CreateOnlineBackupPasswordWnd()
{
    return WindowMadeOnce<TCreateOnlineBackupPasswordWnd>();
}
