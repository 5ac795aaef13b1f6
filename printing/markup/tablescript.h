#pragma once
// A list written as a table: in the page markup of the renderer (print, preview, PDF), as an
// XHTML 1.0 page or as an Excel 2003 XML spreadsheet. The list windows describe the table in
// a TTableScriptParams and receive the document's lines (see markuplines.h).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

enum TTableScriptType { tsHTML = 0, tsFolioview = 1, tsXLS = 2, tsPDF = 3 };

using TTableScriptColWidths = std::vector<double>;
using TTableScriptColAligns = std::vector<quint32>;
using TTableScriptColTypes = std::vector<quint32>;

// Page margins in millimetres.
struct TTableScriptMargins {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

struct TTableScriptParams {
    // Every cell text, row after row, ColCount texts a row: row 0 is the heading row when
    // HasHeadingRow, the last row the summary row when HasSummary. The caller's list: it holds
    // the escaped texts once the table is written.
    QStringList* Fields = nullptr;
    quint32 ColCount = 0;
    // Relative widths; in the markup fractions of the table width (0.25 = 25 %).
    TTableScriptColWidths ColWidths;
    // 0 left, 1 center, 2 right (any other code is taken as left).
    TTableScriptColAligns ColAligns;
    // Property type codes; only the spreadsheet reads them (a column without one is text).
    TTableScriptColTypes ColTypes;
    bool HasHeadingRow = false;
    bool HasSummary = false;
    // In the ANSI code page.
    QByteArray Title;
    QByteArray FontName;
    qint32 FontSize = 0;
    // Cell border width in mm (markup).
    double BorderWidth = 0;
    // Page size in mm (markup).
    qint32 PageWidth = 0;
    qint32 PageHeight = 0;
    // A text or one of "#pagenum#", "#pagecount#", "#date#", "#time#", "#datetime#"; empty for
    // none.
    QString Footer;
    qint32 FooterLeft = 0;
    qint32 FooterTop = 0;
    quint32 FooterAlign = 0;
    QString Header;
    qint32 HeaderLeft = 0;
    qint32 HeaderTop = 0;
    quint32 HeaderAlign = 0;
    TTableScriptMargins PageMargins;
    // The caller's list; the document's lines are appended to it.
    QStringList* Output = nullptr;
    TTableScriptType OutputForm = tsHTML;
};

namespace Folioviewscript {

// The page and font defaults: Arial 10 pt, the printer's sheet in whole millimetres, 0.1 mm
// borders, 20 mm margins, the header 10 mm below and the footer 10 mm above the page's edge,
// both centred. The rows, columns, texts, output and form are left as they are.
void InitTableScriptParams(TTableScriptParams& params);
// Appends the table's document to params.Output. False, with nothing written, when there is
// no column, the cells do not fill whole rows, or either list is missing. The title, header and
// footer are escaped in the function's own copy; every text of Fields is replaced by its escaped
// form, so a list is given to one run only.
bool MakeTableScript(const TTableScriptParams& params);

} // namespace Folioviewscript
