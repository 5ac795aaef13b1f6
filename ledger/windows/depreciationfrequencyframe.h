#pragma once
// The write-off frequency of a fixed asset: "miesięcznie", "kwartalnie", "rocznie" (codes 1 to 3).
#include "ledger/windows/depreciationcomboframe.h"

class TDepreciationFrequencyFrame : public TDepreciationComboFrame {
    VCL_CLASS(TDepreciationFrequencyFrame)
public:
    explicit TDepreciationFrequencyFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
