/*
 * Keeps the program's list font, margins and PDF page in one static record, read and written
 * through plain getters and setters that check no ranges. The functions that take or set a whole
 * group go through the single ones. Setting a value tells nobody: whoever changes the settings
 * calls ReportFormatChanged or PdfParamsChanged afterwards, and that runs the listener if one is
 * set.
 */
#include "gui/framework/reportformat.h"

namespace Objectlistbaseform {
namespace {

// The font and margins start from the default getters, so the start values and the restored
// defaults cannot drift apart. The PDF numbers are written out here and again in TPdfPageSettings,
// so a change must be made in both.
struct TListReportFormat {
    QString FontName = GetDefaultReportFontName();
    int FontSize = GetDefaultReportFontSize();
    int MarginLeft = GetDefaultReportMarginLeft();
    int MarginTop = GetDefaultReportMarginTop();
    int MarginRight = GetDefaultReportMarginRight();
    int MarginBottom = GetDefaultReportMarginBottom();
    bool PdfLandscape = false;
    int PdfPaperWidth = 210;
    int PdfPaperHeight = 297;
    int PdfResolution = 600;
    TReportChangeEvent OnReportFormatChange;
    TReportChangeEvent OnPdfParamsChange;
};

// The record is built at the first call rather than at program start, so even the initialisation
// of another file's globals can use it.
TListReportFormat& ListReportFormat()
{
    static TListReportFormat format;
    return format;
}

} // namespace

QString GetReportFontName() { return ListReportFormat().FontName; }
void SetReportFontName(const QString& value) { ListReportFormat().FontName = value; }
int GetReportFontSize() { return ListReportFormat().FontSize; }
void SetReportFontSize(int value) { ListReportFormat().FontSize = value; }
int GetReportMarginLeft() { return ListReportFormat().MarginLeft; }
void SetReportMarginLeft(int value) { ListReportFormat().MarginLeft = value; }
int GetReportMarginTop() { return ListReportFormat().MarginTop; }
void SetReportMarginTop(int value) { ListReportFormat().MarginTop = value; }
int GetReportMarginRight() { return ListReportFormat().MarginRight; }
void SetReportMarginRight(int value) { ListReportFormat().MarginRight = value; }
int GetReportMarginBottom() { return ListReportFormat().MarginBottom; }
void SetReportMarginBottom(int value) { ListReportFormat().MarginBottom = value; }

bool GetPdfLandscape() { return ListReportFormat().PdfLandscape; }
void SetPdfLandscape(bool value) { ListReportFormat().PdfLandscape = value; }
int GetPdfPaperWidth() { return ListReportFormat().PdfPaperWidth; }
void SetPdfPaperWidth(int value) { ListReportFormat().PdfPaperWidth = value; }
int GetPdfPaperHeight() { return ListReportFormat().PdfPaperHeight; }
void SetPdfPaperHeight(int value) { ListReportFormat().PdfPaperHeight = value; }
int GetPdfResolution() { return ListReportFormat().PdfResolution; }
void SetPdfResolution(int value) { ListReportFormat().PdfResolution = value; }

const TReportChangeEvent& GetOnReportFormatChange() { return ListReportFormat().OnReportFormatChange; }
// There is room for one listener: a new one replaces the last, and an empty function turns the
// notice off.
void SetOnReportFormatChange(TReportChangeEvent event) { ListReportFormat().OnReportFormatChange = std::move(event); }
const TReportChangeEvent& GetOnPdfParamsChange() { return ListReportFormat().OnPdfParamsChange; }
void SetOnPdfParamsChange(TReportChangeEvent event) { ListReportFormat().OnPdfParamsChange = std::move(event); }

QString GetDefaultReportFontName() { return QStringLiteral("Arial"); }
int GetDefaultReportFontSize() { return 9; }
int GetDefaultReportMarginLeft() { return 20; }
int GetDefaultReportMarginTop() { return 20; }
int GetDefaultReportMarginRight() { return 20; }
int GetDefaultReportMarginBottom() { return 20; }

TReportFormat GetReportFormat()
{
    // The values are matched to the fields by position alone. The margins are all ints, so two of
    // them swapped would still compile: the order must stay left, top, right, bottom, as in
    // TReportFormat.
    return {GetReportFontName(),  GetReportFontSize(),   GetReportMarginLeft(),
            GetReportMarginTop(), GetReportMarginRight(), GetReportMarginBottom()};
}

void SetReportFormat(const TReportFormat& format)
{
    // A field added to TReportFormat must be copied here too, and filled in both functions that
    // build one.
    SetReportFontName(format.FontName);
    SetReportFontSize(format.FontSize);
    SetReportMarginLeft(format.MarginLeft);
    SetReportMarginTop(format.MarginTop);
    SetReportMarginRight(format.MarginRight);
    SetReportMarginBottom(format.MarginBottom);
}

TReportFormat GetDefaultReportFormat()
{
    // Leaves the current format alone; passing the result to SetReportFormat is what resets it.
    return {GetDefaultReportFontName(),  GetDefaultReportFontSize(),   GetDefaultReportMarginLeft(),
            GetDefaultReportMarginTop(), GetDefaultReportMarginRight(), GetDefaultReportMarginBottom()};
}

TPdfPageSettings GetPdfPage()
{
    return {GetPdfLandscape(), GetPdfPaperWidth(), GetPdfPaperHeight(), GetPdfResolution()};
}

void SetPdfPage(const TPdfPageSettings& page)
{
    // The paper size is stored as given and not turned for landscape: a landscape A4 page is
    // Landscape true with 210 x 297, not 297 x 210.
    SetPdfLandscape(page.Landscape);
    SetPdfResolution(page.Resolution);
    SetPdfPaperWidth(page.PaperWidth);
    SetPdfPaperHeight(page.PaperHeight);
}

void ReportFormatChanged(Vcl::TComponent* sender)
{
    // The condition tests whether a listener is set, because calling an empty std::function
    // throws. The listener runs within this call, so the new values must be set before it.
    if (const TReportChangeEvent& event = GetOnReportFormatChange())
        event(sender);
}

void PdfParamsChanged(Vcl::TComponent* sender)
{
    if (const TReportChangeEvent& event = GetOnPdfParamsChange())
        event(sender);
}

} // namespace Objectlistbaseform
