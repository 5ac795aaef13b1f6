/*
 * Shows a computed payment as a fixed grid of panels, one row per result with a column each for
 * the contractor and the principal. The constructor builds the grid from kSalaryTableRows and then
 * ties the named members to its panels by row and column. ShowResult only formats the fields of
 * the payment it is given, so the caller must have run the computation first. The table keeps no
 * reference to the payment and has to be filled again after each new computation.
 */
#include "calculators/feecalc/salarytableframe.h"

#include "calculators/feecalc/salary.h"
#include "calculators/shell/calcfonts.h"
#include "foundation/numbers.h"
#include "platform/vcl/panel.h"

#include <QGridLayout>

VCL_DEFINE_CLASS(TSalaryTableFrm, Vcl::TFrame::StaticClass())

TSalaryTableFrm* SalaryTableFrm = nullptr;

namespace {

// A row of the table: its caption and the names of its value panels (null for "n/d").
struct TSalaryTableRow {
    const char* Caption;
    // A null name means the result does not apply to that party; the panel then shows "n/d" and
    // gets a numbered name.
    const char* Contractor;
    const char* Principal;
};

// The order fixes the indexes used at the end of the constructor. A row inserted in the middle
// shifts those after it, so kRows and the FCells assignments have to change along with it.
const TSalaryTableRow kSalaryTableRows[TSalaryTableFrm::kRows] = {
    {"PARAMETR", "PEmployee", "PEmployer"},
    {"Wynagrodzenie brutto", "PGross", "PTotalGross"},
    {"Koszty uzysk. przychodu", "PPitCost", nullptr},
    {"Dochód", "PIncome", nullptr},
    {"Ubezp. emerytalne", "PRetPensionContribEmployee", "PRetPensionContribEmployer"},
    {"Ubezp. rentowe", "PDisPensionContribEmployee", "PDisPensionContribEmployer"},
    {"Ubezp. chrobowe", "PSicknessContrib", nullptr},
    {"Ubezp. wypadkowe", nullptr, "PAccidentContrib"},
    {"Składka FGŚP", nullptr, "PFgspContrib"},
    {"Składka FP", nullptr, "PFpContrib"},
    {"Podstawa obliczenia podatku", "PTaxationBase", nullptr},
    {"Zmniejszenie podatku", "PPitReduct", nullptr},
    {"Obliczony podatek", "PPit", nullptr},
    {"Ubezp. zdrowotne", "PHealthContrib", nullptr},
    {"Podatek należny", "PPitDue", nullptr},
    {"Wynagrodzenie netto", "PNet", nullptr},
};

QString SalaryMoney(double value) { return FloatToDisplayStr(value, 2, true, false); }

} // namespace

TSalaryTableFrm::TSalaryTableFrm(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("SalaryTableFrame"));
    setFocusPolicy(Qt::TabFocus);
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    const int widths[3] = {190, 150, 150};
    // Panel1 is the header's left corner, so numbering goes on from 2, row by row: the gross
    // caption is Panel2, the costs caption Panel3 and the "n/d" beside it Panel4.
    int unnamed = 2;
    for (int row = 0; row < kRows; ++row) {
        const TSalaryTableRow& line = kSalaryTableRows[row];
        const char* names[3] = {row == 0 ? "Panel1" : nullptr, line.Contractor, line.Principal};
        for (int column = 0; column < 3; ++column) {
            auto* panel = new Vcl::TPanel(this, this);
            panel->SetBevelOuter(Vcl::TPanel::bvLowered);
            panel->SetName(names[column] ? QString::fromLatin1(names[column])
                                         : QStringLiteral("Panel%1").arg(unnamed++));
            // Captions are set here for the left column, the header and the "n/d" panels; the
            // named value panels are left to ShowResult.
            if (column == 0)
                panel->SetCaption(QString::fromUtf8(line.Caption));
            else if (row == 0)
                panel->SetCaption(QString::fromUtf8(column == 1 ? "WYKONAWCA" : "ZLECENIODAWCA"));
            else if (!names[column])
                panel->SetCaption(QStringLiteral("n/d"));
            panel->setFixedSize(widths[column], 19);
            grid->addWidget(panel, row, column);
            FCells[row][column] = panel;
        }
    }
    // The members are second pointers to panels of the grid, with the indexes following
    // kSalaryTableRows. The accident contribution, for instance, is row 7, column 2, because only
    // the principal has it.
    Panel1 = FCells[0][0];
    PEmployee = FCells[0][1];
    PEmployer = FCells[0][2];
    PGross = FCells[1][1];
    PTotalGross = FCells[1][2];
    PPitCost = FCells[2][1];
    PIncome = FCells[3][1];
    PRetPensionContribEmployee = FCells[4][1];
    PRetPensionContribEmployer = FCells[4][2];
    PDisPensionContribEmployee = FCells[5][1];
    PDisPensionContribEmployer = FCells[5][2];
    PSicknessContrib = FCells[6][1];
    PAccidentContrib = FCells[7][2];
    PFgspContrib = FCells[8][2];
    PFpContrib = FCells[9][2];
    PTaxationBase = FCells[10][1];
    PPitReduct = FCells[11][1];
    PPit = FCells[12][1];
    PHealthContrib = FCells[13][1];
    PPitDue = FCells[14][1];
    PNet = FCells[15][1];
    // With no margins and a spacing of 1 this comes to 190 + 150 + 150 + 2 = 492 wide and 16 * 19
    // + 15 = 319 high.
    setFixedSize(grid->sizeHint());
}

// Any position outside the table gives null. An "n/d" position gives its panel, so Cell(7, 1) is
// not null.
Vcl::TPanel* TSalaryTableFrm::Cell(int row, int column) const
{
    return row >= 0 && row < kRows && column >= 0 && column < 3 ? FCells[row][column] : nullptr;
}

void TSalaryTableFrm::SetPrincipalCaption(const QString& caption) { PEmployer->SetCaption(caption); }

void TSalaryTableFrm::SetContractorCaption(const QString& caption) { PEmployee->SetCaption(caption); }

void TSalaryTableFrm::ShowResult(const Mortaxcalc::CSalary& salary)
{
    PGross->SetCaption(SalaryMoney(salary.Gross));
    // The principal's figure in the gross row is the total cost, not the gross again.
    PTotalGross->SetCaption(SalaryMoney(salary.TotalCost));
    PPitCost->SetCaption(SalaryMoney(salary.PitCost));
    PIncome->SetCaption(SalaryMoney(salary.Income));
    PRetPensionContribEmployee->SetCaption(SalaryMoney(salary.RetPensionContribEmployee));
    PRetPensionContribEmployer->SetCaption(SalaryMoney(salary.RetPensionContribEmployer));
    PDisPensionContribEmployee->SetCaption(SalaryMoney(salary.DisPensionContribEmployee));
    PDisPensionContribEmployer->SetCaption(SalaryMoney(salary.DisPensionContribEmployer));
    PSicknessContrib->SetCaption(SalaryMoney(salary.SicknessContrib));
    PAccidentContrib->SetCaption(SalaryMoney(salary.AccidentContrib));
    PFgspContrib->SetCaption(SalaryMoney(salary.FgspContrib));
    PFpContrib->SetCaption(SalaryMoney(salary.FpContrib));
    // The taxation base and, below, the tax due are shown without decimals, unlike the other
    // amounts.
    PTaxationBase->SetCaption(FloatToDisplayStr(salary.TaxationBase, 0, true, false));
    // This is the parameter of the set as it stands, not an amount found by the computation.
    PPitReduct->SetCaption(SalaryMoney(salary.TaxReduction));
    PPit->SetCaption(SalaryMoney(salary.Pit));
    // Both parts of the health contribution share one panel, joined by a plus sign with the
    // deductible part first; their sum is not shown.
    PHealthContrib->SetCaption(SalaryMoney(salary.HealthContribDeductible) + QStringLiteral(" + ") +
                               SalaryMoney(salary.HealthContribNonDeductible));
    PPitDue->SetCaption(FloatToDisplayStr(salary.PitDue, 0, true, false));
    PNet->SetCaption(SalaryMoney(salary.Net));
}
