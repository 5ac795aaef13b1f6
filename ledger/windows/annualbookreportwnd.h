#pragma once
// The annual report: month by month the revenue, costs and income of the chosen books of one
// year, for the whole business or one partner by his share, and optionally the contributions,
// tax and advances accumulated from January. The rows come from the store; the driver sets
// the parameters before the query runs.
#include "gui/lists/objectlistbasewndex.h"

#include <cstdint>
#include <vector>

class TSelectQuery;

namespace Vcl {
class TButton;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TAnnualBookReportWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TAnnualBookReportWnd)
public:
    explicit TAnnualBookReportWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The five parameter lines of the query and the column widths.
    virtual void BuildQueryParams(TSelectQuery& query);
    virtual void UpdateCaption();
    virtual void AddBook(uint32_t bookId);
    virtual void ClearBooks();
    // The title of every printout and export.
    void BeforeMakeTableScript(TTableScriptParams& table) override;

    void BCloseClick();
    void BSaveClick();

    // The report's parameters.
    uint32_t SingleBookId = 0;
    std::vector<int> BookIds;
    uint32_t PartnerId = 0;
    bool ShowContributions = false;
    QString PartnerName;
    double PartnerShare = 0;
    unsigned Year = 0;
    bool ClosedMonthsOnly = true;
    bool IncludeStockTakings = false;

    Vcl::TPanel* PButtons;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPreview;
    Vcl::TButton* BFormat;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BSave;
    Vcl::TButton* BClose;
    Vcl::TPopupMenu* SaveMenu;
};

// The run's window, made on first use.
TAnnualBookReportWnd* AnnualBookReportWnd();
