#include "app/companies/multipletosinglecompanywnd.h"

#include "app/companies/companiesframe.h"
#include "app/companies/companyformparts.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TMultipleToSingleCompanyWnd, TBaseForm::StaticClass())

using namespace Companyforms;

TMultipleToSingleCompanyWnd::TMultipleToSingleCompanyWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetCaption(QStringLiteral("Przełączenie w tryb obsługi jednej firmy"));
    SetBorderStyle(Vcl::bsDialog);
    auto* layout = new QVBoxLayout(this);
    LInformation = AddLabel(this, this, layout, "LInformation",
                            QStringLiteral("Wybierz sposób przełączenia się na obsługę jednej firmy:"));
    RBImport = AddRadio(this, this, layout, "RBImport",
                        QStringLiteral("Zaimportuj dane i ustawienia z następującej firmy:"));
    CompaniesFrame = new TCompaniesFrame(this, this);
    CompaniesFrame->SetName(QStringLiteral("CompaniesFrame"));
    CompaniesFrame->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(CompaniesFrame);
    RBSwitchOnly = AddRadio(this, this, layout, "RBSwitchOnly",
                            QStringLiteral("Po prostu przełącz bez importowania czegokolwiek"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    BOK = AddButton(this, this, row, "BOK", QStringLiteral("Dalej >>"));
    BCancel = AddButton(this, this, row, "BCancel", QStringLiteral("Anuluj"));
    layout->addLayout(row);
    resize(460, 200);

    connect(BOK, &QPushButton::clicked, this, [this] {
        if (RBImport->Checked())
            FChoice = 1;
        else if (RBSwitchOnly->Checked())
            FChoice = 2;
        SetModalResult(Vcl::mrOk);
    });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TMultipleToSingleCompanyWnd::UpdateControls()
{
    CompaniesFrame->setEnabled(RBImport->Checked());
    BOK->setEnabled(RBSwitchOnly->Checked() || GetSelectedCompany());
}

TMultiStorageItem* TMultipleToSingleCompanyWnd::GetSelectedCompany()
{
    return CompaniesFrame->GetSelectedCompany();
}

void TMultipleToSingleCompanyWnd::DoShow()
{
    RBImport->SetChecked(true);
    FChoice = 0;
    CompaniesFrame->FillCompanies();
    UpdateControls();
}

TMultipleToSingleCompanyWnd* MultipleToSingleCompanyWnd()
{
    return WindowMadeOnce<TMultipleToSingleCompanyWnd>();
}
