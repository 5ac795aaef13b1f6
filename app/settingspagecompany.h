#pragma once
// "Firma": the default company data of new books, VAT-7 declarations and JPK files.
#include "foundation/windows/appsettingsframe.h"

#include <memory>

class TCompanyFrame;

namespace Qmdataspace {
class TCompany;
}

namespace Vcl {
class TGroupBox;
}

class TSettingsPageCompany : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageCompany)
public:
    explicit TSettingsPageCompany(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSettingsPageCompany() override;

    void LoadSettings() override;
    void SaveSettings() override;

    Vcl::TGroupBox* GBCompany;
    TCompanyFrame* CompanyFrame;

private:
    // The company the frame edits; the settings are copied into it and back.
    std::unique_ptr<Qmdataspace::TCompany> FCompany;
};

// The program's one company page, null until the settings dialog made it.
TSettingsPageCompany*& SettingsPageCompany();
