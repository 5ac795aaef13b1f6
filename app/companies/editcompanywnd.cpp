#include "app/companies/editcompanywnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"
#include "storage/multistorageitem.h"

VCL_DEFINE_CLASS(TEditCompanyWnd, TCompanyNameWnd::StaticClass())

TEditCompanyWnd::TEditCompanyWnd(Vcl::TComponent* owner, QWidget* parent)
    : TCompanyNameWnd(owner, parent, QStringLiteral("Firma"), QStringLiteral("OK"))
{
    // "Anuluj" is this window's Cancel button: Esc cancels the edit.
    SetCancelButton(BCancel);
}

void TEditCompanyWnd::CompanyToControls()
{
    EName->setText(FCompany ? FCompany->GetDescription() : QString());
}

void TEditCompanyWnd::ControlsToCompany()
{
    if (FCompany)
        FCompany->SetDescription(GetName());
}

TEditCompanyWnd* EditCompanyWnd()
{
    return WindowMadeOnce<TEditCompanyWnd>();
}
