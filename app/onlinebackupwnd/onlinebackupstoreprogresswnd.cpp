/*
 * Gives the shared progress window the caption for sending an archive; its behaviour is inherited
 * from TProgressWnd, and the accessor hands out one window made once.
 */
#include "app/onlinebackupwnd/onlinebackupstoreprogresswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TOnlineBackupStoreProgressWnd, TProgressWnd::StaticClass())

TOnlineBackupStoreProgressWnd::TOnlineBackupStoreProgressWnd(Vcl::TComponent* owner, QWidget* parent)
    : TProgressWnd(owner, parent)
{
    SetCaption(QStringLiteral("Wysyłanie archiwum do zdalnego katalogu"));
}

TOnlineBackupStoreProgressWnd* OnlineBackupStoreProgressWnd()
{
    return WindowMadeOnce<TOnlineBackupStoreProgressWnd>();
}
