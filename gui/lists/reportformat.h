#pragma once
// The font and page margins of printed lists, one set for the whole program. The print and
// export dialogs change them; the shell copies them into qm.ini when it saves the settings
// and back when it loads them, so they survive between runs. The PDF page of lists is kept
// only while the program runs.
#include <QString>

#include <functional>

namespace Vcl {
class TComponent;
}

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

} // namespace Objectlistbaseform
