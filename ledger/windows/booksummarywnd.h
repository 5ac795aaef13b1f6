#pragma once
// The yearly summary of a book: the year's income computed as the explanations to the book
// lay it out, from revenue, the stock-taking values and the book's cost columns. It shows and
// prints a summary the caller computed and owns; nothing is edited or stored.
#include "gui/framework/objectbasewnd.h"

namespace Qmdataspace {
class TBookSummary;
}

namespace Vcl {
class TButton;
class TLabel;
class TPanel;
} // namespace Vcl

class TBookSummaryWnd : public TObjectBaseWnd {
    VCL_CLASS(TBookSummaryWnd)
public:
    // The rows of the summary: thirteen, the second and the tenth headings without a value.
    static constexpr int RowCount = 13;

    explicit TBookSummaryWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Whatever the mode, the supplied object is the summary shown (none when it is not one).
    void SetMode(int8_t mode) override;
    bool SaveObject() override { return true; }
    bool ControlsToObject(bool) override { return true; }
    void BuildPrintScript(QStringList& script) override;

    void BPrinterClick();
    void BPreviewClick();
    void BPrintClick();
    void BPdfClick();
    void BCloseClick();

    Qmdataspace::TBookSummary* Summary = nullptr;
    Vcl::TLabel* LInfo;
    Vcl::TPanel* Captions[RowCount];
    // Null for the two heading rows.
    Vcl::TPanel* Values[RowCount];
    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;
    Vcl::TButton* BClose;
};

// The program's one summary window, made on first use.
TBookSummaryWnd* BookSummaryWnd();
