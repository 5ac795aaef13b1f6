#include "printing/markup/tablescript.h"

#include "foundation/strutils.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

#include <QByteArrayView>

#include <algorithm>
#include <cmath>

namespace Folioviewscript {
namespace {

// Printable ASCII that the escaping leaves as it is.
bool IsPlainForRender(QChar ch)
{
    const char16_t c = ch.unicode();
    return c >= 0x20 && c < 0x7F && c != u'&' && c != u'<' && c != u'>' && c != u'"' && c != u'\'';
}

// The UTF-8 of an escaped text; a plain ASCII text is copied byte for byte.
void AppendEscapedText(QByteArray& out, const QString& escaped)
{
    if (!std::all_of(escaped.begin(), escaped.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
        out.append(escaped.toUtf8());
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + escaped.size());
    char* bytes = out.data() + at;
    for (const QChar ch : escaped)
        *bytes++ = char(ch.unicode());
}

// Builds one markup line from its pieces in a buffer kept from line to line: a table of
// hundreds of thousands of cells is written without a temporary per piece.
class TableLineWriter {
public:
    explicit TableLineWriter(QStringList& lines)
        : FLines(lines)
    {
        FBuffer.reserve(1024);
    }
    TableLineWriter& operator<<(QByteArrayView bytes)
    {
        FBuffer.append(bytes);
        return *this;
    }
    // A cell text, already escaped.
    TableLineWriter& Text(const QString& escaped)
    {
        AppendEscapedText(FBuffer, escaped);
        return *this;
    }
    void End()
    {
        FLines.append(MarkupLine(FBuffer));
        FBuffer.resize(0);
    }
    // A line of fixed markup.
    void Line(QByteArrayView bytes)
    {
        *this << bytes;
        End();
    }

private:
    QStringList& FLines;
    QByteArray FBuffer;
};

// The table as MakeTableScript writes it: the caller's description with its own escaped
// title, header and footer and completed columns.
struct TableScriptJob {
    // The description has been checked: its cells fill whole rows.
    explicit TableScriptJob(const TTableScriptParams& params)
        : Params(params)
        , Cols(params.ColCount)
        , Rows(params.Fields->size() / params.ColCount)
    {
    }

    const TTableScriptParams& Params;
    quint32 Cols;
    qsizetype Rows;
    std::vector<long double> Widths;
    std::vector<QByteArray> AlignWords;
    QByteArray Title;
    QByteArray Header;
    QByteArray Footer;

    const QString& Cell(qsizetype row, quint32 col) const { return Params.Fields->at(row * Cols + col); }
    bool IsBoldRow(qsizetype row) const
    {
        return (row == 0 && Params.HasHeadingRow) || (row == Rows - 1 && Params.HasSummary);
    }
};

QByteArray TableWidthPercent(long double width)
{
    return QByteArray::number(qint64(std::floor(width * 100))) + '%';
}

void WriteTableHtml(const TableScriptJob& job, TableLineWriter& out)
{
    const TTableScriptParams& p = job.Params;
    out.Line(R"(<?xml version="1.0" encoding="utf-8"?>)");
    out.Line(R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)");
    out.Line(R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="pl" lang="pl">)");
    out.Line("<head>");
    out.Line(R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)");
    out << "<title>" << job.Title << "</title>";
    out.End();
    out.Line("</head>");
    out.Line("<body>");
    // The font face is the caller's text like the title: escaped too, which leaves an ordinary
    // face name as it is and keeps a stray quote from ending the attribute.
    out << "<span style=\"font-face:" << StrForRenderA(p.FontName) << ";font-size:" << QByteArray::number(p.FontSize)
        << "pt\">";
    out.End();
    if (!job.Title.isEmpty()) {
        out << R"(<p style="font-weight:bold;text-align:center">)" << job.Title << "</p>";
        out.End();
    }
    out.Line(R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)");
    std::vector<QByteArray> widths(job.Cols);
    for (quint32 col = 0; col < job.Cols; ++col)
        widths[col] = "width:" + TableWidthPercent(job.Widths[col]);
    for (qsizetype row = 0; row < job.Rows; ++row) {
        out.Line(R"(<tr style="vertical-align:top">)");
        const QByteArrayView bold = job.IsBoldRow(row) ? QByteArrayView("font-weight:bold") : QByteArrayView();
        for (quint32 col = 0; col < job.Cols; ++col) {
            out << "<td style=\"" << bold << ";text-align:" << job.AlignWords[col] << ";"
                << (row == 0 ? QByteArrayView(widths[col]) : QByteArrayView()) << "\" >";
            out.Text(job.Cell(row, col)) << "</td>";
            out.End();
        }
        out.Line("</tr>");
    }
    out.Line("</table>");
    out.Line("</span></body></html>");
}

// A page header or footer: a field the renderer fills in, or a text.
void WriteTableMarginLine(TableLineWriter& out, const QString& text, const QByteArray& escaped, qint32 left,
                          qint32 top, quint32 align)
{
    static const char* const kFields[] = {"pagenum", "pagecount", "date", "time", "datetime"};
    const QByteArray position = "left=\"" + QByteArray::number(left) + "mm\" top=\"" + QByteArray::number(top) +
                                "mm\" textalign=\"" + HorzAlignWord(align > 2 ? 0 : align) + "\"";
    for (const char* field : kFields) {
        if (text == QLatin1String(QByteArray("#") + field + "#")) {
            out << R"(<textfield position="absolute" filltype=")" << field << "\" " << position << " />";
            out.End();
            return;
        }
    }
    out << R"(<text position="absolute" )" << position << ">" << escaped << "</text>";
    out.End();
}

void WriteTableFolioview(const TableScriptJob& job, TableLineWriter& out)
{
    const TTableScriptParams& p = job.Params;
    out.Line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    out.Line("<document>");
    out << "<head><title>" << job.Title << "</title></head>";
    out.End();
    // The font face is escaped like the title (see the XHTML page).
    out << R"(<page autodimensions="off" adjustpadding="on" fontface=")" << StrForRenderA(p.FontName)
        << "\" fontsize=\"" << QByteArray::number(p.FontSize) << "pt\" width=\"" << QByteArray::number(p.PageWidth)
        << "mm\" height=\"" << QByteArray::number(p.PageHeight) << "mm\" padding-left=\""
        << QByteArray::number(p.PageMargins.Left) << "mm\" padding-top=\"" << QByteArray::number(p.PageMargins.Top)
        << "mm\" padding-right=\"" << QByteArray::number(p.PageMargins.Right) << "mm\" padding-bottom=\""
        << QByteArray::number(p.PageMargins.Bottom) << "mm\"/>";
    out.End();
    out.Line("<body>");
    if (!p.Header.isEmpty())
        WriteTableMarginLine(out, p.Header, job.Header, p.HeaderLeft, p.HeaderTop, p.HeaderAlign);
    if (!p.Footer.isEmpty())
        WriteTableMarginLine(out, p.Footer, job.Footer, p.FooterLeft, p.FooterTop, p.FooterAlign);
    if (!job.Title.isEmpty()) {
        out << R"(<p fontbold="on" textalign="center">)" << job.Title << "</p>";
        out.End();
    }
    const QByteArray border = QByteArray::number(p.BorderWidth, 'f', 2);
    out << R"(<table transparent="on" cellpadding="2pt" border-right=")" << border << "mm\" border-top=\"" << border
        << "mm\" cellborder-bottom=\"" << border << "mm\" cellborder-left=\"" << border << "mm\"><columns>";
    out.End();
    for (quint32 col = 0; col < job.Cols; ++col) {
        out << "<col width=\"" << TableWidthPercent(job.Widths[col]) << "\" textalign=\"" << job.AlignWords[col]
            << "\" />";
        out.End();
    }
    out.Line("</columns>");
    for (qsizetype row = 0; row < job.Rows; ++row) {
        out.Line("<trow>");
        const QByteArrayView open = job.IsBoldRow(row) ? QByteArrayView("<tcell fontbold=\"on\">")
                                                       : QByteArrayView("<tcell >");
        for (quint32 col = 0; col < job.Cols; ++col) {
            out << open;
            out.Text(job.Cell(row, col)) << "</tcell>";
            out.End();
        }
        out.Line("</trow>");
    }
    out.Line("</table>");
    out.Line("</body></document>");
}

// The sheet name is the first 30 bytes of the escaped title (Excel reads at most 31
// characters), without any of * / : ? [ \ ], which Excel refuses. A cut that would split a
// reference ("&am") or a UTF-8 sequence ends the name before it instead, so the workbook
// stays well-formed.
QByteArray TableSheetName(const QByteArray& escapedTitle)
{
    QByteArray name = escapedTitle;
    TruncateText(name, 30);
    if (name.size() < escapedTitle.size()) {
        // Every "&" of an escaped text opens a reference that ";" closes.
        const qsizetype amp = name.lastIndexOf('&');
        if (amp >= 0 && name.indexOf(';', amp) < 0)
            name.truncate(amp);
    }
    for (char& c : name)
        if (c == '*' || c == '/' || c == ':' || c == '?' || c == '[' || c == '\\' || c == ']')
            c = '_';
    return name;
}

// The cell's open tag up to its data: the type and the style of a column's type code.
QByteArray XlsCellOpening(quint32 typeCode)
{
    switch (typeCode) {
    case 1: return R"(<Cell ><Data ss:Type="Boolean">)";
    case 2: case 3: case 4: case 5: return R"(<Cell ><Data ss:Type="Number">)";
    case 7: return R"(<Cell  ss:StyleID="GeneralDateStr"><Data ss:Type="DateTime">)";
    case 8: return R"(<Cell  ss:StyleID="LongDateStr"><Data ss:Type="DateTime">)";
    case 9: return R"(<Cell  ss:StyleID="LongTimeStr"><Data ss:Type="DateTime">)";
    default: return R"(<Cell ><Data ss:Type="String">)";
    }
}

void WriteTableXls(const TableScriptJob& job, TableLineWriter& out)
{
    const TTableScriptParams& p = job.Params;
    for (const char* line :
         {R"(<?xml version="1.0" encoding="UTF-8"?>)", R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")",
          R"(xmlns:x="urn:schemas-microsoft-com:office:excel")", R"(xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")",
          R"(xmlns:html="http://www.w3.org/TR/REC-html40">)", "<Styles>", R"(<Style ss:ID="hdr" ss:Name="Header">)",
          R"(<Font ss:Bold="1"/>)", "</Style>", R"(<Style ss:ID="LongDateStr">)",
          R"(<NumberFormat ss:Format="Long Date"/>)", "</Style>", R"(<Style ss:ID="LongTimeStr">)",
          R"(<NumberFormat ss:Format="Long Time"/>)", "</Style>", R"(<Style ss:ID="GeneralDateStr">)",
          R"(<NumberFormat ss:Format="General Date"/>)", "</Style>", "</Styles>"})
        out.Line(line);
    out << "<Worksheet ss:Name=\"" << TableSheetName(job.Title) << "\">";
    out.End();
    out.Line("<Table>");
    for (quint32 col = 0; col < job.Cols; ++col) {
        out << "<Column ss:Index=\"" << QByteArray::number(col + 2) << R"(" ss:AutoFitWidth="0" ss:Width="110"/>)";
        out.End();
    }
    // A column without a type code is text.
    std::vector<QByteArray> openings(job.Cols);
    for (quint32 col = 0; col < job.Cols; ++col)
        openings[col] = XlsCellOpening(col < p.ColTypes.size() ? p.ColTypes[col] : 0);
    const QByteArray headingOpening = XlsCellOpening(0);
    for (qsizetype row = 0; row < job.Rows; ++row) {
        const bool heading = row == 0 && p.HasHeadingRow;
        out.Line(heading ? QByteArrayView(R"(<Row ss:StyleID="hdr">)") : QByteArrayView("<Row>"));
        for (quint32 col = 0; col < job.Cols; ++col) {
            out << (heading ? headingOpening : openings[col]);
            out.Text(job.Cell(row, col)) << "</Data></Cell>";
            out.End();
        }
        out.Line("</Row>");
    }
    out.Line("</Table></Worksheet></Workbook>");
}

} // namespace

void InitTableScriptParams(TTableScriptParams& params)
{
    params.FontName = QByteArrayLiteral("Arial");
    params.FontSize = 10;
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(width, height);
    params.PageWidth = qint32(std::floor(width + 0.5));
    params.PageHeight = qint32(std::floor(height + 0.5));
    params.BorderWidth = 0.1;
    params.PageMargins = TTableScriptMargins{20, 20, 20, 20};
    params.HeaderLeft = 0;
    params.HeaderTop = 10;
    params.HeaderAlign = 1;
    params.FooterLeft = 0;
    params.FooterTop = -10;
    params.FooterAlign = 1;
}

bool MakeTableScript(const TTableScriptParams& params)
{
    if (!params.Fields || !params.Output || params.ColCount == 0 || params.Fields->size() % params.ColCount != 0)
        return false;
    TableScriptJob job(params);

    job.Widths.assign(job.Cols, 1.0L);
    if (params.ColWidths.size() >= job.Cols)
        for (quint32 col = 0; col < job.Cols; ++col)
            job.Widths[col] = params.ColWidths[col] > 0 ? params.ColWidths[col] : 1.0L;
    if (params.OutputForm == tsHTML) {
        long double sum = 0;
        for (const long double width : job.Widths)
            sum += width;
        // Stored as the widths are, in double.
        for (long double& width : job.Widths)
            width = double(width * (1 / sum));
    }

    job.AlignWords.reserve(job.Cols);
    for (quint32 col = 0; col < job.Cols; ++col) {
        const quint32 align = params.ColAligns.size() >= job.Cols ? params.ColAligns[col] : 0;
        job.AlignWords.push_back(HorzAlignWord(align > 2 ? 0 : align));
    }

    // The caller's list holds the escaped texts from here on. A text that escaping leaves as
    // it is keeps its shared copy.
    for (QString& text : *params.Fields)
        if (!std::all_of(text.cbegin(), text.cend(), IsPlainForRender))
            text = QString::fromUtf8(StrForRender(text));
    job.Title = StrForRenderA(params.Title);
    job.Header = StrForRenderW(params.Header);
    job.Footer = StrForRenderW(params.Footer);

    // Written aside first, so a failure part-way leaves the caller's list as it was.
    QStringList lines;
    lines.reserve(job.Rows * (job.Cols + 2) + job.Cols + 40);
    TableLineWriter out(lines);
    switch (params.OutputForm) {
    case tsHTML: WriteTableHtml(job, out); break;
    case tsXLS: WriteTableXls(job, out); break;
    case tsFolioview:
    case tsPDF: WriteTableFolioview(job, out); break;
    }
    params.Output->append(std::move(lines));
    return true;
}

} // namespace Folioviewscript
