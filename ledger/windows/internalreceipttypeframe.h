#pragma once
// The kind of an internal receipt in its editor: purchase or sale.
#include "ledger/windows/receipttypecomboframe.h"

class TInternalReceiptTypeFrame : public TReceiptTypeComboFrame {
    VCL_CLASS(TInternalReceiptTypeFrame)
public:
    explicit TInternalReceiptTypeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};
