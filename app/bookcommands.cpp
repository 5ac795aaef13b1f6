#include "app/bookcommands.h"

#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/costupdatereceiptspickwnd.h"
#include "ledger/windows/internalreceiptspickwnd.h"

void UseBookWindows()
{
    TBookWindows& book = BookWindows();
    book.SaveSettings = [](bool quiet) { return SaveSettings(quiet); };
    book.PickInternalReceipt = [](QWidget* owner) -> unsigned {
        return PickReceipt(*InternalReceiptsPickWnd(), owner);
    };
    book.PickCostUpdateReceipt = [](QWidget* owner) -> unsigned {
        return PickReceipt(*CostUpdateReceiptsPickWnd(), owner);
    };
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
