// The payroll window and the employee editor over qm's own store and data server: employees
// added, edited and hidden when archival, the payroll saved into the data file, the discard
// question, the salary settings with their defaults per basis and rates in percent, and the
// settlement years with their month sheets.
#include "assetwindowstest.h"

#include "foundation/numbers.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "ledger/windows/employeecontributionyearwnd.h"
#include "ledger/windows/employeeframe.h"
#include "ledger/windows/employeesframe.h"
#include "ledger/windows/employeewnd.h"
#include "ledger/windows/employmenttypeframe.h"
#include "ledger/windows/payrollwnd.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"
#include "storage/globalcontainer.h"

#include <QApplication>
#include <QMap>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace {

using Qmdataspace::TEmployee;
using Qmdataspace::TSalary;

class PayrollWindows : public Assetwindowstest::AssetWindowsFixture {
protected:
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        Translate(PayrollWnd());
        Translate(EmployeeWnd());
        Translate(EmployeeContributionYearWnd());
        Translate(EmployeeContributionMonthWnd());
    }
    void OpenPayroll(const std::function<void(TPayrollWnd&)>& act)
    {
        dialogs.Handlers[QStringLiteral("PayrollWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TPayrollWnd&>(form));
        };
        ShowPayrollWindow(nullptr);
    }
    void OnEditor(const std::function<void(TEmployeeWnd&)>& act)
    {
        dialogs.Handlers[QStringLiteral("EmployeeWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TEmployeeWnd&>(form));
        };
    }
    // Opens the editor on an employee held in memory.
    int Edit(TEmployee& employee, const std::function<void(TEmployeeWnd&)>& act)
    {
        OnEditor(act);
        TEmployeeWnd* editor = EmployeeWnd();
        editor->EmbeddedObject = &employee;
        editor->LoadObject(true);
        return editor->ShowModal();
    }
    static void ChooseBasis(TEmployeeWnd& w, unsigned basis)
    {
        w.EmploymentTypeFrame->Combo->setCurrentIndex(int(basis) - 1);
        emit w.EmploymentTypeFrame->Combo->activated(int(basis) - 1);
    }
    static QString Cell(TEmployeesFrame* frame, int row, int column)
    {
        return frame->ListView->Items()->Items(row)->Values(column).AsString();
    }
    static QString Percent(const char* text)
    {
        return QString::fromLatin1(text).replace(u',', Platform::Regional().DecimalSeparator);
    }
};

TEST_F(PayrollWindows, AnEmployeeAddedAndSavedReachesTheDataFile)
{
    OnEditor([](TEmployeeWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Zatrudniony"));
        w.EmployeeFrame->EFirstName->setText(QStringLiteral(" Józef "));
        w.EmployeeFrame->ELastName->setText(QStringLiteral("Świątek"));
        w.EmployeeFrame->EFlatNumber->setText(QStringLiteral("4"));
        w.EmployeeFrame->EStreet->setText(QStringLiteral("Polna"));
        w.EmployeeFrame->ETown->setText(QStringLiteral("Łódź"));
        w.EmployeeFrame->EPesel->setText(QStringLiteral("80010112345"));
        ChooseBasis(w, 2);
        w.BOK->click();
    });
    OpenPayroll([&](TPayrollWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista płac"));
        EXPECT_FALSE(w.BPrint->isVisible());
        w.EmployeesFrame->BAdd->click();
        ASSERT_EQ(w.EmployeesFrame->ListView->Items()->Count(), 1);
        EXPECT_EQ(Cell(w.EmployeesFrame, 0, 1), QStringLiteral("Świątek Józef"));
        // A flat number without its house is no number at all.
        EXPECT_EQ(Cell(w.EmployeesFrame, 0, 2), QStringLiteral("Polna Łódź"));
        EXPECT_EQ(Cell(w.EmployeesFrame, 0, 3), QStringLiteral("80010112345"));
        EXPECT_EQ(Cell(w.EmployeesFrame, 0, 5), QStringLiteral("umowa cywilnoprawna"));
        w.BSave->click();
    });
    EXPECT_EQ(dataFileWrites, 1);
    std::unique_ptr<Dbstorage::TDBStorage> reloaded = Reloaded();
    EXPECT_EQ(reloaded->FindContainer(Qmdataspace::TPayroll::TypeId)->Count(), 1u);
    Dbstorage::TGlobalContainer* employees = reloaded->FindContainer(TEmployee::TypeId);
    ASSERT_EQ(employees->Count(), 1u);
    auto* stored = static_cast<TEmployee*>(employees->GetObject(0));
    EXPECT_EQ(stored->FirstName.GetValue(), QStringLiteral("Józef"));
    EXPECT_EQ(stored->PayrollId.GetValue(), 1u);
    Dbstorage::TGlobalContainer* salaries = reloaded->FindContainer(TSalary::TypeId);
    ASSERT_EQ(salaries->Count(), 1u);
    EXPECT_EQ(static_cast<TSalary*>(salaries->GetObject(0))->EmploymentType.GetValue(), 2u);
}

TEST_F(PayrollWindows, AnEmployeeCancelledInTheEditorIsNotAdded)
{
    OnEditor([](TEmployeeWnd& w) { w.BCancel->click(); });
    OpenPayroll([&](TPayrollWnd& w) {
        w.EmployeesFrame->BAdd->click();
        EXPECT_EQ(w.EmployeesFrame->ListView->Items()->Count(), 0);
        w.BSave->click();
    });
    EXPECT_EQ(Reloaded()->FindContainer(TEmployee::TypeId)->Count(), 0u);
}

TEST_F(PayrollWindows, AnArchivalEmployeeLeavesTheListUntilArchivalOnesAreShown)
{
    OnEditor([](TEmployeeWnd& w) {
        w.EmployeeFrame->ELastName->setText(QStringLiteral("Nowak"));
        w.BOK->click();
    });
    OpenPayroll([&](TPayrollWnd& w) {
        TEmployeesFrame* frame = w.EmployeesFrame;
        frame->BAdd->click();
        ASSERT_EQ(frame->ListView->Items()->Count(), 1);
        OnEditor([](TEmployeeWnd& e) {
            e.CBArchival->click();
            e.BOK->click();
        });
        frame->OnItemClick(frame->ListView->Items()->Items(0));
        EXPECT_EQ(frame->ListView->Items()->Count(), 0);
        frame->CBShowArchival->click();
        EXPECT_EQ(frame->ListView->Items()->Count(), 1);
        w.BSave->click();
    });
    const std::unique_ptr<Dbstorage::TDBStorage> reloaded = Reloaded();
    auto* stored = static_cast<TEmployee*>(reloaded->FindContainer(TEmployee::TypeId)->GetObject(0));
    EXPECT_TRUE(stored->Archival.GetValue());
}

TEST_F(PayrollWindows, EveryCloseButSaveAsksTheDiscardQuestionAndNoKeepsTheWindowOpen)
{
    const QString discard = QStringLiteral("Na pewno odrzucić zmiany?");
    // Nothing changed: "Anuluj" and the close box ask all the same; No keeps the window.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDNO, Vcl::IDYES};
    bool stayedOnCancel = false;
    bool stayedOnCloseBox = false;
    OpenPayroll([&](TPayrollWnd& w) {
        w.BCancel->click();
        stayedOnCancel = w.ModalResult() == Vcl::mrNone;
        w.close();
        stayedOnCloseBox = w.isVisible();
        w.BCancel->click();
    });
    EXPECT_TRUE(stayedOnCancel);
    EXPECT_TRUE(stayedOnCloseBox);
    EXPECT_EQ(dialogs.Texts, QStringList({discard, discard, discard}));

    // An employee added: Yes drops the employee.
    dialogs.Texts.clear();
    dialogs.Answers = {Vcl::IDYES};
    OnEditor([](TEmployeeWnd& e) {
        e.EmployeeFrame->ELastName->setText(QStringLiteral("Nowak"));
        e.BOK->click();
    });
    OpenPayroll([&](TPayrollWnd& w) {
        w.EmployeesFrame->BAdd->click();
        w.BCancel->click();
    });
    EXPECT_EQ(dialogs.Texts, QStringList({discard}));
    EXPECT_EQ(store.FindContainer(TEmployee::TypeId)->Count(), 0u);
    EXPECT_EQ(dataFileWrites, 0);
}

TEST_F(PayrollWindows, TheBirthDateIsPickedOrClearedNotTyped)
{
    TEmployee employee;
    employee.BirthDate.SetValue(EncodeDate(1990, 2, 28));
    bool typed = true;
    bool clearShown = false;
    QString picked;
    int result = Edit(employee, [&](TEmployeeWnd& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        TTDateFrame* frame = w.EmployeeFrame->BirthDateFrame;
        typed = Assetwindowstest::TypesInto(frame);
        clearShown = frame->BClear->isVisibleTo(frame);
        AnswerCalendar(QDate(1991, 5, 3));
        QTest::mouseClick(frame->BChange, Qt::LeftButton);
        picked = frame->EDate->text();
        QTest::mouseClick(w.BOK, Qt::LeftButton);
    });
    EXPECT_FALSE(typed);
    EXPECT_TRUE(clearShown);
    EXPECT_EQ(picked, DateToStr(EncodeDate(1991, 5, 3)));
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    EXPECT_EQ(employee.BirthDate.GetValue(), EncodeDate(1991, 5, 3));
    result = Edit(employee, [&](TEmployeeWnd& w) {
        QTest::mouseClick(w.EmployeeFrame->BirthDateFrame->BClear, Qt::LeftButton);
        QTest::mouseClick(w.BOK, Qt::LeftButton);
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(employee.BirthDate.GetValue(), TDateTime(EmptyDate));
}

TEST_F(PayrollWindows, TheEditorOpensOnItsFirstOfThreeTabsEachAQuarterOfThePagesWide)
{
    TEmployee employee;
    int width = 0;
    int tab = 0;
    QWidget* shown = nullptr;
    Edit(employee, [&](TEmployeeWnd& w) {
        shown = w.PageControl->currentWidget();
        EXPECT_EQ(shown, w.TSEmployee);
        width = w.PageControl->width();
        tab = w.PageControl->TabWidth();
        w.BCancel->click();
    });
    EXPECT_GT(width, 0);
    EXPECT_EQ(tab, int(width * 0.25));
}

TEST_F(PayrollWindows, TheBasisOfEmploymentAppliesItsDefaults)
{
    TEmployee employee;
    TSalary* salary = employee.GetSalary();
    salary->SetCivilContractDefaults();
    salary->EmploymentType.SetValue(Qmdataspace::etCivilContract);
    Edit(employee, [&](TEmployeeWnd& w) {
        EXPECT_TRUE(w.RBRateCosts->isEnabled());
        EXPECT_FALSE(w.CBCommuter->isEnabled());
        for (Vcl::TCheckBox* box : {w.CBRetirement, w.CBSickness, w.CBHealth, w.CBFgsp, w.CBTaxReduction})
            if (box->Checked())
                box->click();
        ChooseBasis(w, 1);
        for (Vcl::TCheckBox* box : {w.CBRetirement, w.CBDisability, w.CBSickness, w.CBAccidental, w.CBHealth, w.CBFp,
                                    w.CBFgsp, w.CBTaxReduction})
            EXPECT_TRUE(box->Checked()) << box->Name().toStdString();
        EXPECT_TRUE(w.RBFixedCosts->Checked());
        EXPECT_FALSE(w.RBRateCosts->isEnabled());
        EXPECT_TRUE(w.CBCommuter->isEnabled());
        // Back to civil law: rate costs and no reduction, the insurances as they are.
        w.CBSickness->click();
        ChooseBasis(w, 2);
        EXPECT_TRUE(w.RBRateCosts->Checked());
        EXPECT_FALSE(w.CBTaxReduction->Checked());
        EXPECT_FALSE(w.CBSickness->Checked());
        EXPECT_TRUE(w.CBRetirement->Checked());
        w.BOK->click();
    });
    EXPECT_EQ(salary->EmploymentType.GetValue(), 2u);
    EXPECT_EQ(salary->CostsKind.GetValue(), unsigned(Qmdataspace::eckRate));
    EXPECT_FALSE(salary->SicknessInsurance.GetValue());
}

TEST_F(PayrollWindows, RatesAreTypedInPercentAndKeptToTwoDecimals)
{
    TEmployee employee;
    employee.GetSalary()->EmploymentType.SetValue(Qmdataspace::etCivilContract);
    Edit(employee, [&](TEmployeeWnd& w) {
        EXPECT_EQ(w.ECostsRate->text(), Percent("20,00"));
        EXPECT_EQ(w.EAccidentalRate->text(), Percent("1,93"));
        w.ECostsRate->setText(Percent("20,456"));
        w.ETaxRate->setText(QStringLiteral("x"));
        w.BOK->click();
    });
    EXPECT_DOUBLE_EQ(employee.GetSalary()->CostsRate.GetValue(), 0.2046);
    EXPECT_DOUBLE_EQ(employee.GetSalary()->TaxRate.GetValue(), 0.0);
    Edit(employee, [&](TEmployeeWnd& w) {
        EXPECT_EQ(w.ECostsRate->text(), Percent("20,46"));
        w.BCancel->click();
    });
}

// Tab into the basic salary selects it, so the amount typed replaces the one shown.
TEST_F(PayrollWindows, TypingIntoTheSalaryEnteredByTabReplacesIt)
{
    TEmployee employee;
    employee.GetSalary()->BasicSalary.SetValue(Currency::FromReal(980));
    QString shown;
    Edit(employee, [&](TEmployeeWnd& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.PageControl->setCurrentWidget(w.TSSalary);
        w.EmploymentTypeFrame->Combo->setFocus();
        Testing::KeyThroughWindow(&w, Qt::Key_Tab);
        ASSERT_TRUE(w.EAmount->hasFocus());
        shown = w.EAmount->text();
        Testing::TypeThroughWindow(&w, QStringLiteral("5"));
        EXPECT_EQ(w.EAmount->text(), QStringLiteral("5"));
        Testing::ClickThroughWindow(w.BOK);
    });
    EXPECT_EQ(shown, Percent("980,00"));
    EXPECT_EQ(employee.GetSalary()->BasicSalary.GetValue(), Currency::FromReal(5));
}

TEST_F(PayrollWindows, SettlementYearsAreProposedCheckedAndDeleted)
{
    TEmployee employee;
    QList<int> proposed;
    QList<int> answers = {2024, 2025, 2024};
    dialogs.Handlers[QStringLiteral("EmployeeContributionYearWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = static_cast<TEmployeeContributionYearWnd&>(form);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rok rozliczeniowy wynagrodzenia"));
        EXPECT_EQ(dialog.GetMinYear(), 1900);
        proposed << dialog.GetYear();
        dialog.SetYear(answers.takeFirst());
        dialog.BOK->click();
    };
    Edit(employee, [&](TEmployeeWnd& w) {
        EXPECT_FALSE(w.CBContributionYears->isEnabled());
        EXPECT_TRUE(w.MonthsFrame->isHidden());
        w.BAddNextContributionsYear->click();
        w.BAddNextContributionsYear->click();
        w.BAddNextContributionsYear->click();
        EXPECT_EQ(w.CBContributionYears->ItemCount(), 2);
        EXPECT_EQ(w.CBContributionYears->currentText(), QStringLiteral("2025"));
        EXPECT_FALSE(w.MonthsFrame->isHidden());
        EXPECT_EQ(w.MonthsFrame->ListView->Items()->Count(), 12);
        w.BDeleteContributionsYear->click();
        w.BDeleteContributionsYear->click();
        EXPECT_EQ(w.CBContributionYears->ItemCount(), 0);
        EXPECT_FALSE(w.CBContributionYears->isEnabled());
        EXPECT_TRUE(w.MonthsFrame->isHidden());
        EXPECT_TRUE(w.LSelectedYear->isHidden());
        w.BOK->click();
    });
    EXPECT_EQ(proposed, QList<int>({2024, 2025, 2026}));
    EXPECT_TRUE(dialogs.Texts.contains(QStringLiteral("Rok 2024 już istnieje.")));
    EXPECT_EQ(employee.GetSalary()->GetYears()->GetActiveCount(), 0u);
}

TEST_F(PayrollWindows, TheYearsRowStaysAtTheTopOfItsPageWhetherOrNotAYearIsShown)
{
    dialogs.Handlers[QStringLiteral("EmployeeContributionYearWnd")] = [&](Vcl::TForm& form) {
        Testing::ClickThroughWindow(static_cast<TEmployeeContributionYearWnd&>(form).BOK);
    };
    int without = -1;
    int with = -1;
    int pageHeight = 0;
    OnEditor([&](TEmployeeWnd& w) {
        QTabBar* tabs = w.PageControl->tabBar();
        Testing::ClickThroughWindowAt(tabs, tabs->tabRect(w.PageControl->indexOf(w.TSContributions)).center());
        QApplication::processEvents();
        ASSERT_EQ(w.PageControl->currentWidget(), w.TSContributions);
        pageHeight = w.TSContributions->height();
        without = w.BAddNextContributionsYear->mapTo(w.TSContributions, QPoint()).y();
        Testing::ClickThroughWindow(w.BAddNextContributionsYear);
        QApplication::processEvents();
        EXPECT_TRUE(w.MonthsFrame->isVisible());
        with = w.BAddNextContributionsYear->mapTo(w.TSContributions, QPoint()).y();
        Testing::ClickThroughWindow(w.BCancel);
    });
    OpenPayroll([&](TPayrollWnd& w) {
        Testing::ClickThroughWindow(w.EmployeesFrame->BAdd);
        Testing::ClickThroughWindow(w.BCancel);
    });
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("PayrollWnd"), QStringLiteral("EmployeeWnd"),
                                          QStringLiteral("EmployeeContributionYearWnd")}));
    EXPECT_EQ(without, with);
    EXPECT_LT(without, pageHeight / 4);
}

TEST_F(PayrollWindows, TheMonthsListFillsItsFrame)
{
    TEmployee employee;
    dialogs.Handlers[QStringLiteral("EmployeeContributionYearWnd")] = [&](Vcl::TForm& form) {
        QTest::mouseClick(static_cast<TEmployeeContributionYearWnd&>(form).BOK, Qt::LeftButton);
    };
    Edit(employee, [&](TEmployeeWnd& w) {
        QTabBar* tabs = w.PageControl->tabBar();
        const int page = w.PageControl->indexOf(w.TSContributions);
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
        QTest::mouseClick(w.BAddNextContributionsYear, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(w.MonthsFrame->isVisible());
        // No button below it: the list takes the whole frame, however high the page makes it.
        EXPECT_EQ(w.MonthsFrame->ListView->geometry(), w.MonthsFrame->rect());
        QTest::mouseClick(w.BCancel, Qt::LeftButton);
    });
}

TEST_F(PayrollWindows, AMonthOpenedFromTheEditorComputesWithTheSettingsOnScreen)
{
    TEmployee employee;
    employee.GetSalary()->GetYears()->AddNewTyped()->Year.SetValue(2024);
    dialogs.Handlers[QStringLiteral("EmployeeContributionMonthWnd")] = [](Vcl::TForm& form) {
        auto& sheet = static_cast<TEmployeeContributionMonthWnd&>(form);
        sheet.BRecalculate->click();
        sheet.BOK->click();
    };
    const int result = Edit(employee, [&](TEmployeeWnd& w) {
        w.EAmount->setText(QStringLiteral("3000"));
        TSmartListView* months = w.MonthsFrame->ListView;
        ASSERT_EQ(months->Items()->Count(), 12);
        w.MonthsFrame->OnItemClick(months->Items()->Items(0));
        EXPECT_EQ(months->Items()->Items(0)->Values(1).AsString(),
                  CurrToDisplayStr(Currency::FromReal(3000), 2, true, false));
        w.BCancel->click();
    });
    EXPECT_EQ(result, Vcl::mrCancel);
    // The cancelled editor took back the month's computation and the salary typed.
    Qmdataspace::TEmployeeContributionYear* year = employee.GetSalary()->GetYears()->GetTypedActiveItem(0);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(Qmdataspace::FindContributionMonth(*year->GetMonths(), 1)->Amount.GetValue(), Currency());
    EXPECT_EQ(employee.GetSalary()->BasicSalary.GetValue(), Currency());
}

// The payroll stands over the window it is opened from, the employee editor over the payroll
// window its list lies on, and a month sheet over none, its list lying on a tab page.
TEST_F(PayrollWindows, ThePayrollTheEmployeeEditorAndAMonthSheetStandOverTheWindowsTheyAreMeantTo)
{
    Vcl::TForm main;
    main.show();
    QMap<QString, QWindow*> over;
    auto noteOver = [&over](Vcl::TForm& form) {
        over[form.Name()] = form.windowHandle() ? form.windowHandle()->transientParent() : nullptr;
    };
    dialogs.Handlers[QStringLiteral("EmployeeContributionYearWnd")] = [](Vcl::TForm& form) {
        QTest::mouseClick(static_cast<TEmployeeContributionYearWnd&>(form).BOK, Qt::LeftButton);
    };
    dialogs.Handlers[QStringLiteral("EmployeeContributionMonthWnd")] = noteOver;
    dialogs.Handlers[QStringLiteral("EmployeeWnd")] = [&](Vcl::TForm& form) {
        noteOver(form);
        auto& editor = static_cast<TEmployeeWnd&>(form);
        QTest::mouseClick(editor.BAddNextContributionsYear, Qt::LeftButton);
        TSmartListView* months = editor.MonthsFrame->ListView;
        ASSERT_EQ(months->Items()->Count(), 12);
        editor.MonthsFrame->OnItemClick(months->Items()->Items(0));
        QTest::mouseClick(editor.BCancel, Qt::LeftButton);
    };
    dialogs.Handlers[QStringLiteral("PayrollWnd")] = [&](Vcl::TForm& form) {
        noteOver(form);
        auto& payroll = static_cast<TPayrollWnd&>(form);
        QTest::mouseClick(payroll.EmployeesFrame->BAdd, Qt::LeftButton);
        QTest::mouseClick(payroll.BCancel, Qt::LeftButton);
    };
    ShowPayrollWindow(&main);
    EXPECT_EQ(dialogs.Modal, QStringList({"PayrollWnd", "EmployeeWnd", "EmployeeContributionYearWnd",
                                          "EmployeeContributionMonthWnd"}));
    EXPECT_EQ(over.value(QStringLiteral("PayrollWnd")), main.windowHandle());
    EXPECT_EQ(over.value(QStringLiteral("EmployeeWnd")), PayrollWnd()->windowHandle());
    EXPECT_TRUE(over.contains(QStringLiteral("EmployeeContributionMonthWnd")));
    EXPECT_EQ(over.value(QStringLiteral("EmployeeContributionMonthWnd")), nullptr);
    // Each lets go of its popup parent once closed.
    for (Vcl::TForm* window : QList<Vcl::TForm*>{PayrollWnd(), EmployeeWnd(), EmployeeContributionMonthWnd()})
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr) << window->Name().toStdString();
}

} // namespace
