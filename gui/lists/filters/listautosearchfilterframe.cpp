/*
 * Wraps one auto-search filter window in a frame that owns it, and uses OnEnter to pass the
 * frame's focus on to the edit box.
 */
#include "gui/lists/filters/listautosearchfilterframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TListAutoSearchFilterFrame, Vcl::TFrame::StaticClass())

TListAutoSearchFilterFrame::TListAutoSearchFilterFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    FilterWnd = new TListAutoSearchFilterWnd(this, this);
    Filterwndparts::HostWindow(*this, FilterWnd, 320, 56, palette().color(QPalette::Base));
    // The frame can be reached by Tab but does not take focus from a mouse click.
    setFocusPolicy(Qt::TabFocus);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
}

TListAutoSearchFilterWnd* TListAutoSearchFilterFrame::GetFilterWnd()
{
    return FilterWnd;
}

void TListAutoSearchFilterFrame::FrameEnter()
{
    // A hidden or disabled frame leaves the focus where it is.
    if (isVisible() && isEnabled())
        FilterWnd->EValue->setFocus();
}
