#include "printing/documents/internalreceiptscript.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

// A sale receipt whose texts hold markup characters and Polish letters.
class InternalReceiptScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        TBasicDocumentData& document = *Receipt.GetDocumentData();
        document.Kind = dkInternalSale;
        document.Number.SetValue(QStringLiteral("DW/3/2026 & <B>"));
        document.IssueDate.SetValue(Day(2026, 3, 5));
        document.Remarks.SetValue(QStringLiteral("Złom wydany z magazynu & <część> zużyta"));
        TInternalReceiptData& data = *Receipt.GetReceiptData();
        data.Amount.SetValue(Amount(123450));
        data.Title.SetValue(QStringLiteral("Sprzedaż złomu \"stal\" & <miedź>"));
        data.TransactionDate.SetValue(Day(2026, 3, 4));
    }

    QStringList Make()
    {
        TInternalReceiptScript script;
        script.LoadPageLayout(*Settings());
        script.SetInternalReceipt(&Receipt);
        QStringList output;
        script.Make(output);
        return output;
    }

    TInternalReceipt Receipt;
};

TEST_F(InternalReceiptScriptTest, SaleReceiptMatchesItsGoldenDocument)
{
    ExpectGolden(Make(), QStringLiteral("internalreceipt.xml"));
}

TEST_F(InternalReceiptScriptTest, HeadingFollowsTheDocumentKindAndTheTitleIsTheBareNumber)
{
    const struct {
        unsigned Kind;
        QByteArray Heading;
    } cases[] = {
        {dkInternalPurchase, "<div class=\"h1\">DOW\xC3\x93" "D WEWN\xC4\x98TRZNY ZAKUPU\r\nnr DW/3/2026 &amp; &lt;B&gt;</div>"},
        {dkInternalSale, "<div class=\"h1\">DOW\xC3\x93" "D WEWN\xC4\x98TRZNY SPRZEDA\xC5\xBBY\r\nnr DW/3/2026 &amp; &lt;B&gt;</div>"},
        {dkCostIncrease24d, "<div class=\"h1\">\r\nnr DW/3/2026 &amp; &lt;B&gt;</div>"},
        {0, "<div class=\"h1\">\r\nnr DW/3/2026 &amp; &lt;B&gt;</div>"},
    };
    for (const auto& c : cases) {
        Receipt.GetDocumentData()->Kind = c.Kind;
        const QStringList output = Make();
        EXPECT_EQ(Line(output, 0), "<document><head><title>DW/3/2026 &amp; &lt;B&gt;</title>") << c.Kind;
        EXPECT_EQ(Line(output, 5), c.Heading) << c.Kind;
    }
}

TEST_F(InternalReceiptScriptTest, BlankRemarksAndEmptyDatesLeaveNothingBehind)
{
    TBasicDocumentData& document = *Receipt.GetDocumentData();
    document.Kind = dkInternalPurchase;
    document.IssueDate.SetValue(TDateTime());
    Receipt.GetReceiptData()->TransactionDate.SetValue(TDateTime());
    for (const QString& remarks : {QString(), QStringLiteral("  \t ")}) {
        document.Remarks.SetValue(remarks);
        const QStringList output = Make();
        ASSERT_EQ(output.size(), 9);
        // An empty date prints as nothing after its label, not as the first day of the count.
        EXPECT_TRUE(Line(output, 6).startsWith("<p>Data wystawienia: </p><p>Data operacji: \r\n</p><p>Kwota: "))
            << Line(output, 6).toStdString();
        EXPECT_TRUE(Line(output, 7).startsWith("<div margin-top=\"8ln\""));
        EXPECT_EQ(Line(output, 8), "</body></document>");
    }
}

TEST_F(InternalReceiptScriptTest, TakesTheReceiptsLayoutFromTheSettingsBeforeTheMetrics)
{
    Settings()->InternalReceiptLayout()->SetFontName(QStringLiteral("Verdana"));
    Settings()->InternalReceiptLayout()->SetFontSize(8);
    Settings()->InternalReceiptLayout()->SetMarginLeft(22);
    const QStringList output = Make();
    EXPECT_EQ(Line(output, 2), R"(<class name="h1" fontsize="10pt" fontbold="on" margin-bottom="1ln" />)");
    EXPECT_TRUE(Line(output, 4).contains(R"(width="209mm" height="297mm" padding-left="22mm")"));
    EXPECT_TRUE(Line(output, 4).contains(R"(fontface="Verdana" fontsize="8")"));
}

TEST_F(InternalReceiptScriptTest, SavedAsPdfShowsTheHeadingAndThePolishAmount)
{
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_TRUE(text.contains(QStringLiteral("DOWÓD WEWNĘTRZNY SPRZEDAŻY"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kwota: 1 234,50 PLN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sprzedaż złomu \"stal\" & <miedź>"))) << text.toStdString();
    EXPECT_EQ(pageSize, QStringLiteral("595 x 842")) << pageSize.toStdString();
}

} // namespace
