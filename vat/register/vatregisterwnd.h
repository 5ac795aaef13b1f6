#pragma once
// The VAT register of sales or of purchases for a month or a quarter, computed by the store
// from the VAT data of the entries of the books chosen in the new-register dialog, with sums
// under the list. Its printouts, PDF and HTML number the rows ("L.p."), close the table with
// a summary row and follow it with a summary per VAT rate; its spreadsheet and CSV files
// carry the rows only. A purchase attributed to exempt sales is listed but counts in no sum.
#include "gui/lists/objectlistbasewndex.h"

#include "foundation/currency.h"

#include <cstdint>

class TSelectQuery;
class TSelectRecord;

namespace Vcl {
class TButton;
class TMenuItem;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TVatRegisterWnd : public TObjectListBaseWndEx {
    VCL_CLASS(TVatRegisterWnd)
public:
    // One VAT rate of an output's summary.
    struct TRateItem {
        double Rate = 0;
        Currency Net;
        Currency Vat;
        Currency Gross;
    };

    explicit TVatRegisterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The texts of the actions, buttons and menu.
    void OnShellLoaded() override;
    // The query's parameters and the window's period from the new-register dialog.
    virtual void PrepareQuery(TSelectQuery& query);
    // Rate and "KPiR" texts, hidden columns, widths and decimals of the result.
    virtual void AdjustResult(TSelectQuery& query);
    virtual void UpdateCaption();
    // A purchase attributed to exempt sales (sales type 2) is in no sum.
    virtual void IsRowSummed(TSelectRecord* row, bool& sum);
    static bool RowCountsInSums(TSelectRecord* row);

    int FillResult() override;
    void AppendColumnCaptions(QStringList& lines, const TColsRange& columns, TTableScriptType form) override;
    void AppendObjectRow(QStringList& lines, TSelectRecord* row, const TColsRange& columns,
                         TTableScriptType form) override;
    bool AppendSummaryRows(QStringList& lines, bool selectedOnly, const TColsRange& columns,
                           TTableScriptType form) override;
    void InitTableFormat(TTableScriptParams& table) override;
    void BeforeMakeTableScript(TTableScriptParams& table) override;
    void AfterMakeTableScript(TTableScriptParams& table) override;
    void ReportFormatToDialog() override;
    void ReportFormatFromDialog() override;
    void EditReportFormat() override;
    // Straight to the current printer (the list's preview already has no dialog); the PDF
    // asks only for the file.
    void PrintList() override;
    void ExportPdf() override;

    // The per-rate summary lines of the rows, for the markup (print, preview, PDF) or HTML.
    QStringList RateSummaryLines(bool html, bool selectedOnly);

    void BPrintClick();
    void BCloseClick();

    Vcl::TPanel* PButtons;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BFormat;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;
    Vcl::TButton* BClose;
    Vcl::TPopupMenu* PopupMenu;
    Vcl::TMenuItem* popSaveReportAs;

    // The period of the last run.
    unsigned RegisterType = 0;
    bool Quarterly = false;
    unsigned PeriodNumber = 0;
    unsigned Year = 0;
    bool ShowBookItemPos = false;
    unsigned RowCounter = 0;

private:
    // The HTML export limited to the selected rows: set while its dialog's answer holds.
    bool FSelectedOnly = false;
};

// The run's window, made on first use.
TVatRegisterWnd* VatRegisterWnd();
