/*
 * Lets the user pick, create, delete and edit the parameter sets in the process-wide list. Two
 * static tables drive it: one ties each value cell to a field of CSalary, the other places the
 * cells on three pages, and the constructor builds the grids from both. Fields reach the cells
 * through ParamsCellText and come back through ParamsCellValue, the latter only when BSaveChanges
 * is clicked. The combo box shows the sets in list order, so its index doubles as the list index
 * and it must be refilled whenever the list or a name changes. Edits stay in memory: cc.ini is not
 * written here, and the modal result tells the caller whether anything changed.
 */
#include "calculators/feecalc/salaryparamswnd.h"

#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/tablecellframe.h"
#include "calculators/shell/calcapplication.h"
#include "calculators/shell/calcfonts.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/messageboxes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSalaryParamsWnd, TBaseForm::StaticClass())

TSalaryParamsWnd* SalaryParamsWnd = nullptr;

namespace {

using Mortaxcalc::CSalary;

// A value cell: its control name, the cc.ini key and field it edits and whether it is a rate
// (shown in percent).
struct TParamsCellDef {
    const char* Name;
    const char* Key;
    // A pointer to member, so that one loop over the table can read or write any of the fields of
    // whichever set it is given.
    double CSalary::*Field;
    // Rates are stored as fractions and edited as percentages; a wrong flag here would store the
    // value a hundred times too large or too small.
    bool Percent;
};

// In the order the values are stored, which is also the order of the rows.
const TParamsCellDef kParamsCells[21] = {
    {"EPitRate1", "TaxRate1", &CSalary::TaxRate1, true},
    {"EPitRate2", "TaxRate2", &CSalary::TaxRate2, true},
    {"EPitRate3", "TaxRate3", &CSalary::TaxRate3, true},
    {"EPitTreshold1", "TaxTreshold1", &CSalary::TaxTreshold1, false},
    {"EPitTreshold2", "TaxTreshold2", &CSalary::TaxTreshold2, false},
    {"EPitReduct", "TaxReduction", &CSalary::TaxReduction, false},
    {"EPitCostLocal", "TaxCostAmountLocal", &CSalary::TaxCostAmountLocal, false},
    {"EPitCostNonLocal", "TaxCostAmountNonLocal", &CSalary::TaxCostAmountNonLocal, false},
    {"EPitCostRate", "TaxCostRate", &CSalary::TaxCostRate, true},
    {"ERetPenEmployeeRate", "RetirementEmployee", &CSalary::RetirementEmployee, true},
    {"ERetPenEmployerRate", "RetirementEmployer", &CSalary::RetirementEmployer, true},
    {"EDisPenEmployeeRate", "DisabilityEmployee", &CSalary::DisabilityEmployee, true},
    {"EDisPenEmployerRate", "DisabilityEmployer", &CSalary::DisabilityEmployer, true},
    {"ESickRate", "Sickness", &CSalary::Sickness, true},
    {"EAccidRate", "Accident", &CSalary::Accident, true},
    {"EMaxContribAmount", "MaxContribution", &CSalary::MaxContribution, false},
    {"EHealthDeductRate", "HealthcareDeductible", &CSalary::HealthcareDeductible, true},
    {"EHealthNonDeductRate", "HealthcareNonDeductible", &CSalary::HealthcareNonDeductible, true},
    {"EFpRate", "FP", &CSalary::FP, true},
    {"EFgspRate", "FGSP", &CSalary::FGSP, true},
    {"EMinWage", "MinimumWage", &CSalary::MinimumWage, false},
};

// A row of a page: its caption and the cells (indexes of kParamsCells) in the contractor's
// and the principal's column, -1 for an empty panel.
struct TParamsRowDef {
    // Index into the constructor's pages array: 0 TSTaxes, 1 TSInsurancy, 2 TSMisc.
    int Page;
    const char* Caption;
    int Contractor;
    int Principal;
};

// Each index from 0 to 20 must occur here exactly once. One left out keeps a null pointer in
// FCells, which ObjectToControls and ControlsToObject dereference; one used twice leaves the first
// of its two cells cut off from the value. Rows of a page appear in the order given: the accident
// row {1, ..., -1, 14} has an empty panel on the left and EAccidRate on the right.
const TParamsRowDef kParamsRows[] = {
    {0, "Stawka I przedziału skali", 0, -1},
    {0, "Stawka II przedziału skali", 1, -1},
    {0, "Stawka III przedziału skali", 2, -1},
    {0, "Granica I przedziału skali", 3, -1},
    {0, "Granica II przedziału skali", 4, -1},
    {0, "Kwota zmn. podatek", 5, -1},
    {0, "Koszty uzysk. (ryczałt lokalnie)", 6, -1},
    {0, "Koszty uzysk. (ryczałt)", 7, -1},
    {0, "Koszty uzysk. - stawka", 8, -1},
    {1, "Ubezp. emerytalne (%)", 9, 10},
    {1, "Ubezp. rentowe (%)", 11, 12},
    {1, "Ubezp. chrobowe (%)", 13, -1},
    {1, "Ubezp. wypadkowe (%)", -1, 14},
    {1, "Ograniczenie podst. wymiaru", -1, 15},
    {1, "Ubezp. zdrow. odlicz. (%)", 16, -1},
    {1, "Ubezp. zdrow. nodlicz. (%)", 17, -1},
    {2, "Fundusz Pracy (%)", -1, 18},
    {2, "FGŚP (%)", -1, 19},
    {2, "Minimalne wynagrodzenie", 20, -1},
};

// What a cell holds for the user to see: a rate in percent with 4 decimals, an amount with 2.
QString ParamsCellText(const TParamsCellDef& def, double value)
{
    // A rate of 0.0976 is shown as 9.76 to four decimals. Saving reads this text back, so digits
    // beyond the shown ones are lost: 0.12345678 shows as 12.3457 and is then stored as 0.123457.
    return def.Percent ? FloatToDisplayStr(value * 100, 4, true, false) : FloatToDisplayStr(value, 2, true, false);
}

// The reverse of ParamsCellText, except that the sign is dropped: -18 in a rate cell is stored as
// 0.18, so no negative parameter comes from this window.
double ParamsCellValue(const TParamsCellDef& def, const QString& text)
{
    const double read = FloatAbs(TextToFloat(text));
    return def.Percent ? read * 0.01 : read;
}

constexpr int kParamsCaptionWidth = 200;
constexpr int kParamsCellWidth = 130;
constexpr int kParamsRowHeight = 21;

Vcl::TPanel* ParamsGridPanel(Vcl::TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
{
    auto* panel = new Vcl::TPanel(owner, parent);
    panel->SetName(name);
    panel->SetBevelOuter(Vcl::TPanel::bvLowered);
    panel->SetCaption(caption);
    return panel;
}

} // namespace

TSalaryParamsWnd::TSalaryParamsWnd(Vcl::TComponent* owner, QWidget* parent)
    : TBaseForm(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("SalaryParamsWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetCaption(QStringLiteral("Parametry"));
    Calcshell::SetCalcFont(this, "Arial", 13);
    auto* outer = new QVBoxLayout(this);

    GroupBox1 = new Vcl::TGroupBox(this, this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->setTitle(QStringLiteral("Zapisane zestawy:"));
    auto* setsRow = new QHBoxLayout(GroupBox1);
    CBDirectory = new Vcl::TComboBox(this, GroupBox1);
    CBDirectory->SetName(QStringLiteral("CBDirectory"));
    CBDirectory->setEditable(false);
    CBDirectory->setMaxVisibleItems(16);
    Calcshell::SetCalcTextColour(CBDirectory, Vcl::clNavy);
    setsRow->addWidget(CBDirectory, 1);
    BDelete = Calcshell::CalcButton(this, GroupBox1, "BDelete", QStringLiteral("Usuń"));
    setsRow->addWidget(BDelete);
    BNew = Calcshell::CalcButton(this, GroupBox1, "BNew", QStringLiteral("Nowy"));
    setsRow->addWidget(BNew);
    outer->addWidget(GroupBox1);

    GroupBox2 = new Vcl::TGroupBox(this, this);
    GroupBox2->SetName(QStringLiteral("GroupBox2"));
    GroupBox2->setTitle(QStringLiteral("Wybrany zestaw:"));
    auto* setBox = new QVBoxLayout(GroupBox2);
    auto* nameRow = new QHBoxLayout;
    Label1 = new Vcl::TLabel(this, GroupBox2);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Nazwa / opis:"));
    nameRow->addWidget(Label1);
    EName = new Vcl::TEdit(this, GroupBox2);
    EName->SetName(QStringLiteral("EName"));
    Calcshell::SetCalcTextColour(EName, Vcl::clNavy);
    Label1->setBuddy(EName);
    nameRow->addWidget(EName, 1);
    BSaveChanges = Calcshell::CalcButton(this, GroupBox2, "BSaveChanges", QStringLiteral("Zapisz zmiany"));
    nameRow->addWidget(BSaveChanges);
    setBox->addLayout(nameRow);

    PGCParams = new Vcl::TPageControl(this, GroupBox2);
    PGCParams->SetName(QStringLiteral("PGCParams"));
    TSTaxes = new Vcl::TTabSheet(this, PGCParams);
    TSTaxes->SetName(QStringLiteral("TSTaxes"));
    TSTaxes->SetCaption(QStringLiteral("Podatki"));
    TSInsurancy = new Vcl::TTabSheet(this, PGCParams);
    TSInsurancy->SetName(QStringLiteral("TSInsurancy"));
    TSInsurancy->SetCaption(QStringLiteral("Ubezpieczenia"));
    TSMisc = new Vcl::TTabSheet(this, PGCParams);
    TSMisc->SetName(QStringLiteral("TSMisc"));
    TSMisc->SetCaption(QStringLiteral("Pozostałe"));
    Vcl::TTabSheet* pages[3] = {TSTaxes, TSInsurancy, TSMisc};
    QGridLayout* grids[3];
    // One counter serves both the row captions and the empty panels, so the numbers run through
    // both kinds of names: the first tax row gets PRowCaption1 and PEmpty2, the second
    // PRowCaption3 and PEmpty4.
    int emptyPanels = 1;
    for (int page = 0; page < 3; ++page) {
        grids[page] = new QGridLayout(pages[page]);
        grids[page]->setSpacing(1);
        const char* headers[3][2] = {{"PParamName", "PARAMETR"}, {"PEmployeeName", "WYKONAWCA"},
                                     {"PEmployerName", "ZLECENIODAWCA"}};
        for (int column = 0; column < 3; ++column) {
            Vcl::TPanel* header = ParamsGridPanel(
                this, pages[page], QString::fromLatin1(headers[column][0]) + QString::number(page + 1),
                QString::fromLatin1(headers[column][1]));
            header->setFixedSize(column == 0 ? kParamsCaptionWidth : kParamsCellWidth, kParamsRowHeight);
            grids[page]->addWidget(header, 0, column);
        }
        // The fullest page uses grid rows 0 to 9, the header and nine values, so row 10 is free on
        // all pages. It takes the spare height and keeps the rows together at the top.
        grids[page]->setRowStretch(10, 1);
    }
    // The slots are made first because the loop below assigns them by cell index, not by
    // appending.
    for (int i = 0; i < 21; ++i)
        FCells.append(nullptr);
    // Row 0 of each grid holds the headers, so the value rows of each page count from 1.
    int rowOfPage[3] = {1, 1, 1};
    for (const TParamsRowDef& row : kParamsRows) {
        QWidget* sheet = pages[row.Page];
        QGridLayout* grid = grids[row.Page];
        const int at = rowOfPage[row.Page]++;
        // Captions hold Polish letters and are decoded as UTF-8; the control names are plain
        // ASCII, for which Latin-1 is enough.
        Vcl::TPanel* caption =
            ParamsGridPanel(this, sheet, QStringLiteral("PRowCaption%1").arg(emptyPanels++), QString::fromUtf8(row.Caption));
        caption->SetAlignment(Qt::AlignLeft);
        caption->setFixedSize(kParamsCaptionWidth, kParamsRowHeight);
        grid->addWidget(caption, at, 0);
        const int cells[2] = {row.Contractor, row.Principal};
        for (int column = 0; column < 2; ++column) {
            QWidget* widget;
            if (cells[column] < 0) {
                widget = ParamsGridPanel(this, sheet, QStringLiteral("PEmpty%1").arg(emptyPanels++), QString());
            } else {
                auto* cell = new TTableCellFrm(this, sheet);
                cell->SetName(QString::fromLatin1(kParamsCells[cells[column]].Name));
                // The slot follows the index in kParamsCells, not the position on screen, which
                // lets the other methods walk cells and definitions with the same index.
                FCells[cells[column]] = cell;
                widget = cell;
            }
            widget->setFixedSize(kParamsCellWidth, kParamsRowHeight);
            grid->addWidget(widget, at, column + 1);
        }
    }
    // An alias of the first tax rate's cell, which ControlsToObject checks on its own. It depends
    // on EPitRate1 staying first in kParamsCells.
    EPitRate1 = FCells[0];
    for (int page = 0; page < 3; ++page)
        pages[page]->setMinimumSize(grids[page]->sizeHint());
    setBox->addWidget(PGCParams);
    outer->addWidget(GroupBox2);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BClose = Calcshell::CalcButton(this, this, "BClose", QStringLiteral("Zamknij"));
    bottom->addWidget(BClose);
    outer->addLayout(bottom);

    // Tabs as high as the buttons and each 30 % of the page control wide.
    PGCParams->SetTabWidthShare(0.3);
    PGCParams->SetTabHeight(BClose->sizeHint().height());
    PGCParams->setCurrentIndex(0);

    // QComboBox sends activated only when the user chooses an item, so the setCurrentIndex calls
    // in this class do not run CBDirectorySelect. It is also sent when the current item is chosen
    // again, which reloads that set into the controls.
    connect(CBDirectory, qOverload<int>(&QComboBox::activated), this, [this](int) { CBDirectorySelect(); });
    connect(BSaveChanges, &QPushButton::clicked, this, [this] { BSaveChangesClick(); });
    connect(BNew, &QPushButton::clicked, this, [this] { BNewClick(); });
    connect(BDelete, &QPushButton::clicked, this, [this] { BDeleteClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    OnCloseQuery = [this](Vcl::TComponent*, bool& canClose) { FormCloseQuery(canClose); };
    // Comes last because the size hint counts only what has been laid out by now.
    setFixedSize(sizeHint());
}

// Searches by the cc.ini key with an exact, case-sensitive comparison: "TaxRate1" finds the cell,
// its control name "EPitRate1" gives null.
TTableCellFrm* TSalaryParamsWnd::CellOf(const char* key) const
{
    for (int i = 0; i < 21; ++i) {
        if (qstrcmp(kParamsCells[i].Key, key) == 0)
            return FCells[i];
    }
    return nullptr;
}

// A null set leaves the controls as they are; otherwise whatever was typed and not saved is
// overwritten.
void TSalaryParamsWnd::ObjectToControls(const Mortaxcalc::CSalary* set)
{
    if (!set)
        return;
    EName->setText(set->Name);
    for (int i = 0; i < 21; ++i)
        FCells[i]->SetValue(ParamsCellText(kParamsCells[i], set->*kParamsCells[i].Field));
}

// Climbs from the cell to the nearest tab sheet and selects it before setting the focus, since a
// cell on a page behind another would not be seen by the user.
void TSalaryParamsWnd::FocusCell(TTableCellFrm* cell)
{
    for (QWidget* w = cell->parentWidget(); w; w = w->parentWidget()) {
        if (auto* sheet = dynamic_cast<Vcl::TTabSheet*>(w)) {
            PGCParams->setCurrentWidget(sheet);
            break;
        }
    }
    cell->setFocus();
}

bool TSalaryParamsWnd::ControlsToObject(Mortaxcalc::CSalary* set)
{
    const QString name = Trim(EName->text());
    if (name.isEmpty()) {
        ErrorMsg(QStringLiteral("Należy podać nazwę zestawu parametrów."));
        EName->setFocus();
        return false;
    }
    // Both checks come before the first write, so a refusal leaves the set whole. The rate is read
    // as ParamsCellValue reads it, sign dropped, so the test sees the very value that would be
    // stored.
    if (FloatAbs(TextToFloat(EPitRate1->GetValue())) * 0.01 == 0) {
        ErrorMsg(QStringLiteral("Należy podać wysokość przynajmniej 1. stawki podatkowej."));
        FocusCell(EPitRate1);
        return false;
    }
    // Nothing else is tested: a rate that leaves the net search without an end is met by
    // the computation's bound on its passes.
    set->Name = name;
    for (int i = 0; i < 21; ++i)
        set->*kParamsCells[i].Field = ParamsCellValue(kParamsCells[i], FCells[i]->GetValue());
    // The name may have changed, and the combo box holds copies of the names, so it is refilled
    // after the set has been written.
    RefreshSetList();
    return true;
}

// Maps the combo box's index to the list. It gives null when nothing is selected (index -1) or
// when the index lies past the end of the list.
Mortaxcalc::CSalary* TSalaryParamsWnd::GetSelectedSet()
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    const int index = CBDirectory->currentIndex();
    return index >= 0 && unsigned(index) < sets->Count() ? (*sets)[unsigned(index)] : nullptr;
}

void TSalaryParamsWnd::FillSetList()
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    CBDirectory->clear();
    for (unsigned i = 0; i < sets->Count(); ++i)
        CBDirectory->addItem((*sets)[i]->Name);
}

// The index is read before FillSetList because clearing the combo box loses the selection. It is
// restored by position, which fits a rename; BNewClick and BDeleteClick choose their own position
// instead.
void TSalaryParamsWnd::RefreshSetList()
{
    const int index = CBDirectory->currentIndex();
    FillSetList();
    if (index < CBDirectory->count())
        CBDirectory->setCurrentIndex(index);
}

void TSalaryParamsWnd::DoShow()
{
    SetModalResult(Vcl::mrNone); // each showing answers anew
    FormShow();
}

// Reloads everything from the list at each showing, so sets changed elsewhere are picked up and
// unsaved text from an earlier showing is gone. FChanged is cleared so that the answer covers this
// showing alone.
void TSalaryParamsWnd::FormShow()
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    FillSetList();
    if (CBDirectory->count() > 0) {
        CBDirectory->setCurrentIndex(sets->IndexOf(sets->ActiveSet));
        ObjectToControls(sets->ActiveSet);
    }
    FChanged = false;
}

// Choosing a set makes it the active one at once, without saving. That counts as a change because
// SaveToFile writes the active set's position as LastActive.
void TSalaryParamsWnd::CBDirectorySelect()
{
    Mortaxcalc::CSalary* set = GetSelectedSet();
    ObjectToControls(set);
    Mortaxcalc::GetSalaryParams()->ActiveSet = set;
    FChanged = true;
}

void TSalaryParamsWnd::BSaveChangesClick()
{
    Mortaxcalc::CSalary* set = GetSelectedSet();
    if (!set || !ControlsToObject(set))
        return;
    // Writes the stored values back into the cells, so the user sees what was kept: the name
    // trimmed, signs dropped, numbers in the standard format.
    ObjectToControls(set);
    FChanged = true;
}

// The new set starts with the built-in values and is in the list, and active, before the user
// edits it; there is no step to cancel it. The list owns it from Add on.
void TSalaryParamsWnd::BNewClick()
{
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    auto* set = new Mortaxcalc::CSalary;
    set->Name = QStringLiteral("Nowy zestaw");
    sets->Add(set);
    FillSetList();
    CBDirectory->setCurrentIndex(CBDirectory->count() - 1);
    ObjectToControls(set);
    sets->ActiveSet = set;
    FChanged = true;
}

void TSalaryParamsWnd::BDeleteClick()
{
    Mortaxcalc::CSalary* set = GetSelectedSet();
    if (!set)
        return;
    Mortaxcalc::CSalaryParamsArray* sets = Mortaxcalc::GetSalaryParams();
    // Keeping at least one set is what makes the access to element 0 below valid.
    if (sets->Count() == 1) {
        ErrorMsg(QStringLiteral("Nie można usunąć jedynego zestawu parametrów."));
        return;
    }
    sets->Remove(set);
    // The deleted set was normally the active one, so ActiveSet is moved to a set still in the
    // list before anything reads it again.
    sets->ActiveSet = (*sets)[0];
    FillSetList();
    CBDirectory->setCurrentIndex(0);
    ObjectToControls(sets->ActiveSet);
    FChanged = true;
}

void TSalaryParamsWnd::BCloseClick() { close(); }

// Closed by its button or its close box, the window answers mrOk when it changed anything;
// what the controls hold is not read.
void TSalaryParamsWnd::FormCloseQuery(bool& canClose)
{
    SetModalResult(FChanged ? Vcl::mrOk : Vcl::mrCancel);
    canClose = true;
}
