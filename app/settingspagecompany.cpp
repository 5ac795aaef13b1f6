#include "app/settingspagecompany.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "ledger/model/company.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/companyframe.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageCompany, TAppSettingsFrame::StaticClass())

TSettingsPageCompany::TSettingsPageCompany(Vcl::TComponent* owner, QWidget* parent)
    : TAppSettingsFrame(owner, parent), FCompany(std::make_unique<Qmdataspace::TCompany>())
{
    SetName(QStringLiteral("SettingsPageCompany"));
    SetCaption(QDX_LngStrW("SETTINGSPAGECOMPANY", "SettingsPageCompany"));
    // The frame's fields take the page's whole width but for 8 pixels at each side of the
    // page and of the group, at every screen: the page is no wider than the dialog's design
    // leaves it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    GBCompany = new Vcl::TGroupBox(this, this);
    GBCompany->SetName(QStringLiteral("GBCompany"));
    CompanyFrame = new TCompanyFrame(this, GBCompany);
    CompanyFrame->SetName(QStringLiteral("CompanyFrame"));
    auto* group = new QVBoxLayout(GBCompany);
    group->setContentsMargins(8, 8, 8, 8);
    group->addWidget(CompanyFrame);
    layout->addWidget(GBCompany);
    layout->addStretch();
    ApplyControlTexts("SETTINGSPAGECOMPANY", {{GBCompany, "GBCompany"}});
    CompanyFrame->Company = FCompany.get();
}

TSettingsPageCompany::~TSettingsPageCompany() = default;

void TSettingsPageCompany::LoadSettings()
{
    SettingsToCompany(Settings(), FCompany.get());
    CompanyFrame->ObjectToControls();
}

void TSettingsPageCompany::SaveSettings()
{
    CompanyFrame->ControlsToObject();
    CompanyToSettings(FCompany.get(), Settings());
}

TSettingsPageCompany*& SettingsPageCompany()
{
    static TSettingsPageCompany* page = nullptr;
    return page;
}
