#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"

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
    EDescription->setMaxLength(255);
    layout->addWidget(EDescription);
    auto* buttons = new QHBoxLayout;
    BClear = new Vcl::TButton(this, this);
    BClear->SetName(QStringLiteral("BClear"));
    BClear->SetCaption(QStringLiteral("Wyczyść"));
    BClear->setAutoDefault(false);
    buttons->addWidget(BClear);
    buttons->addStretch();
    BOK = new Vcl::TButton(this, this);
    BOK->SetName(QStringLiteral("BOK"));
    BOK->SetCaption(QStringLiteral("OK"));
    BCancel = new Vcl::TButton(this, this);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QStringLiteral("Anuluj"));
    BCancel->setAutoDefault(false);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    SetCancelButton(BCancel);
    resize(420, 120);

    connect(BClear, &QPushButton::clicked, this, [this] { EDescription->clear(); });
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

QString TOnlineBackupFileDescriptionWnd::GetDescription()
{
    return EDescription->text().trimmed();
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
    static auto* window = new TOnlineBackupFileDescriptionWnd(Vcl::Application());
    return window;
}
