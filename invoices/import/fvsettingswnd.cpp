#include "invoices/import/fvsettingswnd.h"

#include "foundation/guiglossa.h"
#include "foundation/windows/appsettingsframe.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "invoices/import/fvimportwindows.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFvSettingsWnd, TBaseForm::StaticClass())

TFvSettingsWnd::TFvSettingsWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FvSettingsWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QDX_LngStrW("FVSETTINGSWND", "FvSettingsWnd"));
    SetClientSize(480, 290);
    auto* column = new QVBoxLayout(this);
    Panel = new Vcl::TPanel(this, this);
    Panel->SetName(QStringLiteral("Panel"));
    auto* panelLayout = new QVBoxLayout(Panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    if (FvImportWindows().MakeSettingsPage) {
        FPage = FvImportWindows().MakeSettingsPage(this, Panel);
        if (FPage)
            panelLayout->addWidget(FPage);
    }
    column->addWidget(Panel, 1);
    column->addLayout(MakeDialogButtons(this, BOK, BCancel));
    BOK->SetCaption(QStringLiteral("OK"));
    BCancel->SetCaption(QDX_LngStrW("FVSETTINGSWND", "BCancel"));
    // OK writes the page first.
    BOK->disconnect(this);
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
}

void TFvSettingsWnd::DoShow()
{
    TBaseForm::DoShow();
    if (FPage)
        FPage->LoadSettings();
}

void TFvSettingsWnd::BOKClick()
{
    if (FPage)
        FPage->SaveSettings();
    SetModalResult(Vcl::mrOk);
}

void TFvSettingsWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TFvSettingsWnd* FvSettingsWnd()
{
    return WindowMadeOnFirstUse<TFvSettingsWnd>();
}
