#include "gui/lists/filters/listmultifilterframe.h"

#include "gui/lists/filters/listmultifilterwnd.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TListMultifilterFrame, Vcl::TFrame::StaticClass())

TListMultifilterFrame::TListMultifilterFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    resize(320, 72);
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    FilterWnd = new TListMultifilterWnd(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FilterWnd);
    FilterWnd->show();
}
