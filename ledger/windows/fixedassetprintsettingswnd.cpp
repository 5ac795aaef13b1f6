#include "ledger/windows/fixedassetprintsettingswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/yearfield.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFixedAssetPrintSettingsWnd, TBaseForm::StaticClass())

TFixedAssetPrintSettingsWnd::TFixedAssetPrintSettingsWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FixedAssetPrintSettingsWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(420, 170);
    auto* outer = new QVBoxLayout(this);
    auto* scheduleRow = new QHBoxLayout;
    RBSchedule = new Vcl::TRadioButton(this, this);
    RBSchedule->SetName(QStringLiteral("RBSchedule"));
    scheduleRow->addWidget(RBSchedule);
    LYear = new Vcl::TLabel(this, this);
    LYear->SetName(QStringLiteral("LYear"));
    const TYearField year = MakeYearField(this, this, QStringLiteral("EYear"), QStringLiteral("UDYear"));
    EYear = year.Edit;
    UDYear = year.UpDown;
    scheduleRow->addStretch();
    scheduleRow->addWidget(LYear);
    scheduleRow->addWidget(EYear);
    outer->addLayout(scheduleRow);
    RBNoSchedule = new Vcl::TRadioButton(this, this);
    RBNoSchedule->SetName(QStringLiteral("RBNoSchedule"));
    outer->addWidget(RBNoSchedule);
    RBSchedule->SetChecked(true);
    outer->addStretch();
    outer->addLayout(MakeDialogButtons(this, BOK, BCancel));
    connect(RBSchedule, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(RBNoSchedule, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    UpdateControls();
}

int TFixedAssetPrintSettingsWnd::GetScheduleYear() const
{
    return RBSchedule->Checked() ? UDYear->Position() : 0;
}

void TFixedAssetPrintSettingsWnd::UpdateControls()
{
    const bool schedule = RBSchedule->Checked();
    LYear->setEnabled(schedule);
    EYear->setEnabled(schedule);
    UDYear->setEnabled(schedule);
}

TFixedAssetPrintSettingsWnd* FixedAssetPrintSettingsWnd()
{
    return WindowMadeOnFirstUse<TFixedAssetPrintSettingsWnd>();
}
