#include "gui/lists/listreportsettings.h"

#include "gui/lists/reportformat.h"
#include "platform/vcl/application.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/htmlreportwnd.h"
#include "printing/export/pdfexportparamswnd.h"
#include "printing/export/pdfreportwnd.h"
#include "printing/export/printreportformatwnd.h"
#include "printing/export/printreportwnd.h"
#include "printing/export/xlsreportwnd.h"

TReportFormat TListReportSettings::ReportFormat()
{
    return {Objectlistbaseform::GetReportFontName(),  Objectlistbaseform::GetReportFontSize(),   Objectlistbaseform::GetReportMarginLeft(),
            Objectlistbaseform::GetReportMarginTop(), Objectlistbaseform::GetReportMarginRight(), Objectlistbaseform::GetReportMarginBottom()};
}

void TListReportSettings::SetReportFormat(const TReportFormat& format)
{
    Objectlistbaseform::SetReportFontName(format.FontName);
    Objectlistbaseform::SetReportFontSize(format.FontSize);
    Objectlistbaseform::SetReportMarginLeft(format.MarginLeft);
    Objectlistbaseform::SetReportMarginTop(format.MarginTop);
    Objectlistbaseform::SetReportMarginRight(format.MarginRight);
    Objectlistbaseform::SetReportMarginBottom(format.MarginBottom);
}

TReportFormat TListReportSettings::DefaultReportFormat()
{
    return {Objectlistbaseform::GetDefaultReportFontName(),  Objectlistbaseform::GetDefaultReportFontSize(),   Objectlistbaseform::GetDefaultReportMarginLeft(),
            Objectlistbaseform::GetDefaultReportMarginTop(), Objectlistbaseform::GetDefaultReportMarginRight(), Objectlistbaseform::GetDefaultReportMarginBottom()};
}

TPdfPageSettings TListReportSettings::PdfPage()
{
    return {Objectlistbaseform::GetPdfLandscape(), Objectlistbaseform::GetPdfPaperWidth(), Objectlistbaseform::GetPdfPaperHeight(), Objectlistbaseform::GetPdfResolution()};
}

void TListReportSettings::SetPdfPage(const TPdfPageSettings& page)
{
    Objectlistbaseform::SetPdfLandscape(page.Landscape);
    Objectlistbaseform::SetPdfResolution(page.Resolution);
    Objectlistbaseform::SetPdfPaperWidth(page.PaperWidth);
    Objectlistbaseform::SetPdfPaperHeight(page.PaperHeight);
}

void TListReportSettings::ReportFormatChanged(Vcl::TComponent* sender)
{
    if (const Objectlistbaseform::TReportChangeEvent& event = Objectlistbaseform::GetOnReportFormatChange())
        event(sender);
}

void TListReportSettings::PdfParamsChanged(Vcl::TComponent* sender)
{
    if (const Objectlistbaseform::TReportChangeEvent& event = Objectlistbaseform::GetOnPdfParamsChange())
        event(sender);
}

TListReportSettings& ListReportSettings()
{
    static TListReportSettings settings;
    return settings;
}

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
    static TPrintReportFormatWnd* window = new TPrintReportFormatWnd(&ListReportSettings(), Vcl::Application());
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
        new TPdfReportWnd(PrintReportFormatWnd(), PdfExportParamsWnd(), ListReportSettings(), Vcl::Application());
    return window;
}

TPrintReportWnd* PrintReportWnd()
{
    static TPrintReportWnd* window = new TPrintReportWnd(PrintReportFormatWnd(), ListReportSettings(), Vcl::Application());
    return window;
}

TXlsReportWnd* XlsReportWnd()
{
    static TXlsReportWnd* window = new TXlsReportWnd(Vcl::Application());
    return window;
}
