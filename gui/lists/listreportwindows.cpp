#include "gui/lists/listreportwindows.h"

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
    static TCsvReportWnd* window = new TCsvReportWnd(Vcl::Application());
    return window;
}

THtmlReportWnd* HtmlReportWnd()
{
    static THtmlReportWnd* window = new THtmlReportWnd(Vcl::Application());
    return window;
}

TPrintReportFormatWnd* PrintReportFormatWnd()
{
    static TPrintReportFormatWnd* window = new TPrintReportFormatWnd(Vcl::Application());
    return window;
}

TPdfExportParamsWnd* PdfExportParamsWnd()
{
    static TPdfExportParamsWnd* window = new TPdfExportParamsWnd(Vcl::Application());
    return window;
}

TPdfReportWnd* PdfReportWnd()
{
    static TPdfReportWnd* window =
        new TPdfReportWnd(PrintReportFormatWnd(), PdfExportParamsWnd(), Vcl::Application());
    return window;
}

TPrintReportWnd* PrintReportWnd()
{
    static TPrintReportWnd* window =
        new TPrintReportWnd(PrintReportFormatWnd(), Vcl::Application());
    return window;
}

TXlsReportWnd* XlsReportWnd()
{
    static TXlsReportWnd* window = new TXlsReportWnd(Vcl::Application());
    return window;
}
