#pragma once
// The message boxes of qm: every message to the user goes through these. The caption is
// always the application title; the box itself is the dialog service's (platform/vcl), so
// tests answer in place of the user.
#include <QString>

// Shows the text with the caller's MB_ flags and returns the id of the button pressed.
int MsgBox(const QString& text, unsigned flags);
void ErrorMsg(const QString& text);
void WarnMsg(const QString& text);
void NotifyMsg(const QString& text);
// A Yes/No question; every answer but Yes, closing the box included, counts as no.
bool ConfirmMsg(const QString& text);
