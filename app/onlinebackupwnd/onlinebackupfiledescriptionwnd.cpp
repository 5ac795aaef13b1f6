/*
 * Edits one line of text and closes with mrOk or mrCancel. The caller puts the present description
 * in with SetDescription, shows the window and reads GetDescription after mrOk. The window is made
 * once and DoShow leaves the text alone, so without a new SetDescription the previous text would
 * appear again.
 */
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"

#include "app/onlinebackupwnd/onlinebackupdialogrow.h"
#include "foundation/strutils.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TOnlineBackupFileDescriptionWnd, TBaseForm::StaticClass())

TOnlineBackupFileDescriptionWnd::TOnlineBackupFileDescriptionWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Opis pliku"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LDescription = new Vcl::TLabel(this, this);
    LDescription->SetName(QStringLiteral("LDescription"));
    LDescription->SetCaption(QStringLiteral("Wprowadź opis nie przekraczający 255 znaków:"));
    layout->addWidget(LDescription);
    EDescription = new Vcl::TEdit(this, this);
    EDescription->SetName(QStringLiteral("EDescription"));
    // Holds typing to the limit the label states.
    EDescription->SetMaxLength(255);
    layout->addWidget(EDescription);
    QHBoxLayout* buttons = AddOnlineBackupDialogRow(this, layout, BOK, BCancel);
    SetCancelButton(BCancel);
    BClear = new Vcl::TButton(this, this);
    BClear->SetName(QStringLiteral("BClear"));
    BClear->SetCaption(QStringLiteral("Wyczyść"));
    BClear->setAutoDefault(false);
    // The row starts with a stretch, so position 0 puts this button at the left edge, apart from
    // OK and Cancel at the right.
    buttons->insertWidget(0, BClear);
    resize(420, 120);

    // Only empties the field; the window stays open, and OK then accepts the empty text.
    connect(BClear, &QPushButton::clicked, this, [this] { EDescription->clear(); });
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
}

QString TOnlineBackupFileDescriptionWnd::GetDescription()
{
    // A text of spaces alone comes back empty.
    return Trim(EDescription->text());
}

void TOnlineBackupFileDescriptionWnd::SetDescription(const QString& description)
{
    EDescription->setText(description);
}

void TOnlineBackupFileDescriptionWnd::DoShow()
{
    EDescription->setFocus();
}

TOnlineBackupFileDescriptionWnd* OnlineBackupFileDescriptionWnd()
{
    return WindowMadeOnce<TOnlineBackupFileDescriptionWnd>();
}
