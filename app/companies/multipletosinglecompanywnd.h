#pragma once
// How to go back to single-company mode: with the data of a chosen company, or the switch
// alone.
#include "foundation/windows/baseform.h"

#include <cstdint>

class TCompaniesFrame;
class TMultiStorageItem;

namespace Vcl {
class TButton;
class TLabel;
class TRadioButton;
} // namespace Vcl

class TMultipleToSingleCompanyWnd : public TBaseForm {
    VCL_CLASS(TMultipleToSingleCompanyWnd)
public:
    explicit TMultipleToSingleCompanyWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The list is enabled while the import is chosen; OK while the switch alone is chosen or
    // a company is.
    virtual void UpdateControls();
    virtual TMultiStorageItem* GetSelectedCompany();

    // After OK: 1 the chosen company's data, 2 the switch alone.
    uint8_t FChoice = 0;

    Vcl::TLabel* LInformation;
    Vcl::TRadioButton* RBImport;
    Vcl::TRadioButton* RBSwitchOnly;
    TCompaniesFrame* CompaniesFrame;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

TMultipleToSingleCompanyWnd* MultipleToSingleCompanyWnd();
