/*
 * Gives out the export dialogs, leaving creation and reuse to WindowMadeOnce, keyed by the
 * dialog's type. The PDF and print dialogs need other dialogs in their constructors, so they pass
 * a function that builds them.
 */
#include "gui/lists/listreportwindows.h"

#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfexportparamswnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"

TCsvReportWnd* CsvReportWnd()
{
    return WindowMadeOnce<TCsvReportWnd>();
}

THtmlReportWnd* HtmlReportWnd()
{
    return WindowMadeOnce<THtmlReportWnd>();
}

TPrintReportFormatWnd* PrintReportFormatWnd()
{
    return WindowMadeOnce<TPrintReportFormatWnd>();
}

TPdfExportParamsWnd* PdfExportParamsWnd()
{
    return WindowMadeOnce<TPdfExportParamsWnd>();
}

TPdfReportWnd* PdfReportWnd()
{
    // The dialogs it needs come from their accessors, not from new, so the format dialog is the
    // one PrintReportWnd also uses.
    return WindowMadeOnce<TPdfReportWnd>(
        [] { return new TPdfReportWnd(PrintReportFormatWnd(), PdfExportParamsWnd(), Vcl::Application()); });
}

TPrintReportWnd* PrintReportWnd()
{
    return WindowMadeOnce<TPrintReportWnd>([] { return new TPrintReportWnd(PrintReportFormatWnd(), Vcl::Application()); });
}

TXlsReportWnd* XlsReportWnd()
{
    return WindowMadeOnce<TXlsReportWnd>();
}
