#pragma once
// The companies command in multi-company mode: open, edit, delete or create a company, or go
// back to single-company mode.
#include "foundation/windows/baseform.h"

#include <cstdint>

class TCompaniesFrame;
class TMultiStorageItem;

namespace Vcl {
class TButton;
class TLabel;
} // namespace Vcl

class TMultipleCompaniesWnd : public TBaseForm {
    VCL_CLASS(TMultipleCompaniesWnd)
public:
    explicit TMultipleCompaniesWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Open, edit and delete are enabled while a company is chosen.
    virtual void UpdateControls();
    virtual TMultiStorageItem* GetSelectedCompany();

    // What the window did: 0 nothing, 1 switch to single-company mode, 2 open the chosen
    // company, 3 a company was created, 4 one was deleted, 5 one was edited.
    uint8_t FAction = 0;

    Vcl::TLabel* LHeader;
    Vcl::TLabel* LInformation;
    TCompaniesFrame* CompaniesFrame;
    Vcl::TButton* BOpen;
    Vcl::TButton* BEdit;
    Vcl::TButton* BDelete;
    Vcl::TButton* BNew;
    Vcl::TButton* BSwitch;
    Vcl::TLabel* LNotice;

protected:
    void DoShow() override;
    void DoClose(Vcl::TCloseAction& action) override;
    void BOpenClick();
    void BEditClick();
    void BDeleteClick();
    void BNewClick();
};

TMultipleCompaniesWnd* MultipleCompaniesWnd();
