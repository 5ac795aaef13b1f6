#include "app/companies/newcompanyparamswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TNewCompanyParamsWnd, TCompanyNameWnd::StaticClass())

TNewCompanyParamsWnd::TNewCompanyParamsWnd(Vcl::TComponent* owner, QWidget* parent)
    : TCompanyNameWnd(owner, parent, QStringLiteral("Nowa firma"), QStringLiteral("Dalej >>"))
{
}

void TNewCompanyParamsWnd::SetName(const QString& name)
{
    EName->setText(name);
}

TNewCompanyParamsWnd* NewCompanyParamsWnd()
{
    return WindowMadeOnce<TNewCompanyParamsWnd>();
}
