#include "foundation/windows/hints.h"

#include "foundation/windows/htmltipwnd.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "platform/vcl/dialogservice.h"

#include <QFileInfo>
#include <QUrl>

namespace {

using Getter = bool (TMySettings::*)() const;
using Setter = void (TMySettings::*)(bool);

bool ShowHint(THTMLTipWnd& tipWnd, TMySettings& settings, Getter get, Setter set, const char* page)
{
    if (!(settings.*get)())
        return false;
    // A page that is not there would leave the user an empty window: it counts as not shown,
    // so the next hint gets its turn and the setting waits for the page.
    const QString file = MyApp()->GetHintsDirectory() + QString::fromLatin1(page);
    if (!QFileInfo(file).isFile())
        return false;
    tipWnd.SetURL(QUrl::fromLocalFile(file).toString());
    (settings.*set)(tipWnd.ShowModal() == Vcl::mrOk);
    return true;
}

} // namespace

bool ShowWelcomeScreen(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowWelcomeScreen, &TMySettings::SetShowWelcomeScreen,
                    "welcome.html");
}

bool ShowFVHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowFVHint, &TMySettings::SetShowFVHint, "fv.html");
}

bool ShowJXHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowJXHint, &TMySettings::SetShowJXHint, "jx.html");
}

bool ShowBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowBackupHint, &TMySettings::SetShowBackupHint, "backup.html");
}

bool ShowOnlineBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowOnlineBackupHint, &TMySettings::SetShowOnlineBackupHint,
                    "onlinebackup.html");
}

bool ShowAutonumberingHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowAutonumberingHint, &TMySettings::SetShowAutonumberingHint,
                    "numbering.html");
}

bool ShowGUIHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    return ShowHint(tipWnd, settings, &TMySettings::ShowGUIHint, &TMySettings::SetShowGUIHint, "interface.html");
}

void ShowMainWindowHints(THTMLTipWnd& tipWnd, TMySettings& settings, bool windowModeOne)
{
    if (ShowWelcomeScreen(tipWnd, settings) || ShowFVHint(tipWnd, settings) || ShowJXHint(tipWnd, settings) ||
        ShowBackupHint(tipWnd, settings) || ShowOnlineBackupHint(tipWnd, settings))
        return;
    if (windowModeOne)
        settings.SetShowGUIHint(false);
    ShowGUIHint(tipWnd, settings);
}
