#include "printing/documents/equipmentrecordscript.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

const QByteArray EquipmentNotApplicable = "n/d";

class EquipmentRecordScriptTest : public Documentstest::DocumentsFixture {
protected:
    TEquipmentRecordItem* AddItem(const QString& name, int64_t grosze, unsigned position)
    {
        TEquipmentRecordItem* item = Record.GetItems()->AddNewTyped();
        item->AcquisitionDate.SetValue(Day(2026, 2, 10));
        item->DocumentNumber.SetValue(QStringLiteral("FV 7/02/2026"));
        item->Name.SetValue(name);
        item->Cost.SetValue(Amount(grosze));
        item->BookPosition = position;
        return item;
    }

    QStringList Make()
    {
        TEquipmentRecordScript script;
        script.LoadPageLayout(*Settings());
        script.SetEquipmentRecord(&Record);
        QStringList output;
        script.Make(output);
        return output;
    }

    TEquipmentRecord Record;
};

TEST_F(EquipmentRecordScriptTest, RecordMatchesItsGoldenDocument)
{
    AddItem(QStringLiteral("Krzesło obrotowe \"Łoś\" & <podłokietniki>"), 45999, 12);
    TEquipmentRecordItem* liquidated = AddItem(QStringLiteral("Drukarka"), 123456, 0);
    liquidated->Liquidated.SetValue(true);
    liquidated->LiquidationDate.SetValue(Day(2026, 11, 30));
    liquidated->LiquidationReason.SetValue(QStringLiteral("Zużycie & <awaria> głowicy"));
    ExpectGolden(Make(), QStringLiteral("equipmentrecord.xml"));
}

TEST_F(EquipmentRecordScriptTest, DeletedItemsAreSkippedAndTheRunningNumbersStayConsecutive)
{
    AddItem(QStringLiteral("Biurko"), 50000, 3);
    AddItem(QStringLiteral("Usunięte"), 1000, 4)->SetDeleted(true);
    AddItem(QStringLiteral("Szafa"), 70000, 5);
    const auto rows = Documentstest::TableRows(Make());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][3], "Biurko");
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][3], "Szafa");
}

TEST_F(EquipmentRecordScriptTest, NoLiveItemsLeaveTheTitleAndTheHeadRowAlone)
{
    AddItem(QStringLiteral("Usunięte"), 1000, 4)->SetDeleted(true);
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList output = Make();
        ASSERT_EQ(output.size(), 6);
        EXPECT_TRUE(Line(output, 2).startsWith("<p fontbold=\"on\">"));
        EXPECT_TRUE(Line(output, 3).endsWith("</tcell></trow>"));
        EXPECT_EQ(Line(output, 4), "</table>");
        Record.GetItems()->Clear();
    }
}

TEST_F(EquipmentRecordScriptTest, LiquidationColumnsFollowTheFlagAlone)
{
    const struct {
        bool Liquidated;
        TDateTime Date;
        const char* Reason;
        QByteArray DateCell;
        QByteArray ReasonCell;
    } cases[] = {
        // Stored liquidation data of an item still in use is not shown.
        {false, Day(2026, 5, 4), "Kradzież", EquipmentNotApplicable, EquipmentNotApplicable},
        {true, Day(2026, 5, 4), "Kradzież", "04-05-2026", "Kradzie\xC5\xBC"},
        // Liquidated without a date: an empty cell, not "n/d".
        {true, TDateTime(), "", "", ""},
    };
    for (const auto& c : cases) {
        Record.GetItems()->Clear();
        TEquipmentRecordItem* item = AddItem(QStringLiteral("Lampa"), 9900, 0);
        item->AcquisitionDate.SetValue(TDateTime());
        item->Liquidated.SetValue(c.Liquidated);
        item->LiquidationDate.SetValue(c.Date);
        item->LiquidationReason.SetValue(QString::fromUtf8(c.Reason));
        const auto rows = Documentstest::TableRows(Make());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][1], "") << "an empty purchase date";
        EXPECT_EQ(rows[0][4], "99,00");
        EXPECT_EQ(rows[0][5], "0") << "book position 0";
        EXPECT_EQ(rows[0][6], c.DateCell);
        EXPECT_EQ(rows[0][7], c.ReasonCell);
    }
}

TEST_F(EquipmentRecordScriptTest, TurnsThePrinterToLandscapeAndAppliesTheLayoutAfterTheMetrics)
{
    Settings()->EquipmentLayout()->SetFontSize(8);
    Settings()->EquipmentLayout()->SetMarginTop(9);
    const QStringList output = Make();
    EXPECT_EQ(Vcl::Printer()->Orientation(), Vcl::poLandscape);
    EXPECT_TRUE(Line(output, 1).contains(R"(width="297mm" height="209mm" padding-left="15mm" padding-top="9mm")"));
    EXPECT_TRUE(Line(output, 1).contains(R"(fontface="Arial" fontsize="8")"));
    // The title is escaped apart for the head and for the title paragraph.
    EXPECT_EQ(Line(output, 0), "<document><head><title>Ewidencja wyposa\xC5\xBC" "enia dla Kowalski &amp; Syn "
                               "&lt;\xC5\x81\xC3\xB3\x64\xC5\xBA&gt; NIP 525-000-12-34</title>");
    EXPECT_EQ(Line(output, 2), "<p fontbold=\"on\">Ewidencja wyposa\xC5\xBC" "enia dla Kowalski &amp; Syn "
                               "&lt;\xC5\x81\xC3\xB3\x64\xC5\xBA&gt; NIP 525-000-12-34</p>");
}

TEST_F(EquipmentRecordScriptTest, SavedAsPdfIsALandscapeA4WithTheTitleAndThePolishAmounts)
{
    AddItem(QStringLiteral("Regał magazynowy"), 123456, 7);
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_EQ(pageSize, QStringLiteral("842 x 595"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ewidencja wyposażenia dla Kowalski & Syn <Łódź>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Regał magazynowy"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 234,56"))) << text.toStdString();
}

} // namespace
