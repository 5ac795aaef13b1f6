#pragma once
// "Deklaracje": the tax office of VAT-7 declarations and the person who files them.
#include "foundation/windows/appsettingsframe.h"

namespace Vcl {
class TEdit;
class TGroupBox;
class TLabel;
} // namespace Vcl

class TSettingsPageDeclarations : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageDeclarations)
public:
    explicit TSettingsPageDeclarations(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    // Each text without its surrounding blanks.
    void SaveSettings() override;

    Vcl::TGroupBox* GBVat7;
    Vcl::TLabel* LVat7TaxOffice;
    Vcl::TEdit* EVat7TaxOffice;
    Vcl::TLabel* LVat7Person;
    Vcl::TLabel* LVat7FirstName;
    Vcl::TEdit* EVat7FirstName;
    Vcl::TLabel* LVat7LastName;
    Vcl::TEdit* EVat7LastName;
    Vcl::TLabel* LVat7Phone;
    Vcl::TEdit* EVat7Phone;
};

TSettingsPageDeclarations*& SettingsPageDeclarations();
