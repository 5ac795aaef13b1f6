#pragma once
// The kind filter of the cost-update lists: all kinds, or one of the three.
#include "ledger/windows/receipttypecomboframe.h"

class TCostUpdateReceiptTypeFilterFrame : public TReceiptTypeComboFrame {
    VCL_CLASS(TCostUpdateReceiptTypeFilterFrame)
public:
    explicit TCostUpdateReceiptTypeFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
