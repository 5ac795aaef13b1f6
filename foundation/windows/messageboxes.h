#pragma once
// The message boxes of qm: every message to the user goes through these. The caption is
// always the application title; the box itself is the dialog service's (platform/vcl), so
// tests answer in place of the user.
#include <QString>

// The caption of every box: qm's application title unless a program of the suite that keeps
// an application object of its own (a calculator) names its title here.
void SetMsgBoxCaption(const QString& caption);

// Shows the text with the caller's MB_ flags and returns the id of the button pressed.
int MsgBox(const QString& text, unsigned flags);
void ErrorMsg(const QString& text);
void WarnMsg(const QString& text);
void NotifyMsg(const QString& text);
// A Yes/No question; every answer but Yes, closing the box included, counts as no.
bool ConfirmMsg(const QString& text);
