#pragma once
// "Wiadomość dla użytkownika": the message the service sends at log-in, shown as an HTML page.
// The page goes into one temporary file for the whole run, removed with the window. The page
// view runs no scripts and fetches nothing from the network.
#include "foundation/windows/htmltipwnd.h"

#include <QStringList>

class TOnlineBackupUserMessageWnd : public THTMLTipWnd {
    VCL_CLASS(TOnlineBackupUserMessageWnd)
public:
    explicit TOnlineBackupUserMessageWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TOnlineBackupUserMessageWnd() override;

    // Writes the lines as the page (into the same file every time) and shows it.
    virtual void ShowHtmlLines(const QStringList& lines);
    virtual void ShowMessageText(const QString& text);

    // The page's file, made on the first message; empty until then.
    QString FTempFileName;

private:
    void RemoveTempFile();
};

TOnlineBackupUserMessageWnd* OnlineBackupUserMessageWnd();
