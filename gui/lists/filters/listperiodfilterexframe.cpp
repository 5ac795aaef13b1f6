/*
 * Creates the always-on period filter as its own child and hosts it with the palette's base
 * colour; GetFilterWnd is the overridable way to the pointer FilterWnd also holds.
 */
#include "gui/lists/filters/listperiodfilterexframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"

VCL_DEFINE_CLASS(TListPeriodFilterExFrame, Vcl::TFrame::StaticClass())

TListPeriodFilterExFrame::TListPeriodFilterExFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    FilterWnd = new TListPeriodFilterExWnd(this, this);
    Filterwndparts::HostWindow(*this, FilterWnd, 320, 61, palette().color(QPalette::Base));
    setFocusPolicy(Qt::TabFocus);
}

TListPeriodFilterExWnd* TListPeriodFilterExFrame::GetFilterWnd()
{
    return FilterWnd;
}
