/*
 * Connects the export dialogs to the report settings kept in Objectlistbaseform.
 * TListReportSettings holds no data of its own: each getter gathers the separate values into one
 * structure, each setter spreads a structure back over them, and the two change methods forward to
 * the handlers registered there. The accessor functions below build each dialog at its first call,
 * and those that depend on another dialog fetch it through its accessor, which creates it in time.
 */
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
    namespace L = Objectlistbaseform;
    // Filled by position: font name, font size, then the margins left, top, right, bottom. The
    // order has to follow TReportFormat, or values land in the wrong members.
    return {L::GetReportFontName(),  L::GetReportFontSize(),   L::GetReportMarginLeft(),
            L::GetReportMarginTop(), L::GetReportMarginRight(), L::GetReportMarginBottom()};
}

void TListReportSettings::SetReportFormat(const TReportFormat& format)
{
    namespace L = Objectlistbaseform;
    L::SetReportFontName(format.FontName);
    L::SetReportFontSize(format.FontSize);
    L::SetReportMarginLeft(format.MarginLeft);
    L::SetReportMarginTop(format.MarginTop);
    L::SetReportMarginRight(format.MarginRight);
    L::SetReportMarginBottom(format.MarginBottom);
}

TReportFormat TListReportSettings::DefaultReportFormat()
{
    namespace L = Objectlistbaseform;
    return {L::GetDefaultReportFontName(),  L::GetDefaultReportFontSize(),   L::GetDefaultReportMarginLeft(),
            L::GetDefaultReportMarginTop(), L::GetDefaultReportMarginRight(), L::GetDefaultReportMarginBottom()};
}

TPdfPageSettings TListReportSettings::PdfPage()
{
    namespace L = Objectlistbaseform;
    // Also by position, with the resolution last; SetPdfPage assigns by name, so its different
    // order does not matter.
    return {L::GetPdfLandscape(), L::GetPdfPaperWidth(), L::GetPdfPaperHeight(), L::GetPdfResolution()};
}

void TListReportSettings::SetPdfPage(const TPdfPageSettings& page)
{
    namespace L = Objectlistbaseform;
    L::SetPdfLandscape(page.Landscape);
    L::SetPdfResolution(page.Resolution);
    L::SetPdfPaperWidth(page.PaperWidth);
    L::SetPdfPaperHeight(page.PaperHeight);
}

void TListReportSettings::ReportFormatChanged(Vcl::TComponent* sender)
{
    // Without a registered handler the change is passed to no one.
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
    // Built at the first call, so it exists before any dialog that takes it, whatever order the
    // accessors are called in.
    static TListReportSettings settings;
    return settings;
}

TCsvReportWnd* CsvReportWnd()
{
    // The pointer is set once and never renewed, so a caller may hide the window but must not
    // delete it. The other accessors here work alike.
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
    // The first call also creates the format and page dialogs if they do not exist yet.
    static TPdfReportWnd* window =
        new TPdfReportWnd(PrintReportFormatWnd(), PdfExportParamsWnd(), ListReportSettings(), Vcl::Application());
    return window;
}

TPrintReportWnd* PrintReportWnd()
{
    // Takes the same format dialog as PdfReportWnd, so both work with one set of font and margin
    // choices.
    static TPrintReportWnd* window =
        new TPrintReportWnd(PrintReportFormatWnd(), ListReportSettings(), Vcl::Application());
    return window;
}

TXlsReportWnd* XlsReportWnd()
{
    static TXlsReportWnd* window = new TXlsReportWnd(Vcl::Application());
    return window;
}
