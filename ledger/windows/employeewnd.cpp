/*
 * Edits one employee on three tabs: personal data, salary terms and the contribution years with
 * their months. Loading caches the employee and its salary, fills the controls and, on a full
 * load, the year box, whose selection decides which months the grid shows. The controls are
 * written back not only through ControlsToObject at the base window's request, but also before a
 * month opens and when the employment type changes, so the object changes while the window is
 * still open. The grid and the year box refer to objects owned by the model, and must be emptied
 * or refilled whenever those objects may change.
 */
#include "ledger/windows/employeewnd.h"

#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/windows/calcs.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/salary.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeecontributionyearwnd.h"
#include "ledger/windows/employeeframe.h"
#include "ledger/windows/employmenttypeframe.h"
#include "platform/os/clock.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TEmployeeWnd, TEmbeddedObjectBaseWnd::StaticClass())

using Qmdataspace::TEmployee;
using Qmdataspace::TEmployeeContributionYear;
using Qmdataspace::TSalary;

namespace {

constexpr const char* kEmployeeWndSection = "EMPLOYEEWND";

// A rate kept as a fraction, shown in percent with two decimals.
QString EmployeeRateText(double fraction)
{
    // A stored 0.0976 is shown as 9.76.
    return FloatToDisplayStr(fraction * 100, 2, true, false);
}

// A percentage as typed, rounded to two decimals, back into a fraction.
double EmployeeTypedRate(const QString& text)
{
    // Rounding is done on the percentage, so the fraction keeps at most four decimals: 9.764 typed
    // becomes 9.76 and is stored as 0.0976. Fields the user has not touched pass through here as
    // well.
    return RoundToDecimals(TextToFloat(text), 2) * 0.01;
}

} // namespace

TEmployeeWnd::TEmployeeWnd(Vcl::TComponent* owner, QWidget* parent) : TEmbeddedObjectBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("EmployeeWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(620, 659);
    auto* outer = new QVBoxLayout(this);
    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    // Each of the three tabs a quarter of the pages' width wide.
    PageControl->SetTabWidthShare(0.25);
    outer->addWidget(PageControl, 1);
    auto tab = [this](const char* name) {
        auto* made = new Vcl::TTabSheet(this, PageControl);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    TSEmployee = tab("TSEmployee");
    TSSalary = tab("TSSalary");
    TSContributions = tab("TSContributions");
    BuildEmployeePage();
    BuildSalaryPage();
    BuildContributionsPage();
    outer->addLayout(MakeDialogButtons(this, BOK, BCancel));

    // The handlers are attached after the three pages are built, because the connections need the
    // widgets that the Build methods create.
    EmploymentTypeFrame->OnChange = [this](TDepreciationComboFrame*) { OnEmploymentTypeChanged(); };
    MonthsFrame->OnBeforeOpen = [this] { OnBeforeMonthOpen(); };
    connect(RBRateCosts, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(RBFixedCosts, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    // Qt emits activated for the user's choice only, not when code changes the index. That is why
    // each place that refills the box calls ShowSelectedYear and UpdateControls itself.
    connect(CBContributionYears, &QComboBox::activated, this, [this](int) {
        ShowSelectedYear();
        UpdateControls();
    });
    connect(BAddNextContributionsYear, &QPushButton::clicked, this, [this] { BAddNextContributionsYearClick(); });
    connect(BDeleteContributionsYear, &QPushButton::clicked, this, [this] { BDeleteContributionsYearClick(); });
    connect(BCalculator, &QPushButton::clicked, this, [this] {
        // The menu takes screen coordinates, so the button's lower left corner is translated first
        // and the menu opens right under it.
        const QPoint below = BCalculator->mapToGlobal(QPoint(0, BCalculator->height()));
        CalculatorsMenu->Popup(below.x(), below.y());
    });
    // The calculators receive only their kind: nothing from the sheet is passed in, and no result
    // is taken back into the fields.
    popLabor->OnClick = [](Vcl::TComponent*) { RunCalc(cvtLSalary); };
    popCivil->OnClick = [](Vcl::TComponent*) { RunCalc(cvtCSalary); };
}

void TEmployeeWnd::BuildEmployeePage()
{
    auto* column = new QVBoxLayout(TSEmployee);
    EmployeeFrame = new TEmployeeFrame(this, TSEmployee);
    column->addWidget(EmployeeFrame);
    CBArchival = new Vcl::TCheckBox(this, TSEmployee);
    CBArchival->SetName(QStringLiteral("CBArchival"));
    column->addWidget(CBArchival);
    column->addStretch();
}

void TEmployeeWnd::BuildSalaryPage()
{
    auto* grid = new QGridLayout(TSSalary);
    // The three helpers make every control a child of the salary tab and name it; placing it in
    // the grid is left to the caller.
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSSalary);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, TSSalary);
        made->SetName(QString::fromLatin1(name));
        made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made->setFixedWidth(120);
        return made;
    };
    auto box = [this](const char* name) {
        auto* made = new Vcl::TCheckBox(this, TSSalary);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    // Advanced by the last widget placed in each row, so a label in column 0 and its control share
    // a number. A new line goes in by position alone, with no renumbering below it.
    int row = 0;
    grid->addWidget(label("LEmploymentType"), row, 0);
    EmploymentTypeFrame = new TEmploymentTypeFrame(this, TSSalary);
    grid->addWidget(EmploymentTypeFrame, row++, 1, 1, 2);
    grid->addWidget(label("LAmount"), row, 0);
    EAmount = edit("EAmount");
    grid->addWidget(EAmount, row++, 1, Qt::AlignLeft);

    grid->addWidget(label("LCosts"), row, 0);
    // The two ways of the costs are one group of their own.
    auto* costs = new QWidget(TSSalary);
    auto* costsRow = new QGridLayout(costs);
    costsRow->setContentsMargins(0, 0, 0, 0);
    // Qt makes radio buttons with the same parent exclude each other, so both must stay children
    // of this inner widget.
    RBRateCosts = new Vcl::TRadioButton(this, costs);
    RBRateCosts->SetName(QStringLiteral("RBRateCosts"));
    ECostsRate = new Vcl::TEdit(this, costs);
    ECostsRate->SetName(QStringLiteral("ECostsRate"));
    ECostsRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECostsRate->setFixedWidth(80);
    RBFixedCosts = new Vcl::TRadioButton(this, costs);
    RBFixedCosts->SetName(QStringLiteral("RBFixedCosts"));
    costsRow->addWidget(RBRateCosts, 0, 0);
    costsRow->addWidget(ECostsRate, 0, 1, Qt::AlignLeft);
    costsRow->addWidget(RBFixedCosts, 1, 0);
    grid->addWidget(costs, row++, 1, 1, 2);
    CBCommuter = box("CBCommuter");
    grid->addWidget(CBCommuter, row++, 1, 1, 2);

    grid->addWidget(label("LInsurances"), row, 0);
    CBRetirement = box("CBRetirement");
    CBDisability = box("CBDisability");
    CBSickness = box("CBSickness");
    CBAccidental = box("CBAccidental");
    CBHealth = box("CBHealth");
    CBFp = box("CBFp");
    CBFgsp = box("CBFgsp");
    // The order in the braces is the order on screen, one row per insurance.
    for (Vcl::TCheckBox* insurance : {CBRetirement, CBDisability, CBSickness, CBAccidental, CBHealth, CBFp, CBFgsp})
        grid->addWidget(insurance, row++, 1, 1, 2);
    grid->addWidget(label("LAccidentalRate"), row, 1);
    EAccidentalRate = edit("EAccidentalRate");
    grid->addWidget(EAccidentalRate, row++, 2, Qt::AlignLeft);

    grid->addWidget(label("LTax"), row, 0);
    grid->addWidget(label("LTaxRate"), row, 1);
    ETaxRate = edit("ETaxRate");
    grid->addWidget(ETaxRate, row++, 2, Qt::AlignLeft);
    CBTaxReduction = box("CBTaxReduction");
    grid->addWidget(CBTaxReduction, row++, 1, 1, 2);

    BCalculator = new Vcl::TButton(this, TSSalary);
    BCalculator->SetName(QStringLiteral("BCalculator"));
    grid->addWidget(BCalculator, row++, 0, Qt::AlignLeft);
    // Row is one past the last widget here; that empty row takes the spare height and column 2 the
    // spare width, so the controls stay at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);

    CalculatorsMenu = new Vcl::TPopupMenu(this);
    CalculatorsMenu->SetName(QStringLiteral("CalculatorsMenu"));
    popLabor = new Vcl::TMenuItem(this, CalculatorsMenu);
    popLabor->SetName(QStringLiteral("popLabor"));
    popCivil = new Vcl::TMenuItem(this, CalculatorsMenu);
    popCivil->SetName(QStringLiteral("popCivil"));
}

void TEmployeeWnd::BuildContributionsPage()
{
    auto* column = new QVBoxLayout(TSContributions);
    auto* yearsRow = new QHBoxLayout;
    auto* yearsLabel = new Vcl::TLabel(this, TSContributions);
    yearsLabel->SetName(QStringLiteral("LContributionYears"));
    CBContributionYears = new Vcl::TComboBox(this, TSContributions);
    CBContributionYears->SetName(QStringLiteral("CBContributionYears"));
    CBContributionYears->setMinimumWidth(100);
    // Sorting means a position in the box need not be the position in the salary's list of years,
    // so each item carries its year object as data and is never looked up by index in that list.
    CBContributionYears->SetSorted(true);
    BAddNextContributionsYear = new Vcl::TButton(this, TSContributions);
    BAddNextContributionsYear->SetName(QStringLiteral("BAddNextContributionsYear"));
    BDeleteContributionsYear = new Vcl::TButton(this, TSContributions);
    BDeleteContributionsYear->SetName(QStringLiteral("BDeleteContributionsYear"));
    yearsRow->addWidget(yearsLabel);
    yearsRow->addWidget(CBContributionYears);
    yearsRow->addWidget(BAddNextContributionsYear);
    yearsRow->addWidget(BDeleteContributionsYear);
    yearsRow->addStretch();
    column->addLayout(yearsRow);
    LSelectedYear = new Vcl::TLabel(this, TSContributions);
    LSelectedYear->SetName(QStringLiteral("LSelectedYear"));
    column->addWidget(LSelectedYear);
    MonthsFrame = new TEmployeeContributionMonthsFrame(this, TSContributions);
    column->addWidget(MonthsFrame, 1);
    // While no year is chosen and the months are hidden, the years row stays at the top.
    column->addStretch();
}

// The window is reused, so each showing returns to the first tab, whichever one was left open the
// last time.
void TEmployeeWnd::DoShow()
{
    TEmbeddedObjectBaseWnd::DoShow();
    PageControl->setCurrentWidget(TSEmployee);
}

void TEmployeeWnd::DoActivate()
{
    TEmbeddedObjectBaseWnd::DoActivate();
    MonthsFrame->ArrangeView();
}

// Without fullLoad the year box and the grid are left alone, so the selected year survives a
// reload of the salary fields.
void TEmployeeWnd::ObjectToControls(bool fullLoad)
{
    // Both pointers are taken afresh on each load, since the window serves one employee after
    // another. The other methods rely on them and do nothing to the object while either they need
    // is null.
    Employee = dynamic_cast<TEmployee*>(EmbeddedObject);
    Salary = Employee ? Employee->GetSalary() : nullptr;
    if (!Employee || !Salary)
        return;
    EmployeeFrame->ObjectToControls(*Employee);
    CBArchival->SetChecked(Employee->Archival.GetValue());
    EmploymentTypeFrame->SetType(Salary->EmploymentType.GetValue());
    EAmount->setText(CurrToDisplayStr(Salary->BasicSalary.GetValue(), 2, true, false));
    RBRateCosts->SetChecked(Salary->CostsKind.GetValue() == Qmdataspace::eckRate);
    // Any kind other than eckRate is shown as fixed costs, and is therefore stored as eckFixed by
    // the next write-back.
    RBFixedCosts->SetChecked(Salary->CostsKind.GetValue() != Qmdataspace::eckRate);
    ECostsRate->setText(EmployeeRateText(Salary->CostsRate.GetValue()));
    CBCommuter->SetChecked(Salary->WorksAwayFromHome.GetValue());
    CBRetirement->SetChecked(Salary->RetirementInsurance.GetValue());
    CBDisability->SetChecked(Salary->DisabilityInsurance.GetValue());
    CBSickness->SetChecked(Salary->SicknessInsurance.GetValue());
    CBAccidental->SetChecked(Salary->AccidentInsurance.GetValue());
    CBHealth->SetChecked(Salary->HealthInsurance.GetValue());
    CBFp->SetChecked(Salary->Fp.GetValue());
    CBFgsp->SetChecked(Salary->Fgsp.GetValue());
    EAccidentalRate->setText(EmployeeRateText(Salary->AccidentRate.GetValue()));
    ETaxRate->setText(EmployeeRateText(Salary->TaxRate.GetValue()));
    CBTaxReduction->SetChecked(Salary->ApplyTaxReduction.GetValue());
    if (fullLoad) {
        // The grid is given the years of this employee afresh; it keeps no rows of another.
        MonthsFrame->SetObjectList(nullptr);
        FillContributionYears();
        ShowSelectedYear();
    }
    UpdateControls();
}

// The result is true in both cases, also when there is nothing to write to, so this step never
// holds up the caller. The validate argument is not used.
bool TEmployeeWnd::ControlsToObject(bool)
{
    if (!Employee || !Salary)
        return true;
    EmployeeFrame->ControlsToObject(*Employee);
    Employee->Archival.SetValue(CBArchival->Checked());
    Salary->EmploymentType.SetValue(EmploymentTypeFrame->GetType());
    Salary->BasicSalary.SetValue(TextToCurr(EAmount->text()));
    Salary->CostsKind.SetValue(RBRateCosts->Checked() ? Qmdataspace::eckRate : Qmdataspace::eckFixed);
    Salary->CostsRate.SetValue(EmployeeTypedRate(ECostsRate->text()));
    Salary->WorksAwayFromHome.SetValue(CBCommuter->Checked());
    Salary->RetirementInsurance.SetValue(CBRetirement->Checked());
    Salary->DisabilityInsurance.SetValue(CBDisability->Checked());
    Salary->SicknessInsurance.SetValue(CBSickness->Checked());
    Salary->AccidentInsurance.SetValue(CBAccidental->Checked());
    Salary->HealthInsurance.SetValue(CBHealth->Checked());
    Salary->Fp.SetValue(CBFp->Checked());
    Salary->Fgsp.SetValue(CBFgsp->Checked());
    Salary->AccidentRate.SetValue(EmployeeTypedRate(EAccidentalRate->text()));
    // Typed as a percentage and stored as a fraction: 12 in the field becomes 0.12 in the salary.
    Salary->TaxRate.SetValue(EmployeeTypedRate(ETaxRate->text()));
    Salary->ApplyTaxReduction.SetValue(CBTaxReduction->Checked());
    return true;
}

bool TEmployeeWnd::CloseQuery()
{
    // The backup put back on a cancel replaces the years' objects: the grid lets go of
    // them first.
    if (ModalResult() != Vcl::mrOk)
        MonthsFrame->SetObjectList(nullptr);
    // After OK the grid keeps its list while the base decides, so a refused close leaves the
    // months in view. Once closing is agreed the list is dropped, because this window outlives the
    // editing and must not hold on to the employee's months.
    const bool canClose = TEmbeddedObjectBaseWnd::CloseQuery();
    if (canClose)
        MonthsFrame->SetObjectList(nullptr);
    return canClose;
}

void TEmployeeWnd::UpdateControls()
{
    // The type is read from the control, not from the salary, so the state follows a choice not
    // yet written. Disabling does not clear: a disabled field keeps its value, and
    // ControlsToObject still stores it. A type that is neither contract disables all three
    // controls.
    const unsigned type = EmploymentTypeFrame->GetType();
    CBCommuter->setEnabled(type == Qmdataspace::etEmploymentContract);
    RBRateCosts->setEnabled(type == Qmdataspace::etCivilContract);
    ECostsRate->setEnabled(type == Qmdataspace::etCivilContract);
    // With no year selected there are no months to show, so the heading and the grid disappear
    // together.
    const bool yearShown = GetSelectedYear() != nullptr;
    LSelectedYear->setVisible(yearShown);
    MonthsFrame->setVisible(yearShown);
}

void TEmployeeWnd::OnEmploymentTypeChanged()
{
    // Null until an employee with a salary has been loaded; a change of type has nothing to act on
    // before that.
    if (!Salary)
        return;
    // The order matters. The typed values are stored first, so the reload below does not lose
    // edits in other fields; then the defaults of the new type are laid over them; only then are
    // the controls filled again. Swapping the first two steps would overwrite the defaults with
    // the old texts.
    ControlsToObject(false);
    if (EmploymentTypeFrame->GetType() == Qmdataspace::etEmploymentContract)
        Salary->SetEmploymentContractDefaults();
    else
        Salary->SetCivilContractDefaults();
    // A partial load is enough, as only the employee's and the salary's own fields are shown
    // again; the chosen year stays selected.
    ObjectToControls(false);
    UpdateControls();
}

void TEmployeeWnd::FillContributionYears()
{
    // The items hold bare pointers to years, so the box has to be refilled after a year is added
    // or deleted. Without a salary or its list it simply stays empty.
    CBContributionYears->clear();
    // The list is sorted by its text: four-digit years sort as numbers do.
    if (Salary && Salary->GetYears())
        for (unsigned i = 0; TEmployeeContributionYear* year = Salary->GetYears()->GetTypedActiveItem(i); ++i)
            CBContributionYears->AddItem(QString::number(year->Year.GetValue()),
                                         QVariant::fromValue(static_cast<void*>(year)));
    CBContributionYears->setEnabled(CBContributionYears->ItemCount() > 0);
    // Selects the highest year, whatever was selected before: with 2021, 2022 and 2023 the count
    // is 3 and the index 2. An empty box gives -1, no selection, which GetSelectedYear turns into
    // null.
    CBContributionYears->SetItemIndex(CBContributionYears->ItemCount() - 1);
}

TEmployeeContributionYear* TEmployeeWnd::GetSelectedYear() const
{
    const int index = CBContributionYears->ItemIndex();
    if (index < 0)
        return nullptr;
    // The pointer was stored as void*, so it must be cast back to exactly the type
    // FillContributionYears put in; nothing checks this at run time.
    return static_cast<TEmployeeContributionYear*>(CBContributionYears->itemData(index).value<void*>());
}

void TEmployeeWnd::ShowSelectedYear()
{
    TEmployeeContributionYear* year = GetSelectedYear();
    // Without a year the grid gets no list, and the rebuild then leaves it without the rows of the
    // year shown before.
    MonthsFrame->SetObjectList(year ? year->GetMonths() : nullptr);
    MonthsFrame->Rebuild();
}

void TEmployeeWnd::OnBeforeMonthOpen()
{
    // The sheet may hold edits not yet confirmed with OK; storing them first lets the month work
    // with the salary terms as they stand on screen.
    ControlsToObject(false);
}

void TEmployeeWnd::BAddNextContributionsYearClick()
{
    if (!Salary || !Salary->GetYears())
        return;
    Qmdataspace::TEmployeeContributionYearsList* years = Salary->GetYears();
    // Null when there is no year yet; the proposal below then falls back to the current year.
    TEmployeeContributionYear* latest = years->GetLatestYear();
    TEmployeeContributionYearWnd* dialog = EmployeeContributionYearWnd();
    // The dialog is shared and keeps its state, so both the lower limit and the proposal are set
    // before each showing.
    dialog->SetMinYear(1900);
    // If the latest year is 2023, 2024 is proposed; the user may still step to another, which is
    // why the choice is checked for duplicates afterwards.
    dialog->SetYear(latest ? int(latest->Year.GetValue()) + 1 : Platform::CurrentDate().year());
    if (Vcl::ShowModalOver(*dialog, this) != Vcl::mrOk)
        return;
    const int chosen = dialog->GetYear();
    // A year may occur only once per salary. The check comes before anything is added, so a
    // refusal leaves the list as it was, and the user starts again from the button.
    if (years->FindYear(unsigned(chosen))) {
        ErrorMsg(QDX_LngStrW(kEmployeeWndSection, "ErrorYearExists", QString::number(chosen)));
        return;
    }
    TEmployeeContributionYear* year = years->AddNewTyped();
    if (!year)
        return;
    year->SetInserted(true);
    // The number has to be set before the box is refilled, since the item's text, and with it its
    // place in the sorting, comes from it.
    year->Year.SetValue(unsigned(chosen));
    FillContributionYears();
    ShowSelectedYear();
    UpdateControls();
}

void TEmployeeWnd::BDeleteContributionsYearClick()
{
    TEmployeeContributionYear* year = GetSelectedYear();
    if (!year || !Salary || !Salary->GetYears())
        return;
    if (!ConfirmMsg(QDX_LngStrW(kEmployeeWndSection, "ConfirmDeleteYear")))
        return;
    // The grid lets go of the months before their year is marked as deleted, so it does not go on
    // showing a list that is on its way out.
    MonthsFrame->SetObjectList(nullptr);
    // The year is marked through the list, and the refill walks only the items the list reports as
    // active. The box must be refilled afterwards, because its selected item still points at this
    // year.
    Salary->GetYears()->MarkDeleted(year);
    FillContributionYears();
    ShowSelectedYear();
    UpdateControls();
}

TEmployeeWnd* EmployeeWnd()
{
    // One window serves every employee, so a caller sets EmbeddedObject and calls LoadObject
    // before showing it, as the employees frame does.
    return WindowMadeOnFirstUse<TEmployeeWnd>();
}
