#pragma once
// The host frame through which a list window places a one-value filter on its form.
#include "platform/vcl/form.h"

class TListFilterWnd;

class TListFilterFrame : public Vcl::TFrame {
    VCL_CLASS(TListFilterFrame)
public:
    explicit TListFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TListFilterWnd* GetFilterWnd();

    TListFilterWnd* FilterWnd;
};
