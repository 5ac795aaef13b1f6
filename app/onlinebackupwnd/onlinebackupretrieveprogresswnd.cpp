/*
 * Gives the shared progress window the caption for downloading an archive; everything else comes
 * from TProgressWnd, and the accessor hands out one window made once.
 */
#include "app/onlinebackupwnd/onlinebackupretrieveprogresswnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TOnlineBackupRetrieveProgressWnd, TProgressWnd::StaticClass())

TOnlineBackupRetrieveProgressWnd::TOnlineBackupRetrieveProgressWnd(Vcl::TComponent* owner, QWidget* parent)
    : TProgressWnd(owner, parent)
{
    SetCaption(QStringLiteral("Pobieranie archiwum ze zdalnego katalogu"));
}

TOnlineBackupRetrieveProgressWnd* OnlineBackupRetrieveProgressWnd()
{
    return WindowMadeOnce<TOnlineBackupRetrieveProgressWnd>();
}
