// The month sheet of an employee over an employee tree in memory: the labels follow what is
// typed, the contributions and tax come only from "OBLICZ...", the incidental items are
// edited in place, and "Anuluj" puts the month back as it was.
#include "assetwindowstest.h"

#include "foundation/numbers.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/incidentalsalaryitemslist.h"
#include "ledger/model/salary.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "ledger/windows/incidentalsalaryitemsframe.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

using Qmdataspace::TEmployee;
using Qmdataspace::TEmployeeContributionMonth;

// An amount as the sheet shows it.
QString SheetMoney(double amount)
{
    // The wanted figures pass through Currency and the display format, so the tests compare whole
    // texts and need not spell out separators.
    return CurrToDisplayStr(Currency::FromReal(amount), 2, true, false);
}

// One employee with the year 2024, whose March is the month under test. The window comes from
// EmployeeContributionMonthWnd() and is used again by each Open, while the month keeps what an
// earlier OK stored in it.
class MonthSheet : public Assetwindowstest::AssetWindowsFixture {
protected:
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        Translate(EmployeeContributionMonthWnd());
        employee.FirstName.SetValue(QStringLiteral("Łucja"));
        employee.LastName.SetValue(QStringLiteral("Żółkiewska"));
        Qmdataspace::TEmployeeContributionYear* year = employee.GetSalary()->GetYears()->AddNewTyped();
        year->Year.SetValue(2024);
        // Looked up by the month's number, 3. In the list of months March stands at index 2.
        month = Qmdataspace::FindContributionMonth(*year->GetMonths(), 3);
    }
    // Opens the sheet on the month; act plays the user while it is shown.
    int Open(const std::function<void(TEmployeeContributionMonthWnd&)>& act)
    {
        // The handler is filed under the window's name, which is what makes the cast to its type
        // hold. It takes act by value, and an ASSERT inside act leaves act alone, so checks after
        // Open still run.
        dialogs.Handlers[QStringLiteral("EmployeeContributionMonthWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TEmployeeContributionMonthWnd&>(form));
        };
        TEmployeeContributionMonthWnd* sheet = EmployeeContributionMonthWnd();
        // The month has to be set before LoadObject, which fills the sheet from it.
        sheet->EmbeddedObject = month;
        sheet->LoadObject(true);
        return sheet->ShowModal();
    }
    TEmployee employee;
    // Points into the employee's tree and is not owned here; it is valid as long as employee is.
    TEmployeeContributionMonth* month = nullptr;
};

// Each column's caption, alignment and width, the widths relative to the first column's.
struct TSheetColumn {
    QString Caption;
    TSmartListAlignment Alignment;
    // The part of the list's width the column takes, such as 0.1 for a tenth.
    double Share;
};

void ExpectSheetColumns(TSmartListView* list, const std::vector<TSheetColumn>& wanted)
{
    // Stops this helper before a column is asked for by an index it may not have.
    ASSERT_EQ(list->Columns()->Count(), int(wanted.size()));
    // The width that the first column's share stands for: 60 pixels at 0.1 give 600, and a column
    // of 0.225 should then be 135 wide. The check against 100 catches a list that was not laid
    // out, whose widths would prove nothing.
    const double unit = list->Columns()->Columns(0)->Width() / wanted[0].Share;
    EXPECT_GT(unit, 100);
    for (int i = 0; i < int(wanted.size()); ++i) {
        TSmartListColumn* column = list->Columns()->Columns(i);
        EXPECT_EQ(column->Caption(), wanted[i].Caption) << i;
        EXPECT_EQ(column->Alignment(), wanted[i].Alignment) << i;
        // Widths are whole pixels while the shares are not, and the unit carries the rounding of
        // the first column, hence the tolerance.
        EXPECT_NEAR(column->Width(), unit * wanted[i].Share, 1.5) << i;
    }
}

TEST_F(MonthSheet, ComputeFillsEveryBoxOfAContractOfEmploymentAndCancelRestoresTheMonth)
{
    const int result = Open([&](TEmployeeContributionMonthWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Składniki wynagrodzenia za miesiąc marzec 2024r."));
        // A month without a salary opens with an empty field, so the digits typed next are the
        // whole amount.
        EXPECT_EQ(w.EAmount->text(), QString());
        QTest::keyClicks(w.EAmount, QStringLiteral("5000"));
        // Typed, not computed.
        EXPECT_EQ(w.ERetirementEmployee->text(), SheetMoney(0));
        w.BRecalculate->click();
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSComputed);
        // The amounts hang together. 488,00, 75,00 and 122,50 make the employee's 685,50; 5000,00
        // less that is the health basis of 4314,50. The tax due is 710,21 less the deductible
        // 334,37, that is 375,84, shown in whole złoty as 376.
        const std::pair<Vcl::TWinControl*, double> wanted[] = {
            {w.ECosts, 111.25},           {w.ERetirementEmployee, 488.00}, {w.ERetirementEmployer, 488.00},
            {w.EDisabilityEmployee, 75.00}, {w.EDisabilityEmployer, 325.00}, {w.EAccidental, 96.50},
            {w.ESickness, 122.50},        {w.EFgsp, 5.00},                 {w.EFp, 122.50},
            // The health contribution is 9 % of 4314,50 rounded once, 388,31, of which 334,37 is
            // deductible.
            {w.EHealthDeductible, 334.37}, {w.EHealthNonDeductible, 53.94}, {w.ETaxAmount, 710.21},
            {w.ETaxDue, 376.00}};
        for (const auto& [field, amount] : wanted)
            EXPECT_EQ(static_cast<Vcl::TEdit*>(field)->text(), SheetMoney(amount)) << field->Name().toStdString();
        // Income is 5000,00 less the costs of 111,25. Less the 685,50 it leaves 4203,25, which
        // gives the taxation basis of 4203. The net is 5000,00 - 685,50 - 388,31 - 376,00 =
        // 3550,19. The employer pays 5000,00 + 909,50 + 5,00 + 122,50 = 6037,00.
        const std::pair<Vcl::TLabel*, double> labels[] = {
            {w.LIncome, 4888.75},        {w.LTotalSocialEmployee, 685.50}, {w.LTotalSocialEmployer, 909.50},
            {w.LSocialBasis, 5000.00},   {w.LTaxationBasis, 4203.00},     {w.LHealthBasis, 4314.50},
            {w.LNetAmount, 3550.19},     {w.LEmployerGrossAmount, 6037.00}};
        for (const auto& [label, amount] : labels)
            EXPECT_EQ(label->text(), SheetMoney(amount)) << label->Name().toStdString();
        Testing::SaveScreenshot(&w, QStringLiteral("employeecontributionmonthwnd.png"));
        w.BCancel->click();
    });
    EXPECT_EQ(result, Vcl::mrCancel);
    // Exactly one question was asked, by the computation; Cancel asks nothing. The text is
    // compared letter for letter.
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral(
                                 "Ta operacja obliczy wynagrodzenie zatrudnionego za ten miesiąc opierając się na "
                                 "wprowadzonych paremetrach. Kontynuować?")}));
    // The computation writes into the month itself while the sheet is open, so these zeros show
    // that Cancel put the old values back and did not merely skip a store.
    EXPECT_EQ(month->Amount.GetValue(), Currency());
    EXPECT_EQ(month->Costs.GetValue(), Currency());
    EXPECT_EQ(month->TaxDue.GetValue(), Currency());
}

TEST_F(MonthSheet, ComputeRefusedChangesNothingAndAZeroAmountTakesTheBasicSalary)
{
    employee.GetSalary()->BasicSalary.SetValue(Currency::FromReal(4000));
    // Taken in order: the first press of the button is refused, the second accepted.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.BRecalculate->click();
        // After a refusal the field is still empty and the first page still in front; a
        // computation would have changed both.
        EXPECT_EQ(w.EAmount->text(), QString());
        EXPECT_EQ(w.PageControl->currentWidget(), w.TSBase);
        w.BRecalculate->click();
        // The amount is still zero, so the computation starts from the employee's basic salary of
        // 4000, and the retirement contribution stored below is 9,76 % of that, 390,40.
        EXPECT_EQ(w.EAmount->text(), SheetMoney(4000));
        w.BOK->click();
    });
    EXPECT_EQ(month->Amount.GetValue(), Currency::FromReal(4000));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Currency::FromReal(390.40));
}

// "OBLICZ..." rounds each contribution's four-decimal product to the grosz on its digits: half
// a grosz goes up, as the social-insurance office computes it.
TEST_F(MonthSheet, HalfAGroszOfAContributionGoesUp)
{
    // Retirement is 9,76 % of the amount and disability 1,5 %. For 3002,92 the second is 45,0438,
    // well away from a half, so it reads 45,04 with either way of rounding; in that row the
    // retirement contribution is the one that matters.
    const struct {
        const char* Typed;
        const char* Retirement; // employee and employer alike
        const char* Disability; // employee
    } cases[] = {
        {"3002,92", "293,09", "45,04"}, // 293.084992 → 293.0850 → 293,09; the double's road gave 293,08
        {"19,00", "1,85", "0,29"},      // 0.285: was 0,28
        {"5000,00", "488,00", "75,00"}, // no half: as before
        {"1000,33", "97,63", "15,01"},  // 15.00495 → 15.0050 (ties to even) → 15,01, as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        QStringList shown;
        const int result = Open([&](TEmployeeContributionMonthWnd& w) {
            // The month is the same in each round and OK stored the last amount, so the old text
            // is selected for the typing to replace it.
            w.EAmount->selectAll();
            QTest::keyClicks(w.EAmount, QString::fromUtf8(c.Typed));
            QTest::mouseClick(w.BRecalculate, Qt::LeftButton);
            shown << w.ERetirementEmployee->text() << w.ERetirementEmployer->text() << w.EDisabilityEmployee->text();
            QTest::mouseClick(w.BOK, Qt::LeftButton);
        });
        EXPECT_EQ(result, Vcl::mrOk);
        const QString retirement = QString::fromUtf8(c.Retirement);
        // The retirement contribution is expected twice, from the employee's field and from the
        // employer's.
        EXPECT_EQ(shown, QStringList({retirement, retirement, QString::fromUtf8(c.Disability)}));
        // The stored values are checked as well as the shown ones, each through the field the
        // other rows of the comparison leave out: the employer's retirement and the employee's
        // disability.
        EXPECT_EQ(CurrToDisplayStr(month->RetirementEmployer.GetValue(), 2, true, false), retirement);
        EXPECT_EQ(CurrToDisplayStr(month->DisabilityEmployee.GetValue(), 2, true, false),
                  QString::fromUtf8(c.Disability));
    }
}

// "OBLICZ..." takes the health contribution as 9 % of its basis rounded once: 4000,00 leaves a
// basis of 3451,60, whose 9 % is 310,64, of which 267,50 is deductible; the net pay is not a
// grosz short.
TEST_F(MonthSheet, TheHealthContributionIsNinePercentOfItsBasisRoundedOnce)
{
    QStringList shown;
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.EAmount->setFocus();
        // Lets the change of focus take effect before keys are sent to the window, as they go to
        // the control that has the focus.
        QApplication::processEvents();
        Testing::TypeThroughWindow(&w, QStringLiteral("4000"));
        Testing::ClickThroughWindow(w.BRecalculate);
        shown << w.LHealthBasis->text() << w.EHealthDeductible->text() << w.EHealthNonDeductible->text()
              << w.LNetAmount->text();
        Testing::ClickThroughWindow(w.BOK);
    });
    // The part that is not deductible is what remains: 310,64 - 267,50 = 43,14. Taken by itself as
    // 1,25 % of 3451,60 it would be 43,145, rounded up to 43,15, which makes 310,65 in all. The
    // net is 4000,00 - 548,40 - 310,64 - 287,00 = 2853,96.
    EXPECT_EQ(shown, QStringList({SheetMoney(3451.60), SheetMoney(267.50), SheetMoney(43.14), SheetMoney(2853.96)}));
    // A raw Currency counts ten-thousandths, so 3106400 is 310,64.
    EXPECT_EQ(month->HealthDeductible.GetValue() + month->HealthNonDeductible.GetValue(), Currency::FromRaw(3106400));
}

// "OBLICZ..." computes on what the user left in the sheet: a field the user changed gives its new
// value, an amount left alone keeps the four decimals it holds though the sheet shows two, and a
// payment date cleared with its button stays cleared.
TEST_F(MonthSheet, ComputeTakesTheChangedFieldsAndEveryDecimalOfTheAmountsLeftAlone)
{
    // The last two decimals are the point of the test: the sheet shows 4000,83, and reading that
    // text back would lose 0,0049.
    const Currency salary = Currency::FromRaw(40008349); // 4 000,8349
    const struct {
        const char* Name;
        const char* Deductions; // typed, or nothing typed
        bool ClearDate;
        double TaxDue;          // where known by heart (the salary's two shown decimals gave 288), else -1
    } cases[] = {
        {"nothing typed, the date cleared", nullptr, true, 287},
        {"the deductions typed", "100", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The round before stored its results with OK, so the three inputs the cases depend on are
        // set afresh.
        month->Amount.SetValue(salary);
        month->Deductions.SetValue(Currency());
        month->TaxPaymentDate.SetValue(EncodeDate(2024, 4, 20));
        // The same month computed from the values the user left.
        TEmployee twin;
        Qmdataspace::TEmployeeContributionYear* year = twin.GetSalary()->GetYears()->AddNewTyped();
        year->Year.SetValue(2024);
        TEmployeeContributionMonth* expected = Qmdataspace::FindContributionMonth(*year->GetMonths(), 3);
        expected->Amount.SetValue(salary);
        expected->Deductions.SetValue(c.Deductions ? TextToCurr(QString::fromLatin1(c.Deductions)) : Currency());
        expected->Calculate();

        QString salaryShown, taxDueShown, dateShown;
        TDateTime dateComputedWith = 1;
        Currency salaryComputedWith;
        Open([&](TEmployeeContributionMonthWnd& w) {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            salaryShown = w.EAmount->text();
            if (c.Deductions) {
                // ECompensation is the field of the deductions: what is typed into it ends up in
                // month->Deductions. Ctrl+A makes the typing replace the amount shown.
                Testing::ClickThroughWindow(w.ECompensation);
                Testing::KeyThroughWindow(&w, Qt::Key_A, Qt::ControlModifier);
                Testing::TypeThroughWindow(&w, QString::fromLatin1(c.Deductions));
            }
            if (c.ClearDate) {
                // The date stands on the computed page, which has to be in front before a click
                // through the window can reach its button.
                w.PageControl->setCurrentWidget(w.TSComputed);
                Testing::ClickThroughWindow(w.TaxPaymentDateFrame->BClear);
            }
            Testing::ClickThroughWindow(w.BRecalculate);
            // Read straight after the computation and before OK, so these are the values it worked
            // with and not those stored on closing.
            salaryComputedWith = month->Amount.GetValue();
            dateComputedWith = month->TaxPaymentDate.GetValue();
            taxDueShown = w.ETaxDue->text();
            dateShown = w.TaxPaymentDateFrame->EDate->text();
            Testing::ClickThroughWindow(w.BOK);
        });
        EXPECT_EQ(salaryShown, SheetMoney(4000.83));
        // Would be 4000,83 if the computation had taken the salary from the shown text.
        EXPECT_EQ(salaryComputedWith, salary);
        EXPECT_EQ(month->Amount.GetValue(), salary);
        EXPECT_EQ(month->Deductions.GetValue(), expected->Deductions.GetValue());
        EXPECT_EQ(month->Costs.GetValue(), expected->Costs.GetValue());
        EXPECT_EQ(month->TaxAmount.GetValue(), expected->TaxAmount.GetValue());
        EXPECT_EQ(month->TaxDue.GetValue(), expected->TaxDue.GetValue());
        EXPECT_EQ(taxDueShown, CurrToDisplayStr(expected->TaxDue.GetValue(), 2, true, false));
        // The cases marked -1 have no figure of their own and rest on the comparison with the
        // twin.
        if (c.TaxDue >= 0)
            EXPECT_EQ(taxDueShown, SheetMoney(c.TaxDue));
        if (c.ClearDate) {
            EXPECT_EQ(dateComputedWith, TDateTime(EmptyDate));
            EXPECT_EQ(dateShown, QString());
            EXPECT_EQ(month->TaxPaymentDate.GetValue(), TDateTime(EmptyDate));
        } else {
            // With the date left alone, neither the computation nor OK may change it.
            EXPECT_EQ(dateShown, DateToStr(EncodeDate(2024, 4, 20)));
            EXPECT_EQ(month->TaxPaymentDate.GetValue(), EncodeDate(2024, 4, 20));
        }
    }
}

TEST_F(MonthSheet, TypedDeductionsMoveTheLabelsButNoContribution)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    // Computed before the sheet opens, so there are contributions on 5000 that the typing could
    // wrongly alter.
    month->Calculate();
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.ECompensation->selectAll();
        QTest::keyClicks(w.ECompensation, QStringLiteral("1000"));
        EXPECT_EQ(w.ECompensation->text(), QStringLiteral("1000"));
        // The labels follow at once: 5000 - 1000 = 4000 for the social basis and 4888,75 - 1000 =
        // 3888,75 for the income.
        EXPECT_EQ(w.LSocialBasis->text(), SheetMoney(4000));
        EXPECT_EQ(w.LIncome->text(), SheetMoney(3888.75));
        // Still the contribution on 5000. On the new basis of 4000 it would be 390,40, and that
        // takes a press of the button.
        EXPECT_EQ(w.ERetirementEmployee->text(), SheetMoney(488.00));
        w.BOK->click();
    });
    EXPECT_EQ(month->Deductions.GetValue(), Currency::FromReal(1000));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Currency::FromReal(488));
}

// The sheet opens in the gross salary with its amount selected, and Tab into the deductions
// selects theirs: what the user types replaces the amount shown.
TEST_F(MonthSheet, TypingIntoAnAmountEnteredByTheKeyboardReplacesIt)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    month->Deductions.SetValue(Currency::FromReal(100));
    QString deductionsShown;
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // No click or setFocus comes before this: the sheet itself must have put the focus here.
        ASSERT_TRUE(w.EAmount->hasFocus());
        Testing::TypeThroughWindow(&w, QStringLiteral("6000"));
        // If the shown amount were not selected, the digits would be added to it.
        EXPECT_EQ(w.EAmount->text(), QStringLiteral("6000"));
        Testing::KeyThroughWindow(&w, Qt::Key_Tab);
        ASSERT_TRUE(w.ECompensation->hasFocus());
        // Taken before the typing, to show that there was an amount of 100 to be replaced and that
        // the 5 did not land in an empty field.
        deductionsShown = w.ECompensation->text();
        Testing::TypeThroughWindow(&w, QStringLiteral("5"));
        EXPECT_EQ(w.ECompensation->text(), QStringLiteral("5"));
        Testing::ClickThroughWindow(w.BOK);
    });
    EXPECT_EQ(deductionsShown, SheetMoney(100));
    EXPECT_EQ(month->Amount.GetValue(), Currency::FromReal(6000));
    EXPECT_EQ(month->Deductions.GetValue(), Currency::FromReal(5));
}

TEST_F(MonthSheet, TheTaxPaymentDateIsPickedOrClearedNotTypedAndAPickRewritesNoAmount)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    month->Calculate();
    // Starts with the value the test must not find, as clearShown does, so a handler that ended
    // early fails.
    bool typed = true;
    bool clearShown = false;
    QString shownAfterTyping;
    TDateTime pickedAtOnce = 0;
    QString salaryAfterPicking;
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_TRUE(w.EAmount->hasFocus());
        // The text "6000" lacks the decimals of a formatted amount, so it tells later whether
        // picking the date wrote the fields anew.
        Testing::TypeThroughWindow(&w, QStringLiteral("6000"));
        Testing::KeyThroughWindow(&w, Qt::Key_Tab);
        w.PageControl->setCurrentWidget(w.TSComputed);
        TTDateFrame* frame = w.TaxPaymentDateFrame;
        typed = Assetwindowstest::TypesInto(frame);
        clearShown = frame->BClear->isVisibleTo(frame);
        // The answer has to be ready before the click, as the click is what opens the calendar.
        AnswerCalendar(QDate(2024, 4, 20));
        Testing::ClickThroughWindow(frame->BChange);
        // The picked date reaches the month at once; the fields are not written anew.
        pickedAtOnce = month->TaxPaymentDate.GetValue();
        salaryAfterPicking = w.EAmount->text();
        // Typing an amount refreshes the sheet; the picked date stays.
        w.ETaxDue->setFocus();
        w.ETaxDue->selectAll();
        QTest::keyClicks(w.ETaxDue, QStringLiteral("400"));
        shownAfterTyping = frame->EDate->text();
        w.BOK->click();
    });
    EXPECT_FALSE(typed);
    EXPECT_TRUE(clearShown);
    EXPECT_EQ(pickedAtOnce, EncodeDate(2024, 4, 20));
    // Still the text as typed. A refresh of the fields would have turned it into a formatted
    // amount.
    EXPECT_EQ(salaryAfterPicking, QStringLiteral("6000"));
    EXPECT_EQ(month->Amount.GetValue(), Currency::FromReal(6000));
    EXPECT_EQ(shownAfterTyping, DateToStr(EncodeDate(2024, 4, 20)));
    EXPECT_EQ(month->TaxPaymentDate.GetValue(), EncodeDate(2024, 4, 20));
    EXPECT_EQ(month->TaxDue.GetValue(), Currency::FromReal(400));
    // Opened a second time on the stored date, so the clearing starts from a date the month really
    // holds.
    Open([&](TEmployeeContributionMonthWnd& w) {
        QTest::mouseClick(w.TaxPaymentDateFrame->BClear, Qt::LeftButton);
        EXPECT_EQ(w.TaxPaymentDateFrame->EDate->text(), QString());
        w.BOK->click();
    });
    EXPECT_EQ(month->TaxPaymentDate.GetValue(), TDateTime(EmptyDate));
}

// Amounts of a billion złoty keep the employer's fields where they stand: an amount shown as
// a label grows to the left, whole, and an amount field scrolls its text.
TEST_F(MonthSheet, AmountsOfABillionMoveNoField)
{
    // Where the fields and labels of the computed page stand after a computation of the salary.
    const auto computed = [&](const QString& salary) {
        QList<QRect> places;
        Open([&](TEmployeeContributionMonthWnd& w) {
            Testing::ClickThroughWindow(w.EAmount);
            Testing::KeyThroughWindow(&w, Qt::Key_A, Qt::ControlModifier);
            Testing::TypeThroughWindow(&w, salary);
            Testing::ClickThroughWindow(w.BRecalculate);
            // Pending layout work has to be done before the positions are read.
            QApplication::processEvents();
            EXPECT_EQ(w.PageControl->currentWidget(), w.TSComputed);
            for (QWidget* control : std::initializer_list<QWidget*>{
                     w.ECosts, w.ERetirementEmployee, w.ERetirementEmployer, w.EDisabilityEmployer, w.EAccidental,
                     w.EFgsp, w.EFp, w.EHealthDeductible, w.EHealthNonDeductible, w.ETaxDue, w.TaxPaymentDateFrame})
                places << control->geometry();
            // Each amount shown whole, its right edge where the fields' stand.
            for (Vcl::TLabel* label : {w.LIncome, w.LTotalSocialEmployee, w.LTotalSocialEmployer, w.LSocialBasis,
                                       w.LNetAmount, w.LEmployerGrossAmount}) {
                // The label must be at least as wide as its text needs, or a long amount would be
                // cut off.
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->Name().toStdString();
                // Reduced to a strip one pixel wide at the label's right edge. The left edge is
                // free to move as the amount grows, so comparing the full rectangle would fail for
                // a correct sheet.
                places << QRect(label->geometry().topRight(), QSize(1, label->height()));
            }
            Testing::ClickThroughWindow(w.BCancel);
        });
        return places;
    };
    const QList<QRect> design = computed(QStringLiteral("5000"));
    // Ten digits against four, and each field and right edge must stand where it stood.
    EXPECT_EQ(computed(QStringLiteral("1000005000")), design);
}

TEST_F(MonthSheet, EachTabIsAThirdOfThePagesWide)
{
    int width = 0;
    int tab = 0;
    Open([&](TEmployeeContributionMonthWnd& w) {
        width = w.PageControl->width();
        tab = w.PageControl->TabWidth();
        w.BCancel->click();
    });
    // Without this a handler that did not run would pass, as both numbers would still be 0.
    EXPECT_GT(width, 0);
    // The fraction is cut off, not rounded: pages 500 wide give tabs of 166.
    EXPECT_EQ(tab, int(width / 3.0));
}

TEST_F(MonthSheet, AnItemOutsideTheTaxRaisesTheGrossAndNetButNotTheIncome)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    month->Calculate();
    Open([&](TEmployeeContributionMonthWnd& w) {
        const QString netBefore = w.LNetAmount->text();
        w.ItemsFrame->BAdd->click();
        TSmartListView* list = w.ItemsFrame->ListView;
        ASSERT_EQ(list->Items()->Count(), 1);
        TSmartListItem* row = list->Items()->Items(0);
        // A new item starts inside the retirement column and the tax column; the test then takes
        // it out of the tax. The indexes are those of the columns: 1 title, 2 amount, 3 to 6 the
        // four ticks, the last being PIT.
        EXPECT_TRUE(row->Values(3).AsBool());
        EXPECT_TRUE(row->Values(6).AsBool());
        // The user's cell edits, one after the other.
        row->SetValues(1, QStringLiteral("  premia "));
        // The value is set from code here, so the frame is told of the edit by hand, once for each
        // cell, as one edit after the other.
        w.ItemsFrame->RowEdited(list, row, 1);
        row->SetValues(2, QStringLiteral("200"));
        w.ItemsFrame->RowEdited(list, row, 2);
        row->SetValues(6, false);
        w.ItemsFrame->RowEdited(list, row, 6);
        EXPECT_EQ(w.LIncome->text(), SheetMoney(4888.75));
        EXPECT_EQ(w.LTaxationBasis->text(), SheetMoney(4203));
        EXPECT_EQ(w.LSocialBasis->text(), SheetMoney(5200));
        EXPECT_NE(w.LNetAmount->text(), netBefore);
        // The 200 is added to the net in full, 3550,19 + 200 = 3750,19, as the contributions and
        // the tax keep their computed amounts until the button is pressed.
        EXPECT_EQ(w.LNetAmount->text(), SheetMoney(3750.19));
        w.BOK->click();
    });
    Qmdataspace::TIncidentalSalaryItemsList* items = month->GetIncidentalItems();
    ASSERT_EQ(items->GetActiveCount(), 1u);
    // Typed with blanks around it and stored without them.
    EXPECT_EQ(items->GetTypedActiveItem(0)->Name.GetValue(), QStringLiteral("premia"));
    EXPECT_EQ(month->GetTotalSalary(), Currency::FromReal(5200));
}

TEST_F(MonthSheet, AnItemIsTypedInItsRowWithPolishLettersAndCorrections)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    month->Calculate();
    QString title;
    QString amount;
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        w.ItemsFrame->BAdd->click();
        TSmartListView* list = w.ItemsFrame->ListView;
        ASSERT_EQ(list->Items()->Count(), 1);
        TSmartListItem* row = list->Items()->Items(0);
        // "Dodaj" puts the caret into the new item's title.
        ASSERT_EQ(QApplication::focusWidget(), row->GetCell(1)->Control());
        // Each letter as the keyboard reports it: the capital's code point and the letter.
        for (QChar c : QStringLiteral("Żłobek i premia świąteczny")) {
            const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            // The focused control is asked for anew at each letter, so the typing would follow a
            // cell editor that was replaced in between.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                                shift);
        }
        // Takes back the last letter, so that "świąteczny" becomes "świąteczna": a correction must
        // work in the cell as it does in a plain field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), row->GetCell(2)->Control());
        // One digit too many, then Backspace: 2500 becomes 250.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // Read from the cells' own editors while the sheet is open; the stored item is checked
        // separately after OK.
        title = qobject_cast<QLineEdit*>(row->GetCell(1)->Control())->text();
        amount = qobject_cast<QLineEdit*>(row->GetCell(2)->Control())->text();
        // 5000 and the item's 250, before the cell is left or the sheet is closed.
        EXPECT_EQ(w.LSocialBasis->text(), SheetMoney(5250)); // the sheet follows the typing
        w.BOK->click();
    });
    EXPECT_EQ(title, QStringLiteral("Żłobek i premia świąteczna"));
    EXPECT_EQ(amount, QStringLiteral("250"));
    Qmdataspace::TIncidentalSalaryItemsList* items = month->GetIncidentalItems();
    ASSERT_EQ(items->GetActiveCount(), 1u);
    EXPECT_EQ(items->GetTypedActiveItem(0)->Name.GetValue(), QStringLiteral("Żłobek i premia świąteczna"));
    EXPECT_EQ(items->GetTypedActiveItem(0)->Amount.GetValue(), Currency::FromReal(250));
    EXPECT_EQ(month->GetTotalSalary(), Currency::FromReal(5250));
}

TEST_F(MonthSheet, CancelAfterAnAddedItemAndAComputationLeavesTheMonthAsItWas)
{
    // Set but not computed, so the contributions are zero when the sheet opens, and zero is what
    // Cancel has to bring back.
    month->Amount.SetValue(Currency::FromReal(3000));
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.ItemsFrame->BAdd->click();
        w.BRecalculate->click();
        w.BCancel->click();
    });
    // The item was added while the sheet was open and must be gone from the month, along with the
    // computed contributions.
    EXPECT_EQ(month->GetIncidentalItems()->GetActiveCount(), 0u);
    EXPECT_EQ(month->Amount.GetValue(), Currency::FromReal(3000));
    EXPECT_EQ(month->RetirementEmployee.GetValue(), Currency());
}

TEST_F(MonthSheet, TheMonthsListShowsEachMonthsSumsAndNoEditingButtons)
{
    month->Amount.SetValue(Currency::FromReal(5000));
    month->Calculate();
    TEmployeeContributionMonthsFrame frame;
    frame.resize(600, 400);
    frame.show();
    frame.SetObjectList(month->GetContributionYear()->GetMonths());
    frame.Rebuild();
    ExpectSheetColumns(frame.ListView, {{QStringLiteral("M-c"), taCenter, 0.1},
                                        {QStringLiteral("Kwota brutto"), taRightJustify, 0.225},
                                        {QStringLiteral("ZUS zatrudniony"), taRightJustify, 0.225},
                                        {QStringLiteral("ZUS pracodawca"), taRightJustify, 0.225},
                                        {QStringLiteral("PIT"), taRightJustify, 0.225}});
    for (QWidget* button : std::initializer_list<QWidget*>{frame.BAdd, frame.SBPick, frame.BUp, frame.BDown,
                                                           frame.BDelete})
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
    // All twelve months have a row, although March is the one with amounts.
    ASSERT_EQ(frame.ListView->Items()->Count(), 12);
    TSmartListItem* march = frame.ListView->Items()->Items(2);
    // The employee's sum includes the health contribution: 685,50 + 388,31 = 1073,81. The
    // employer's includes both funds: 909,50 + 5,00 + 122,50 = 1037,00.
    const QStringList wanted = {QStringLiteral("3"), SheetMoney(5000), SheetMoney(1073.81), SheetMoney(1037.00),
                                SheetMoney(376)};
    for (int i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(march->Values(i).AsString(), wanted[i]) << i;
    // The row under the pointer in light orange, its ordinary colour back when it leaves.
    const QColor ordinary = march->GetCell(1)->Color();
    frame.OnItemHoverStart(march);
    EXPECT_EQ(march->GetCell(1)->Color(), QColor(255, 179, 102));
    frame.OnItemHoverEnd(march);
    EXPECT_EQ(march->GetCell(1)->Color(), ordinary);
    EXPECT_EQ(frame.ListView->ItemCursor(), Qt::PointingHandCursor);
    // The frame is a local showing a list it does not own, so it gives the list up before either
    // is destroyed.
    frame.SetObjectList(nullptr);
}

TEST_F(MonthSheet, TheItemsListTakesItsColumnsAndDropsTickedItemsWithoutAQuestion)
{
    month->Amount.SetValue(Currency::FromReal(3000));
    Open([&](TEmployeeContributionMonthWnd& w) {
        TIncidentalSalaryItemsFrame* items = w.ItemsFrame;
        // The shares add up to 1, so the seven columns fill the list. The first has no caption.
        ExpectSheetColumns(items->ListView, {{QString(), taLeftJustify, 0.07},
                                             {QStringLiteral("Tytuł / opis"), taLeftJustify, 0.38},
                                             {QStringLiteral("Kwota"), taRightJustify, 0.15},
                                             {QStringLiteral("EME"), taCenter, 0.1},
                                             {QStringLiteral("REN"), taCenter, 0.1},
                                             {QStringLiteral("ZDR"), taCenter, 0.1},
                                             {QStringLiteral("PIT"), taCenter, 0.1}});
        EXPECT_FALSE(items->SBPick->isVisible());
        for (QWidget* button : std::initializer_list<QWidget*>{items->BAdd, items->BUp, items->BDown, items->BDelete})
            EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_EQ(items->BAdd->text(), QStringLiteral("Dodaj"));
        items->BAdd->click();
        items->BAdd->click();
        ASSERT_EQ(items->ListView->Items()->Count(), 2);
        // One of two items is ticked, so that the deletion can be seen to take the ticked one and
        // leave the other.
        items->ListView->Items()->Items(0)->SetChecked(true);
        items->BDelete->click();
        EXPECT_EQ(items->ListView->Items()->Count(), 1);
        w.BOK->click();
    });
    // Neither adding nor deleting put a question to the user.
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    // OK stores the one item that was left.
    EXPECT_EQ(month->GetIncidentalItems()->GetActiveCount(), 1u);
}

TEST_F(MonthSheet, PrintingMakesTheIncomeCard)
{
    month->Amount.SetValue(Currency::FromReal(3000));
    // Held in a local so that it lasts until the end of the test, past the printing.
    auto paper = Markuptest::A4At600();
    Open([&](TEmployeeContributionMonthWnd& w) {
        w.BPrint->click();
        // The sheet is cancelled after printing; the card must have been printed all the same.
        w.BCancel->click();
    });
    // Stops the test here if nothing was printed, since the next line takes the first print by
    // index.
    ASSERT_EQ(printing.Printed.size(), 1);
    // The lines of the print are joined into one text, so the title is found on whichever line it
    // stands.
    EXPECT_TRUE(printing.Printed[0].join(u'\n').contains(QStringLiteral("Karta przychod")));
}

} // namespace
