#pragma once
// The basis of employment of an employee: "umowa o pracę" (1) or "umowa cywilnoprawna" (2),
// 0 for none. Setting the type by program raises no event; the user's choice does.
#include "ledger/windows/depreciationcomboframe.h"

class TEmploymentTypeFrame : public TDepreciationComboFrame {
    VCL_CLASS(TEmploymentTypeFrame)
public:
    explicit TEmploymentTypeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Only the two bases exist: any other code changes nothing.
    void SetValue(unsigned code) override;
    unsigned GetType() const { return GetValue(); }
    void SetType(unsigned type) { SetValue(type); }
};
