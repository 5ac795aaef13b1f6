#include "printing/documents/employeecontributionmonthscript.h"

#include "foundation/pagelayoutparams.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "ledger/model/salary.h"
#include "printing/documents/tests/documentstestenv.h"

using namespace Qmdataspace;
using Documentstest::Amount;
using Documentstest::Day;
using Documentstest::Line;

namespace {

// March 2026 of an employee whose name holds markup characters and Polish letters, after a
// February with its own income.
class EmployeeContributionMonthScriptTest : public Documentstest::DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        Employee.FirstName.SetValue(QStringLiteral("Zażółć"));
        Employee.LastName.SetValue(QStringLiteral("Gęślą & <Jaźń>"));
        Employee.Nip.SetValue(QStringLiteral("1234563218"));
        Employee.Pesel.SetValue(QStringLiteral("85010112345"));
        TEmployeeContributionYear* year = Employee.GetSalary()->GetYears()->AddNewTyped();
        year->Year = 2026;
        TEmployeeContributionMonth* february = FindContributionMonth(*year->GetMonths(), 2);
        february->Amount.SetValue(Amount(400000));
        february->Costs.SetValue(Amount(25000));
        Month = FindContributionMonth(*year->GetMonths(), 3);
        Month->Amount.SetValue(Amount(500000));
        Month->Deductions.SetValue(Amount(10000));
        Month->Costs.SetValue(Amount(25000));
        Month->RetirementEmployee.SetValue(Amount(48800));
        Month->DisabilityEmployee.SetValue(Amount(7500));
        Month->Sickness.SetValue(Amount(12250));
        Month->HealthDeductible.SetValue(Amount(10000));
        Month->HealthNonDeductible.SetValue(Amount(2000));
        Month->TaxAmount.SetValue(Amount(33700));
        Month->TaxDue.SetValue(Amount(23700));
        Month->TaxPaymentDate.SetValue(Day(2026, 4, 20));
        TIncidentalSalaryItem* bonus = Month->GetIncidentalItems()->AddNewTyped();
        bonus->Amount.SetValue(Amount(30000));
        bonus->InRetirementBasis.SetValue(true);
        bonus->InHealthBasis.SetValue(false);
        bonus->Taxable.SetValue(true);
    }

    QStringList Make(TEmployeeContributionMonthScript& script)
    {
        script.LoadPageLayout(*Settings());
        script.SetEmployeeContributionMonth(Month);
        QStringList output;
        script.Make(output);
        return output;
    }
    QStringList Make()
    {
        TEmployeeContributionMonthScript script;
        return Make(script);
    }
    // The value cell of each label row, by its label.
    static QMap<QByteArray, QByteArray> Values(const QStringList& output)
    {
        QMap<QByteArray, QByteArray> values;
        const QByteArray rows = Line(output, 9);
        qsizetype at = 0;
        while ((at = rows.indexOf("<trow><tcell>", at)) >= 0) {
            at += 13;
            const qsizetype labelEnd = rows.indexOf("</tcell>", at);
            const qsizetype valueAt = rows.indexOf("<text valign=\"middle\">", labelEnd) + 22;
            values.insert(rows.mid(at, labelEnd - at), rows.mid(valueAt, rows.indexOf("</text>", valueAt) - valueAt));
        }
        return values;
    }

    TEmployee Employee;
    TEmployeeContributionMonth* Month = nullptr;
};

TEST_F(EmployeeContributionMonthScriptTest, MonthMatchesItsGoldenDocument)
{
    ExpectGolden(Make(), QStringLiteral("employeecontributionmonth.xml"));
}

TEST_F(EmployeeContributionMonthScriptTest, PrintsTheMonthsFiguresAndTheHealthAmountsSideBySide)
{
    const auto values = Values(Make());
    const struct {
        QByteArray Label;
        QByteArray Value;
    } cases[] = {
        {"Imi\xC4\x99 i nazwisko:", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 G\xC4\x99\xC5\x9Bl\xC4\x85 &amp; &lt;Ja\xC5\xBA\xC5\x84&gt;"},
        {"Przych\xC3\xB3\x64 brutto:", "5\xC2\xA0\x30\x30\x30,00"},
        // 5000 - 100 + the taxable bonus 300 - 250 costs; February's 3750 before it.
        {"Doch\xC3\xB3\x64 w miesi\xC4\x85\x63u:", "4\xC2\xA0\x39\x35\x30,00"},
        {"Doch\xC3\xB3\x64 narastaj\xC4\x85\x63o od pocz\xC4\x85tku roku:", "8\xC2\xA0\x37\x30\x30,00"},
        // 4950 - 488 - 75 - 122.50, to the nearest whole złoty.
        {"Podstawa obliczenia zaliczki na podatek dochodowy:", "4\xC2\xA0\x32\x36\x35,00"},
        // 4900 + the bonus in the retirement basis.
        {"Podstawa obliczenia sk\xC5\x82\x61\x64ki na ubezp. spo\xC5\x82.:", "5\xC2\xA0\x32\x30\x30,00"},
        // 4900 without the bonus, less the three contributions.
        {"Podstawa obliczenia sk\xC5\x82\x61\x64ki na ubezp. zdrowotne:", "4\xC2\xA0\x32\x31\x34,50"},
        {"Sk\xC5\x82\x61\x64ka na obowi\xC4\x85zkowe powszechne  ubezp. zdrowotne (podlegaj\xC4\x85\x63\x61 i "
         "niepodlegaj\xC4\x85\x63\x61 odliczeniu od podatku):",
         "100,00 + 20,00"},
        {"Nale\xC5\xBCna zaliczka na podatek dochodowy:", "237,00"},
        {"Data przekazania zaliczki na rachunek w\xC5\x82\x61\xC5\x9B\x63iwego urz\xC4\x99\x64u skarbowego:",
         "20-04-2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(values.value(c.Label, "(no row)"), c.Value) << c.Label.toStdString();
    EXPECT_EQ(values.size(), 17);
}

TEST_F(EmployeeContributionMonthScriptTest, MissingDataPrintsEmptyValues)
{
    Employee.FirstName.SetValue(QString());
    Employee.Nip.SetValue(QString());
    Employee.Pesel.SetValue(QString());
    Month->TaxPaymentDate.SetValue(TDateTime());
    const auto values = Values(Make());
    EXPECT_EQ(values.value("Imi\xC4\x99 i nazwisko:"), " G\xC4\x99\xC5\x9Bl\xC4\x85 &amp; &lt;Ja\xC5\xBA\xC5\x84&gt;");
    EXPECT_EQ(values.value("NIP:", "(no row)"), "");
    EXPECT_EQ(values.value("PESEL:", "(no row)"), "");
    EXPECT_EQ(values.value("Data przekazania zaliczki na rachunek w\xC5\x82\x61\xC5\x9B\x63iwego urz\xC4\x99\x64u skarbowego:",
                           "(no row)"),
              "");
}

TEST_F(EmployeeContributionMonthScriptTest, AlwaysPrintsInTheClassDefaultsWithTheLayoutBeforeTheMetrics)
{
    Settings()->InternalReceiptLayout()->SetFontSize(8);
    Settings()->BookSummaryLayout()->SetFontSize(8);
    Settings()->EquipmentLayout()->SetFontSize(8);
    TEmployeeContributionMonthScript script;
    const QStringList output = Make(script);
    EXPECT_EQ(script.BigFontSize(), 13u);
    EXPECT_EQ(Line(output, 2), R"(<class name="h1" fontsize="13pt" fontbold="on" margin-bottom="1ln" />)");
    EXPECT_TRUE(Line(output, 6).contains(R"(padding-left="15mm" padding-top="15mm" padding-right="15mm" )"
                                         R"(padding-bottom="15mm" interln="100%" fontface="Arial" fontsize="10")"));
}

TEST_F(EmployeeContributionMonthScriptTest, TitleCarriesTheNamesInTheCodePageAndTheTableInFull)
{
    Employee.FirstName.SetValue(QStringLiteral("Αλέξης"));
    const QStringList output = Make();
    EXPECT_EQ(Line(output, 0), "<document><head><title>Karta przychod\xC3\xB3w pracownika za miesi\xC4\x85\x63 marzec "
                               "2026r. ?????? G\xC4\x99\xC5\x9Bl\xC4\x85 &amp; &lt;Ja\xC5\xBA\xC5\x84&gt;</title>");
    EXPECT_EQ(Line(output, 7), R"(<div class="h1">Karta przychod)"
                                   "\xC3\xB3w pracownika za miesi\xC4\x85\x63 marzec 2026r.</div>");
    EXPECT_TRUE(Values(output).value("Imi\xC4\x99 i nazwisko:").startsWith("\xCE\x91\xCE\xBB"));
}

TEST_F(EmployeeContributionMonthScriptTest, SavedAsPdfShowsTheHeadingAndThePolishAmounts)
{
    QString pageSize;
    const QString text = SavedPdfText(Make(), &pageSize);
    EXPECT_TRUE(text.contains(QStringLiteral("Karta przychodów pracownika za miesiąc marzec 2026r."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("100,00 + 20,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("8 700,00"))) << text.toStdString();
    EXPECT_EQ(pageSize, QStringLiteral("595 x 842"));
}

} // namespace
