/*
 * Gives the main window's command table a call opening the list.
 */
#include "app/entrywindows.h"

#include "app/mainwndwindows.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"

void UseEntryWindows()
{
    MainWndWindows().OpenBookItemTemplatesList = [] { OpenBookItemTemplatesList(); };
}
