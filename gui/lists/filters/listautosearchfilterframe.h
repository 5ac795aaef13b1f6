#pragma once
// The host frame through which a list window places an auto-search filter on its form; the
// focus it takes goes on to the filter's edit box.
#include "platform/vcl/form.h"

class TListAutoSearchFilterWnd;

class TListAutoSearchFilterFrame : public Vcl::TFrame {
    VCL_CLASS(TListAutoSearchFilterFrame)
public:
    explicit TListAutoSearchFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TListAutoSearchFilterWnd* GetFilterWnd();
    void FrameEnter();

    TListAutoSearchFilterWnd* FilterWnd;
};
