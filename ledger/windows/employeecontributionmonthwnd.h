#pragma once
// The sheet of one payroll month of an employee: the gross salary, deductions and incidental
// items; the contributions, costs, health insurance and tax advance the month computes on
// "OBLICZ..." and the user may correct; the bases, income and net pay following every edit;
// the month's income card printed. It edits the month in place; "Anuluj" puts it back as it
// was, items included.
#include "foundation/currency.h"
#include "gui/framework/embeddedobjectbasewnd.h"

#include <vector>

namespace Qmdataspace {
class TEmployeeContributionMonth;
}

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
class TPageControl;
class TTabSheet;
} // namespace Vcl

class TIncidentalSalaryItemsFrame;
class TTDateFrame;

class TEmployeeContributionMonthWnd : public TEmbeddedObjectBaseWnd {
    VCL_CLASS(TEmployeeContributionMonthWnd)
public:
    explicit TEmployeeContributionMonthWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Without full, the amount field being typed in keeps its text.
    void ObjectToControls(bool fullLoad) override;
    bool ControlsToObject(bool validate) override;
    void BuildPrintScript(QStringList& script) override;
    bool CloseQuery() override;

    // The typed amounts into the month and the derived values back; nothing is computed.
    virtual void Refresh();
    // "OBLICZ...": the month computes its contributions and tax after the user agrees.
    virtual void BRecalculateClick();

    Qmdataspace::TEmployeeContributionMonth* Month = nullptr;
    bool Updating = false;

    Vcl::TPageControl* PageControl;
    Vcl::TTabSheet* TSBase;
    Vcl::TTabSheet* TSComputed;

    Vcl::TEdit* EAmount;
    Vcl::TEdit* ECompensation;
    TIncidentalSalaryItemsFrame* ItemsFrame;

    Vcl::TEdit* ECosts;
    Vcl::TLabel* LIncome;
    Vcl::TEdit* ERetirementEmployee;
    Vcl::TEdit* ERetirementEmployer;
    Vcl::TEdit* EDisabilityEmployee;
    Vcl::TEdit* EDisabilityEmployer;
    Vcl::TEdit* EAccidental;
    Vcl::TEdit* ESickness;
    Vcl::TEdit* EFgsp;
    Vcl::TEdit* EFp;
    Vcl::TLabel* LTotalSocialEmployee;
    Vcl::TLabel* LTotalSocialEmployer;
    Vcl::TLabel* LSocialBasis;
    Vcl::TLabel* LTaxationBasis;
    Vcl::TEdit* EHealthDeductible;
    Vcl::TEdit* EHealthNonDeductible;
    Vcl::TLabel* LHealthBasis;
    Vcl::TEdit* ETaxAmount;
    Vcl::TEdit* ETaxDue;
    TTDateFrame* TaxPaymentDateFrame;
    Vcl::TLabel* LNetAmount;
    Vcl::TLabel* LEmployerGrossAmount;

    Vcl::TButton* BRecalculate;
    Vcl::TButton* BPrinter;
    Vcl::TButton* BPreview;
    Vcl::TButton* BPrint;
    Vcl::TButton* BPdf;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
    void DoActivate() override;

private:
    void BuildBasePage();
    void BuildComputedPage();
    // The fifteen amount fields, each with its column.
    std::vector<Vcl::TEdit*> AmountFields() const;
    // The text a field shows for its amount: two decimals, the gross salary empty when 0.
    QString ShownAmount(const Vcl::TEdit* field, Currency amount) const;
    // The field being typed in while its own change refreshes the sheet.
    QWidget* FTypingIn = nullptr;
};

// The program's one month sheet, made on first use.
TEmployeeContributionMonthWnd* EmployeeContributionMonthWnd();
