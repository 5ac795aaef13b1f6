#pragma once
// The kind of a cost-update receipt in its editor: the two decreases and the increase.
#include "ledger/windows/receipttypecomboframe.h"

class TCostUpdateReceiptTypeFrame : public TReceiptTypeComboFrame {
    VCL_CLASS(TCostUpdateReceiptTypeFrame)
public:
    explicit TCostUpdateReceiptTypeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
