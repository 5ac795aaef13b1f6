#pragma once
// The book window: one revenue-and-expense book, one month at a time. The months are opened,
// closed, reopened and cleared here, the month's entries are kept in the entries frame, the
// month's page is printed, and the book's yearly windows are reached from its menu. Every
// status change, the header and the closing of the window store the book and write the data
// file at once.
#include "gui/framework/objectbasewndex.h"

class TBookItemsFrame;
class TBookMonthsFrame;

namespace Qmdataspace {
class TBook;
class TBookMonth;
} // namespace Qmdataspace

namespace Vcl {
class TAction;
class TActionList;
class TButton;
class TLabel;
class TPanel;
class TPopupMenu;
} // namespace Vcl

class TBookWnd : public TObjectBaseWndEx {
    VCL_CLASS(TBookWnd)
public:
    explicit TBookWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    bool ControlsToObject(bool validate) override;
    // The selected month's page; paper smaller than A4 stops it with the user's message.
    void BuildPrintScript(QStringList& script) override;

    virtual void LoadMonthEntries();
    virtual void OnMonthSelected(TBookMonthsFrame* sender);
    virtual void UpdateMonthControls();
    virtual void SetMonthStatus(unsigned status);
    // Stores the book and the equipment record and writes the data file; the write's answer.
    virtual bool SaveWithoutClosing();

    Qmdataspace::TBook* Book() const;
    Qmdataspace::TBookMonth* SelectedMonth() const;

    void FormShow();
    // The book is saved however the window closes; a read-only book closes storing nothing.
    void FormCloseQuery(Vcl::TComponent* sender, bool& canClose);
    void BAddMonthClick();
    void BOpenMonthClick();
    void BCloseMonthClick();
    void BDeleteMonthClick();
    void BCloseClick();
    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    void BPdfClick();
    void BBookMenuClick();
    void AAnnualReportExecute();
    void ABookSummaryExecute();
    void AStockTakingsTableExecute();
    void AZUSExecute();
    void APropertiesExecute();

    Vcl::TPanel* TopPanel;
    Vcl::TLabel* LMonth;
    TBookMonthsFrame* MonthsFrame;
    Vcl::TButton* BAddMonth;
    Vcl::TButton* BOpenMonth;
    Vcl::TButton* BCloseMonth;
    Vcl::TButton* BDeleteMonth;
    Vcl::TButton* BBookMenu;
    TBookItemsFrame* ItemsFrame;
    Vcl::TPanel* BottomPanel;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;
    Vcl::TButton* BClose;
    Vcl::TActionList* BookActions;
    Vcl::TAction* AAnnualReport;
    Vcl::TAction* ABookSummary;
    Vcl::TAction* AStockTakingsTable;
    Vcl::TAction* AZUS;
    Vcl::TAction* AProperties;
    Vcl::TPopupMenu* BookMenu;

protected:
    void showEvent(QShowEvent* event) override;
};

// The program's one book window, made on first use.
TBookWnd* BookWnd();
