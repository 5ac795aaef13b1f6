#pragma once
// The window through which an internal receipt is chosen to be booked; the booked column reads "TAK" or "NIE".
#include "ledger/windows/receiptslistbasewnd.h"

class TInternalReceiptsPickWnd : public TReceiptsListBaseWnd {
    VCL_CLASS(TInternalReceiptsPickWnd)
public:
    explicit TInternalReceiptsPickWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

// The program's one internal-receipt pick window, made on first use and kept with its filter settings.
TInternalReceiptsPickWnd* InternalReceiptsPickWnd();
