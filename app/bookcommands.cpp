#include "app/bookcommands.h"

#include "app/closing.h"
#include "app/ledgerwindows.h"
#include "app/mainwndwindows.h"
#include "app/settingspagefv.h"
#include "invoices/import/fvimportwindows.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/model/bookitem.h"
#include "ledger/windows/bookitemtemplatespickwnd.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookpostings.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/costupdatereceiptspickwnd.h"
#include "ledger/windows/internalreceiptspickwnd.h"
#include "ledger/windows/partnersframe.h"
#include "ledger/windows/stocktakingtableslistwnd.h"
#include "ledger/windows/zuswnd.h"
#include "platform/vcl/form.h"
#include "platform/vcl/popupparent.h"

void UseBookWindows()
{
    TBookWindows& book = BookWindows();
    book.SaveSettings = [](bool quiet) { return SaveSettings(quiet); };
    // The editor works on the month's own entry: LoadItem takes the backup that a cancel puts
    // back, and shows a month that is not open read-only.
    book.EditBookItem = [](Qmdataspace::TBookItem& item, QWidget* owner) {
        TBookItemWnd* editor = BookItemWnd();
        editor->Item = &item;
        editor->LoadItem(true);
        const bool ok = Vcl::ShowModalOver(*editor, owner) == Vcl::mrOk;
        editor->Item = nullptr;
        return ok;
    };
    book.PickBookItemTemplate = [](QWidget* owner) -> unsigned { return PickBookItemTemplate(owner); };
    book.ReloadBookItemTemplatesList = [] { ReloadBookItemTemplatesList(); };
    book.PickInternalReceipt = [](QWidget* owner) -> unsigned {
        return PickReceipt(*InternalReceiptsPickWnd(), owner);
    };
    book.PickCostUpdateReceipt = [](QWidget* owner) -> unsigned {
        return PickReceipt(*CostUpdateReceiptsPickWnd(), owner);
    };
    book.MakePartnersFrame = [](QWidget* parent) -> TObjectsFrame* { return new TPartnersFrame(nullptr, parent); };
    book.ShowStockTakingTables = [](Qmdataspace::TBook& shown, QWidget* owner) {
        TStockTakingTablesListWnd* window = StockTakingTablesListWnd();
        window->Book = &shown;
        window->RunQuery();
        window->FillResult();
        Vcl::ShowModalOver(*window, owner);
        window->Book = nullptr;
    };
    // The window edits the book's company in memory; the book window stores it.
    book.ShowZUS = [](Qmdataspace::TBook& shown, QWidget* owner) {
        TZUSWnd* window = ZUSWnd();
        window->Book = &shown;
        window->Prepare();
        const bool ok = Vcl::ShowModalOver(*window, owner) == Vcl::mrOk;
        window->Book = nullptr;
        return ok;
    };
    book.BookDepreciation = PostMonthDepreciation;
    book.BookPayroll = PostMonthPayroll;
    // The invoice import, with the shell's Ordwell page in its small settings dialog.
    book.ImportInvoices = [](TBookItemsFrame& frame) { ImportInvoicesIntoMonth(frame); };
    FvImportWindows().MakeSettingsPage = [](Vcl::TComponent* owner, QWidget* parent) -> TAppSettingsFrame* {
        return new TSettingsPageFv(owner, parent);
    };
    book.ReloadCustomersList = [] { ReloadCustomersList(); };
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
