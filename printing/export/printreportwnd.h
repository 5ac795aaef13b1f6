#pragma once
// The dialog of a printed list: rows, columns and title, with the preview, the printer and the
// report format. FAction tells how it was closed: 1 print, 2 preview.
#include "printing/export/exportreportbasewnd.h"

class TPrintReportFormatWnd;

class TPrintReportWnd : public TExportReportBaseWnd {
    VCL_CLASS(TPrintReportWnd)
public:
    // The format dialog is the program's own, not owned.
    TPrintReportWnd(TPrintReportFormatWnd* formatWnd, Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // "Drukuj" and "Podgląd..." with a column checked; the printer and format always work.
    void UpdateButtons() override;
    virtual void ReportFormatToDialog();
    virtual void ReportFormatFromDialog();

    TPrintReportFormatWnd* FFormatWnd;

    Vcl::TButton* BPrint;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BFormat;

    void BPrintClick();
    void BPreviewClick();
    // The program's printer set-up dialog; its choice applies to the printer used later.
    void BPrinterClick();
    void BFormatClick();
};
