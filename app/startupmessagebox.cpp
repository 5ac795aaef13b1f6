#include "app/startupmessagebox.h"

#include "foundation/messageboxes.h"

void TStartupMessageBox::ErrorMsg(const QString& text)
{
    ::ErrorMsg(text);
}
