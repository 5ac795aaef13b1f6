// The depreciation and payroll booking dialogs: what they propose for the month, the mode
// and the numbering, and what they refuse before they close; and where the up-downs of the
// ledger's dialogs stand on their fields.
#include "assetwindowstest.h"

#include "foundation/mysettings.h"
#include "foundation/numbers.h"
#include "ledger/model/employee.h"
#include "ledger/model/employeecontributionmonthslist.h"
#include "ledger/model/employeecontributionyear.h"
#include "ledger/model/employeecontributionyearslist.h"
#include "ledger/model/employeeslist.h"
#include "ledger/model/payroll.h"
#include "ledger/model/salary.h"
#include "ledger/windows/bookdepreciationwnd.h"
#include "ledger/windows/bookpayrollwnd.h"
#include "ledger/windows/costupdatereceiptwnd.h"
#include "ledger/windows/employeecontributionyearwnd.h"
#include "ledger/windows/firstdepreciationyearwnd.h"
#include "ledger/windows/fixedassetprintsettingswnd.h"
#include "ledger/windows/fixedassetsrecordprintsettingswnd.h"
#include "ledger/windows/seqnotemplateswnd.h"
#include "platform/testing/updownplace.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/updown.h"

namespace {

// The refusals are compared as whole strings with everything the dialogs said, so a reworded
// message in a dialog has to be reworded here too.
const QString kNoNumberingForDepreciation =
    QStringLiteral("Aby automatycznie wygenerować dowód wewnętrzny, musi być włączona autonumeracja dokumentów.");
const QString kDayOutOfRange =
    QStringLiteral("Podano dzień księgowania spoza dopuszczalnego zakresu kalendarzowego.");

// The dialogs come from accessor functions and outlive a test, so whatever one test leaves in them
// is there for the next. The Show helpers therefore set the dialog's inputs anew before showing
// it, and TearDown takes back the setting and the pointer that would otherwise leak out.
class BookPostingDialogs : public Assetwindowstest::AssetWindowsFixture {
protected:
    // Captions and messages are compared in Polish, so both dialogs are translated before a test
    // opens them. The numbering mode is read here, before a test changes it, for TearDown to
    // restore.
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        Translate(BookDepreciationWnd());
        Translate(BookPayrollWnd());
        savedMode = Settings()->SeqNoMode();
    }
    void TearDown() override
    {
        Settings()->SetSeqNoMode(savedMode);
        // The payroll is a member of the fixture and dies with it, while the dialog lives on;
        // without this the dialog would keep a pointer to a destroyed object.
        BookPayrollWnd()->Payroll = nullptr;
        AssetWindowsFixture::TearDown();
    }
    // Shows the dialog for March 2024 with 1234.50 to book, under the numbering mode given. The
    // act runs while the dialog is modal and has to close it by a button; the modal result comes
    // back to the test.
    int ShowDepreciation(quint32 numbering, const std::function<void(TBookDepreciationWnd&)>& act)
    {
        // The mode is set before Prepare() because the proposal depends on it: under mode 2 the
        // receipt box comes up checked, under mode 1 unchecked.
        Settings()->SetSeqNoMode(numbering);
        TBookDepreciationWnd* dialog = BookDepreciationWnd();
        dialog->Month = 3;
        dialog->Year = 2024;
        dialog->Amount = Currency::FromReal(1234.5);
        dialog->Prepare();
        // The handler is looked up by the form's name, which is what makes the cast valid. It
        // holds its own copy of act, since it stays in the map after this helper returns.
        dialogs.Handlers[QStringLiteral("BookDepreciationWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TBookDepreciationWnd&>(form));
        };
        return dialog->ShowModal();
    }
    // The payroll dialog over April 2024 (or the month given) of the book.
    int ShowPayroll(uint16_t month, const std::function<void(TBookPayrollWnd&)>& act)
    {
        TBookPayrollWnd* dialog = BookPayrollWnd();
        dialog->SetSourceYear(2024);
        dialog->SetSourceMonth(month);
        // The source month decides which salaries are summed, the booking month which days are
        // allowed. They start out equal here, and a test may move the source alone.
        dialog->BookingMonth = month;
        dialog->BookingYear = 2024;
        dialog->Payroll = &payroll;
        dialog->Refresh();
        dialogs.Handlers[QStringLiteral("BookPayrollWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TBookPayrollWnd&>(form));
        };
        return dialog->ShowModal();
    }
    quint32 savedMode = 0;
    // The test framework builds a new fixture for each test, so the payroll starts without
    // employees unless the test adds some.
    Qmdataspace::TPayroll payroll;
};

TEST_F(BookPostingDialogs, DepreciationProposesTheTitleAndTheReceiptOnlyWithAutomaticNumbering)
{
    // One answer for each click on the booking button: the first question gets No, which leaves
    // the dialog open with no modal result, the second gets Yes, which closes it with OK.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    const int result = ShowDepreciation(2, [](TBookDepreciationWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Księgowanie amortyzacji"));
        EXPECT_EQ(w.EAmount->text(), CurrToDisplayStr(Currency::FromReal(1234.5), 2, true, false));
        EXPECT_TRUE(w.CBGenerateReceipt->Checked());
        // The blanks around the title are there to be dropped: GetTitle() must give "Amortyzacja
        // marzec" without them.
        w.ETitle->setText(QStringLiteral("  Amortyzacja marzec "));
        w.BBook->click();
        EXPECT_EQ(w.ModalResult(), Vcl::mrNone);
        w.BBook->click();
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(BookDepreciationWnd()->GetTitle(), QStringLiteral("Amortyzacja marzec"));
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Ta operacja spowoduje dodanie")));
}

TEST_F(BookPostingDialogs, DepreciationReceiptWithoutAutomaticNumberingIsRefused)
{
    const int result = ShowDepreciation(1, [](TBookDepreciationWnd& w) {
        EXPECT_FALSE(w.CBGenerateReceipt->Checked());
        EXPECT_EQ(w.ETitle->text(), QStringLiteral("Amortyzacja 03.2024"));
        // The box starts unchecked under this mode, so one click asks for the receipt that cannot
        // be numbered.
        w.CBGenerateReceipt->click();
        w.BBook->click();
        EXPECT_EQ(w.ModalResult(), Vcl::mrNone);
        w.BCancel->click();
    });
    EXPECT_EQ(result, Vcl::mrCancel);
    // The refusal is the sole text, so the dialog turned the booking down before it asked the
    // confirmation seen in the test above.
    EXPECT_EQ(dialogs.Texts, QStringList({kNoNumberingForDepreciation}));
}

TEST_F(BookPostingDialogs, PayrollModesProposeAmountTitleAndBookingDay)
{
    auto* employee = payroll.GetEmployees()->AddNewTyped();
    auto* year = employee->GetSalary()->GetYears()->AddNewTyped();
    year->Year.SetValue(2024);
    Qmdataspace::TEmployeeContributionMonth* april = Qmdataspace::FindContributionMonth(*year->GetMonths(), 4);
    april->Amount.SetValue(Currency::FromReal(5000));
    // The contributions are worked out from the amount, so this follows the setting of the 5000.
    // The contributions mode below takes its 1037 from the result, while the opening mode shows
    // the 5000 itself.
    april->Calculate();
    ShowPayroll(4, [&](TBookPayrollWnd& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Księgowanie płac"));
        EXPECT_EQ(w.GetMode(), 1);
        // In the opening mode the title is empty and locked. The contributions mode fills it, and
        // the total salaries mode both fills and unlocks it.
        EXPECT_EQ(w.ETitle->text(), QString());
        EXPECT_FALSE(w.ETitle->isEnabled());
        // The proposed day depends on the mode: the last day of the booking month here, 30 for
        // April, and the 15th once the contributions are chosen.
        EXPECT_EQ(w.EBookingDay->text(), QStringLiteral("30"));
        EXPECT_EQ(w.EAmount->text(), CurrToDisplayStr(Currency::FromReal(5000), 2, true, false));
        w.RBEmployerContributions->click();
        EXPECT_EQ(w.ETitle->text(), QStringLiteral("Ubezp. społ. pracowników 04.2024"));
        EXPECT_EQ(w.EBookingDay->text(), QStringLiteral("15"));
        EXPECT_EQ(w.EAmount->text(), CurrToDisplayStr(Currency::FromReal(1037), 2, true, false));
        w.RBTotalSalaries->click();
        EXPECT_TRUE(w.ETitle->isEnabled());
        EXPECT_EQ(w.ETitle->text(), QStringLiteral("Wynagrodzenia 04.2024"));
        // Another source month: nobody earned in March.
        w.CBSrcMonth->setCurrentIndex(2);
        // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so the
        // test emits it to make the dialog react. The index counts from 0, hence 2 for March.
        emit w.CBSrcMonth->activated(2);
        EXPECT_EQ(w.ETitle->text(), QStringLiteral("Wynagrodzenia 03.2024"));
        EXPECT_EQ(w.EAmount->text(), CurrToDisplayStr(Currency(), 2, true, false));
        // The day follows the booking month, still April, and not the new source month: March
        // would have given 31.
        EXPECT_EQ(w.EBookingDay->text(), QStringLiteral("30"));
        // The step moves the source year from 2024 to 2025, and the title must follow without any
        // further call.
        w.UDYearM->Step(+1);
        EXPECT_EQ(w.GetSourceYear(), 2025);
        EXPECT_EQ(w.ETitle->text(), QStringLiteral("Wynagrodzenia 03.2025"));
        w.BCancel->click();
    });
}

TEST_F(BookPostingDialogs, ABookingDayOutsideTheMonthIsRefused)
{
    Settings()->SetSeqNoMode(0);
    // The day is kept as the text typed into the field, not as a number, so that empty and
    // unreadable input can be tried as well.
    struct TDayCase {
        uint16_t month;
        const char* day;
        bool accepted;
    };
    // April ends on the 30th, so 31 is refused, and 0 lies below the first day. "1a" must not pass
    // as 1. February 2024 is in a leap year, so 29 is accepted and 30 is not. Blanks around a
    // valid day do no harm, as " 31 " in January shows.
    const TDayCase cases[] = {{4, "31", false}, {4, "0", false}, {4, "1a", false}, {4, "", false},
                              {4, "30", true},  {2, "29", true}, {2, "30", false}, {1, " 31 ", true}};
    for (const TDayCase& c : cases) {
        // The texts pile up over the calls, so they are emptied for each case to be compared with
        // its own message alone.
        dialogs.Texts.clear();
        const int result = ShowPayroll(c.month, [&](TBookPayrollWnd& w) {
            w.EBookingDay->setText(QString::fromLatin1(c.day));
            w.BBook->click();
            // A refused day leaves the dialog open, and Cancel then ends the modal call. An
            // accepted one has already set its result, which Cancel would overwrite.
            if (w.ModalResult() == Vcl::mrNone)
                w.BCancel->click();
        });
        EXPECT_EQ(result == Vcl::mrOk, c.accepted) << c.month << " " << c.day;
        EXPECT_EQ(dialogs.Texts, c.accepted ? QStringList() : QStringList({kDayOutOfRange})) << c.day;
    }
}

TEST_F(BookPostingDialogs, PayrollReceiptsWithoutAutomaticNumberingAreRefused)
{
    Settings()->SetSeqNoMode(1);
    const int result = ShowPayroll(4, [](TBookPayrollWnd& w) {
        w.CBGenerateReceipt->click();
        w.BBook->click();
        // Cancel is clicked just when the booking was refused. Were it accepted by mistake, the
        // result would stay OK and the check below would fail.
        if (w.ModalResult() == Vcl::mrNone)
            w.BCancel->click();
    });
    EXPECT_EQ(result, Vcl::mrCancel);
    // The payroll dialog has its own wording, which allows for several receipts, so the
    // depreciation text cannot be shared.
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Aby automatycznie wygenerować dowód wewnętrzny (lub kilka "
                                                         "dowodów), musi być włączona autonumeracja dokumentów.")}));
}

// Every year or number field of these dialogs with an up-down: the up-down stands on the
// field's right edge, as high as the field, and the two take the room the dialog gives the
// field, as the classic up-down aligned to its field.
TEST_F(BookPostingDialogs, EachUpDownStandsOnItsFieldsRightEdgeWithinTheFieldsRoom)
{
    // This dialog is built here instead of coming from an accessor, and it is declared before the
    // table that keeps its address.
    TSeqNoTemplatesWnd templates;
    // Room is the width in pixels that the field and its up-down share, not the width of the field
    // alone.
    struct Case {
        Vcl::TForm* Dialog;
        Vcl::TUpDown* UpDown;
        int Room;
    };
    const Case cases[] = {
        {BookPayrollWnd(), BookPayrollWnd()->UDYearM, 70},
        {FirstDepreciationYearWnd(), FirstDepreciationYearWnd()->UDYear, 80},
        {EmployeeContributionYearWnd(), EmployeeContributionYearWnd()->UDYear, 80},
        {FixedAssetPrintSettingsWnd(), FixedAssetPrintSettingsWnd()->UDYear, 70},
        {FixedAssetsRecordPrintSettingsWnd(), FixedAssetsRecordPrintSettingsWnd()->UDYear, 70},
        {CostUpdateReceiptWnd(), CostUpdateReceiptWnd()->UDUpdateYear, 60},
        {&templates, templates.UDLPadding, 60},
    };
    for (const Case& c : cases) {
        Translate(c.Dialog);
        c.Dialog->show();
        // Positions are settled once the window is really on screen and the pending events have
        // run; measured earlier, they could still be those from before the layout. A window that
        // never appears ends the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Dialog));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Testing::UpDownOnItsField(c.UpDown, c.Room)) << c.Dialog->Name().toStdString();
        c.Dialog->hide();
    }
}

} // namespace
