#pragma once
// "Tabela spisów z natury (remanentów)": the stock-taking entries of one book, built in memory
// from the book rather than queried, sorted by date, with the list's printouts and exports.
#include "gui/lists/objectlistbasewndex.h"

namespace Qmdataspace {
class TBook;
}

namespace Vcl {
class TButton;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TStockTakingTablesListWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TStockTakingTablesListWnd)
public:
    explicit TStockTakingTablesListWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The rows of the book's stock-taking table in place of a select query.
    int RunQuery() override;
    // Loaded and sorted by date.
    int FillResult() override;
    // The title names the company and its NIP.
    void BeforeMakeTableScript(TTableScriptParams& table) override;

    void BCloseClick();
    void BSaveClick();

    // Borrowed; set by the caller before RunQuery.
    Qmdataspace::TBook* Book = nullptr;

    Vcl::TPanel* ButtonsPanel;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPreview;
    Vcl::TButton* BFormat;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BSave;
    Vcl::TButton* BClose;
    Vcl::TPopupMenu* SaveMenu;
};

// The program's one stock-taking window, made on first use.
TStockTakingTablesListWnd* StockTakingTablesListWnd();
