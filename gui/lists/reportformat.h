#pragma once
// The font and page margins of printed lists, one set for the whole program. The print and
// export dialogs change them; the shell copies them into qm.ini when it saves the settings
// and back when it loads them, so they survive between runs.
#include <QString>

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

} // namespace Objectlistbaseform
