#pragma once
// The host frame of the period tree in a list window's side panel.
#include "platform/vcl/form.h"

class TPanelPeriodFilterWnd;

class TPanelPeriodFilterFrame : public Vcl::TFrame {
    VCL_CLASS(TPanelPeriodFilterFrame)
public:
    explicit TPanelPeriodFilterFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual TPanelPeriodFilterWnd* GetFilterWnd();

private:
    TPanelPeriodFilterWnd* FFilterWnd;
};
