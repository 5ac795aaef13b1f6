#pragma once
// What the book windows (books list, book header, book window, entries frame, yearly summary)
// need of other parts of the program: the shell's write of the settings (the data file is
// written through the ledger's one saver, databasesaving.h),
// and the windows other modules bring (entry editor, pick windows, partners, stock-taking,
// owner contributions, annual report, the postings). Each entry is empty until its part fills
// it at start-up; the command that needs an empty entry is disabled, never silently dead.
#include <functional>

class QWidget;
class TObjectsFrame;
class TObjectListBaseWnd;

namespace Qmdataspace {
class TBook;
class TBookItem;
} // namespace Qmdataspace

class TBookItemsFrame;

struct TBookWindows {
    // The shell's settings write (quiet false: a failure is reported to the user).
    std::function<bool(bool quiet)> SaveSettings;

    // The entry editor over the list's own entry: a backup copy is taken first and assigned
    // back on cancel. True when the user confirmed with OK.
    std::function<bool(Qmdataspace::TBookItem& item, QWidget* owner)> EditBookItem;
    // The pick windows, shown modally: the id of the first picked object, 0 on cancel.
    std::function<unsigned(QWidget* owner)> PickBookItemTemplate;
    std::function<unsigned(QWidget* owner)> PickInternalReceipt;
    std::function<unsigned(QWidget* owner)> PickCostUpdateReceipt;

    // The partners list of a company's header page: an embedded objects frame made once per
    // dialog, and told whether the book is stored.
    std::function<TObjectsFrame*(QWidget* parent)> MakePartnersFrame;
    std::function<void(TObjectsFrame* frame, bool bookStored)> SetPartnersBookStored;

    // The book's yearly windows, shown modally over the book window.
    std::function<void(Qmdataspace::TBook& book, QWidget* owner)> ShowStockTakingTables;
    // True on OK.
    std::function<bool(Qmdataspace::TBook& book, QWidget* owner)> ShowZUS;
    // The annual report's parameters and report loop fixed on the book.
    std::function<void(Qmdataspace::TBook& book, QWidget* owner)> RunAnnualReport;

    // The postings of the entries frame: depreciation, payroll and the invoice import.
    std::function<void(TBookItemsFrame& frame)> BookDepreciation;
    std::function<void(TBookItemsFrame& frame)> BookPayroll;
    std::function<void(TBookItemsFrame& frame)> ImportInvoices;

    // The list windows that editing a book can change; each reloads its window when open.
    std::function<void()> ReloadCustomersList;
    std::function<void()> ReloadBookItemTemplatesList;
    std::function<void()> ReloadInternalReceiptsList;
    std::function<void()> ReloadCostUpdateReceiptsList;
};

// The program's one set.
TBookWindows& BookWindows();

// Stores the whole book (a new one is inserted) and the program's equipment record, every
// column, then writes the data file. A store error is raised and nothing more is done; a data
// file that cannot be written is warned about. True when the data file was written.
bool StoreBookAndWrite(Qmdataspace::TBook& book);
