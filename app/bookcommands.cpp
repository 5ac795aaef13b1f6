#include "app/bookcommands.h"

#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"

void UseBookWindows()
{
    TBookWindows& book = BookWindows();
    book.SaveDatabase = [](bool quiet) { return SaveDatabase(quiet); };
    book.SaveSettings = [](bool quiet) { return SaveSettings(quiet); };
    // The receipt lists are the main window's; each reloads only when it is open.
    book.ReloadInternalReceiptsList = [] {
        if (MainWndWindows().ReloadInternalReceiptsList)
            MainWndWindows().ReloadInternalReceiptsList();
    };
    book.ReloadCostUpdateReceiptsList = [] {
        if (MainWndWindows().ReloadCostUpdateReceiptsList)
            MainWndWindows().ReloadCostUpdateReceiptsList();
    };
    MainWndWindows().OpenBooksList = [] { OpenBooksListWnd(); };
}
