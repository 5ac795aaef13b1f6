#include "calculators/currencies/currencyfrm.h"

#include "calculators/currencies/currencyselectform.h"
#include "calculators/currencies/data.h"
#include "calculators/shell/calcfonts.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QStyle>

VCL_DEFINE_CLASS(TCurrencyFrame, Vcl::TFrame::StaticClass())

TCurrencyFrame::TCurrencyFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("ForeignCurrencyFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    EISO = new Vcl::TEdit(this, this);
    EISO->SetName(QStringLiteral("EISO"));
    EISO->setReadOnly(true);
    EISO->setText(QStringLiteral("PLN"));
    EISO->setFixedWidth(60);
    Calcshell::SetCalcFont(EISO, "Arial", 13, true);
    // Through the palette, so that a disabled frame shows the code in the system's grey.
    Calcshell::SetCalcTextColour(EISO, Vcl::clNavy);
    QPalette ground = EISO->palette();
    ground.setColor(QPalette::Base, Vcl::clSilver);
    EISO->setPalette(ground);
    layout->addWidget(EISO);
    SBChange = new Vcl::TSpeedButton(this, this);
    SBChange->SetName(QStringLiteral("SBChange"));
    SBChange->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    layout->addWidget(SBChange);
    layout->addStretch();
    connect(SBChange, &QToolButton::clicked, this, [this] { SBChangeClick(); });
}

void TCurrencyFrame::SetCurrencyId(unsigned id)
{
    if (id >= 1 && id <= GetCurrenciesList().GetCount()) {
        FCurrencyId = id;
        EISO->setText(CurrencyCodeById(id));
    } else {
        FCurrencyId = 0;
        EISO->clear();
    }
}

void TCurrencyFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    EISO->setEnabled(enabled);
    SBChange->setEnabled(enabled);
}

void TCurrencyFrame::SBChangeClick()
{
    if (!CurrencySelectWnd)
        return;
    CurrencySelectWnd->SetCurrencyId(FCurrencyId);
    if (CurrencySelectWnd->ShowModal() != Vcl::mrOk)
        return;
    SetCurrencyId(CurrencySelectWnd->CurrencyId());
    if (OnChange)
        OnChange(this);
}
