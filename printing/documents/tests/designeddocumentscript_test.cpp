#include "printing/documents/designeddocumentscript.h"

#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tests/markuptestenv.h"

#include <gtest/gtest.h>

namespace {

// A printout shaped as the designed ones are: its layout comes from the receipts' section, and
// the order of layout and metrics is the test's choice.
class DesignedTestScript : public TDesignedDocumentScript {
public:
    explicit DesignedTestScript(bool layoutFirst, bool landscape = false)
        : FLayoutFirst(layoutFirst)
        , FLandscape(landscape)
    {
    }

    void LoadPageLayout(const TMySettings& settings) override { FPageLayout->Assign(*settings.InternalReceiptLayout()); }

    void Make(QStringList& output) override
    {
        BeginOutput(output);
        if (FLandscape)
            Vcl::Printer()->SetOrientation(Vcl::poLandscape);
        if (FLayoutFirst) {
            ApplyPageLayout();
            SetMetrics();
        } else {
            SetMetrics();
            ApplyPageLayout();
        }
        FTitle = QStringLiteral("Dowód nr 1/2026");
        Folioviewscript::AppendMarkupLine(FStyles, H1StyleClass());
        Folioviewscript::AppendMarkupLine(FStyles, RightCellStyleClass());
        GenerateHeader();
        AppendLine(LabelRow("Kwota:", "12,50"));
        GenerateFooter();
    }

private:
    bool FLayoutFirst;
    bool FLandscape;
};

QByteArray DesignedLine(const QStringList& output, int index)
{
    return Folioviewscript::MarkupLineBytes(output.at(index));
}

} // namespace

class DesignedDocumentScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }
    void SetUp() override { Printer = Markuptest::A4At600(); }
    void TearDown() override { Vcl::Printer()->SetOrientation(Vcl::poPortrait); }

    std::unique_ptr<Markuptest::ScopedPrinter> Printer;
};

TEST_F(DesignedDocumentScript, WithoutALoadedLayoutPrintsArial10With15mmMargins)
{
    DesignedTestScript script(true);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(output.size(), 8);
    EXPECT_EQ(DesignedLine(output, 0), QByteArray("<document><head><title>Dow\xC3\xB3\x64 nr 1/2026</title>"));
    EXPECT_EQ(DesignedLine(output, 1), QByteArray("<style>"));
    EXPECT_EQ(DesignedLine(output, 2), QByteArray(R"(<class name="h1" fontsize="13pt" fontbold="on" margin-bottom="1ln" />)"));
    EXPECT_EQ(DesignedLine(output, 3), QByteArray(R"(<class name="rightcell" padding-left="2ln" />)"));
    EXPECT_EQ(DesignedLine(output, 5),
              QByteArray(R"(</head><page autodimensions="off" adjustpadding="off" width="209mm" height="297mm" )"
                         R"(padding-left="15mm" padding-top="15mm" padding-right="15mm" padding-bottom="15mm" )"
                         R"(interln="100%" fontface="Arial" fontsize="10" fontcolor="#000000" fontbold="off" )"
                         R"(fontitalic="off" fontunderline="off"/><body>)"));
    EXPECT_EQ(DesignedLine(output, 6),
              QByteArray(R"(<trow><tcell>Kwota:</tcell><tcell class="rightcell"><text valign="middle">12,50</text></tcell></trow>)"));
}

TEST_F(DesignedDocumentScript, LayoutBeforeOrAfterTheMetrics)
{
    TMySettings settings;
    TPageLayoutParams& layout = *settings.InternalReceiptLayout();
    layout.SetFontName(QStringLiteral("Verdana"));
    layout.SetFontSize(8);
    layout.SetMarginLeft(11);
    layout.SetMarginTop(12);
    layout.SetMarginRight(13);
    layout.SetMarginBottom(14);

    DesignedTestScript layoutFirst(true);
    layoutFirst.LoadPageLayout(settings);
    QStringList output;
    layoutFirst.Make(output);
    EXPECT_EQ(layoutFirst.BigFontSize(), 10u);
    EXPECT_EQ(layoutFirst.SmallFontSize(), 6u);
    EXPECT_TRUE(DesignedLine(output, 5).contains(R"(padding-left="11mm" padding-top="12mm" padding-right="13mm" )"
                                                 R"(padding-bottom="14mm" interln="100%" fontface="Verdana" fontsize="8")"));

    DesignedTestScript metricsFirst(false);
    metricsFirst.LoadPageLayout(settings);
    metricsFirst.Make(output);
    EXPECT_EQ(metricsFirst.BigFontSize(), 16u);
    EXPECT_EQ(metricsFirst.SmallFontSize(), 10u);
    EXPECT_EQ(DesignedLine(output, 2), QByteArray(R"(<class name="h1" fontsize="16pt" fontbold="on" margin-bottom="1ln" />)"));
    EXPECT_TRUE(DesignedLine(output, 5).contains(R"(fontface="Verdana" fontsize="8")"));
}

TEST_F(DesignedDocumentScript, LoadsTheLayoutOfTheProgramsSettings)
{
    TPageLayoutParams& layout = *Settings()->InternalReceiptLayout();
    const auto saved = layout.Prolifer();
    layout.SetFontName(QStringLiteral("Łódź Sans"));
    layout.SetFontSize(11);

    DesignedTestScript script(true);
    script.LoadPageLayout(*Settings());
    layout.Assign(*saved);
    EXPECT_EQ(script.PageLayout().FontName(), QStringLiteral("Łódź Sans"));
    script.ApplyPageLayout();
    // The script's face name is in the code page; the page line carries it as UTF-8.
    EXPECT_EQ(script.FontName(), QByteArray("\xA3\xF3\x64\x9F Sans"));
    EXPECT_EQ(script.BaseFontSize(), 11u);
}

TEST_F(DesignedDocumentScript, ApplyingTheLayoutLeavesTheRestAlone)
{
    DesignedTestScript script(true);
    script.SetInterline(150);
    script.SetTitle(QStringLiteral("t"));
    script.SetFontStyles(Vcl::fsBold);
    script.SetFontColor(0xFF);
    script.SetPageWidth(1);
    script.ApplyPageLayout();
    EXPECT_EQ(script.Interline(), 150u);
    EXPECT_EQ(script.Title(), QStringLiteral("t"));
    EXPECT_EQ(script.FontStyles(), Vcl::TFontStyles(Vcl::fsBold));
    EXPECT_EQ(script.FontColor(), 0xFF);
    EXPECT_EQ(script.PageWidth(), 1u);
    EXPECT_EQ(script.BigFontSize(), 0u);
}

// A size below zero cannot come from the settings file or the layout frame, only from code; it
// goes into the page line as 0 rather than wrapping round to a four-billion-point font.
TEST_F(DesignedDocumentScript, ANegativeLayoutSizeIsNoSizeRatherThanAHugeOne)
{
    DesignedTestScript script(false);
    script.PageLayout().SetFontSize(-1);
    script.PageLayout().SetMarginLeft(-5);
    script.PageLayout().SetMarginBottom(7);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(script.BaseFontSize(), 0u);
    EXPECT_TRUE(DesignedLine(output, 5).contains(R"(padding-left="0mm" padding-top="15mm" padding-right="15mm" )"
                                                 R"(padding-bottom="7mm")"))
        << DesignedLine(output, 5).constData();
}

TEST_F(DesignedDocumentScript, PageSizeIsThePrintersInItsOrientationNeverTheLayouts)
{
    DesignedTestScript script(false, true);
    QStringList output;
    script.Make(output);
    EXPECT_TRUE(DesignedLine(output, 5).contains(R"(width="297mm" height="209mm")"));
    // The orientation stays for the next printout.
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    DesignedTestScript next(true);
    next.Make(output);
    EXPECT_TRUE(DesignedLine(output, 5).contains(R"(width="297mm" height="209mm")"));
}
