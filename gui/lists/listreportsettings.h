#pragma once
// The export dialogs' view of the list report settings, and the program's one instance of
// each export, format and PDF page dialog, all sharing those settings. The list windows and
// the VAT register windows show these instances, so the dialogs keep the user's last choices.
#include "printing/export/reportsettings.h"

class TCsvReportWnd;
class THtmlReportWnd;
class TPdfExportParamsWnd;
class TPdfReportWnd;
class TPrintReportFormatWnd;
class TPrintReportWnd;
class TXlsReportWnd;

class TListReportSettings : public TReportSettings {
public:
    TReportFormat ReportFormat() override;
    void SetReportFormat(const TReportFormat& format) override;
    TReportFormat DefaultReportFormat() override;
    TPdfPageSettings PdfPage() override;
    void SetPdfPage(const TPdfPageSettings& page) override;
    void ReportFormatChanged(Vcl::TComponent* sender) override;
    void PdfParamsChanged(Vcl::TComponent* sender) override;
};

TListReportSettings& ListReportSettings();

// Each made on first use, owned by the application object.
TCsvReportWnd* CsvReportWnd();
THtmlReportWnd* HtmlReportWnd();
TPrintReportFormatWnd* PrintReportFormatWnd();
TPdfExportParamsWnd* PdfExportParamsWnd();
TPdfReportWnd* PdfReportWnd();
TPrintReportWnd* PrintReportWnd();
TXlsReportWnd* XlsReportWnd();
