#pragma once
// "Wiadomość dla użytkownika": the message the service sends at log-in. It is shown as
// plain text: what the service wrote never runs or loads anything, and no file is written.
#include "foundation/windows/htmltipwnd.h"

#include <QStringList>

class TOnlineBackupUserMessageWnd : public THTMLTipWnd {
    VCL_CLASS(TOnlineBackupUserMessageWnd)
public:
    explicit TOnlineBackupUserMessageWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The lines, shown literally one under another.
    virtual void ShowHtmlLines(const QStringList& lines);
    virtual void ShowMessageText(const QString& text);
};

TOnlineBackupUserMessageWnd* OnlineBackupUserMessageWnd();
