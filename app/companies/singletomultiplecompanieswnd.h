#pragma once
// How to switch to multi-company mode: a new company with the current data, an empty one, or
// the switch alone.
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Vcl {
class TButton;
class TLabel;
class TRadioButton;
} // namespace Vcl

class TSingleToMultipleCompaniesWnd : public TBaseForm {
    VCL_CLASS(TSingleToMultipleCompaniesWnd)
public:
    explicit TSingleToMultipleCompaniesWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // After OK: 1 a new company with the current data, 2 a new empty one, 3 the switch alone.
    uint8_t FChoice = 0;

    Vcl::TLabel* LInformation;
    Vcl::TRadioButton* RBCreateWithImport;
    Vcl::TRadioButton* RBCreateEmpty;
    Vcl::TRadioButton* RBSwitchOnly;
    Vcl::TLabel* LStorageInfo;
    Vcl::TButton* BNext;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

TSingleToMultipleCompaniesWnd* SingleToMultipleCompaniesWnd();
