#pragma once
// Renames a company of multi-company mode.
#include "app/companies/companynamewnd.h"

class TMultiStorageItem;

class TEditCompanyWnd : public TCompanyNameWnd {
    VCL_CLASS(TEditCompanyWnd)
public:
    explicit TEditCompanyWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void CompanyToControls();
    virtual void ControlsToCompany();

    // The company being edited, set by the caller.
    TMultiStorageItem* FCompany = nullptr;
};

TEditCompanyWnd* EditCompanyWnd();
