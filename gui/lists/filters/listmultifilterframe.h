#pragma once
// The host frame through which a list window places a multi-value filter on its form: it
// creates the window, fills its client area with it and holds it in FilterWnd.
#include "platform/vcl/form.h"

class TListMultifilterWnd;

class TListMultifilterFrame : public Vcl::TFrame {
    VCL_CLASS(TListMultifilterFrame)
public:
    explicit TListMultifilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    TListMultifilterWnd* FilterWnd;
};
