#pragma once
// Which sales a purchase serves: 1 taxed, 2 exempt, 3 mixed; 0 clears the selection.
#include "ledger/windows/valuelistframe.h"

class TVatSalesTypeFrame : public TValueListFrame {
    VCL_CLASS(TVatSalesTypeFrame)
public:
    explicit TVatSalesTypeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual int GetSalesType() const { return GetValue(); }
    virtual void SetSalesType(int salesType) { SetValue(salesType); }
};
