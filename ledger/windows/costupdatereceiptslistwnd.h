#pragma once
// The list of cost-update receipts: by period and kind, with new, clone, open, delete, print and export.
#include "ledger/windows/receiptslistbasewnd.h"

class TCostUpdateReceiptsListWnd : public TReceiptsListBaseWnd {
    VCL_CLASS(TCostUpdateReceiptsListWnd)
public:
    explicit TCostUpdateReceiptsListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Unlike the other receipt lists, this one refreshes for a new kind under the wait cursor.
    void TypeFilterChanged() override;
};
