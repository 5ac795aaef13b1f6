#pragma once
// The depreciation method of a fixed asset: "liniowa", "degresywna", "jednorazowa" (codes 1 to 3).
#include "ledger/windows/depreciationcomboframe.h"

class TDepreciationModeFrame : public TDepreciationComboFrame {
    VCL_CLASS(TDepreciationModeFrame)
public:
    explicit TDepreciationModeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
