#pragma once
// The editor of one employee of the payroll: personal data, the salary settings and the
// settlement years with their month sheets. It edits the payroll's employee in place;
// "Anuluj" puts the employee back as it was, years and months included. The payroll window
// stores the whole payroll.
#include "gui/framework/embeddedobjectbasewnd.h"

namespace Qmdataspace {
class TEmployee;
class TEmployeeContributionYear;
class TSalary;
} // namespace Qmdataspace

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TRadioButton;
class TTabSheet;
} // namespace Vcl

class TEmployeeContributionMonthsFrame;
class TEmployeeFrame;
class TEmploymentTypeFrame;

class TEmployeeWnd : public TEmbeddedObjectBaseWnd {
    VCL_CLASS(TEmployeeWnd)
public:
    explicit TEmployeeWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // A full load also fills the settlement years.
    void ObjectToControls(bool fullLoad) override;
    bool ControlsToObject(bool validate) override;
    bool CloseQuery() override;

    virtual void UpdateControls();
    virtual void OnEmploymentTypeChanged();
    virtual void FillContributionYears();
    virtual void ShowSelectedYear();
    virtual Qmdataspace::TEmployeeContributionYear* GetSelectedYear() const;
    virtual void OnBeforeMonthOpen();
    virtual void BAddNextContributionsYearClick();
    virtual void BDeleteContributionsYearClick();

    Qmdataspace::TEmployee* Employee = nullptr;
    Qmdataspace::TSalary* Salary = nullptr;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSEmployee;
    Vcl::TTabSheet* TSSalary;
    Vcl::TTabSheet* TSContributions;

    TEmployeeFrame* EmployeeFrame;
    Vcl::TCheckBox* CBArchival;

    TEmploymentTypeFrame* EmploymentTypeFrame;
    Vcl::TEdit* EAmount;
    Vcl::TRadioButton* RBRateCosts;
    Vcl::TEdit* ECostsRate;
    Vcl::TRadioButton* RBFixedCosts;
    Vcl::TCheckBox* CBCommuter;
    Vcl::TCheckBox* CBRetirement;
    Vcl::TCheckBox* CBDisability;
    Vcl::TCheckBox* CBSickness;
    Vcl::TCheckBox* CBAccidental;
    Vcl::TCheckBox* CBHealth;
    Vcl::TCheckBox* CBFp;
    Vcl::TCheckBox* CBFgsp;
    Vcl::TEdit* EAccidentalRate;
    Vcl::TEdit* ETaxRate;
    Vcl::TCheckBox* CBTaxReduction;
    Vcl::TButton* BCalculator;
    Vcl::TPopupMenu* CalculatorsMenu;
    Vcl::TMenuItem* popLabor;
    Vcl::TMenuItem* popCivil;

    Vcl::TComboBox* CBContributionYears;
    Vcl::TButton* BAddNextContributionsYear;
    Vcl::TButton* BDeleteContributionsYear;
    Vcl::TLabel* LSelectedYear;
    TEmployeeContributionMonthsFrame* MonthsFrame;

    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void DoActivate() override;

private:
    void BuildEmployeePage();
    void BuildSalaryPage();
    void BuildContributionsPage();
};

// The program's one employee editor, made on first use.
TEmployeeWnd* EmployeeWnd();
