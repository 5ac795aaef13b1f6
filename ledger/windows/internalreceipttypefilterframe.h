#pragma once
// The kind filter of the internal-receipt lists: all kinds, purchases or sales.
#include "ledger/windows/receipttypecomboframe.h"

class TInternalReceiptTypeFilterFrame : public TReceiptTypeComboFrame {
    VCL_CLASS(TInternalReceiptTypeFilterFrame)
public:
    explicit TInternalReceiptTypeFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
