#include "printing/documents/costupdatereceiptscript.h"

#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

// An increase of the costs of March 2026 whose texts hold markup characters and Polish letters.
class CostUpdateReceiptScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        TBasicDocumentData& document = *Receipt.GetDocumentData();
        document.Kind = dkCostIncrease24d;
        document.Number.SetValue(QStringLiteral("DK/4/2026"));
        document.IssueDate.SetValue(Day(2026, 4, 30));
        TCostUpdateReceiptData& data = *Receipt.GetReceiptData();
        data.UpdateMonth = 3;
        data.UpdateYear = 2026;
        data.Amount.SetValue(Amount(98765432));
        data.Invoice.SetValue(QStringLiteral("FV 12/2026 \"Żuraw & <Syn>\""));
        data.PaymentReceipt.SetValue(QStringLiteral("Przelew z 28.04.2026 – wyciąg 4 & 5"));
    }

    QStringList Make()
    {
        TCostUpdateReceiptScript script;
        script.LoadPageLayout(*Settings());
        script.SetCostUpdateReceipt(&Receipt);
        QStringList output;
        script.Make(output);
        return output;
    }

    TCostUpdateReceipt Receipt;
};

TEST_F(CostUpdateReceiptScriptTest, IncreaseMatchesItsGoldenDocument)
{
    Receipt.GetDocumentData()->Remarks.SetValue(QStringLiteral("Zapłacono po terminie; zob. <załącznik> & notę"));
    ExpectGolden(Make(), QStringLiteral("costupdatereceipt.xml"));
}

TEST_F(CostUpdateReceiptScriptTest, DecreasesOfBothArticlesPrintAlikeAndAnyOtherKindAsAnIncrease)
{
    const QByteArray decreaseHeading = "<div class=\"h1\">DOW\xC3\x93" "D ZMNIEJSZENIA KOSZT\xC3\x93W  / ZWI\xC4\x98KSZENIA "
                                       "PRZYCHOD\xC3\x93W\r\nnr DK/4/2026</div>";
    const QByteArray decrease = "<p>Miesi\xC4\x85\x63 zmniejszenia koszt\xC3\xB3w / zwi\xC4\x99kszenia przychod\xC3\xB3w: "
                                "03.2026\r\n</p><p>\r\nKwota zmniejszenia koszt\xC3\xB3w / zwi\xC4\x99kszenia przychod\xC3\xB3w: "
                                "987\xC2\xA0\x36\x35\x34,32 PLN</p><p>Faktura / rachunek / umowa, z kt\xC3\xB3rej wynika kwota: "
                                "FV 12/2026 &quot;\xC5\xBBuraw &amp; &lt;Syn&gt;&quot;</p>";
    const QByteArray increase = "<p>Miesi\xC4\x85\x63 zwi\xC4\x99kszenia koszt\xC3\xB3w: 03.2026\r\n</p><p>\r\nKwota "
                                "zwi\xC4\x99kszenia koszt\xC3\xB3w: 987\xC2\xA0\x36\x35\x34,32 PLN</p><p>Faktura / rachunek / "
                                "umowa, z kt\xC3\xB3rej wynika kwota: FV 12/2026 &quot;\xC5\xBBuraw &amp; &lt;Syn&gt;&quot;"
                                "</p><p>\r\nDow\xC3\xB3\x64 uregulowania zobowi\xC4\x85zania: Przelew z 28.04.2026 "
                                "\xE2\x80\x93 wyci\xC4\x85g 4 &amp; 5</p>";
    const struct {
        unsigned Kind;
        QByteArray Heading;
        QByteArray Paragraph;
    } cases[] = {
        {dkCostDecrease24d, decreaseHeading, decrease},
        {dkCostDecrease22p, decreaseHeading, decrease},
        {dkCostIncrease24d,
         "<div class=\"h1\">DOW\xC3\x93" "D ZWI\xC4\x98KSZENIA KOSZT\xC3\x93W\r\nnr DK/4/2026</div>", increase},
        {dkInternalSale, "<div class=\"h1\">\r\nnr DK/4/2026</div>", increase},
    };
    for (const auto& c : cases) {
        Receipt.GetDocumentData()->Kind = c.Kind;
        const QStringList output = Make();
        ASSERT_EQ(output.size(), 10) << c.Kind;
        EXPECT_EQ(Line(output, 0), "<document><head><title>DK/4/2026</title>");
        EXPECT_EQ(Line(output, 5), c.Heading) << c.Kind;
        EXPECT_EQ(Line(output, 6), "<p>Data wystawienia: 30.04.2026</p>");
        EXPECT_EQ(Line(output, 7), c.Paragraph) << c.Kind;
    }
}

TEST_F(CostUpdateReceiptScriptTest, MonthIsPaddedToTwoDigitsAndKeepsLongerNumbers)
{
    const struct {
        unsigned Month;
        unsigned Year;
        const char* Text;
    } cases[] = {{3, 2015, "03.2015"}, {11, 2015, "11.2015"}, {123, 2015, "123.2015"}, {0, 0, "00.0"}};
    for (const auto& c : cases) {
        Receipt.GetReceiptData()->UpdateMonth = c.Month;
        Receipt.GetReceiptData()->UpdateYear = c.Year;
        const QByteArray paragraph = Line(Make(), 7);
        EXPECT_TRUE(paragraph.startsWith(QByteArray("<p>Miesi\xC4\x85\x63 zwi\xC4\x99kszenia koszt\xC3\xB3w: ") + c.Text +
                                         "\r\n"))
            << paragraph.toStdString();
    }
}

TEST_F(CostUpdateReceiptScriptTest, SavedAsPdfShowsTheHeadingAndThePolishAmount)
{
    Receipt.GetDocumentData()->Kind = dkCostDecrease24d;
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_TRUE(text.contains(QStringLiteral("DOWÓD ZMNIEJSZENIA KOSZTÓW"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("987 654,32 PLN"))) << text.toStdString();
    EXPECT_EQ(pageSize, QStringLiteral("595 x 842"));
}

} // namespace
