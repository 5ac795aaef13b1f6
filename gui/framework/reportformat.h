#pragma once
// The font and page margins of printed lists, one set for the whole program. The print and
// export dialogs change them; the shell copies them into qm.ini when it saves the settings
// and back when it loads them, so they survive between runs. The PDF page of lists is kept
// only while the program runs. They live below both the list windows and the printing
// dialogs, so each reads and changes them directly.
#include <QString>

#include <functional>

namespace Vcl {
class TComponent;
}

// The six values of the report format, as the dialogs exchange them.
struct TReportFormat {
    QString FontName;
    int FontSize = 0; // points
    // Millimetres.
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
};

// The PDF page of list exports.
struct TPdfPageSettings {
    bool Landscape = false;
    // Millimetres, of the portrait sheet.
    int PaperWidth = 210;
    int PaperHeight = 297;
    int Resolution = 600; // dots per inch
};

namespace Objectlistbaseform {

QString GetReportFontName();
void SetReportFontName(const QString& value);
int GetReportFontSize();  // points
void SetReportFontSize(int value);
// Margins in millimetres.
int GetReportMarginLeft();
void SetReportMarginLeft(int value);
int GetReportMarginTop();
void SetReportMarginTop(int value);
int GetReportMarginRight();
void SetReportMarginRight(int value);
int GetReportMarginBottom();
void SetReportMarginBottom(int value);

// What the format dialog's "Domyślne" restores: the values at program start.
QString GetDefaultReportFontName();
int GetDefaultReportFontSize();
int GetDefaultReportMarginLeft();
int GetDefaultReportMarginTop();
int GetDefaultReportMarginRight();
int GetDefaultReportMarginBottom();

// The PDF page of list exports: portrait, 210 x 297 mm of the portrait sheet, 600 dpi at start.
bool GetPdfLandscape();
void SetPdfLandscape(bool value);
int GetPdfPaperWidth();
void SetPdfPaperWidth(int value);
int GetPdfPaperHeight();
void SetPdfPaperHeight(int value);
int GetPdfResolution();
void SetPdfResolution(int value);

// Sent by a dialog (the sender) after the user changed the report format or the PDF page with
// OK; empty at start, when nothing is sent.
using TReportChangeEvent = std::function<void(Vcl::TComponent* sender)>;
const TReportChangeEvent& GetOnReportFormatChange();
void SetOnReportFormatChange(TReportChangeEvent event);
const TReportChangeEvent& GetOnPdfParamsChange();
void SetOnPdfParamsChange(TReportChangeEvent event);

// The values above taken or set together.
TReportFormat GetReportFormat();
void SetReportFormat(const TReportFormat& format);
TReportFormat GetDefaultReportFormat();
TPdfPageSettings GetPdfPage();
void SetPdfPage(const TPdfPageSettings& page);
// Tell the listener, when one is set, that the sender changed the format or the PDF page.
void ReportFormatChanged(Vcl::TComponent* sender);
void PdfParamsChanged(Vcl::TComponent* sender);

} // namespace Objectlistbaseform
