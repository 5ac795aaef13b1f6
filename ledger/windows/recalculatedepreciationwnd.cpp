/*
 * Builds the small dialog that asks for a start month and turns the chosen row of its list into a
 * month number. The twelve rows are added in calendar order, and the number is derived from the
 * row's position, so the order must stay as it is.
 */
#include "ledger/windows/recalculatedepreciationwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TRecalculateDepreciationWnd, TBaseForm::StaticClass())

TRecalculateDepreciationWnd::TRecalculateDepreciationWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("RecalculateDepreciationWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(380, 220);
    auto* outer = new QVBoxLayout(this);
    LStartMonth = new Vcl::TLabel(this, this);
    LStartMonth->SetName(QStringLiteral("LStartMonth"));
    outer->addWidget(LStartMonth);
    CBStartMonth = new Vcl::TComboBox(this, this);
    CBStartMonth->SetName(QStringLiteral("CBStartMonth"));
    // The month names come with the window's texts; the selection stays between uses.
    for (int month = 1; month <= 12; ++month)
        CBStartMonth->addItem(QString::number(month));
    // January is preselected, so the dialog has a valid month before the user touches the list.
    CBStartMonth->SetItemIndex(0);
    outer->addWidget(CBStartMonth);
    LInfo = new Vcl::TLabel(this, this);
    LInfo->SetName(QStringLiteral("LInfo"));
    LInfo->setWordWrap(true);
    outer->addWidget(LInfo);
    outer->addStretch();
    outer->addLayout(MakeDialogButtons(this, BOK, BCancel));
}

// Row positions count from 0: the first row gives 0 + 1 = 1 for January, the last 11 + 1 = 12 for
// December.
int TRecalculateDepreciationWnd::GetStartMonth() const
{
    return CBStartMonth->ItemIndex() + 1;
}

TRecalculateDepreciationWnd* RecalculateDepreciationWnd()
{
    return WindowMadeOnFirstUse<TRecalculateDepreciationWnd>();
}
