#include "printing/documents/booksummaryscript.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/model/booksummary.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::Amount;
using Documentstest::Line;

namespace {

// A year that ended with a loss: the costs exceed the revenue.
class BookSummaryScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        Summary.Year = 2025;
        Summary.Revenue.SetValue(Amount(12345678));
        Summary.OpeningStock.SetValue(Amount(1000000));
        Summary.GoodsPurchases.SetValue(Amount(9876543));
        Summary.SideCosts.SetValue(Amount(50));
        Summary.ClosingStock.SetValue(Amount(2000000));
        Summary.OtherExpenses.SetValue(Amount(5000000));
        Summary.WagesInKind.SetValue(Currency());
        Summary.TotalCosts.SetValue(Amount(13876593));
        Summary.Income.SetValue(Amount(-1530915));
    }

    QStringList Make()
    {
        TBookSummaryScript script;
        script.LoadPageLayout(*Settings());
        script.SetBookSummary(&Summary);
        QStringList output;
        script.Make(output);
        return output;
    }

    TBookSummary Summary;
};

TEST_F(BookSummaryScriptTest, LossMatchesItsGoldenDocument)
{
    ExpectGolden(Make(), QStringLiteral("booksummary.xml"));
}

TEST_F(BookSummaryScriptTest, ShowsTheFiguresAsComputedAndNeverLeavesARowOut)
{
    const QByteArray table = Line(Make(), 3);
    // The revenue and the total costs stand twice, always with the same text; the summary's
    // figures are not added up again (its total does not match its parts here).
    Summary.TotalCosts.SetValue(Amount(1));
    const QByteArray changed = Line(Make(), 3);
    EXPECT_EQ(changed.count(">123\xC2\xA0\x34\x35\x36,78</tcell>"), 2);
    EXPECT_EQ(changed.count(">0,01</tcell>"), 2);
    EXPECT_EQ(table.count(">-15\xC2\xA0\x33\x30\x39,15</tcell>"), 1) << "a loss keeps its minus";
    EXPECT_EQ(table.count(">0,00</tcell>"), 1) << "zero wages in kind";
    EXPECT_EQ(table.count("<trow>"), 13);
}

TEST_F(BookSummaryScriptTest, LaysOutTheMetricsBeforeTheSummarysLayoutAndKeepsTheOrientation)
{
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    Settings()->BookSummaryLayout()->SetFontSize(8);
    Settings()->BookSummaryLayout()->SetFontName(QStringLiteral("Tahoma"));
    TBookSummaryScript script;
    script.LoadPageLayout(*Settings());
    script.SetBookSummary(&Summary);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(script.BigFontSize(), 16u);
    EXPECT_TRUE(Line(output, 1).contains(R"(width="297mm" height="209mm")"));
    EXPECT_TRUE(Line(output, 1).contains(R"(fontface="Tahoma" fontsize="8")"));
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
}

TEST_F(BookSummaryScriptTest, SavedAsPdfShowsTheTitleAndThePolishAmounts)
{
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_TRUE(text.contains(QStringLiteral("Obliczenie dochodu za rok 2025 dla Kowalski & Syn <Łódź> NIP 525-000-12-34")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123 456,78"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-15 309,15"))) << text.toStdString();
    EXPECT_EQ(pageSize, QStringLiteral("595 x 842"));
}

} // namespace
