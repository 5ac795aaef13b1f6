#include "printing/documents/employeecontributionmonthscript.h"

#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonth.h"
#include "ledger/model/employeecontributionyear.h"
#include "platform/os/ansicodec.h"
#include "printing/documents/designedvalues.h"
#include "printing/markup/folioviewscript.h"
#include "printing/markup/markuplines.h"

using namespace Qmdataspace;

namespace {

// The two-column table of the card holds a blank row between its groups.
const QByteArray ContributionCardEmptyRow = "<trow><tcell/><tcell/></trow>";

} // namespace

void TEmployeeContributionMonthScript::LoadPageLayout(const TMySettings&)
{
}

QString TEmployeeContributionMonthScript::CardHeading() const
{
    const TEmployeeContributionYear* year = FEmployeeContributionMonth->GetContributionYear();
    return QStringLiteral("Karta przychodów pracownika za miesiąc ") +
           Designedvalues::MonthName(FEmployeeContributionMonth->MonthNumber.GetValue()) + u' ' +
           QString::number(year ? year->Year.GetValue() : 0u) + QStringLiteral("r.");
}

void TEmployeeContributionMonthScript::Make(QStringList& output)
{
    BeginOutput(output);
    ApplyPageLayout();
    SetMetrics();
    const TEmployee* employee = FEmployeeContributionMonth->GetEmployee();
    const QString names = employee ? employee->FirstName.GetValue() + u' ' + employee->LastName.GetValue() : QString(u' ');
    // The document title carries the names as the code page holds them: a letter outside it
    // becomes the code page's substitute there, while the table shows it.
    FTitle = Platform::AnsiToString(Platform::StringToAnsi(CardHeading() + u' ' + names));
    DefineStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

void TEmployeeContributionMonthScript::DefineStyles()
{
    Folioviewscript::AppendMarkupLine(FStyles, H1StyleClass());
    Folioviewscript::AppendMarkupLine(FStyles, R"(<class name="table" transparent="on" cellpadding-top="0.3ln" )"
                                               R"(cellpadding-bottom="0.3ln" cellpadding-right="0.3ln" />)");
    Folioviewscript::AppendMarkupLine(FStyles, RightCellStyleClass());
}

void TEmployeeContributionMonthScript::GenerateBody()
{
    using Designedvalues::AmountText;
    using Folioviewscript::StrForRenderW;
    const TEmployeeContributionMonth& month = *FEmployeeContributionMonth;
    // A month outside a payroll tree prints without the employee's data.
    const TEmployee bareEmployee;
    const TEmployee* stored = month.GetEmployee();
    const TEmployee& employee = stored ? *stored : bareEmployee;

    AppendLine(R"(<div class="h1">)" + StrForRenderW(CardHeading()) + "</div>");
    AppendLine(R"(<table><columns><col width="50%" /><col width="50%" /></columns>)");
    QByteArray rows;
    const auto row = [&rows](const char16_t* label, const QString& value) {
        rows += LabelRow(StrForRenderW(QString::fromUtf16(label)), StrForRenderW(value));
    };
    row(u"Imię i nazwisko:", employee.FirstName.GetValue() + u' ' + employee.LastName.GetValue());
    row(u"NIP:", employee.Nip.GetValue());
    row(u"PESEL:", employee.Pesel.GetValue());
    rows += ContributionCardEmptyRow;
    row(u"Przychód brutto:", AmountText(month.Amount.GetValue()));
    row(u"Koszty uzyskania przychodu:", AmountText(month.Costs.GetValue()));
    rows += ContributionCardEmptyRow;
    row(u"Składka na ubezp. emerytalne:", AmountText(month.RetirementEmployee.GetValue()));
    row(u"Składka na ubezp. rentowe:", AmountText(month.DisabilityEmployee.GetValue()));
    row(u"Składka na ubezp. chorobowe:", AmountText(month.Sickness.GetValue()));
    row(u"Podstawa obliczenia składki na ubezp. społ.:", AmountText(month.GetSocialBasis()));
    rows += ContributionCardEmptyRow;
    row(u"Dochód narastająco od początku roku:", AmountText(month.GetCumulativeIncome()));
    row(u"Dochód w miesiącu:", AmountText(month.GetIncome()));
    row(u"Podstawa obliczenia zaliczki na podatek dochodowy:", AmountText(month.GetTaxationBasis()));
    row(u"Obliczona zaliczka na podatek dochodowy:", AmountText(month.TaxAmount.GetValue()));
    // Both health amounts side by side, never their sum.
    row(u"Składka na obowiązkowe powszechne  ubezp. zdrowotne (podlegająca i niepodlegająca odliczeniu od "
        u"podatku):",
        AmountText(month.HealthDeductible.GetValue()) + QStringLiteral(" + ") +
            AmountText(month.HealthNonDeductible.GetValue()));
    row(u"Podstawa obliczenia składki na ubezp. zdrowotne:", AmountText(month.GetHealthBasis()));
    row(u"Należna zaliczka na podatek dochodowy:", AmountText(month.TaxDue.GetValue()));
    row(u"Data przekazania zaliczki na rachunek właściwego urzędu skarbowego:",
        Designedvalues::FullDateText(month.TaxPaymentDate.GetValue()));
    AppendLine(rows + "</table>");
}
