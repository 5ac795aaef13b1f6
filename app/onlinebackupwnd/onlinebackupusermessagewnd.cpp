#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/webbrowser.h"

VCL_DEFINE_CLASS(TOnlineBackupUserMessageWnd, THTMLTipWnd::StaticClass())

TOnlineBackupUserMessageWnd::TOnlineBackupUserMessageWnd(Vcl::TComponent* owner, QWidget* parent)
    : THTMLTipWnd(owner, parent)
{
    SetCaption(QStringLiteral("Wiadomość dla użytkownika"));
    CBDontShow->hide();
}

void TOnlineBackupUserMessageWnd::ShowHtmlLines(const QStringList& lines)
{
    // Markup in the service's text is shown as it stands, never interpreted.
    Browser->setPlainText(lines.join(u'\n'));
}

void TOnlineBackupUserMessageWnd::ShowMessageText(const QString& text)
{
    ShowHtmlLines(QStringList{text});
}

TOnlineBackupUserMessageWnd* OnlineBackupUserMessageWnd()
{
    return WindowMadeOnce<TOnlineBackupUserMessageWnd>();
}
