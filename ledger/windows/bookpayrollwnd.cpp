/*
 * Proposes the amount, title and day of a payroll posting and checks the answers before the dialog
 * may close with mrOk. PostMonthPayroll sets the source period, the booking period and Payroll,
 * calls Refresh, shows the dialog and then reads the getters. A user's change of month, year or
 * mode runs through Changed into Refresh, which fills the proposed fields again. The source period
 * selects the payroll figures, while BookingMonth and BookingYear only bound the booking day.
 * Updating keeps changes made by the code from starting a Refresh.
 */
#include "ledger/windows/bookpayrollwnd.h"

#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/payroll.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/clock.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

VCL_DEFINE_CLASS(TBookPayrollWnd, TBaseForm::StaticClass())

namespace {

constexpr const char* kBookPayrollSection = "BOOKPAYROLLWND";
// The SeqNoMode setting that BBookClick demands before it accepts the receipt option.
constexpr quint32 kBookPayrollAutoNumbering = 2;
// The employer's contributions are due on the 15th.
constexpr int kBookPayrollContributionsDay = 15;

} // namespace

TBookPayrollWnd::TBookPayrollWnd(Vcl::TComponent* owner, QWidget* parent) : TBaseForm(owner, parent)
{
    SetName(QStringLiteral("BookPayrollWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(420, 420);
    auto* column = new QVBoxLayout(this);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto edit = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, this);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    column->addWidget(label("LSource"));
    auto* source = new QHBoxLayout;
    CBSrcMonth = new Vcl::TComboBox(this, this);
    CBSrcMonth->SetName(QStringLiteral("CBSrcMonth"));
    // The rows must stay in calendar order, because the month number is the row index plus one:
    // row 0 is month 1 and row 11 is month 12.
    CBSrcMonth->addItems(ControlTextItems("NUMBERS", "Months", 12));
    CBSrcMonth->setMaxVisibleItems(12);
    EYearM = edit("EYearM");
    EYearM->setReadOnly(true);
    EYearM->setAlignment(Qt::AlignCenter);
    EYearM->setFixedWidth(70);
    UDYearM = new Vcl::TUpDown(this, this);
    UDYearM->SetName(QStringLiteral("UDYearM"));
    UDYearM->SetRange(2000, 2100);
    UDYearM->SetAssociate(EYearM);
    source->addWidget(CBSrcMonth);
    source->addWidget(EYearM);
    source->addStretch();
    column->addLayout(source);
    // The three modes are one group of their own.
    auto* modes = new QWidget(this);
    auto* modesColumn = new QVBoxLayout(modes);
    modesColumn->setContentsMargins(0, 0, 0, 0);
    auto radio = [this, modes, modesColumn](const char* name) {
        auto* made = new Vcl::TRadioButton(this, modes);
        made->SetName(QString::fromLatin1(name));
        modesColumn->addWidget(made);
        return made;
    };
    RBTotalSalaries = radio("RBTotalSalaries");
    RBEmployeeSalaries = radio("RBEmployeeSalaries");
    RBEmployerContributions = radio("RBEmployerContributions");
    // Mode 1 is only the state at creation. The window is reused and PostMonthPayroll does not set
    // a mode, so a later posting opens with the mode chosen last.
    RBEmployeeSalaries->SetChecked(true);
    column->addWidget(modes);
    column->addWidget(label("LAmount"));
    EAmount = edit("EAmount");
    EAmount->setReadOnly(true);
    EAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(EAmount);
    LTitle = label("LTitle");
    column->addWidget(LTitle);
    ETitle = edit("ETitle");
    column->addWidget(ETitle);
    column->addWidget(label("LBookingDay"));
    EBookingDay = edit("EBookingDay");
    EBookingDay->setFixedWidth(60);
    column->addWidget(EBookingDay);
    CBGenerateReceipt = new Vcl::TCheckBox(this, this);
    CBGenerateReceipt->SetName(QStringLiteral("CBGenerateReceipt"));
    column->addWidget(CBGenerateReceipt);
    column->addStretch();
    column->addLayout(MakeDialogButtons(this, BBook, BCancel));
    BBook->SetName(QStringLiteral("BBook"));
    // "Zaksięguj" checks first: it does not close the dialog by itself.
    BBook->disconnect(this);
    connect(BBook, &QPushButton::clicked, this, [this] { BBookClick(); });

    // The clicked signal comes once per user click; toggled would also report the button that
    // loses its check, and Refresh would run twice for one change of mode.
    for (Vcl::TRadioButton* mode : {RBTotalSalaries, RBEmployeeSalaries, RBEmployerContributions})
        connect(mode, &QRadioButton::clicked, this, [this] { Changed(); });
    // The activated signal reports only the user's choice, so SetSourceMonth starts no Refresh.
    // Picking the same month again does, and it replaces a typed title and day.
    connect(CBSrcMonth, &QComboBox::activated, this, [this](int) { Changed(); });
    // Unlike activated, textChanged also fires when code sets the text, which is why SetSourceYear
    // has to raise Updating.
    connect(EYearM, &QLineEdit::textChanged, this, [this] { Changed(); });
}

int TBookPayrollWnd::GetSourceMonth() const
{
    return CBSrcMonth->ItemIndex() + 1;
}

int TBookPayrollWnd::GetSourceYear() const
{
    // The field shows the arrows' position, and shows the new one before the arrows take it.
    return BookingPlainNumber(EYearM->text());
}

// Leaves amount, title and day as they are; the caller calls Refresh once the whole period is set.
void TBookPayrollWnd::SetSourceMonth(uint16_t month)
{
    if (month == 0 || month > 12)
        month = uint16_t(Platform::CurrentDate().month());
    CBSrcMonth->SetItemIndex(int(month) - 1);
}

void TBookPayrollWnd::SetSourceYear(uint16_t year)
{
    // PostMonthPayroll sets the year before the month and the booking period, so a Refresh started
    // from here would work with values left from before. The rollback restores the earlier flag on
    // every way out.
    const QScopedValueRollback<bool> updating(Updating, true);
    UDYearM->SetPosition(year);
    // Shows the position read back from the arrows rather than the argument, so field and arrows
    // agree.
    EYearM->setText(QString::number(UDYearM->Position()));
}

// The numbers are shared with PostMonthPayroll, which compares them with its own mode constants;
// change both together.
int TBookPayrollWnd::GetMode() const
{
    if (RBTotalSalaries->Checked())
        return 0;
    if (RBEmployeeSalaries->Checked())
        return 1;
    return 2;
}

// In mode 1 the title is not used: PostMonthPayroll builds each description from the employee's
// name and the period.
void TBookPayrollWnd::UpdateTitleControls()
{
    const bool titled = GetMode() != 1;
    LTitle->setEnabled(titled);
    ETitle->setEnabled(titled);
}

bool TBookPayrollWnd::GetGenerateReceipt() const
{
    return CBGenerateReceipt->Checked();
}

int TBookPayrollWnd::GetBookingDay() const
{
    return BookingPlainNumber(EBookingDay->text());
}

QString TBookPayrollWnd::GetTitle() const
{
    return ETitle->text();
}

void TBookPayrollWnd::Changed()
{
    if (!Updating)
        Refresh();
}

// Overwrites whatever the user typed in the title and day, so it must run before the user edits
// them or when the source or mode changes.
void TBookPayrollWnd::Refresh()
{
    Updating = true;
    // Clears the flag also when a call below throws; if it stayed set, Changed would ignore all
    // later input.
    const auto done = qScopeGuard([this] { Updating = false; });
    const int mode = GetMode();
    const auto year = uint16_t(GetSourceYear());
    const auto month = uint16_t(GetSourceMonth());
    Currency amount;
    // Modes 0 and 1 show the same salary total, though mode 1 books it split by employee. Without
    // a payroll the amount stays at its default.
    if (Payroll)
        amount = mode == 2 ? Payroll->GetTotalEmployerContributions(year, month)
                           : Payroll->GetTotalSalaries(year, month);
    // For display only: the posting asks the payroll for its amounts again with the chosen source
    // period.
    EAmount->setText(CurrToDisplayStr(amount, 2, true, false));
    // The title names the source period, which may differ from the month being booked.
    const QString period = BookingPeriodText(month, year);
    if (mode == 0)
        ETitle->setText(QDX_LngStrW(kBookPayrollSection, "SalariesTitle") + u' ' + period);
    else if (mode == 1)
        ETitle->clear();
    else
        ETitle->setText(QDX_LngStrW(kBookPayrollSection, "ContributionsTitle") + u' ' + period);
    // Salaries take the last day of the booking month, not of the source month: booking into
    // February 2024 proposes 29, while contributions propose 15.
    const int day = mode == 2 ? kBookPayrollContributionsDay : DaysInMonth(BookingYear, BookingMonth);
    EBookingDay->setText(QString::number(day));
    UpdateTitleControls();
}

void TBookPayrollWnd::BBookClick()
{
    const int day = GetBookingDay();
    // Text that is no plain number reads as 0 and fails here too, as does 31 in April.
    // PostMonthPayroll builds the entry date from this day and relies on the check.
    if (day < 1 || day > DaysInMonth(BookingYear, BookingMonth)) {
        ErrorMsg(QDX_LngStrW(kBookPayrollSection, "ErrorBookingDay"));
        return;
    }
    // Receipts get their numbers from the program during the posting, with no chance to type one.
    // Both refusals return without a modal result, so the dialog stays open with the input kept.
    if (GetGenerateReceipt() && Settings()->SeqNoMode() != kBookPayrollAutoNumbering) {
        ErrorMsg(QDX_LngStrW(kBookPayrollSection, "ErrorNoAutoNumbering"));
        return;
    }
    SetModalResult(Vcl::mrOk);
}

// The same window serves each posting, so the caller must set the periods and Payroll every time.
// PostMonthPayroll clears Payroll after the dialog because its payroll object is local.
TBookPayrollWnd* BookPayrollWnd()
{
    return WindowMadeOnFirstUse<TBookPayrollWnd>();
}
