/*
 * Builds the one-line text dialog and keeps its OK button in step with the text. Edits run through
 * UpdateButtons, and OK, Enter and Cancel end the dialog by setting its modal result; the caller
 * then reads GetValue.
 */
#include "gui/framework/valuewnd.h"

#include "foundation/strutils.h"
#include "gui/framework/formfonts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TValueWnd, TBaseForm::StaticClass())

TValueWnd::TValueWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    // A tool window with the system menu only, which the user cannot size.
    SetBorderStyle(Vcl::bsToolWindow);
    SetBorderIcons(Vcl::biSystemMenu);
    SetCaption(QStringLiteral("Wartość"));
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(426, 72);

    EValue = new Vcl::TEdit(this);
    EValue->SetName(QStringLiteral("EValue"));
    EValue->setGeometry(8, 8, 409, 24);
    Formfonts::UseNavyArial(*EValue);
    BOK = new Vcl::TButton(this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BOK->setGeometry(202, 39, 105, 25);
    BCancel = new Vcl::TButton(this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setGeometry(313, 39, 105, 25);
    // Esc acts as a click on this button and so ends in mrCancel.
    SetCancelButton(BCancel);

    connect(EValue, &QLineEdit::textChanged, this, [this] { EValueChange(); });
    connect(EValue, &QLineEdit::returnPressed, this, [this] { EValueEnter(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
}

QString TValueWnd::GetValue()
{
    return TrimControls(EValue->text()).toString();
}

void TValueWnd::SetValue(const QString& value)
{
    // The edit signals only a text that differs from the old one, and the buttons then follow
    // through EValueChange.
    EValue->setText(value);
}

void TValueWnd::UpdateButtons()
{
    BOK->setEnabled(AllowEmpty || !TrimControls(EValue->text()).isEmpty());
}

void TValueWnd::SetAllowEmpty(bool allow)
{
    AllowEmpty = allow;
}

void TValueWnd::DoShow()
{
    EValue->setFocus();
    // Needed on showing, because SetAllowEmpty or an unchanged text leaves the button in its
    // earlier state.
    UpdateButtons();
}

void TValueWnd::EValueChange()
{
    UpdateButtons();
}

void TValueWnd::EValueEnter()
{
    // Enter must not accept what OK refuses, such as a blank text while AllowEmpty is off.
    if (BOK->isEnabled())
        BOKClick();
}

void TValueWnd::BOKClick()
{
    SetModalResult(Vcl::mrOk);
}

void TValueWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TValueWnd* ValueWnd()
{
    // Callers share one window, so the text and AllowEmpty stay from the last use until set again.
    return WindowMadeOnce<TValueWnd>();
}
