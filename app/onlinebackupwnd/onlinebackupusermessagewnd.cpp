/*
 * Shows a message as an HTML page by writing it to a temporary file and sending the browser there.
 * One file name is made at the first message and used again for later ones. The file is removed
 * when the event loop ends or the window is destroyed.
 */
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"

#include "foundation/fileutils.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/vcl/application.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/webbrowser.h"

#include <QCoreApplication>
#include <QFile>

VCL_DEFINE_CLASS(TOnlineBackupUserMessageWnd, THTMLTipWnd::StaticClass())

TOnlineBackupUserMessageWnd::TOnlineBackupUserMessageWnd(Vcl::TComponent* owner, QWidget* parent)
    : THTMLTipWnd(owner, parent)
{
    SetCaption(QStringLiteral("Wiadomość dla użytkownika"));
    CBDontShow->hide();
    // The program ends without freeing the windows it made once: the page's file goes when
    // the event loop ends, and with the window when it is freed first.
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { RemoveTempFile(); });
}

TOnlineBackupUserMessageWnd::~TOnlineBackupUserMessageWnd()
{
    RemoveTempFile();
}

void TOnlineBackupUserMessageWnd::RemoveTempFile()
{
    // Can run twice, at quit and again in the destructor; removing a file that is already gone
    // merely fails, and the result is ignored.
    if (!FTempFileName.isEmpty())
        QFile::remove(FTempFileName);
}

void TOnlineBackupUserMessageWnd::ShowHtmlLines(const QStringList& lines)
{
    // The name is stored only once it has been made, so after a failure the next call tries again.
    if (FTempFileName.isEmpty()) {
        const QString made = MakeTempFileName(QString());
        if (made.isEmpty())
            throw Exception(qt_error_string());
        FTempFileName = made + QStringLiteral(".html");
    }
    QByteArray page;
    for (const QString& line : lines) {
        page += line.toUtf8();
        page += "\r\n";
    }
    QString error;
    // A failed write throws before Navigate, so the browser is not sent to a page that was not
    // written.
    if (!Platform::WriteFileAtomic(FTempFileName, page, Platform::FileKind::Private, &error))
        throw Exception(error);
    Browser->Navigate(QStringLiteral("file://") + FTempFileName);
}

void TOnlineBackupUserMessageWnd::ShowMessageText(const QString& text)
{
    // The text counts as one line: breaks inside it stay as they are, and a single CR LF is added
    // at its end.
    ShowHtmlLines(QStringList{text});
}

TOnlineBackupUserMessageWnd* OnlineBackupUserMessageWnd()
{
    return WindowMadeOnce<TOnlineBackupUserMessageWnd>();
}
