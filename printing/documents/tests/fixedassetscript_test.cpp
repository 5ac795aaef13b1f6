#include "printing/documents/fixedassetscript.h"

#include "foundation/pagelayoutparams.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::AddPlanYear;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

// An excavator written off linearly at 20 % a year from December 2025, with 50.00 written off
// before the register.
class FixedAssetScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        Asset.AcquisitionDate.SetValue(Day(2025, 11, 5));
        Asset.UseDate.SetValue(Day(2025, 11, 20));
        Asset.AcquisitionDocument.SetValue(QStringLiteral("FV 113/11/2025 & <K>"));
        Asset.Name.SetValue(QStringLiteral("Koparka \"Łoś\" & <gąsienicowa>"));
        Asset.Symbol.SetValue(QStringLiteral("KŚT 592"));
        Asset.InitialValue.SetValue(Amount(12000000));
        Asset.Rate.SetValue(0.2);
        Asset.StartDate.SetValue(Day(2025, 12, 31));
        Asset.RegisterDate.SetValue(Day(2025, 11, 20));
        Asset.PriorDepreciation.SetValue(Amount(5000));
        AddPlanYear(Asset, 2025, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200000});
        // March without a write-off; July missing from the plan.
        Plan2026 = AddPlanYear(Asset, 2026, {200000, 200000, 0, 200000, 200000, 200000, 200000, 200000, 200000,
                                             200000, 200000, 200000});
        Plan2026->Months()->MarkDeleted(Plan2026->Months()->FindByMonth(7));
    }

    QStringList Make(unsigned year)
    {
        TFixedAssetScript script;
        script.SetFixedAsset(&Asset);
        script.SetYear(year);
        QStringList output;
        script.Make(output);
        return output;
    }

    // The value of the label row, by its label, from the two tables of the card.
    static QByteArray Value(const QStringList& output, const QByteArray& label)
    {
        for (const QString& line : output) {
            const QByteArray bytes = Folioviewscript::MarkupLineBytes(line);
            const qsizetype at = bytes.indexOf("<trow><tcell>" + label + "</tcell>");
            if (at < 0)
                continue;
            const qsizetype valueAt = bytes.indexOf("<text valign=\"middle\">", at) + 22;
            return bytes.mid(valueAt, bytes.indexOf("</text>", valueAt) - valueAt);
        }
        return "(no row)";
    }

    // The cells of the plan's rows after its head.
    static QList<QList<QByteArray>> PlanRows(const QStringList& output)
    {
        qsizetype head = 0;
        while (head < output.size() && !Line(output, head).startsWith("<table class=\"deprectable\">"))
            ++head;
        return Documentstest::TableRows(output.mid(head));
    }

    TFixedAsset Asset;
    TDepreciationYear* Plan2026 = nullptr;
};

TEST_F(FixedAssetScriptTest, CardWithThePlanMatchesItsGoldenDocument)
{
    ExpectGolden(Make(2026), QStringLiteral("fixedasset.xml"));
}

TEST_F(FixedAssetScriptTest, WithoutAPlanYearTheCardEndsAfterItsSettingsTable)
{
    for (unsigned year : {0u, 2030u}) {
        const QStringList output = Make(year);
        ASSERT_EQ(output.size(), 22) << year;
        EXPECT_EQ(Line(output, 20), "</table>");
        EXPECT_EQ(Line(output, 21), "</body></document>");
    }
}

TEST_F(FixedAssetScriptTest, PlanRunsFromTheOpeningValuesThroughTheMonthsItHolds)
{
    // The first plan year opens with the depreciation made before the register.
    auto rows = PlanRows(Make(2025));
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0], (QList<QByteArray>{"z przeniesienia", "-", "50,00", "119\xC2\xA0\x39\x35\x30,00"}));
    EXPECT_EQ(rows[1], (QList<QByteArray>{"stycze\xC5\x84", "-", "", ""}));
    EXPECT_EQ(rows[12], (QList<QByteArray>{"grudzie\xC5\x84", "2\xC2\xA0\x30\x30\x30,00", "2\xC2\xA0\x30\x35\x30,00",
                                           "117\xC2\xA0\x39\x35\x30,00"}));

    // A later year opens with everything up to the end of the latest earlier plan year; a
    // month without a write-off leaves the running values as they were, a missing one has no
    // row.
    rows = PlanRows(Make(2026));
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0], (QList<QByteArray>{"z przeniesienia", "-", "2\xC2\xA0\x30\x35\x30,00",
                                          "117\xC2\xA0\x39\x35\x30,00"}));
    EXPECT_EQ(rows[3], (QList<QByteArray>{"marzec", "-", "", ""}));
    EXPECT_EQ(rows[4], (QList<QByteArray>{"kwiecie\xC5\x84", "2\xC2\xA0\x30\x30\x30,00", "8\xC2\xA0\x30\x35\x30,00",
                                          "111\xC2\xA0\x39\x35\x30,00"}));
    EXPECT_EQ(rows[6][0], "czerwiec");
    EXPECT_EQ(rows[7][0], "sierpie\xC5\x84");

    // A plan above the basis leaves a negative remaining value.
    Asset.InitialValue.SetValue(Amount(2000000));
    rows = PlanRows(Make(2026));
    EXPECT_EQ(rows.last(), (QList<QByteArray>{"grudzie\xC5\x84", "2\xC2\xA0\x30\x30\x30,00", "22\xC2\xA0\x30\x35\x30,00",
                                              "-2\xC2\xA0\x30\x35\x30,00"}));
}

TEST_F(FixedAssetScriptTest, PlanAmountsWithAMarkupCharacterAmongTheSeparatorsReachTheMarkupEscaped)
{
    // A user may group thousands with an apostrophe; the cells must still be references.
    const Documentstest::TApostropheGrouping grouping;
    const QStringList output = Make(2025);
    const auto rows = PlanRows(output);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows[0], (QList<QByteArray>{"z przeniesienia", "-", "50,00", "119&apos;950,00"}));
    EXPECT_EQ(rows[12], (QList<QByteArray>{"grudzie\xC5\x84", "2&apos;000,00", "2&apos;050,00", "117&apos;950,00"}));
    EXPECT_EQ(Value(output, "Warto\xC5\x9B\xC4\x87 pocz\xC4\x85tkowa / warto\xC5\x9B\xC4\x87 pocz\xC4\x85tkowa "
                            "zaktualizowana:"),
              "120&apos;000,00");
    QByteArray errors;
    EXPECT_EQ(Markuptest::XmllintNoout(Documentstest::Document(output), &errors), 0) << errors.toStdString();
}

TEST_F(FixedAssetScriptTest, LiquidationRowsFollowTheFlagAlone)
{
    Asset.LiquidationDate.SetValue(Day(2026, 9, 30));
    Asset.LiquidationReason.SetValue(QStringLiteral("Sprzedaż & <złom>"));
    QStringList output = Make(0);
    EXPECT_EQ(Value(output, "Zlikwidowano / zbyto:"), "NIE");
    EXPECT_EQ(Value(output, "Data likwidacji / zbycia:"), "(no row)");
    EXPECT_EQ(Value(output, "Przyczyna likwidacji / zbycia:"), "(no row)");
    Asset.Liquidated.SetValue(true);
    output = Make(0);
    EXPECT_EQ(Value(output, "Zlikwidowano / zbyto:"), "TAK");
    EXPECT_EQ(Value(output, "Data likwidacji / zbycia:"), "30-09-2026");
    EXPECT_EQ(Value(output, "Przyczyna likwidacji / zbycia:"), "Sprzeda\xC5\xBC &amp; &lt;z\xC5\x82om&gt;");
}

TEST_F(FixedAssetScriptTest, MethodRateAndValuesReadAsTheSettingsStand)
{
    const struct {
        unsigned Method;
        unsigned Frequency;
        double Rate;
        double Multiplier;
        int64_t Updated;
        QByteArray MethodText;
        QByteArray RateText;
        QByteArray ValuesText;
    } cases[] = {
        {dmLinear, dfMonthly, 0.2, 1.0, 0, "liniowa / miesi\xC4\x99\x63znie", "20,0000%", "120\xC2\xA0\x30\x30\x30,00"},
        {dmDegressive, dfQuarterly, 0.2, 2.0, 13000000, "degresywna / kwartalnie",
         "40,0000% (20,0000% x wsp\xC3\xB3\xC5\x82\x63zynnik 2,0000)",
         "120\xC2\xA0\x30\x30\x30,00 / 130\xC2\xA0\x30\x30\x30,00"},
        {dmLinear, dfYearly, 0.1, 1.5, 0, "liniowa / rocznie", "15,0000% (10,0000% x wsp\xC3\xB3\xC5\x82\x63zynnik 1,5000)",
         "120\xC2\xA0\x30\x30\x30,00"},
        {dmOneOff, dfMonthly, 1.0, 1.0, 0, "jednorazowa", "100,0000%", "120\xC2\xA0\x30\x30\x30,00"},
        {7, dfMonthly, 0.2, 1.0, 0, "", "20,0000%", "120\xC2\xA0\x30\x30\x30,00"},
        {dmLinear, 9, 0.2, 1.0, 0, "liniowa", "20,0000%", "120\xC2\xA0\x30\x30\x30,00"},
    };
    for (const auto& c : cases) {
        Asset.Method = c.Method;
        Asset.Frequency = c.Frequency;
        Asset.Rate.SetValue(c.Rate);
        Asset.Multiplier.SetValue(c.Multiplier);
        Asset.UpdatedValue.SetValue(Amount(c.Updated));
        const QStringList output = Make(0);
        EXPECT_EQ(Value(output, "Metoda:"), c.MethodText) << c.Method << " " << c.Frequency;
        EXPECT_EQ(Value(output, "Stawka roczna:"), c.RateText) << c.Rate << " " << c.Multiplier;
        EXPECT_EQ(Value(output, "Warto\xC5\x9B\xC4\x87 pocz\xC4\x85tkowa / warto\xC5\x9B\xC4\x87 pocz\xC4\x85tkowa "
                                "zaktualizowana:"),
                  c.ValuesText);
    }
}

TEST_F(FixedAssetScriptTest, KeepsTheClassDefaultsAndThePrintersOrientation)
{
    Settings()->FixedAssetsLayout()->SetFontSize(9);
    Vcl::Printer()->SetOrientation(Vcl::poLandscape);
    TFixedAssetScript script;
    script.LoadPageLayout(*Settings());
    script.SetFixedAsset(&Asset);
    QStringList output;
    script.Make(output);
    EXPECT_EQ(script.BigFontSize(), 13u);
    EXPECT_TRUE(Line(output, 8).contains(R"(width="297mm" height="209mm" padding-left="15mm")"));
    EXPECT_TRUE(Line(output, 8).contains(R"(fontface="Arial" fontsize="10")"));
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
}

TEST_F(FixedAssetScriptTest, SavedAsPdfShowsTheHeadingAndThePlansAmounts)
{
    QString pageSize;
    const QString text = SavedPdfText(Make(2026), &pageSize);
    EXPECT_TRUE(text.contains(QStringLiteral("KARTA ŚRODKA TRWAŁEGO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Plan umorzeń na rok 2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Koparka \"Łoś\" & <gąsienicowa>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("117 950,00"))) << text.toStdString();
    EXPECT_EQ(pageSize, QStringLiteral("595 x 842"));
}

} // namespace
