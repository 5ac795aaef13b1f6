#pragma once
// The VAT qualification of an entry: one of the twelve bits 1 to 2048, item n standing for 2 to the power n; 0 clears the selection.
#include "ledger/windows/valuelistframe.h"

class TVatQualificationFrame : public TValueListFrame {
    VCL_CLASS(TVatQualificationFrame)
public:
    explicit TVatQualificationFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual int GetQualification() const { return GetValue(); }
    virtual void SetQualification(int qualification) { SetValue(qualification); }
};
