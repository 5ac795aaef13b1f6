#pragma once
// Books the month's payroll into the open month of the book: the source month and year whose
// salaries are booked, the mode (salaries in total, per employee, or the employer's
// contributions), the amount, title and booking day proposed for the mode, and whether to
// make internal receipts. The entries frame makes the entries and receipts from what it
// answers.
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Qmdataspace {
class TPayroll;
}

namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioButton;
class TUpDown;
} // namespace Vcl

class TBookPayrollWnd : public TBaseForm {
    VCL_CLASS(TBookPayrollWnd)
public:
    explicit TBookPayrollWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual int GetSourceMonth() const;
    virtual int GetSourceYear() const;
    // 0 or above 12: the current calendar month.
    virtual void SetSourceMonth(uint16_t month);
    virtual void SetSourceYear(uint16_t year);
    // 0 salaries in total, 1 per employee, 2 the employer's contributions.
    virtual int GetMode() const;
    virtual void UpdateTitleControls();
    virtual bool GetGenerateReceipt() const;
    // The day typed as a plain number; anything else is 0.
    virtual int GetBookingDay() const;
    // As typed.
    virtual QString GetTitle() const;
    // Amount, title and booking day anew for the mode and the source period.
    virtual void Refresh();
    virtual void BBookClick();

    uint16_t BookingMonth = 0;
    uint16_t BookingYear = 0;
    // Borrowed while the dialog is shown.
    Qmdataspace::TPayroll* Payroll = nullptr;
    bool Updating = false;

    Vcl::TComboBox* CBSrcMonth;
    Vcl::TEdit* EYearM;
    Vcl::TUpDown* UDYearM;
    Vcl::TRadioButton* RBTotalSalaries;
    Vcl::TRadioButton* RBEmployeeSalaries;
    Vcl::TRadioButton* RBEmployerContributions;
    Vcl::TEdit* EAmount;
    Vcl::TLabel* LTitle;
    Vcl::TEdit* ETitle;
    Vcl::TEdit* EBookingDay;
    Vcl::TCheckBox* CBGenerateReceipt;
    Vcl::TButton* BBook;
    Vcl::TButton* BCancel;

private:
    void Changed();
};

// The program's one dialog, made on first use.
TBookPayrollWnd* BookPayrollWnd();
