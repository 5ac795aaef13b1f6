/*
 * Keeps one report format, font and margins, for the whole process. The getters and setters work
 * on the same object, so a value set by one caller is seen by all later readers; nothing here
 * stores it beyond the run.
 */
#include "gui/lists/reportformat.h"

namespace Objectlistbaseform {
namespace {

// The initial values come from the GetDefault functions, so changing a default there changes the
// starting format too.
struct TListReportFormat {
    QString FontName = GetDefaultReportFontName();
    int FontSize = GetDefaultReportFontSize();
    int MarginLeft = GetDefaultReportMarginLeft();
    int MarginTop = GetDefaultReportMarginTop();
    int MarginRight = GetDefaultReportMarginRight();
    int MarginBottom = GetDefaultReportMarginBottom();
};

TListReportFormat& ListReportFormat()
{
    // Built on the first call of any getter or setter, which avoids depending on the
    // initialisation order of other statics.
    static TListReportFormat format;
    return format;
}

} // namespace

QString GetReportFontName() { return ListReportFormat().FontName; }
// The setters store the value as given, with no range check.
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

QString GetDefaultReportFontName() { return QStringLiteral("Arial"); }
int GetDefaultReportFontSize() { return 9; }
int GetDefaultReportMarginLeft() { return 20; }
int GetDefaultReportMarginTop() { return 20; }
int GetDefaultReportMarginRight() { return 20; }
int GetDefaultReportMarginBottom() { return 20; }

} // namespace Objectlistbaseform
