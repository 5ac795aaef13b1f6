#pragma once
// The small window shown while a company's data and settings load.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TLabel;
}

class TLoadingCompanyWnd : public TBaseForm {
    VCL_CLASS(TLoadingCompanyWnd)
public:
    explicit TLoadingCompanyWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    Vcl::TLabel* LMessage;
};

// The one window of the run, made on first use.
TLoadingCompanyWnd* LoadingCompanyWnd();
