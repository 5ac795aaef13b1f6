#pragma once
// The companies command in single-company mode: the way into multi-company mode.
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Vcl {
class TButton;
class TLabel;
} // namespace Vcl

class TSingleCompanyWnd : public TBaseForm {
    VCL_CLASS(TSingleCompanyWnd)
public:
    explicit TSingleCompanyWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // 1 once the switch button was pressed.
    uint8_t FAction = 0;

    Vcl::TLabel* LHeader;
    Vcl::TLabel* LInformation;
    Vcl::TButton* BSwitch;

protected:
    void DoShow() override;
};

TSingleCompanyWnd* SingleCompanyWnd();
