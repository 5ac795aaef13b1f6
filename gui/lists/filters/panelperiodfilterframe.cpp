/*
 * Makes the period tree window with the frame as both its owner and its parent, then has
 * HostWindow set it up in the frame, which hands it out to callers.
 */
#include "gui/lists/filters/panelperiodfilterframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"

VCL_DEFINE_CLASS(TPanelPeriodFilterFrame, Vcl::TFrame::StaticClass())

TPanelPeriodFilterFrame::TPanelPeriodFilterFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    FFilterWnd = new TPanelPeriodFilterWnd(this, this);
    Filterwndparts::HostWindow(*this, FFilterWnd, 320, 240, palette().color(QPalette::Base));
    setFocusPolicy(Qt::TabFocus);
}

TPanelPeriodFilterWnd* TPanelPeriodFilterFrame::GetFilterWnd()
{
    return FFilterWnd;
}
