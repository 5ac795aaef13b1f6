/*
 * Makes a period filter that cannot be switched off: IsActive does not look at the hidden button
 * and SetActive ignores its argument, so each period the user picks is reported at once.
 */
#include "gui/lists/filters/listperiodfilterexwnd.h"

#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TListPeriodFilterExWnd, TListPeriodFilterWnd::StaticClass())

TListPeriodFilterExWnd::TListPeriodFilterExWnd(Vcl::TComponent* owner, QWidget* parent)
    : TListPeriodFilterWnd(owner, parent)
{
    // Always on: the list reaches the months/quarters button.
    SBCheck->hide();
    CBMonths->resize(298, CBMonths->height());
}

bool TListPeriodFilterExWnd::IsActive()
{
    return true;
}

void TListPeriodFilterExWnd::SetActive(bool)
{
}
