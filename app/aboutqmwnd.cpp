#include "app/aboutqmwnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TAboutQmWnd, TAboutWnd::StaticClass())

TAboutQmWnd::TAboutQmWnd(Vcl::TComponent* owner, QWidget* parent, const Platform::ResourceModule* resources)
    : TAboutWnd(owner, parent, resources)
{
    SetCaption(QStringLiteral("O programie"));
    // Two lines for the title; the version and author lines move down with it.
    LTitle->setWordWrap(true);
    LTitle->setMinimumHeight(LTitle->fontMetrics().height() * 2 + 8);
}

TAboutQmWnd* AboutQmWnd()
{
    return WindowMadeOnce<TAboutQmWnd>();
}
