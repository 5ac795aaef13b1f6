#pragma once
// The dialog of a list saved as PDF: rows, columns, title and file, with the preview, the
// PDF page and the report format.
#include "printing/export/exportreportbasewnd.h"

class TPdfExportParamsWnd;
class TPrintReportFormatWnd;

class TPdfReportWnd : public TExportReportBaseWnd {
    VCL_CLASS(TPdfReportWnd)
public:
    // The two dialogs are the program's own, not owned.
    TPdfReportWnd(TPrintReportFormatWnd* formatWnd, TPdfExportParamsWnd* paramsWnd, Vcl::TComponent* owner = nullptr,
                  QWidget* parent = nullptr);

    // "Zapisz" with a column checked and a file named; the other buttons always work.
    void UpdateButtons() override;
    // The report settings into the format dialog and back.
    virtual void ReportFormatToDialog();
    virtual void ReportFormatFromDialog();
    // The PDF page settings into the page dialog and back.
    virtual void PdfParamsToDialog();
    virtual void PdfParamsFromDialog();

    TPrintReportFormatWnd* FFormatWnd;
    TPdfExportParamsWnd* FParamsWnd;
    // The dialog was closed with "Podgląd...".
    bool FPreview = false;

    Vcl::TButton* BPreview;
    Vcl::TButton* BParams;
    Vcl::TButton* BFormat;

    void BSaveClick();
    void BPreviewClick();
    // The format and page dialogs; OK stores their values and tells the listeners.
    void BFormatClick();
    void BParamsClick();

protected:
    QString FileExtension() override { return QStringLiteral("pdf"); }
    QString FileFilter() override { return QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*"); }
};
