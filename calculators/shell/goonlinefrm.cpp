#include "calculators/shell/goonlinefrm.h"

#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "foundation/windows/openurl.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

namespace Calcshell {

VCL_DEFINE_CLASS(TGoOnlineFrame, Vcl::TFrame::StaticClass())

TGoOnlineFrame::TGoOnlineFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("GoOnlineFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    LLink = new Vcl::TLabel(owner, this);
    LLink->SetName(QStringLiteral("LLink"));
    LLink->SetCaption(QStringLiteral("Kliknij tutaj, aby przejść do wersji on-line"));
    LLink->setAlignment(Qt::AlignRight | Qt::AlignTop);
    MakeCalcLink(LLink);
    LLink->OnClick = [this](Vcl::TComponent*) { LLinkClick(); };
    layout->addWidget(LLink);
    layout->addStretch();
}

QString TGoOnlineFrame::OnlineAddress() const
{
    return CalcWebSite() + QStringLiteral("/runcalc.php?id=") + QString::number(static_cast<unsigned>(CalcType));
}

void TGoOnlineFrame::LLinkClick()
{
    // A browser that does not open passes silently, as the label's colour stays.
    OpenLinkOutside(OnlineAddress());
}

} // namespace Calcshell
