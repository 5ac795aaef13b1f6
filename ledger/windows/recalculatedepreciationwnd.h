#pragma once
// Chooses the month from which the unbooked months of a plan year are planned again.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TComboBox;
class TLabel;
} // namespace Vcl

class TRecalculateDepreciationWnd : public TBaseForm {
    VCL_CLASS(TRecalculateDepreciationWnd)
public:
    explicit TRecalculateDepreciationWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // 1 for January ... 12 for December.
    virtual int GetStartMonth() const;

    Vcl::TLabel* LStartMonth;
    Vcl::TComboBox* CBStartMonth;
    Vcl::TLabel* LInfo;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
};

// The program's one dialog, made on first use.
TRecalculateDepreciationWnd* RecalculateDepreciationWnd();
