#pragma once
// The list of cost-update receipts: by period and kind, with new, clone, open, delete, print and export.
#include "ledger/windows/receiptslistbasewnd.h"

class TCostUpdateReceiptsListWnd : public TReceiptsListBaseWnd {
    VCL_CLASS(TCostUpdateReceiptsListWnd)
public:
    explicit TCostUpdateReceiptsListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // This list's design refreshes it for a new kind under the wait cursor; the internal receipts
    // list and both pick windows refresh without one.
    void TypeFilterChanged() override;
};
