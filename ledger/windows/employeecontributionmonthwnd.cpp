#include "ledger/windows/employeecontributionmonthwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/employeecontributionmonth.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/controltexts.h"
#include "ledger/windows/incidentalsalaryitemsframe.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "printing/documents/employeecontributionmonthscript.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <utility>

VCL_DEFINE_CLASS(TEmployeeContributionMonthWnd, TEmbeddedObjectBaseWnd::StaticClass())

using Qmdataspace::TEmployeeContributionMonth;

namespace {

constexpr const char* kMonthSheetSection = "EMPLOYEECONTRIBUTIONMONTHWND";

using TMonthAmount = TCurrencyProperty TEmployeeContributionMonth::*;

// The month's amount columns in the order of TEmployeeContributionMonthWnd::AmountFields.
constexpr TMonthAmount kMonthSheetAmounts[] = {
    &TEmployeeContributionMonth::Amount,
    &TEmployeeContributionMonth::Deductions,
    &TEmployeeContributionMonth::Costs,
    &TEmployeeContributionMonth::RetirementEmployee,
    &TEmployeeContributionMonth::RetirementEmployer,
    &TEmployeeContributionMonth::DisabilityEmployee,
    &TEmployeeContributionMonth::DisabilityEmployer,
    &TEmployeeContributionMonth::Accident,
    &TEmployeeContributionMonth::Sickness,
    &TEmployeeContributionMonth::Fgsp,
    &TEmployeeContributionMonth::Fp,
    &TEmployeeContributionMonth::HealthDeductible,
    &TEmployeeContributionMonth::HealthNonDeductible,
    &TEmployeeContributionMonth::TaxAmount,
    &TEmployeeContributionMonth::TaxDue,
};

QString MonthSheetAmount(Currency amount)
{
    return CurrToDisplayStr(amount, 2, true, false);
}

} // namespace

TEmployeeContributionMonthWnd::TEmployeeContributionMonthWnd(Vcl::TComponent* owner, QWidget* parent)
    : TEmbeddedObjectBaseWnd(owner, parent)
{
    SetPosition(Vcl::poDesktopCenter);
    SetName(QStringLiteral("EmployeeContributionMonthWnd"));
    SetBorderStyle(Vcl::bsDialog);
    SetClientSize(661, 752);
    auto* outer = new QVBoxLayout(this);
    PageControl = new Vcl::TPageControl(this, this);
    PageControl->SetName(QStringLiteral("PageControl"));
    // Each of the two tabs a third of the pages' width wide.
    PageControl->SetTabWidthShare(1.0 / 3);
    outer->addWidget(PageControl, 1);
    TSBase = new Vcl::TTabSheet(this, PageControl);
    TSBase->SetName(QStringLiteral("TSBase"));
    TSComputed = new Vcl::TTabSheet(this, PageControl);
    TSComputed->SetName(QStringLiteral("TSComputed"));
    BuildBasePage();
    BuildComputedPage();

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name) {
        auto* made = new Vcl::TButton(this, this);
        made->SetName(QString::fromLatin1(name));
        buttons->addWidget(made);
        return made;
    };
    BRecalculate = button("BRecalculate");
    BPrinter = button("BPrinter");
    BPreview = button("BPreview");
    BPrint = button("BPrint");
    BPdf = button("BPdf");
    buttons->addStretch();
    BOK = button("BOK");
    BCancel = button("BCancel");
    outer->addLayout(buttons);
    SetCancelButton(BCancel);

    for (Vcl::TEdit* field : AmountFields())
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            FTypingIn = field;
            const auto done = qScopeGuard([this] { FTypingIn = nullptr; });
            Refresh();
        });
    // The date is no trigger of the refresh, but a PDF is made from the month as it stands,
    // not from the fields: a picked date left only in its field would be printed as the old
    // one. The picked date alone goes into the month; nothing else is read or rewritten.
    TaxPaymentDateFrame->OnChange = [this](TTDateFrame* frame) {
        if (Month && !Updating)
            Month->TaxPaymentDate.SetValue(frame->GetDate());
    };
    ItemsFrame->OnObjectChanged = [this](TObjectsFrame*, TBasicDataObject*, int) { Refresh(); };
    ItemsFrame->OnObjectAdded = [this](TObjectsFrame*, TBasicDataObject*) { Refresh(); };
    ItemsFrame->OnListChanged = [this](TObjectsFrame*) { Refresh(); };
    connect(BRecalculate, &QPushButton::clicked, this, [this] { BRecalculateClick(); });
    connect(BPrinter, &QPushButton::clicked, this, [this] { PrinterSetup(); });
    connect(BPreview, &QPushButton::clicked, this, [this] { Preview(); });
    connect(BPrint, &QPushButton::clicked, this, [this] { PrintObject(); });
    connect(BPdf, &QPushButton::clicked, this, [this] { SaveToPdf(); });
    connect(BOK, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrOk); });
    connect(BCancel, &QPushButton::clicked, this, [this] { SetModalResult(Vcl::mrCancel); });
}

void TEmployeeContributionMonthWnd::BuildBasePage()
{
    auto* grid = new QGridLayout(TSBase);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSBase);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    auto amount = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, TSBase);
        made->SetName(QString::fromLatin1(name));
        made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made->setFixedWidth(120);
        return made;
    };
    grid->addWidget(label("LAmount"), 0, 0);
    EAmount = amount("EAmount");
    grid->addWidget(EAmount, 0, 1, Qt::AlignLeft);
    grid->addWidget(label("LCompensation"), 1, 0);
    ECompensation = amount("ECompensation");
    grid->addWidget(ECompensation, 1, 1, Qt::AlignLeft);
    grid->addWidget(label("LIncidental"), 2, 0, 1, 2);
    ItemsFrame = new TIncidentalSalaryItemsFrame(this, TSBase);
    grid->addWidget(ItemsFrame, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
}

void TEmployeeContributionMonthWnd::BuildComputedPage()
{
    auto* grid = new QGridLayout(TSComputed);
    auto label = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSComputed);
        made->SetName(QString::fromLatin1(name));
        return made;
    };
    // A read-only value, right-aligned like the amounts: an amount of any size keeps the
    // columns where they stand and grows to the left.
    auto value = [this](const char* name) {
        auto* made = new Vcl::TLabel(this, TSComputed);
        made->SetName(QString::fromLatin1(name));
        made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made->SetDesignRoom(100);
        return made;
    };
    auto amount = [this](const char* name) {
        auto* made = new Vcl::TEdit(this, TSComputed);
        made->SetName(QString::fromLatin1(name));
        made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        made->setFixedWidth(100);
        return made;
    };
    int row = 0;
    grid->addWidget(label("LEmployeeColumn"), row, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(label("LEmployerColumn"), row++, 4, Qt::AlignCenter);
    auto line = [&](const char* caption, QWidget* employee, QWidget* employer) {
        grid->addWidget(label(caption), row, 0);
        if (employee)
            grid->addWidget(employee, row, 1, Qt::AlignRight);
        if (employer)
            grid->addWidget(employer, row, 4, Qt::AlignRight);
        ++row;
    };
    ECosts = amount("ECosts");
    line("LCosts", ECosts, nullptr);
    LIncome = value("LIncome");
    line("LIncomeCaption", LIncome, nullptr);
    ERetirementEmployee = amount("ERetirementEmployee");
    ERetirementEmployer = amount("ERetirementEmployer");
    line("LRetirement", ERetirementEmployee, ERetirementEmployer);
    EDisabilityEmployee = amount("EDisabilityEmployee");
    EDisabilityEmployer = amount("EDisabilityEmployer");
    line("LDisability", EDisabilityEmployee, EDisabilityEmployer);
    EAccidental = amount("EAccidental");
    line("LAccidental", nullptr, EAccidental);
    ESickness = amount("ESickness");
    line("LSickness", ESickness, nullptr);
    EFgsp = amount("EFgsp");
    line("LFgsp", nullptr, EFgsp);
    EFp = amount("EFp");
    line("LFp", nullptr, EFp);
    LTotalSocialEmployee = value("LTotalSocialEmployee");
    LTotalSocialEmployer = value("LTotalSocialEmployer");
    line("LTotalSocial", LTotalSocialEmployee, LTotalSocialEmployer);
    LSocialBasis = value("LSocialBasis");
    line("LSocialBasisCaption", LSocialBasis, nullptr);
    LTaxationBasis = value("LTaxationBasis");
    line("LTaxationBasisCaption", LTaxationBasis, nullptr);
    EHealthDeductible = amount("EHealthDeductible");
    EHealthNonDeductible = amount("EHealthNonDeductible");
    grid->addWidget(label("LHealth"), row, 0);
    grid->addWidget(EHealthDeductible, row, 1, Qt::AlignRight);
    grid->addWidget(label("LHealthPlus"), row, 2, Qt::AlignCenter);
    grid->addWidget(EHealthNonDeductible, row++, 3, Qt::AlignLeft);
    LHealthBasis = value("LHealthBasis");
    line("LHealthBasisCaption", LHealthBasis, nullptr);
    ETaxAmount = amount("ETaxAmount");
    line("LTaxAmountCaption", ETaxAmount, nullptr);
    ETaxDue = amount("ETaxDue");
    TaxPaymentDateFrame = new TTDateFrame(this, TSComputed);
    TaxPaymentDateFrame->SetName(QStringLiteral("TaxPaymentDateFrame"));
    TaxPaymentDateFrame->SetClearVisible(true);
    grid->addWidget(label("LTaxDue"), row, 0);
    grid->addWidget(ETaxDue, row, 1, Qt::AlignRight);
    grid->addWidget(label("LTaxDueSlash"), row, 2, Qt::AlignCenter);
    grid->addWidget(TaxPaymentDateFrame, row++, 3, 1, 2);
    LNetAmount = value("LNetAmount");
    LEmployerGrossAmount = value("LEmployerGrossAmount");
    grid->addWidget(label("LNet"), row, 0);
    grid->addWidget(LNetAmount, row, 1, Qt::AlignRight);
    grid->addWidget(label("LNetSlash"), row, 2, Qt::AlignCenter);
    grid->addWidget(LEmployerGrossAmount, row++, 3, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
}

QString TEmployeeContributionMonthWnd::ShownAmount(const Vcl::TEdit* field, Currency amount) const
{
    return field == EAmount && amount == Currency() ? QString() : MonthSheetAmount(amount);
}

std::vector<Vcl::TEdit*> TEmployeeContributionMonthWnd::AmountFields() const
{
    return {EAmount,     ECompensation, ECosts, ERetirementEmployee, ERetirementEmployer,
            EDisabilityEmployee, EDisabilityEmployer, EAccidental, ESickness, EFgsp,
            EFp, EHealthDeductible, EHealthNonDeductible, ETaxAmount, ETaxDue};
}

void TEmployeeContributionMonthWnd::ObjectToControls(bool fullLoad)
{
    Month = dynamic_cast<TEmployeeContributionMonth*>(EmbeddedObject);
    if (!Month)
        return;
    Updating = true;
    const auto filled = qScopeGuard([this] { Updating = false; });
    const std::vector<Vcl::TEdit*> fields = AmountFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        Vcl::TEdit* field = fields[i];
        // What the user is typing is not rewritten under the caret.
        if (!fullLoad && (field == FTypingIn || field->hasFocus()))
            continue;
        field->setText(ShownAmount(field, (Month->*kMonthSheetAmounts[i]).GetValue()));
    }
    LIncome->setText(MonthSheetAmount(Month->GetIncome()));
    LTotalSocialEmployee->setText(MonthSheetAmount(Month->RetirementEmployee.GetValue() +
                                                   Month->DisabilityEmployee.GetValue() +
                                                   Month->Sickness.GetValue()));
    LTotalSocialEmployer->setText(MonthSheetAmount(Month->RetirementEmployer.GetValue() +
                                                   Month->DisabilityEmployer.GetValue() +
                                                   Month->Accident.GetValue()));
    LSocialBasis->setText(MonthSheetAmount(Month->GetSocialBasis()));
    LTaxationBasis->setText(MonthSheetAmount(Month->GetTaxationBasis()));
    LHealthBasis->setText(MonthSheetAmount(Month->GetHealthBasis()));
    LNetAmount->setText(MonthSheetAmount(Month->GetNetAmount()));
    LEmployerGrossAmount->setText(MonthSheetAmount(Month->GetEmployerGrossAmount()));
    TaxPaymentDateFrame->SetDate(Month->TaxPaymentDate.GetValue());
    if (fullLoad) {
        ItemsFrame->SetObjectList(Month->GetIncidentalItems());
        ItemsFrame->Rebuild();
    }
    const unsigned number = Month->MonthNumber.GetValue();
    const QStringList names = ControlTextItems("NUMBERS", "Months", 12);
    const Qmdataspace::TEmployeeContributionYear* year = Month->GetContributionYear();
    SetCaption(QDX_LngStrW(kMonthSheetSection, "Caption") + u' ' +
               (number >= 1 && number <= 12 ? names.value(int(number) - 1) : QString()) + u' ' +
               QString::number(year ? year->Year.GetValue() : 0u) + QStringLiteral("r."));
}

bool TEmployeeContributionMonthWnd::ControlsToObject(bool)
{
    if (!Month)
        return true;
    const std::vector<Vcl::TEdit*> fields = AmountFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        TCurrencyProperty& property = Month->*kMonthSheetAmounts[i];
        // A field still showing the amount as the sheet wrote it is one the user left alone: the
        // amount keeps the four decimals it holds, which reading back its two shown ones would
        // cut (4 000,8349 shown as 4 000,83 changed the tax due by a złoty).
        if (fields[i]->text() == ShownAmount(fields[i], property.GetValue()))
            continue;
        property.SetValue(TextToCurr(fields[i]->text()));
    }
    // A date cleared with the clear button tells nobody: it is read here.
    Month->TaxPaymentDate.SetValue(TaxPaymentDateFrame->GetDate());
    return true;
}

void TEmployeeContributionMonthWnd::Refresh()
{
    if (Updating)
        return;
    ControlsToObject(false);
    ObjectToControls(false);
}

void TEmployeeContributionMonthWnd::BRecalculateClick()
{
    if (!Month || !ConfirmMsg(QDX_LngStrW(kMonthSheetSection, "ConfirmCalculate")))
        return;
    // The month computes on what the user left in the sheet: the fields changed and a date
    // cleared with its button, which tells the sheet nothing; the amounts left alone keep
    // every decimal they hold.
    ControlsToObject(false);
    Month->Calculate();
    ObjectToControls(true);
    if (PageControl->currentWidget() != TSComputed) {
        PageControl->setCurrentWidget(TSComputed);
        ECosts->setFocus();
    }
}

void TEmployeeContributionMonthWnd::BuildPrintScript(QStringList& script)
{
    TEmployeeContributionMonthScript card;
    card.SetEmployeeContributionMonth(Month);
    card.LoadPageLayout(*Settings());
    card.Make(script);
}

bool TEmployeeContributionMonthWnd::CloseQuery()
{
    // The backup put back on a cancel replaces the items: the grid lets go of them first.
    if (ModalResult() != Vcl::mrOk)
        ItemsFrame->SetObjectList(nullptr);
    const bool canClose = TEmbeddedObjectBaseWnd::CloseQuery();
    if (canClose)
        ItemsFrame->SetObjectList(nullptr);
    return canClose;
}

void TEmployeeContributionMonthWnd::DoShow()
{
    TEmbeddedObjectBaseWnd::DoShow();
    PageControl->setCurrentWidget(TSBase);
    EAmount->setFocus();
}

void TEmployeeContributionMonthWnd::DoActivate()
{
    TEmbeddedObjectBaseWnd::DoActivate();
    ItemsFrame->ArrangeView();
}

TEmployeeContributionMonthWnd* EmployeeContributionMonthWnd()
{
    return WindowMadeOnFirstUse<TEmployeeContributionMonthWnd>();
}
