/*
 * Routes start-up messages to the program's shared error box.
 */
#include "app/startupmessagebox.h"

#include "foundation/windows/messageboxes.h"

// Without the leading :: the method would call itself endlessly.
void TStartupMessageBox::ErrorMsg(const QString& text)
{
    ::ErrorMsg(text);
}
