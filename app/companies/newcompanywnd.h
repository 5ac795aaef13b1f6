#pragma once
// A new company of multi-company mode: its name and where its first data come from.
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
class TRadioButton;
class TSpeedButton;
} // namespace Vcl

class TNewCompanyWnd : public TBaseForm {
    VCL_CLASS(TNewCompanyWnd)
public:
    explicit TNewCompanyWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    // The folder to import from, without blanks before and after it.
    virtual QString GetImportDirectory();
    // The name without blanks before and after it.
    virtual QString GetName();
    virtual void SetImportDirectory(const QString& folder);
    virtual void SetName(const QString& name);

    // After OK: 1 an empty company, 2 the data of single-company mode, 3 those of a folder.
    uint8_t FChoice = 0;

    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TLabel* LInformation;
    Vcl::TRadioButton* RBCreateEmpty;
    Vcl::TRadioButton* RBImportFromSingle;
    Vcl::TRadioButton* RBImportFromDirectory;
    Vcl::TEdit* EImportDirectory;
    Vcl::TSpeedButton* SBImportDirectory;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void SBImportDirectoryClick();
    void BOKClick();
};

TNewCompanyWnd* NewCompanyWnd();
