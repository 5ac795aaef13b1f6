#include "printing/markup/folioviewscript.h"

#include "printing/markup/tests/markuptestenv.h"

#include <gtest/gtest.h>

using namespace Folioviewscript;

class FolioviewScript : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Markuptest::BindTextmorph(); }
};

TEST_F(FolioviewScript, EscapesReservedCharactersAndEncodesUtf8)
{
    EXPECT_EQ(StrForRenderW(QStringLiteral("Zakup & <sprzedaż>")), QByteArray("Zakup &amp; &lt;sprzeda\xC5\xBC&gt;"));
    EXPECT_EQ(StrForRender(QStringLiteral("\"a'b\"")), QByteArray("&quot;a&apos;b&quot;"));
    EXPECT_EQ(StrForRenderW(QString()), QByteArray());
    // A character outside the basic plane stays whole.
    EXPECT_EQ(StrForRenderW(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("\xF0\x9F\x98\x80"));
}

TEST_F(FolioviewScript, GivesTheBytesOfTextmorphsEscapingAndEncoding)
{
    const QString texts[] = {
        QStringLiteral("plain 123"), QStringLiteral("Przedsiębiorstwo „Łódź” Sp. z o.o."),
        QStringLiteral("a & b < c > d \" e ' f\tg\nh\r"), QStringLiteral("żółć & <gęś>"),
        QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC"), QStringLiteral("~`!@#$%^*()_+-={}[]|\\:;,./?"),
    };
    for (const QString& text : texts) {
        const QByteArray textmorphs = Textmorph::UnicodeToUTF8_2(Textmorph::FilterEntitiesIn_2(text, 0));
        EXPECT_EQ(StrForRender(text), textmorphs) << text.toStdString();
        QByteArray appended("x");
        AppendForRender(appended, text);
        EXPECT_EQ(appended, "x" + textmorphs) << text.toStdString();
    }
}

TEST_F(FolioviewScript, AnsiFormDecodesTheCodePageFirst)
{
    // "Łódź & co" in Windows-1250.
    EXPECT_EQ(StrForRenderA(QByteArray("\xA3\xF3\x64\x9F & co")), QByteArray("\xC5\x81\xC3\xB3\x64\xC5\xBA &amp; co"));
}

TEST_F(FolioviewScript, LeavesOutCharactersXmlCannotCarry)
{
    const QString text = QStringLiteral("a") + QChar(0x01) + QChar(0x1F) + QStringLiteral("b") + QChar(0xD800) +
                         QStringLiteral("c") + QChar(0xDC00) + QChar(0xFFFE) + QStringLiteral("\t\n");
    EXPECT_EQ(StrForRenderW(text), QByteArray("abc&#9;&#10;"));
}

TEST_F(FolioviewScript, ColourTextIsRedGreenBlueInLowerCase)
{
    EXPECT_EQ(VCLColorToHTMLColorStr(0xFF8000), QByteArray("#0080ff"));
    EXPECT_EQ(VCLColorToHTMLColorStr(0), QByteArray("#000000"));
    // A system colour's flag byte is dropped, not resolved.
    EXPECT_EQ(VCLColorToHTMLColorStr(Pictura::TColor(0x8000000F)), QByteArray("#0f0000"));
}

TEST_F(FolioviewScript, MeasuresThePrintersWholeSheet)
{
    const auto printer = Markuptest::A4At600();
    unsigned pw = 0, ph = 0;
    GetPrintablePageDimensionsPx(pw, ph);
    EXPECT_EQ(pw, 4960u);
    EXPECT_EQ(ph, 7016u);
    double w = 0, h = 0;
    GetPrintablePageDimensionsIn(w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 11);
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_EQ(w, 209);
    EXPECT_EQ(h, 297);

    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_EQ(w, 297);
    EXPECT_EQ(h, 209);
}

TEST_F(FolioviewScript, DifferentResolutionsPerAxis)
{
    const Markuptest::ScopedPrinter printer(2480, 7016, 300, 600);
    double w = 0, h = 0;
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_EQ(w, 209);
    EXPECT_EQ(h, 297);
}

TEST_F(FolioviewScript, PrinterWithoutResolutionMeasuresNothing)
{
    const Markuptest::ScopedPrinter printer(4960, 7016, 0, 0);
    double w = -1, h = -1;
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // A sheet of equal sides passes the paper tests, whatever its size.
    EXPECT_TRUE(IsPaperA4());
}

TEST_F(FolioviewScript, WithoutAnInstalledPrinterTheSheetIsA4)
{
    // The virtual printer stands in when CUPS offers none.
    Vcl::Printer();
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
    double w = 0, h = 0;
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_EQ(w, 210);
    EXPECT_EQ(h, 297);
    EXPECT_TRUE(IsPaperA4());
    Vcl::SetPrinter(std::move(previous));

    // Whatever this machine has, the process's own printer has a sheet.
    GetPrintablePageDimensionsMm(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    if (!Vcl::Printer()->Device()) {
        EXPECT_EQ(w, 210);
        EXPECT_EQ(h, 297);
    }
}

struct FolioviewPaperCase {
    const char* name;
    int widthMm;
    int heightMm;
    bool a4;
    bool a5;
};

class FolioviewPaper : public FolioviewScript, public ::testing::WithParamInterface<FolioviewPaperCase> {};

TEST_P(FolioviewPaper, TestsAtLeastTheSizeInEitherOrientation)
{
    const FolioviewPaperCase& c = GetParam();
    // 254 dpi: ten pixels a millimetre; half a millimetre more keeps the floor off the edge.
    const Markuptest::ScopedPrinter printer(c.widthMm * 10 + 5, c.heightMm * 10 + 5, 254, 254);
    EXPECT_EQ(IsPaperA4(), c.a4);
    EXPECT_EQ(IsPaperA5(), c.a5);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, FolioviewPaper,
    ::testing::Values(FolioviewPaperCase{"A4Floored", 209, 297, true, true},
                      FolioviewPaperCase{"A4Landscape", 297, 210, true, true},
                      FolioviewPaperCase{"ShortA4", 209, 294, false, true},
                      FolioviewPaperCase{"A3", 297, 420, true, true},
                      FolioviewPaperCase{"A5", 148, 210, false, true},
                      FolioviewPaperCase{"A5Landscape", 210, 148, false, true},
                      FolioviewPaperCase{"A6", 105, 148, false, false},
                      FolioviewPaperCase{"SmallSquare", 100, 100, true, true},
                      FolioviewPaperCase{"Nothing", 0, 0, true, true},
                      FolioviewPaperCase{"SquareA5Long", 210, 210, true, true},
                      FolioviewPaperCase{"SquareA4Long", 300, 300, true, true}),
    [](const ::testing::TestParamInfo<FolioviewPaperCase>& info) { return std::string(info.param.name); });

TEST(FolioviewFilterInserts, ReplacesLeftToRight)
{
    EXPECT_EQ(FilterInserts("a#x#b#x#", "#x#", "1"), QByteArray("a1b1"));
    EXPECT_EQ(FilterInserts("abc", "", "z"), QByteArray("abc"));
    EXPECT_EQ(FilterInserts("", "a", "z"), QByteArray());
    EXPECT_EQ(FilterInserts("aaa", "aa", "b"), QByteArray("ba"));
    EXPECT_EQ(FilterInserts("abc", "abc", ""), QByteArray());
    // A replacement holding the search text ends: the inserted text is not searched again.
    EXPECT_EQ(FilterInserts("x-x", "x", "xx"), QByteArray("xx-xx"));
}

TEST(FolioviewFilterInserts, LeavesNoOccurrenceWhereAReplacementMeetsItsNeighbours)
{
    // Each replacement is followed by a new search from the start, so occurrences that the
    // replacements make go too.
    EXPECT_EQ(FilterInserts("aabb", "ab", ""), QByteArray());
    EXPECT_EQ(FilterInserts("x<<a>>y", "<a>", "a"), QByteArray("xay"));
    EXPECT_EQ(FilterInserts("abb", "ab", "a"), QByteArray("a"));
}

TEST(FolioviewAlignWords, NamesTheThreeAlignments)
{
    EXPECT_EQ(HorzAlignWord(0), QByteArray("left"));
    EXPECT_EQ(HorzAlignWord(1), QByteArray("center"));
    EXPECT_EQ(HorzAlignWord(2), QByteArray("right"));
    EXPECT_EQ(HorzAlignWord(3), QByteArray());
}
