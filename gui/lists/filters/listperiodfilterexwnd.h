#pragma once
// The period filter of the receipt lists: always on, without an on/off button.
#include "gui/lists/filters/listperiodfilterwnd.h"

class TListPeriodFilterExWnd : public TListPeriodFilterWnd {
    VCL_CLASS(TListPeriodFilterExWnd)
public:
    explicit TListPeriodFilterExWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    void SetActive(bool active) override;
};
