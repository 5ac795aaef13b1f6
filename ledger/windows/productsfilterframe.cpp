/*
 * Sets up the frame that hosts the title filter window, which the frame creates as its own child
 * and hands out to the receipt lists through its getter.
 */
#include "ledger/windows/productsfilterframe.h"

#include "gui/lists/filters/filterwndparts.h"
#include "ledger/windows/productsfilterwnd.h"

VCL_DEFINE_CLASS(TProductsFilterFrame, Vcl::TFrame::StaticClass())

TProductsFilterFrame::TProductsFilterFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("TitleFilter"));
    FFilterWnd = new TProductsFilterWnd(this, this);
    Filterwndparts::HostWindow(*this, FFilterWnd, 320, 61, Qt::white);
}

TProductsFilterWnd* TProductsFilterFrame::GetFilterWnd()
{
    return FFilterWnd;
}
