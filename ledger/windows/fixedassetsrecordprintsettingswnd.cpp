#include "ledger/windows/fixedassetsrecordprintsettingswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/yearfield.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFixedAssetsRecordPrintSettingsWnd, TBaseForm::StaticClass())

TFixedAssetsRecordPrintSettingsWnd::TFixedAssetsRecordPrintSettingsWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FixedAssetsRecordPrintSettingsWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(320, 180);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    LRange = new Vcl::TLabel(this, this);
    LRange->SetName(QStringLiteral("LRange"));
    RBAll = new Vcl::TRadioButton(this, this);
    RBAll->SetName(QStringLiteral("RBAll"));
    RBSelected = new Vcl::TRadioButton(this, this);
    RBSelected->SetName(QStringLiteral("RBSelected"));
    RBAll->SetChecked(true);
    LYear = new Vcl::TLabel(this, this);
    LYear->SetName(QStringLiteral("LYear"));
    const TYearField year = MakeYearField(this, this, QStringLiteral("EYear"), QStringLiteral("UDYear"));
    EYear = year.Edit;
    UDYear = year.UpDown;
    grid->addWidget(LRange, 0, 0);
    grid->addWidget(RBAll, 0, 1);
    grid->addWidget(RBSelected, 1, 1);
    grid->addWidget(LYear, 2, 0);
    grid->addWidget(EYear, 2, 1, Qt::AlignLeft);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(MakeDialogButtons(this, BOK, BCancel));
}

bool TFixedAssetsRecordPrintSettingsWnd::GetSelectedOnly() const
{
    return RBSelected->Checked();
}

int TFixedAssetsRecordPrintSettingsWnd::GetYear() const
{
    return UDYear->Position();
}

TFixedAssetsRecordPrintSettingsWnd* FixedAssetsRecordPrintSettingsWnd()
{
    return WindowMadeOnFirstUse<TFixedAssetsRecordPrintSettingsWnd>();
}
