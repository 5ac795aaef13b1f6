#pragma once
// qm's hint pages: each is shown in the tip window until the user ticks "don't show". Each
// function shows nothing and returns false when its setting is off or its page is not in the
// hints folder; otherwise it shows its page modally, keeps the setting on only when the
// window closed with OK (the box not ticked) and returns true. The settings change in
// memory; they are written with the others.
class THTMLTipWnd;
class TMySettings;

bool ShowWelcomeScreen(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowFVHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowJXHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowOnlineBackupHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowAutonumberingHint(THTMLTipWnd& tipWnd, TMySettings& settings);
bool ShowGUIHint(THTMLTipWnd& tipWnd, TMySettings& settings);

// What the main window shows once after it first becomes active: the first of the welcome,
// FV, JX, backup and online-backup hints that is on; only when none was, the interface hint
// (whose setting is first turned off in window mode 1).
void ShowMainWindowHints(THTMLTipWnd& tipWnd, TMySettings& settings, bool windowModeOne);
