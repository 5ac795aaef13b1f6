#include "printing/documents/fixedassetsrecordscript.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::AddPlanYear;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

// A register of three assets, the second one deleted.
class FixedAssetsRecordScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        First = AddAsset(QStringLiteral("Samochód \"Żuk\" & <przyczepa>"), 4500000);
        First->UpdatedValue.SetValue(Amount(5000000));
        First->ImprovementValue.SetValue(Amount(250000));
        First->PriorDepreciation.SetValue(Amount(10000));
        AddPlanYear(*First, 2025, {100000, 100000});
        AddPlanYear(*First, 2026, {100000, 0, 100000});
        AddAsset(QStringLiteral("Usunięty"), 100000)->SetDeleted(true);
        Third = AddAsset(QStringLiteral("Obrabiarka"), 2000000);
        Third->Rate.SetValue(0.2);
        Third->Multiplier.SetValue(1.5);
        Third->Liquidated.SetValue(true);
        Third->LiquidationDate.SetValue(Day(2026, 6, 30));
        Third->LiquidationReason.SetValue(QStringLiteral("Sprzedaż & <kasacja>"));
    }

    TFixedAsset* AddAsset(const QString& name, int64_t grosze)
    {
        TFixedAsset* asset = Record.Assets()->AddNewTyped();
        asset->Name.SetValue(name);
        asset->InitialValue.SetValue(Amount(grosze));
        asset->AcquisitionDate.SetValue(Day(2024, 12, 2));
        asset->UseDate.SetValue(Day(2024, 12, 15));
        asset->AcquisitionDocument.SetValue(QStringLiteral("FV 1/12/2024"));
        asset->Symbol.SetValue(QStringLiteral("741"));
        asset->Rate.SetValue(0.1);
        return asset;
    }

    QStringList Make(TFixedAssetsRecordScript& script, unsigned year = 2026)
    {
        script.LoadPageLayout(*Settings());
        script.SetFixedAssetsRecord(&Record);
        script.SetYear(year);
        QStringList output;
        script.Make(output);
        return output;
    }
    QStringList Make(unsigned year = 2026)
    {
        TFixedAssetsRecordScript script;
        return Make(script, year);
    }

    TFixedAssetsRecord Record;
    TFixedAsset* First = nullptr;
    TFixedAsset* Third = nullptr;
};

TEST_F(FixedAssetsRecordScriptTest, RecordMatchesItsGoldenDocument)
{
    ExpectGolden(Make(), QStringLiteral("fixedassetsrecord.xml"));
}

TEST_F(FixedAssetsRecordScriptTest, RowsShowTheValuesRateAndLiquidationAsStored)
{
    const auto rows = Documentstest::TableRows(Make());
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows[0].size(), 14);
    // An updated value replaces the initial one in the basis, improvements added.
    EXPECT_EQ(rows[0][6], "52\xC2\xA0\x35\x30\x30,00");
    EXPECT_EQ(rows[0][7], "50\xC2\xA0\x30\x30\x30,00");
    EXPECT_EQ(rows[0][8], "10,0000%");
    EXPECT_EQ(rows[0][10], "n/d");
    EXPECT_EQ(rows[0][11], "n/d");
    // A deleted asset is neither printed nor counted.
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][6], "20\xC2\xA0\x30\x30\x30,00");
    EXPECT_EQ(rows[1][7], "") << "no updated value";
    EXPECT_EQ(rows[1][8], "30,0000%");
    EXPECT_EQ(rows[1][10], "30-06-2026");
    EXPECT_EQ(rows[1][11], "Sprzeda\xC5\xBC &amp; &lt;kasacja&gt;");
}

TEST_F(FixedAssetsRecordScriptTest, AmountsWithAMarkupCharacterAmongTheSeparatorsReachTheMarkupEscaped)
{
    // A user may group thousands with an apostrophe; the cell must still be a reference.
    const Documentstest::TApostropheGrouping grouping;
    const QStringList output = Make();
    const auto rows = Documentstest::TableRows(output);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][6], "52&apos;500,00");
    EXPECT_EQ(rows[0][7], "50&apos;000,00");
    EXPECT_EQ(rows[0][9], "2&apos;500,00");
    EXPECT_EQ(rows[0][12], "2&apos;000,00");
    EXPECT_EQ(rows[0][13], "4&apos;100,00");
    QByteArray errors;
    EXPECT_EQ(Markuptest::XmllintNoout(Documentstest::Document(output), &errors), 0)
        << errors.toStdString();
}

TEST_F(FixedAssetsRecordScriptTest, DepreciationColumnsComeFromThePlanYearOrTheLatestEarlierOne)
{
    const struct {
        unsigned Year;
        QByteArray OfTheYear;
        QByteArray Accumulated;
    } cases[] = {
        // 100 before the register, 2,000 planned in 2025 and 2,000 in 2026, booked or not.
        {2026, "2\xC2\xA0\x30\x30\x30,00", "4\xC2\xA0\x31\x30\x30,00"},
        {2025, "2\xC2\xA0\x30\x30\x30,00", "2\xC2\xA0\x31\x30\x30,00"},
        // No plan year: the accumulation up to the end of 2026, with what came before the
        // register.
        {2028, "0,00", "4\xC2\xA0\x31\x30\x30,00"},
        // Nothing at or before the year: both zero, the depreciation before the register too.
        {2024, "0,00", "0,00"},
    };
    for (const auto& c : cases) {
        const QStringList output = Make(c.Year);
        const auto rows = Documentstest::TableRows(output);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0][12], c.OfTheYear) << c.Year;
        EXPECT_EQ(rows[0][13], c.Accumulated) << c.Year;
        EXPECT_EQ(rows[1][12], "0,00") << "an asset without depreciation years";
        EXPECT_TRUE(Line(output, 7).contains(
            "<tcell textalign=\"center\" >Odpis za rok " + QByteArray::number(c.Year) + "</tcell><tcell textalign=\"center\" >"))
            << c.Year;
    }
}

TEST_F(FixedAssetsRecordScriptTest, SelectionKeepsTheRecordsOrderAndNumbers)
{
    {
        TFixedAssetsRecordScript script;
        script.SetSelectedOnly(true);
        const QStringList output = Make(script);
        ASSERT_EQ(output.size(), 10);
        EXPECT_TRUE(Line(output, 7).startsWith("<table><columns>"));
        EXPECT_EQ(Line(output, 8), "</table>");
    }
    TFixedAssetsRecordScript script;
    script.SetSelectedOnly(true);
    script.AddSelectedAsset(Third);
    script.AddSelectedAsset(Third);
    const auto rows = Documentstest::TableRows(Make(script));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], "2");
    EXPECT_EQ(rows[0][4], "Obrabiarka");
}

TEST_F(FixedAssetsRecordScriptTest, TitleIsEscapedAndEndsWithTheNipAsStoredEvenWhenThereIsNone)
{
    Settings()->SetCompanyVatid(QString());
    const QStringList output = Make();
    const QByteArray title = "Ewidencja \xC5\x9Brodk\xC3\xB3w trwa\xC5\x82ych oraz warto\xC5\x9B\x63i niematerialnych i "
                             "prawnych dla Kowalski &amp; Syn &lt;\xC5\x81\xC3\xB3\x64\xC5\xBA&gt; NIP ";
    EXPECT_EQ(Line(output, 0), "<document><head><title>" + title + "</title>");
    EXPECT_EQ(Line(output, 6), "<p fontbold=\"on\">" + title + "</p>");
}

TEST_F(FixedAssetsRecordScriptTest, LandscapeWithTheRegistersLayoutAndTheSameLinesOnEveryCall)
{
    TFixedAssetsRecordScript script;
    const QStringList first = Make(script);
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    EXPECT_TRUE(Line(first, 5).contains(R"(width="297mm" height="209mm" padding-left="10mm" padding-top="15mm" )"
                                        R"(padding-right="10mm" padding-bottom="15mm" interln="100%" )"
                                        R"(fontface="Times New Roman" fontsize="7")"));
    EXPECT_EQ(script.BigFontSize(), 16u) << "the metrics come before the layout";
    QStringList second;
    script.Make(second);
    EXPECT_EQ(second, first);
}

TEST_F(FixedAssetsRecordScriptTest, SavedAsPdfIsALandscapeA4WithTheTitleAndThePolishAmounts)
{
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_EQ(pageSize, QStringLiteral("842 x 595"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ewidencja środków trwałych oraz wartości niematerialnych i prawnych dla "
                                             "Kowalski & Syn <Łódź> NIP 525-000-12-34")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("52 500,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4 100,00"))) << text.toStdString();
}

} // namespace
