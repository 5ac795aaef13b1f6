#include "ledger/windows/firstdepreciationyearwnd.h"

#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TFirstDepreciationYearWnd, TBaseForm::StaticClass())

TFirstDepreciationYearWnd::TFirstDepreciationYearWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("FirstDepreciationYearWnd"));
    SetBorderStyle(Vcl::bsToolWindow);
    SetClientSize(340, 190);
    auto* outer = new QVBoxLayout(this);
    LInfo = new Vcl::TLabel(this, this);
    LInfo->SetName(QStringLiteral("LInfo"));
    LInfo->setWordWrap(true);
    outer->addWidget(LInfo);
    auto* yearRow = new QHBoxLayout;
    yearRow->addStretch();
    EYear = new Vcl::TEdit(this, this);
    EYear->SetName(QStringLiteral("EYear"));
    EYear->setReadOnly(true);
    EYear->setAlignment(Qt::AlignCenter);
    EYear->setFixedWidth(80);
    UDYear = new Vcl::TUpDown(this, this);
    UDYear->SetName(QStringLiteral("UDYear"));
    UDYear->SetRange(0, 10000);
    UDYear->SetAssociate(EYear);
    yearRow->addWidget(EYear);
    yearRow->addStretch();
    outer->addLayout(yearRow);
    outer->addLayout(MakeDialogButtons(this, BOK, BCancel));
}

int TFirstDepreciationYearWnd::GetYear() const
{
    return UDYear->Position();
}

void TFirstDepreciationYearWnd::SetYear(int year)
{
    UDYear->SetPosition(year);
    ShowYear();
}

int TFirstDepreciationYearWnd::GetMinYear() const
{
    return UDYear->Min();
}

void TFirstDepreciationYearWnd::SetMinYear(int year)
{
    UDYear->SetRange(year, 10000);
    ShowYear();
}

void TFirstDepreciationYearWnd::ShowYear()
{
    EYear->setText(QString::number(UDYear->Position()));
}

TFirstDepreciationYearWnd* FirstDepreciationYearWnd()
{
    return WindowMadeOnFirstUse<TFirstDepreciationYearWnd>();
}
