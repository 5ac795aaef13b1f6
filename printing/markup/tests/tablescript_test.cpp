#include "printing/markup/tablescript.h"

#include "printing/markup/markuplines.h"
#include "printing/markup/tests/markuptestenv.h"

#include <gtest/gtest.h>

using namespace Folioviewscript;

namespace {

QList<QByteArray> TableLines(const QStringList& lines)
{
    QList<QByteArray> result;
    for (const QString& line : lines)
        result.append(MarkupLineBytes(line));
    return result;
}

} // namespace

class TableScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }
    void SetUp() override
    {
        Printer = Markuptest::A4At600();
        InitTableScriptParams(Params);
        Params.Fields = &Fields;
        Params.Output = &Output;
    }

    // The lines written after the head, from the table's first line on.
    QList<QByteArray> FromLine(const QByteArray& first) const
    {
        const QList<QByteArray> all = TableLines(Output);
        const qsizetype at = all.indexOf(first);
        return at < 0 ? QList<QByteArray>() : all.mid(at);
    }

    std::unique_ptr<Markuptest::ScopedPrinter> Printer;
    QStringList Fields;
    QStringList Output;
    TTableScriptParams Params;
};

TEST_F(TableScript, InitFillsPageAndFontDefaults)
{
    EXPECT_EQ(Params.FontName, QByteArray("Arial"));
    EXPECT_EQ(Params.FontSize, 10);
    EXPECT_EQ(Params.PageWidth, 209);
    EXPECT_EQ(Params.PageHeight, 297);
    EXPECT_DOUBLE_EQ(Params.BorderWidth, 0.1);
    EXPECT_EQ(Params.PageMargins.Left, 20);
    EXPECT_EQ(Params.PageMargins.Bottom, 20);
    EXPECT_EQ(Params.HeaderTop, 10);
    EXPECT_EQ(Params.HeaderAlign, 1u);
    EXPECT_EQ(Params.FooterTop, -10);
    EXPECT_EQ(Params.FooterAlign, 1u);
    EXPECT_EQ(Params.Fields, &Fields);
    EXPECT_EQ(Params.ColCount, 0u);
}

TEST_F(TableScript, HtmlPage)
{
    Fields = {QStringLiteral("Nr"), QStringLiteral("Kwota"), QStringLiteral("1"), QStringLiteral("12,50")};
    Params.ColCount = 2;
    Params.ColWidths = {3, 1};
    Params.ColAligns = {0, 2};
    Params.HasHeadingRow = true;
    Params.Title = "Lista";
    Params.OutputForm = tsHTML;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> expected{
        R"(<?xml version="1.0" encoding="utf-8"?>)",
        R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "DTD/xhtml1-transitional.dtd">)",
        R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="pl" lang="pl">)",
        "<head>",
        R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)",
        "<title>Lista</title>",
        "</head>",
        "<body>",
        R"(<span style="font-face:Arial;font-size:10pt">)",
        R"(<p style="font-weight:bold;text-align:center">Lista</p>)",
        R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)",
        R"(<tr style="vertical-align:top">)",
        R"(<td style="font-weight:bold;text-align:left;width:75%" >Nr</td>)",
        R"(<td style="font-weight:bold;text-align:right;width:25%" >Kwota</td>)",
        "</tr>",
        R"(<tr style="vertical-align:top">)",
        R"(<td style=";text-align:left;" >1</td>)",
        R"(<td style=";text-align:right;" >12,50</td>)",
        "</tr>",
        "</table>",
        "</span></body></html>",
    };
    EXPECT_EQ(TableLines(Output), expected);
}

TEST_F(TableScript, RendererMarkup)
{
    Fields = {QStringLiteral("Nr"), QStringLiteral("Kwota"), QStringLiteral("1"), QStringLiteral("12,50")};
    Params.ColCount = 2;
    Params.ColWidths = {0.75, 0.25};
    Params.ColAligns = {1, 2};
    Params.HasSummary = true;
    Params.Title = "Lista";
    Params.Header = QStringLiteral("#pagenum#");
    Params.Footer = QStringLiteral("Wydruk z qm");
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> expected{
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<document>",
        "<head><title>Lista</title></head>",
        R"(<page autodimensions="off" adjustpadding="on" fontface="Arial" fontsize="10pt" width="209mm" )"
        R"(height="297mm" padding-left="20mm" padding-top="20mm" padding-right="20mm" padding-bottom="20mm"/>)",
        "<body>",
        R"(<textfield position="absolute" filltype="pagenum" left="0mm" top="10mm" textalign="center" />)",
        R"(<text position="absolute" left="0mm" top="-10mm" textalign="center">Wydruk z qm</text>)",
        R"(<p fontbold="on" textalign="center">Lista</p>)",
        R"(<table transparent="on" cellpadding="2pt" border-right="0.10mm" border-top="0.10mm" )"
        R"(cellborder-bottom="0.10mm" cellborder-left="0.10mm"><columns>)",
        R"(<col width="75%" textalign="center" />)",
        R"(<col width="25%" textalign="right" />)",
        "</columns>",
        "<trow>",
        "<tcell >Nr</tcell>",
        "<tcell >Kwota</tcell>",
        "</trow>",
        "<trow>",
        R"(<tcell fontbold="on">1</tcell>)",
        R"(<tcell fontbold="on">12,50</tcell>)",
        "</trow>",
        "</table>",
        "</body></document>",
    };
    EXPECT_EQ(TableLines(Output), expected);

    // A PDF table is the same markup.
    const QStringList markup = Output;
    Output.clear();
    Params.OutputForm = tsPDF;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(Output, markup);
}

TEST_F(TableScript, Spreadsheet)
{
    Fields = {QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Opis"),
              QStringLiteral("2026-01-31"), QStringLiteral("12.5"), QStringLiteral("x")};
    Params.ColCount = 3;
    Params.ColTypes = {8, 5, 6};
    Params.HasHeadingRow = true;
    Params.HasSummary = true;
    Params.Title = "Lista";
    Params.OutputForm = tsXLS;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> expected{
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")",
        R"(xmlns:x="urn:schemas-microsoft-com:office:excel")",
        R"(xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet")",
        R"(xmlns:html="http://www.w3.org/TR/REC-html40">)",
        "<Styles>",
        R"(<Style ss:ID="hdr" ss:Name="Header">)",
        R"(<Font ss:Bold="1"/>)",
        "</Style>",
        R"(<Style ss:ID="LongDateStr">)",
        R"(<NumberFormat ss:Format="Long Date"/>)",
        "</Style>",
        R"(<Style ss:ID="LongTimeStr">)",
        R"(<NumberFormat ss:Format="Long Time"/>)",
        "</Style>",
        R"(<Style ss:ID="GeneralDateStr">)",
        R"(<NumberFormat ss:Format="General Date"/>)",
        "</Style>",
        "</Styles>",
        R"(<Worksheet ss:Name="Lista">)",
        "<Table>",
        R"(<Column ss:Index="2" ss:AutoFitWidth="0" ss:Width="110"/>)",
        R"(<Column ss:Index="3" ss:AutoFitWidth="0" ss:Width="110"/>)",
        R"(<Column ss:Index="4" ss:AutoFitWidth="0" ss:Width="110"/>)",
        R"(<Row ss:StyleID="hdr">)",
        R"(<Cell ><Data ss:Type="String">Data</Data></Cell>)",
        R"(<Cell ><Data ss:Type="String">Kwota</Data></Cell>)",
        R"(<Cell ><Data ss:Type="String">Opis</Data></Cell>)",
        "</Row>",
        "<Row>",
        R"(<Cell  ss:StyleID="LongDateStr"><Data ss:Type="DateTime">2026-01-31</Data></Cell>)",
        R"(<Cell ><Data ss:Type="Number">12.5</Data></Cell>)",
        R"(<Cell ><Data ss:Type="String">x</Data></Cell>)",
        "</Row>",
        "</Table></Worksheet></Workbook>",
    };
    EXPECT_EQ(TableLines(Output), expected);
}

TEST_F(TableScript, SpreadsheetCellTypes)
{
    Fields = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    Params.ColCount = 8;
    // The last column has no type: it is text.
    Params.ColTypes = {1, 2, 3, 4, 7, 9, 10};
    Params.OutputForm = tsXLS;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> expected{
        "<Row>",
        R"(<Cell ><Data ss:Type="Boolean">1</Data></Cell>)",
        R"(<Cell ><Data ss:Type="Number">2</Data></Cell>)",
        R"(<Cell ><Data ss:Type="Number">3</Data></Cell>)",
        R"(<Cell ><Data ss:Type="Number">4</Data></Cell>)",
        R"(<Cell  ss:StyleID="GeneralDateStr"><Data ss:Type="DateTime">5</Data></Cell>)",
        R"(<Cell  ss:StyleID="LongTimeStr"><Data ss:Type="DateTime">6</Data></Cell>)",
        R"(<Cell ><Data ss:Type="String">7</Data></Cell>)",
        R"(<Cell ><Data ss:Type="String">8</Data></Cell>)",
        "</Row>",
        "</Table></Worksheet></Workbook>",
    };
    EXPECT_EQ(FromLine("<Row>"), expected);
}

TEST_F(TableScript, UnusableDescriptionsWriteNothing)
{
    Output = {QStringLiteral("kept")};
    Fields = QStringList(7, QStringLiteral("x & y"));
    Params.ColCount = 3;
    for (const TTableScriptType form : {tsHTML, tsFolioview, tsXLS, tsPDF}) {
        Params.OutputForm = form;
        EXPECT_FALSE(MakeTableScript(Params));
    }
    // A refused table leaves the caller's texts unescaped.
    EXPECT_EQ(Fields, QStringList(7, QStringLiteral("x & y")));
    Params.ColCount = 0;
    Fields.clear();
    EXPECT_FALSE(MakeTableScript(Params));
    Params.ColCount = 1;
    Params.Output = nullptr;
    EXPECT_FALSE(MakeTableScript(Params));
    Params.Output = &Output;
    Params.Fields = nullptr;
    EXPECT_FALSE(MakeTableScript(Params));
    EXPECT_EQ(Output, QStringList{QStringLiteral("kept")});
}

TEST_F(TableScript, AppendsToTheOutputAndCountsRows)
{
    Output = {QStringLiteral("kept")};
    Fields = QStringList(6, QStringLiteral("x"));
    Params.ColCount = 3;
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(Output.first(), QStringLiteral("kept"));
    EXPECT_EQ(TableLines(Output).count("<trow>"), 2);
}

TEST_F(TableScript, NoRowsGiveHeadEmptyTableAndClosing)
{
    Params.ColCount = 3;
    Params.OutputForm = tsHTML;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> lines = TableLines(Output);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QList<QByteArray>{R"(<table width="100%" border="1" cellspacing="1" cellpadding="1">)", "</table>",
                                 "</span></body></html>"}));
    // Neither title line for an empty title; the title element stays.
    EXPECT_TRUE(lines.contains("<title></title>"));
    EXPECT_FALSE(lines.join().contains("<p "));
}

TEST_F(TableScript, MissingWidthsAreEqual)
{
    Fields = QStringList(4, QStringLiteral("x"));
    Params.ColCount = 4;
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(TableLines(Output).count(R"(<col width="100%" textalign="left" />)"), 4);

    Output.clear();
    Params.OutputForm = tsHTML;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(TableLines(Output).count(R"(<td style=";text-align:left;width:25%" >x</td>)"), 4);
}

TEST_F(TableScript, WidthsAreNormalisedOnlyInHtml)
{
    Fields = QStringList(2, QStringLiteral("x"));
    Params.ColCount = 2;
    Params.ColWidths = {2, 1};
    Params.OutputForm = tsHTML;
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> html = TableLines(Output);
    EXPECT_TRUE(html.contains(R"(<td style=";text-align:left;width:66%" >x</td>)"));
    EXPECT_TRUE(html.contains(R"(<td style=";text-align:left;width:33%" >x</td>)"));

    Output.clear();
    Params.OutputForm = tsFolioview;
    // A width that is not above 0 counts as 1.
    Params.ColWidths = {2, -1};
    ASSERT_TRUE(MakeTableScript(Params));
    const QList<QByteArray> markup = TableLines(Output);
    EXPECT_TRUE(markup.contains(R"(<col width="200%" textalign="left" />)"));
    EXPECT_TRUE(markup.contains(R"(<col width="100%" textalign="left" />)"));
}

TEST_F(TableScript, OneRowThatIsHeadingAndSummary)
{
    Fields = {QStringLiteral("a"), QStringLiteral("b")};
    Params.ColCount = 2;
    Params.ColTypes = {2, 8};
    Params.HasHeadingRow = true;
    Params.HasSummary = true;
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(TableLines(Output).count(R"(<tcell fontbold="on">a</tcell>)"), 1);

    Output.clear();
    Params.OutputForm = tsXLS;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(FromLine(R"(<Row ss:StyleID="hdr">)").mid(0, 3),
              (QList<QByteArray>{R"(<Row ss:StyleID="hdr">)", R"(<Cell ><Data ss:Type="String">a</Data></Cell>)",
                                 R"(<Cell ><Data ss:Type="String">b</Data></Cell>)"}));
}

TEST_F(TableScript, HeaderAndFooterFields)
{
    Fields = {QStringLiteral("x")};
    Params.ColCount = 1;
    Params.OutputForm = tsFolioview;
    Params.HeaderLeft = 5;
    Params.HeaderAlign = 2;
    struct {
        QString header;
        QByteArray line;
    } const cases[] = {
        {QStringLiteral("#pagecount#"),
         R"(<textfield position="absolute" filltype="pagecount" left="5mm" top="10mm" textalign="right" />)"},
        {QStringLiteral("#date#"),
         R"(<textfield position="absolute" filltype="date" left="5mm" top="10mm" textalign="right" />)"},
        {QStringLiteral("#time#"),
         R"(<textfield position="absolute" filltype="time" left="5mm" top="10mm" textalign="right" />)"},
        {QStringLiteral("#datetime#"),
         R"(<textfield position="absolute" filltype="datetime" left="5mm" top="10mm" textalign="right" />)"},
        {QStringLiteral("Strona #pagenum#"),
         R"(<text position="absolute" left="5mm" top="10mm" textalign="right">Strona #pagenum#</text>)"},
        {QStringLiteral("#PAGENUM#"),
         R"(<text position="absolute" left="5mm" top="10mm" textalign="right">#PAGENUM#</text>)"},
    };
    for (const auto& c : cases) {
        Output.clear();
        Params.Header = c.header;
        ASSERT_TRUE(MakeTableScript(Params));
        EXPECT_EQ(MarkupLineBytes(Output.at(5)), c.line);
    }
}

TEST_F(TableScript, FieldsHoldTheEscapedTextsWhileTitleHeaderAndFooterStay)
{
    Fields = {QStringLiteral("A & B"), QStringLiteral("<x>"), QStringLiteral("Żółć \"x\""), QStringLiteral("12,50")};
    Params.ColCount = 2;
    Params.Title = "T & T";
    Params.Header = QStringLiteral("H & H");
    Params.Footer = QStringLiteral("<F>");
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_EQ(Fields, (QStringList{QStringLiteral("A &amp; B"), QStringLiteral("&lt;x&gt;"),
                                   QStringLiteral("Żółć &quot;x&quot;"), QStringLiteral("12,50")}));
    EXPECT_EQ(Params.Title, QByteArray("T & T"));
    EXPECT_EQ(Params.Header, QStringLiteral("H & H"));
    EXPECT_EQ(Params.Footer, QStringLiteral("<F>"));
    const QList<QByteArray> lines = TableLines(Output);
    EXPECT_TRUE(lines.contains("<tcell >A &amp; B</tcell>"));
    EXPECT_TRUE(lines.contains("<tcell >\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87 &quot;x&quot;</tcell>"));
    EXPECT_TRUE(lines.contains(R"(<text position="absolute" left="0mm" top="10mm" textalign="center">H &amp; H</text>)"));
}

TEST_F(TableScript, UnknownAlignmentIsLeft)
{
    Fields = {QStringLiteral("x")};
    Params.ColCount = 1;
    Params.ColAligns = {7};
    Params.OutputForm = tsFolioview;
    ASSERT_TRUE(MakeTableScript(Params));
    EXPECT_TRUE(TableLines(Output).contains(R"(<col width="100%" textalign="left" />)"));
}

TEST_F(TableScript, EveryFormIsWellFormedWithReservedAndPolishText)
{
    Fields = {QStringLiteral("Nazwa & opis"), QStringLiteral("<Kwota>"), QStringLiteral("Żółć \"gęślą\" 'jaźń'"),
              QStringLiteral("1 < 2 & 3 > 2")};
    Params.ColCount = 2;
    Params.ColTypes = {6, 6};
    Params.HasHeadingRow = true;
    Params.Title = QByteArray("Sprzeda\xBF & <zakup> \xA3\xCA"); // "Sprzedaż & <zakup> ŁĘ" in Windows-1250
    Params.Header = QStringLiteral("Żółw & <żaba>");
    Params.Footer = QStringLiteral("#pagenum#");
    for (const TTableScriptType form : {tsHTML, tsFolioview, tsXLS}) {
        Output.clear();
        Params.OutputForm = form;
        ASSERT_TRUE(MakeTableScript(Params));
        const QByteArray document = JoinMarkupLines(Output);
        QByteArray errors;
        EXPECT_EQ(Markuptest::XmllintNoout(document, &errors), 0) << int(form) << errors.constData();
        EXPECT_EQ(Markuptest::IconvFromUtf8(document), 0) << int(form);
        // The sheet name holds the first 30 bytes of the escaped title: the references count
        // whole, and "\xC5\x81\xC4\x98" stays beyond the cut.
        const QByteArray title = form == tsXLS
                                     ? QByteArray("<Worksheet ss:Name=\"Sprzeda\xC5\xBC &amp; &lt;zakup&gt; \">")
                                     : QByteArray("Sprzeda\xC5\xBC &amp; &lt;zakup&gt; \xC5\x81\xC4\x98");
        EXPECT_TRUE(document.contains(title)) << int(form);
    }
}

struct TableSheetCase {
    const char* name;
    QByteArray ansiTitle;
    QByteArray sheetName;
};

class TableScriptSheetName : public TableScript, public ::testing::WithParamInterface<TableSheetCase> {};

TEST_P(TableScriptSheetName, IsShortWithoutForbiddenCharactersAndWellFormed)
{
    const TableSheetCase& c = GetParam();
    Params.ColCount = 1;
    Params.Title = c.ansiTitle;
    Params.OutputForm = tsXLS;
    ASSERT_TRUE(MakeTableScript(Params));
    const QByteArray line = "<Worksheet ss:Name=\"" + c.sheetName + "\">";
    EXPECT_TRUE(TableLines(Output).contains(line)) << MarkupLineBytes(Output.at(19)).constData();
    EXPECT_EQ(Markuptest::XmllintNoout(JoinMarkupLines(Output)), 0);
    EXPECT_EQ(Markuptest::IconvFromUtf8(JoinMarkupLines(Output)), 0);
    EXPECT_LE(c.sheetName.size(), 30);
    // What Excel reads: at most 31 characters.
    EXPECT_LE(Textmorph::FilterEntitiesOut_2(QString::fromUtf8(c.sheetName)).size(), 31);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TableScriptSheetName,
    ::testing::Values(
        TableSheetCase{"Empty", "", ""},
        TableSheetCase{"Forbidden", "a*b/c:d?e[f\\g]h", "a_b_c_d_e_f_g_h"},
        TableSheetCase{"LongAscii", "Zestawienie przychodow za rok 2026", "Zestawienie przychodow za rok "},
        // 40 characters, 12 of them two bytes long in UTF-8: the cut at 30 bytes falls inside "ę"
        // and keeps the whole "ą" before it.
        TableSheetCase{"LongPolishWithSlash",
                       "Zestawienie \xBF\xF3\xB3tych/ks. \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF 2026 r",
                       "Zestawienie \xC5\xBC\xC3\xB3\xC5\x82tych_ks. \xC4\x85"},
        // The escaped title is cut: "&amp;" counts five bytes.
        TableSheetCase{"EntityWithinTheCut", "Przychody i rozchody R & D 2026 rok", "Przychody i rozchody R &amp; D"},
        // A cut inside "&amp;" would leave a broken reference: the name ends before it.
        TableSheetCase{"EntitySplitByTheCut", "Zestawienie kosztow firmy A&B 2026", "Zestawienie kosztow firmy A"},
        // Polish letters count their UTF-8 bytes, the reference its five.
        TableSheetCase{"PolishAndEntity", "Zyski \xB3\xB9" "czne & straty 2026",
                       "Zyski \xC5\x82\xC4\x85" "czne &amp; straty 20"},
        TableSheetCase{"Short", "Kasa & bank", "Kasa &amp; bank"}),
    [](const ::testing::TestParamInfo<TableSheetCase>& info) { return std::string(info.param.name); });
