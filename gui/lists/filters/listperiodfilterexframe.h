#pragma once
// The host frame of the receipt lists' period filter.
#include "platform/vcl/form.h"

class TListPeriodFilterExWnd;

class TListPeriodFilterExFrame : public Vcl::TFrame {
    VCL_CLASS(TListPeriodFilterExFrame)
public:
    explicit TListPeriodFilterExFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TListPeriodFilterExWnd* GetFilterWnd();

    TListPeriodFilterExWnd* FilterWnd;
};
