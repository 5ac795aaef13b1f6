#include "app/onlinebackupwnd/onlinebackupinfownd.h"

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
    static auto* window = new TOnlineBackupInfoWnd(Vcl::Application());
    return window;
}
