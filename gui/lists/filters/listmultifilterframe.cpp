/*
 * Builds the filter window with the frame as both owner and parent, then leaves placing it to
 * HostWindow; the frame takes keyboard focus by tabbing, not by clicking.
 */
#include "gui/lists/filters/listmultifilterframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listmultifilterwnd.h"

VCL_DEFINE_CLASS(TListMultifilterFrame, Vcl::TFrame::StaticClass())

TListMultifilterFrame::TListMultifilterFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    FilterWnd = new TListMultifilterWnd(this, this);
    Filterwndparts::HostWindow(*this, FilterWnd, 320, 72, Qt::white);
    setFocusPolicy(Qt::TabFocus);
}
