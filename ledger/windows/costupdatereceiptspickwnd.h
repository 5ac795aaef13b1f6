#pragma once
// The window through which a cost-update receipt is chosen to be booked; the booked column reads "TAK" or "NIE".
#include "ledger/windows/receiptslistbasewnd.h"

class TCostUpdateReceiptsPickWnd : public TReceiptsListBaseWnd {
    VCL_CLASS(TCostUpdateReceiptsPickWnd)
public:
    explicit TCostUpdateReceiptsPickWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

// The program's one cost-update pick window, made on first use and kept with its filter settings.
TCostUpdateReceiptsPickWnd* CostUpdateReceiptsPickWnd();
