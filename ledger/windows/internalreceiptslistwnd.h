#pragma once
// The list of internal receipts: by period, title and kind, with new, clone, open, delete, print and export.
#include "ledger/windows/receiptslistbasewnd.h"

class TInternalReceiptsListWnd : public TReceiptsListBaseWnd {
    VCL_CLASS(TInternalReceiptsListWnd)
public:
    explicit TInternalReceiptsListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
