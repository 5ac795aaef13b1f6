#pragma once
// The program's one instance of each export, format and PDF page dialog. The list windows and
// the VAT register windows show these instances, so the dialogs keep the user's last choices.

class TCsvReportWnd;
class THtmlReportWnd;
class TPdfExportParamsWnd;
class TPdfReportWnd;
class TPrintReportFormatWnd;
class TPrintReportWnd;
class TXlsReportWnd;

// Each made on first use, owned by the application object.
TCsvReportWnd* CsvReportWnd();
THtmlReportWnd* HtmlReportWnd();
TPrintReportFormatWnd* PrintReportFormatWnd();
TPdfExportParamsWnd* PdfExportParamsWnd();
TPdfReportWnd* PdfReportWnd();
TPrintReportWnd* PrintReportWnd();
TXlsReportWnd* XlsReportWnd();
