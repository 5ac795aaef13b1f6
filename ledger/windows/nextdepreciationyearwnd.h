#pragma once
// Confirms the next year of a depreciation plan: the first-year dialog with its own caption
// and text.
#include "ledger/windows/firstdepreciationyearwnd.h"

class TNextDepreciationYearWnd : public TFirstDepreciationYearWnd {
    VCL_CLASS(TNextDepreciationYearWnd)
public:
    explicit TNextDepreciationYearWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

// The program's one dialog, made on first use.
TNextDepreciationYearWnd* NextDepreciationYearWnd();
