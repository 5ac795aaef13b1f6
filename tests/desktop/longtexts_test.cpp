// The user's own texts of any length on the desktop: qm started over the demo company of a
// partnership, the windows where a partner's name or an amount stands beside other controls
// looked at as the X server shows them, then the same over the company told at length (names
// of 100 characters with Polish letters, amounts of a billion). Each control stands where it
// stood, and the server's two pictures show each control that shows the same text alike at its
// place.
#include "tests/endtoend/booksroad.h"

#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/windowmadeonce.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/annualreportparamswnd.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookitemwnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/employeecontributionmonthsframe.h"
#include "ledger/windows/employeecontributionmonthwnd.h"
#include "ledger/windows/employeesframe.h"
#include "ledger/windows/employeewnd.h"
#include "ledger/windows/payrollwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "tests/desktop/serverboxes.h"
#include "tests/layout/controlplaces.h"
#include "tools/demodata/demodata.h"

#include <QTabBar>
#include <QTemporaryDir>

namespace {

class QmLongTextsOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        // A box or a chooser the road meets shows as the user meets it, and is answered there:
        // a question ("Na pewno odrzucić zmiany?" of a window closed by its box) by Enter.
        dialogs.LeaveBoxesToTheProgram();
        ASSERT_TRUE(FLongRoot.isValid());
    }

    // The windows of the road over the demo company, its texts as they are or told at length,
    // each in a data root of its own and in windows made anew.
    QMap<QString, Layoutcheck::TSeenWindow> Road(bool longTexts)
    {
        qputenv("QM_DATA_HOME", (longTexts ? FLongRoot.path() : root.path()).toUtf8());
        Demodata::WriteDemoCompany({.Entries = 24, .Year = 2019, .Partnership = true, .LongTexts = longTexts});
        StartProgram();
        QMap<QString, Layoutcheck::TSeenWindow> seen;
        const auto see = [&](Vcl::TForm& form) {
            seen.insert(form.Name(), Layoutcheck::SeeWindow(&form, form.Name(), Faults));
        };
        // The main window's annual report: the scope of one partner, his name in the list
        // beside the books.
        dialogs.Handlers[QStringLiteral("AnnualReportParamsWnd")] = [&](Vcl::TForm& form) {
            auto& report = static_cast<TAnnualReportParamsWnd&>(form);
            Testing::ClickThroughWindow(report.RBPartner);
            see(form);
            Testing::ClickThroughWindow(report.BCancel);
        };
        // The book's new purchase of one partner: his name in the row beside the stock-taking.
        dialogs.Handlers[QStringLiteral("BooksListWnd")] = [](Vcl::TForm& list) {
            list.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
            Testing::KeyThroughWindow(&list, Qt::Key_Down);
            Testing::KeyThroughWindow(&list, Qt::Key_Return);
        };
        dialogs.Handlers[QStringLiteral("BookWnd")] = [](Vcl::TForm& form) {
            auto& book = static_cast<TBookWnd&>(form);
            Testing::ClickThroughWindow(book.ItemsFrame->BAddPurchase);
            Testing::CloseBoxThroughWindow(&book);
        };
        dialogs.Handlers[QStringLiteral("BookItemWnd")] = [&](Vcl::TForm& form) {
            auto& entry = static_cast<TBookItemWnd&>(form);
            Testing::ClickThroughWindow(entry.CBSelectedPartnerOnly);
            see(form);
            Testing::ClickThroughWindow(entry.BCancel);
        };
        // The employee's month, computed: its amounts beside the employer's fields.
        dialogs.Handlers[QStringLiteral("PayrollWnd")] = [](Vcl::TForm& form) {
            auto& payroll = static_cast<TPayrollWnd&>(form);
            payroll.EmployeesFrame->EditItem(payroll.EmployeesFrame->ListView->Items()->Items(0));
            Testing::CloseBoxThroughWindow(&form);
        };
        dialogs.Handlers[QStringLiteral("EmployeeWnd")] = [](Vcl::TForm& form) {
            auto& employee = static_cast<TEmployeeWnd&>(form);
            employee.MonthsFrame->EditItem(employee.MonthsFrame->ListView->Items()->Items(0));
            Testing::CloseBoxThroughWindow(&form);
        };
        dialogs.Handlers[QStringLiteral("EmployeeContributionMonthWnd")] = [&](Vcl::TForm& form) {
            auto& month = static_cast<TEmployeeContributionMonthWnd&>(form);
            QTabBar* tabs = month.PageControl->tabBar();
            Testing::ClickThroughWindowAt(tabs, tabs->tabRect(1).center());
            see(form);
            Testing::ClickThroughWindow(month.BCancel);
        };
        Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Ewidencje"), QStringLiteral("Lista płac...")});
        Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("Raport roczny...")});
        Testing::ChooseFromMenuBar(wnd->MainMenu,
                                   {QStringLiteral("Księga"), QStringLiteral("Księga przychodów i rozchodów...")});
        dialogs.Handlers.clear();
        EXPECT_TRUE(ExitProgram());
        // The next road over windows made anew, as a new start of the program makes them.
        GetXDI()->CloseAll();
        FreeWindowsMadeOnce();
        return seen;
    }

    QStringList Faults;
    Desktoptest::TBoxesAnsweredOnTheServer boxes{0xff0d}; // Return

private:
    QTemporaryDir FLongRoot;
};

TEST_F(QmLongTextsOnTheDesktop, APartnersNameOrABillionMovesNoControlOfTheWindowsTheyStandIn)
{
    const QMap<QString, Layoutcheck::TSeenWindow> design = Road(false);
    const QMap<QString, Layoutcheck::TSeenWindow> shown = Road(true);
    EXPECT_EQ(design.keys(), QStringList({"AnnualReportParamsWnd", "BookItemWnd", "EmployeeContributionMonthWnd"}));
    const QStringList changes = Layoutcheck::WindowChanges(design, shown);
    EXPECT_TRUE(changes.isEmpty()) << changes.size() << " controls moved by longer texts:\n"
                                   << changes.join(u'\n').toStdString();
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
}

} // namespace
