#pragma once
// The host frame of the title filter in the internal-receipt lists.
#include "platform/vcl/form.h"

class TProductsFilterWnd;

class TProductsFilterFrame : public Vcl::TFrame {
    VCL_CLASS(TProductsFilterFrame)
public:
    explicit TProductsFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TProductsFilterWnd* GetFilterWnd();

private:
    TProductsFilterWnd* FFilterWnd;
};
