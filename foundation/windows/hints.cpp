#include "foundation/windows/hints.h"

#include "foundation/windows/htmltipwnd.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "platform/vcl/dialogservice.h"

#include <QPointer>
#include <QUrl>

namespace {

using Getter = bool (TMySettings::*)() const;
using Setter = void (TMySettings::*)(bool);

bool ShowHint(THTMLTipWnd& tipWnd, TMySettings& settings, Getter get, Setter set, const char* page)
{
    if (!(settings.*get)())
        return false;
    tipWnd.SetURL(QUrl::fromLocalFile(MyApp()->GetHintsDirectory() + QString::fromLatin1(page)).toString());
    (settings.*set)(tipWnd.ShowModal() == Vcl::mrOk);
    return true;
}

// The tip window the NIP page was shown in. The program keeps one tip window for the whole
// run, so the page comes once a run; a new window (a test's own) starts afresh.
QPointer<THTMLTipWnd> gNipChangesShownIn;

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

bool ShowNipChangesHint(THTMLTipWnd& tipWnd, TMySettings& settings)
{
    // The field is entered again whenever the user comes back to it while typing the company
    // in, and the focus goes back to it when the tip window closes; the page would stand in
    // the way each time.
    if (gNipChangesShownIn == &tipWnd || !settings.ShowNipChangesHint())
        return false;
    gNipChangesShownIn = &tipWnd;
    return ShowHint(tipWnd, settings, &TMySettings::ShowNipChangesHint, &TMySettings::SetShowNipChangesHint,
                    "nipchanges.html");
}

void ShowMainWindowHints(THTMLTipWnd& tipWnd, TMySettings& settings, bool windowModeOne)
{
    if (ShowWelcomeScreen(tipWnd, settings) || ShowFVHint(tipWnd, settings) || ShowJXHint(tipWnd, settings) ||
        ShowBackupHint(tipWnd, settings) || ShowOnlineBackupHint(tipWnd, settings))
        return;
    // The interface hint introduces the simple view: a user already in the advanced view
    // never gets it.
    if (windowModeOne)
        settings.SetShowGUIHint(false);
    ShowGUIHint(tipWnd, settings);
}
