#include "printing/markup/folioviewerscriptbase.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/printimagescript.h"
#include "printing/markup/standarddocumentscript.h"

#include "printing/markup/tests/markuptestenv.h"

#include <gtest/gtest.h>

namespace {

// A script with one body line.
class ScriptBaseTestScript : public TStandardDocumentScript {
public:
    void GenerateBody() override { AppendLine("<p>body</p>"); }
};

QStringList ScriptBaseLines(std::initializer_list<QByteArray> lines)
{
    QStringList result;
    for (const QByteArray& line : lines)
        Folioviewscript::AppendMarkupLine(result, line);
    return result;
}

const QByteArray kScriptBasePageLine209 =
    R"(</head><page autodimensions="off" adjustpadding="off" width="209mm" height="297mm" padding-left="25mm" )"
    R"(padding-top="25mm" padding-right="25mm" padding-bottom="25mm" interln="100%" fontface="Times New Roman" )"
    R"(fontsize="12" fontcolor="#000000" fontbold="off" fontitalic="off" fontunderline="off"/><body>)";

} // namespace

class FolioviewerScriptBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }
};

TEST_F(FolioviewerScriptBase, ConstructorValuesWriteThePrintersPageLine)
{
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    QStringList output{QStringLiteral("left over")};
    script.Make(output);
    EXPECT_EQ(output, ScriptBaseLines({"<document><head><title></title>", kScriptBasePageLine209, "<p>body</p>",
                                       "</body></document>"}));
}

TEST_F(FolioviewerScriptBase, PageSizeSetBeforeMakeGivesWayToThePrinter)
{
    const auto printer = Markuptest::A4At600(Vcl::poLandscape);
    ScriptBaseTestScript script;
    script.SetPageWidth(100);
    script.SetPageHeight(100);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(script.PageWidth(), 297u);
    EXPECT_EQ(script.PageHeight(), 209u);
    EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(1)).contains(R"(width="297mm" height="209mm")"));
}

TEST_F(FolioviewerScriptBase, WithoutAnInstalledPrinterThePageIsA4)
{
    Vcl::Printer();
    auto system = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
    ScriptBaseTestScript script;
    script.SetMetrics();
    Vcl::SetPrinter(std::move(system));
    EXPECT_EQ(script.PageWidth(), 210u);
    EXPECT_EQ(script.PageHeight(), 297u);
}

TEST_F(FolioviewerScriptBase, StyleLinesStandBetweenStyleTags)
{
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    Folioviewscript::AppendMarkupLine(script.Styles(), R"(<class name="h1" fontsize="16pt" />)");
    Folioviewscript::AppendMarkupLine(script.Styles(), R"(<class name="x" />)");
    QStringList output;
    script.Make(output);
    EXPECT_EQ(output, ScriptBaseLines({"<document><head><title></title>", "<style>",
                                       R"(<class name="h1" fontsize="16pt" />)", R"(<class name="x" />)", "</style>",
                                       kScriptBasePageLine209, "<p>body</p>", "</body></document>"}));
}

TEST_F(FolioviewerScriptBase, PageLineCarriesEverySetting)
{
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    script.SetPageAutoDimensions(true);
    script.SetPageAdjustPadding(true);
    script.SetMarginLeft(10);
    script.SetMarginTop(11);
    script.SetMarginRight(12);
    script.SetMarginBottom(13);
    script.SetInterline(150);
    script.SetFontName("Arial");
    script.SetBaseFontSize(9);
    script.SetFontColor(0xFF8000);
    script.SetFontStyles(Vcl::fsBold | Vcl::fsUnderline | Vcl::fsStrikeOut);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(Folioviewscript::MarkupLineBytes(output.at(1)),
              QByteArray(R"(</head><page autodimensions="on" adjustpadding="on" width="209mm" height="297mm" )"
                         R"(padding-left="10mm" padding-top="11mm" padding-right="12mm" padding-bottom="13mm" )"
                         R"(interln="150%" fontface="Arial" fontsize="9" fontcolor="#0080ff" fontbold="on" )"
                         R"(fontitalic="off" fontunderline="on"/><body>)"));
}

TEST_F(FolioviewerScriptBase, FontNameFromTheSettingsIsEscaped)
{
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    script.SetFontName("A\" onload=\"x");
    QStringList output;
    script.Make(output);
    EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(1)).contains(R"(fontface="A&quot; onload=&quot;x")"));
}

struct ScriptBaseMetricsCase {
    quint32 baseSize;
    quint32 interline;
    quint32 big;
    quint32 small;
    quint32 interlineAfter;
    double overflow;
    double cellPadding;
    double fullLineHeight;
};

class FolioviewerScriptMetrics : public FolioviewerScriptBase,
                                 public ::testing::WithParamInterface<ScriptBaseMetricsCase> {};

TEST_P(FolioviewerScriptMetrics, DerivesSizesAndFactors)
{
    const ScriptBaseMetricsCase& c = GetParam();
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    script.SetBaseFontSize(c.baseSize);
    script.SetInterline(c.interline);
    script.SetMetrics();
    EXPECT_EQ(script.BigFontSize(), c.big);
    EXPECT_EQ(script.SmallFontSize(), c.small);
    EXPECT_EQ(script.Interline(), c.interlineAfter);
    EXPECT_DOUBLE_EQ(script.LineOverflow(), c.overflow);
    EXPECT_DOUBLE_EQ(script.CellPadding(), c.cellPadding);
    EXPECT_DOUBLE_EQ(script.FullLineHeight(), c.fullLineHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FolioviewerScriptMetrics,
                         ::testing::Values(ScriptBaseMetricsCase{12, 100, 16, 10, 100, 0.0, 0.1, 1.0},
                                           ScriptBaseMetricsCase{10, 90, 13, 8, 100, 0.0, 0.1, 1.0},
                                           ScriptBaseMetricsCase{1, 200, 1, 1, 200, 1.0, 0.25, 2.0},
                                           ScriptBaseMetricsCase{8, 150, 10, 6, 150, 0.5, 0.25, 1.5},
                                           ScriptBaseMetricsCase{5, 120, 7, 4, 120, 0.2, 0.2, 1.2}));

TEST_F(FolioviewerScriptBase, InterlineBelowNormalIsWrittenAsNormal)
{
    const auto printer = Markuptest::A4At600();
    ScriptBaseTestScript script;
    script.SetInterline(90);
    QStringList output;
    script.Make(output);
    EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(1)).contains(R"(interln="100%")"));
}

TEST_F(FolioviewerScriptBase, TitlesReachTheDocumentEscapedAndWellFormed)
{
    const auto printer = Markuptest::A4At600();
    struct {
        QString title;
        QByteArray bytes;
    } const cases[] = {
        {QStringLiteral("Zakup & <sprzedaż>"), "Zakup &amp; &lt;sprzeda\xC5\xBC&gt;"},
        {QStringLiteral("Łąka Ęą"), "\xC5\x81\xC4\x85ka \xC4\x98\xC4\x85"},
    };
    for (const auto& c : cases) {
        ScriptBaseTestScript script;
        script.SetTitle(c.title);
        QStringList output;
        script.Make(output);
        EXPECT_EQ(Folioviewscript::MarkupLineBytes(output.at(0)), "<document><head><title>" + c.bytes + "</title>");
        const QByteArray document = Folioviewscript::JoinMarkupLines(output);
        QByteArray errors;
        EXPECT_EQ(Markuptest::XmllintNoout(document, &errors), 0) << errors.constData();
        EXPECT_EQ(Markuptest::IconvFromUtf8(document), 0);
    }
}

TEST_F(FolioviewerScriptBase, MakeFontStrWritesColourAndThreeSwitches)
{
    ScriptBaseTestScript script;
    EXPECT_EQ(script.MakeFontStr(0xFF, Vcl::fsItalic),
              QByteArray(R"(fontcolor="#ff0000" fontbold="off" fontitalic="on" fontunderline="off")"));
}

TEST_F(FolioviewerScriptBase, ImageScriptWritesOneFittedImage)
{
    const auto printer = Markuptest::A4At600();
    TPrintImageScript script;
    EXPECT_EQ(script.MarginLeft(), 10u);
    EXPECT_EQ(script.MarginBottom(), 10u);
    EXPECT_EQ(script.FontName(), QByteArray("Arial"));
    EXPECT_EQ(script.HorzAlign(), 1u);
    EXPECT_EQ(script.VertAlign(), 0u);
    script.SetPath(QStringLiteral("/tmp/skan & zdjęcie.png"));
    QStringList output;
    script.Make(output);
    ASSERT_EQ(output.size(), 4);
    EXPECT_EQ(Folioviewscript::MarkupLineBytes(output.at(2)),
              QByteArray(R"(<img scaling="quality" proportions="fittoparent" align="center" valign="top" )"
                         "src=\"/tmp/skan &amp; zdj\xC4\x99\x63ie.png\" />"));
    EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(1)).contains(R"(padding-left="10mm")"));
    EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(1)).contains(R"(fontface="Arial")"));
}

TEST_F(FolioviewerScriptBase, ImageAlignmentWords)
{
    const auto printer = Markuptest::A4At600();
    struct {
        quint32 horz;
        quint32 vert;
        QByteArray words;
    } const cases[] = {
        {0, 4, R"(align="left" valign="middle")"},
        {2, 8, R"(align="right" valign="bottom")"},
        {3, 1, R"(align="" valign="")"},
    };
    for (const auto& c : cases) {
        TPrintImageScript script;
        script.SetHorzAlign(c.horz);
        script.SetVertAlign(c.vert);
        QStringList output;
        script.Make(output);
        EXPECT_TRUE(Folioviewscript::MarkupLineBytes(output.at(2)).contains(c.words)) << c.words.constData();
    }
}
