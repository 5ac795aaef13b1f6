/*
 * Gives the HTML tip window its own caption and hides its tick box; the page display itself is
 * inherited from THTMLTipWnd.
 */
#include "app/onlinebackupwnd/onlinebackupinfownd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"

VCL_DEFINE_CLASS(TOnlineBackupInfoWnd, THTMLTipWnd::StaticClass())

TOnlineBackupInfoWnd::TOnlineBackupInfoWnd(Vcl::TComponent* owner, QWidget* parent) : THTMLTipWnd(owner, parent)
{
    SetCaption(QStringLiteral("Kopia online - informacje"));
    CBDontShow->hide();
}

TOnlineBackupInfoWnd* OnlineBackupInfoWnd()
{
    return WindowMadeOnce<TOnlineBackupInfoWnd>();
}
