#pragma once
// feecalc's result table: a row per result, the contractor's and the principal's column;
// read-only panels filled from a computed payment.
#include "platform/vcl/form.h"

namespace Vcl {
class TPanel;
}
namespace Mortaxcalc {
class CSalary;
}

class TSalaryTableFrm : public Vcl::TFrame {
    VCL_CLASS(TSalaryTableFrm)
public:
    explicit TSalaryTableFrm(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void SetPrincipalCaption(const QString& caption);
    virtual void SetContractorCaption(const QString& caption);
    // Writes every result of the payment into its panel; touches nothing else.
    virtual void ShowResult(const Mortaxcalc::CSalary& salary);

    // The panel at a row (0 the header) and column (0 the captions, 1 the contractor's, 2 the
    // principal's): the table as it stands on screen.
    Vcl::TPanel* Cell(int row, int column) const;
    static constexpr int kRows = 16;

    Vcl::TPanel* Panel1;
    Vcl::TPanel* PEmployee;
    Vcl::TPanel* PEmployer;
    Vcl::TPanel* PGross;
    Vcl::TPanel* PTotalGross;
    Vcl::TPanel* PPitCost;
    Vcl::TPanel* PIncome;
    Vcl::TPanel* PRetPensionContribEmployee;
    Vcl::TPanel* PRetPensionContribEmployer;
    Vcl::TPanel* PDisPensionContribEmployee;
    Vcl::TPanel* PDisPensionContribEmployer;
    Vcl::TPanel* PSicknessContrib;
    Vcl::TPanel* PAccidentContrib;
    Vcl::TPanel* PFgspContrib;
    Vcl::TPanel* PFpContrib;
    Vcl::TPanel* PTaxationBase;
    Vcl::TPanel* PPitReduct;
    Vcl::TPanel* PPit;
    Vcl::TPanel* PHealthContrib;
    Vcl::TPanel* PPitDue;
    Vcl::TPanel* PNet;

private:
    Vcl::TPanel* FCells[kRows][3] = {};
};

// The result table the start-up creates on its own beside the main window, hidden; the main
// window shows a table of its own.
extern TSalaryTableFrm* SalaryTableFrm;
