/*
 * Hosts one filter window inside a frame: the constructor creates it as a child, HostWindow places
 * it there, and GetFilterWnd hands it to the caller.
 */
#include "gui/lists/filters/listfilterframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listfilterwnd.h"

VCL_DEFINE_CLASS(TListFilterFrame, Vcl::TFrame::StaticClass())

TListFilterFrame::TListFilterFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    FilterWnd = new TListFilterWnd(this, this);
    Filterwndparts::HostWindow(*this, FilterWnd, 320, 72, palette().color(QPalette::Base));
    setFocusPolicy(Qt::TabFocus);
}

TListFilterWnd* TListFilterFrame::GetFilterWnd()
{
    return FilterWnd;
}
