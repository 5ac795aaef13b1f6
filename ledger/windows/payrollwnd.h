#pragma once
// The company's payroll: every employee in one list, edited through the employee editor,
// saved as a whole into the store and the data file. The payroll has no printout.
#include "ledger/windows/assetrecordbasewnd.h"

namespace Qmdataspace {
class TPayroll;
}

class TEmployeesFrame;

class TPayrollWnd : public TAssetRecordBaseWnd {
    VCL_CLASS(TPayrollWnd)
public:
    explicit TPayrollWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void ObjectToControls() override;
    bool ControlsToObject(bool validate) override;
    void BuildPrintScript(QStringList& script) override;

    // The base's working copy.
    Qmdataspace::TPayroll* Payroll = nullptr;
    TEmployeesFrame* EmployeesFrame;

protected:
    void CreateRecordIfMissing() override;
    const char* TextSection() const override { return "PAYROLLWND"; }
    void DoActivate() override;
};

// The program's one payroll window, made on first use.
TPayrollWnd* PayrollWnd();
// The main window's command: a fresh working copy of the payroll, shown modally over the
// owner's window.
void ShowPayrollWindow(QWidget* owner);
