#pragma once
// Asks for the name of the company made when switching to multi-company mode.
#include "app/companies/companynamewnd.h"

class TNewCompanyParamsWnd : public TCompanyNameWnd {
    VCL_CLASS(TNewCompanyParamsWnd)
public:
    explicit TNewCompanyParamsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void SetName(const QString& name);
};

TNewCompanyParamsWnd* NewCompanyParamsWnd();
