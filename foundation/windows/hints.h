#pragma once
// qm's hint pages: each is shown in the tip window until the user ticks "don't show". Each
// function shows nothing and returns false when its setting is off; otherwise it shows its
// page from the hints folder modally, keeps the setting on only when the window closed with
// OK (the box not ticked) and returns true. A page missing from the folder is no exception:
// the window shows the page view's own error page. The settings change in memory; they are
// written with the others.
class THTMLTipWnd;
class TMySettings;

bool ShowWelcomeScreen(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowFVHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowJXHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowOnlineBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowAutonumberingHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowGUIHint(THTMLTipWnd& tipWnd, TMySettings& settings);
// The page on the company's NIP, shown when the NIP field is entered: at most once while the
// tip window lives (a run of the program), however often the field is entered.
bool ShowNipChangesHint(THTMLTipWnd& tipWnd, TMySettings& settings);

// What the main window shows once after it first becomes active: the first of the welcome,
// FV, JX, backup and online-backup hints that is on; only when none was, the interface hint
// (whose setting is first turned off in window mode 1).
void ShowMainWindowHints(THTMLTipWnd& tipWnd, TMySettings& settings, bool windowModeOne);
