/*
 * Runs the embedded-object window base through a small employee window and checks what cancel, OK,
 * a missing backup, the close query, PDF output and preview do to the edited object. A test puts
 * the fixture's employee into EmbeddedObject, calls LoadObject and then ShowModal, in that order.
 * While the window is modal, dialogs.OnModal plays the user. The base calls back into the window's
 * overrides to move values between controls and object. Outcomes are read from the employee, the
 * window's backup and the records kept by the printing and dialog fakes.
 */
#include "gui/framework/embeddedobjectbasewnd.h"

#include "datacore/dataserverlink.h"
#include "editwndtestfixture.h"
#include "foundation/windows/messageboxes.h"
#include "ledger/model/employee.h"
#include "ledger/model/salary.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QTest>

#include <memory>

namespace {

// An employee window as the application's derive the base: the first name and the basic
// salary of the employee's salary settings (a sub-object).
class TEmployeeTestWnd : public TEmbeddedObjectBaseWnd {
public:
    TEmployeeTestWnd()
    {
        EFirstName = new Vcl::TEdit(this);
        EFirstName->setGeometry(8, 8, 200, 24);
        ESalary = new Vcl::TEdit(this);
        ESalary->setGeometry(8, 40, 200, 24);
    }
    // EmbeddedObject must be set before the first call, since it is dereferenced unchecked. The
    // reference cast throws std::bad_cast for an object of another type.
    Qmdataspace::TEmployee& Employee() const { return dynamic_cast<Qmdataspace::TEmployee&>(*EmbeddedObject); }

    void ObjectToControls(bool fullLoad) override
    {
        // Keeps the flag of each load, so a test can see both how the window was loaded and that
        // no further load followed.
        FullLoads << fullLoad;
        EFirstName->setText(Employee().FirstName.GetValue());
        ESalary->setText(Employee().GetSalary()->BasicSalary.AsString());
    }
    bool ControlsToObject(bool validate) override
    {
        // The check comes before the first write, so a refused input leaves the object as it was.
        // Without validation an empty name is written like any other.
        if (validate && EFirstName->text().isEmpty()) {
            ErrorMsg(QStringLiteral("Podaj imię pracownika."));
            return false;
        }
        Employee().FirstName.SetValue(EFirstName->text());
        // The text goes through the numeric field, so it comes back in the field's own format:
        // "5100" typed reads "5100.000000" afterwards.
        Employee().GetSalary()->BasicSalary.SetAsString(ESalary->text());
        return true;
    }
    void BuildPrintScript(QStringList& script) override
    {
        // The line is built from the object and not from the edits, so its text shows whether the
        // controls had been written into the object before the output.
        script << Employee().FirstName.GetValue() + u' ' + Employee().GetSalary()->BasicSalary.AsString();
    }

    Vcl::TEdit* EFirstName;
    Vcl::TEdit* ESalary;
    QList<bool> FullLoads;
};

class EmbeddedObjectBaseWnd : public EditWndTestFixture {
protected:
    void SetUp() override
    {
        EditWndTestFixture::SetUp();
        employee.reset(dynamic_cast<Qmdataspace::TEmployee*>(
            TDataObjectFactory::CreateKnownType(Qmdataspace::TEmployee::TypeId, false)));
        // The tests and the window dereference the salary without a check. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_NE(employee->GetSalary(), nullptr);
        employee->SetId(3);
        employee->FirstName.SetValue(QStringLiteral("Łucja"));
        employee->LastName.SetValue(QStringLiteral("Żak"));
        employee->GetSalary()->BasicSalary.SetAsString(QStringLiteral("4300"));
    }
    // Turns the object into one byte string, so two states can be compared at once instead of
    // field by field.
    static QByteArray Xml(const TBasicDataObject& object)
    {
        QList<QByteArray> lines;
        object.WriteXml(lines, true, true);
        return Datacore::JoinXmlLines(lines);
    }
    int Open(TEmployeeTestWnd& wnd, const std::function<void(TEmployeeTestWnd&)>& act)
    {
        // The object has to be in place before LoadObject, which fills the controls from it.
        // Loading with true also makes the backup that a cancel puts back.
        wnd.EmbeddedObject = employee.get();
        wnd.LoadObject(true);
        // The handler refers to act and wnd of this call, so another modal run has to set its own,
        // as a second Open does.
        dialogs.OnModal = [&](Vcl::TForm&) { act(wnd); };
        return wnd.ShowModal();
    }
    static void Edit(TEmployeeTestWnd& wnd)
    {
        // Clicks insert at the cursor, so the loaded text is cleared first. Only the edits change
        // here; the employee follows when the window calls ControlsToObject.
        wnd.EFirstName->clear();
        QTest::keyClicks(wnd.EFirstName, QStringLiteral("Zofia"));
        wnd.ESalary->clear();
        QTest::keyClicks(wnd.ESalary, QStringLiteral("5100"));
    }

    std::unique_ptr<Qmdataspace::TEmployee> employee;
};

TEST_F(EmbeddedObjectBaseWnd, CancelPutsBackWhatPrintingWroteIntoTheObject)
{
    const QByteArray atOpening = Xml(*employee);
    TEmployeeTestWnd wnd;
    const int result = Open(wnd, [](TEmployeeTestWnd& w) {
        Edit(w);
        // Printing writes the edits into the object first, so the employee already holds Zofia and
        // 5100 when the window is closed. The cancel has to undo that as well.
        w.PrintObject();
        w.close(); // the close box

    });
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_EQ(printing.Printed[0], QStringList{QStringLiteral("Zofia 5100.000000")});
    EXPECT_EQ(result, Vcl::mrCancel);
    EXPECT_EQ(Xml(*employee), atOpening);
    // A single entry: putting the object back on cancel does not load the controls again.
    EXPECT_EQ(wnd.FullLoads, QList<bool>{true});
}

TEST_F(EmbeddedObjectBaseWnd, OkKeepsTheEditsAndTheBackupUntilTheNextOpening)
{
    TEmployeeTestWnd wnd;
    const int result = Open(wnd, [](TEmployeeTestWnd& w) {
        Edit(w);
        w.SetModalResult(Vcl::mrOk);
    });
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(employee->FirstName.GetValue(), QStringLiteral("Zofia"));
    EXPECT_EQ(employee->GetSalary()->BasicSalary.AsString(), QStringLiteral("5100.000000"));
    // After OK the employee has the new name while the backup still has the one from the opening.
    ASSERT_NE(wnd.BackupObject, nullptr);
    EXPECT_EQ(dynamic_cast<Qmdataspace::TEmployee&>(*wnd.BackupObject).FirstName.GetValue(), QStringLiteral("Łucja"));
    // Bad input on OK keeps the window open.
    bool stayedOpen = false;
    // The second opening makes a new backup, now of Zofia. That is why the cancel at the end
    // returns to Zofia and not to Łucja.
    Open(wnd, [&](TEmployeeTestWnd& w) {
        w.EFirstName->clear();
        w.SetModalResult(Vcl::mrOk);
        stayedOpen = w.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Podaj imię pracownika.")});
    EXPECT_EQ(employee->FirstName.GetValue(), QStringLiteral("Zofia")); // cancelled back to the opening
}

TEST_F(EmbeddedObjectBaseWnd, WithoutABackupCancelChangesNothing)
{
    TEmployeeTestWnd wnd;
    wnd.EmbeddedObject = employee.get();
    // Loading with false makes no backup, so there is nothing a cancel could restore.
    wnd.LoadObject(false);
    EXPECT_EQ(wnd.BackupObject, nullptr);
    EXPECT_EQ(wnd.FullLoads, QList<bool>{false});
    employee->FirstName.SetValue(QStringLiteral("Zmieniona"));
    dialogs.OnModal = [](Vcl::TForm& w) { w.close(); };
    EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(employee->FirstName.GetValue(), QStringLiteral("Zmieniona"));
}

TEST_F(EmbeddedObjectBaseWnd, OnCloseQueryHasTheLastWord)
{
    // Each row sets the window's own answer against the handler's. Valid input would close the
    // window but the handler says no, and it stays open; an empty name would keep it open but the
    // handler says yes, and it closes.
    struct Case {
        const char* name;
        bool validInput;
        bool handlerAnswer;
    } cases[] = {{"VetoesAnAllowedClose", true, false}, {"AllowsARefusedClose", false, true}};
    for (const auto& c : cases) {
        TEmployeeTestWnd wnd;
        bool seen = true;
        // The handler gets the answer reached so far by reference: it records that answer and then
        // overwrites it.
        wnd.OnCloseQuery = [&](Vcl::TComponent* sender, bool& canClose) {
            EXPECT_EQ(sender, &wnd);
            seen = canClose;
            canClose = c.handlerAnswer;
        };
        bool open = false;
        Open(wnd, [&](TEmployeeTestWnd& w) {
            if (!c.validInput)
                w.EFirstName->clear();
            w.SetModalResult(Vcl::mrOk);
            // A refused close shows in two ways: the window is still visible and its modal result
            // is back to mrNone.
            open = w.isVisible() && w.ModalResult() == Vcl::mrNone;
            // A later close query would overwrite seen and, in the first row, be vetoed again, so
            // the handler is removed once the answer is taken.
            wnd.OnCloseQuery = nullptr;
        });
        EXPECT_EQ(seen, c.validInput) << c.name;
        EXPECT_EQ(open, !c.handlerAnswer) << c.name;
    }
}

TEST_F(EmbeddedObjectBaseWnd, PdfShowsTheObjectWithoutUnwrittenEditsAndIsOpened)
{
    TEmployeeTestWnd wnd;
    printing.ChosenPath = dir.filePath(QStringLiteral("pracownik.pdf"));
    Open(wnd, [](TEmployeeTestWnd& w) {
        Edit(w);
        w.SaveToPdf();
    });
    ASSERT_EQ(printing.PdfWritten, QStringList{printing.ChosenPath});
    EXPECT_TRUE(printing.PdfAsked.value(0).isEmpty()); // the dialog proposes the title
    EXPECT_TRUE(printing.LastPdfParams.AsGraphics);
    EXPECT_TRUE(printing.LastPdfParams.AskForPath);
    QFile written(printing.ChosenPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Unlike PrintObject, the PDF command leaves the edits unwritten: the file has the opening
    // values although Zofia and 5100 were typed.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("Łucja 4300.000000"));
    EXPECT_EQ(Opened(), QList<QUrl>{QUrl::fromLocalFile(printing.ChosenPath)});

    printing.ChosenPath.clear(); // the dialog cancelled: nothing, not even a message
    Open(wnd, [](TEmployeeTestWnd& w) { w.SaveToPdf(); });
    // Still the one file and the one opening of the first run.
    EXPECT_EQ(printing.PdfWritten.size(), 1);
    EXPECT_EQ(Opened().size(), 1);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

TEST_F(EmbeddedObjectBaseWnd, PreviewPrintsWhenAskedAndAnEngineThatCannotRunIsReported)
{
    TEmployeeTestWnd wnd;
    // Answer 1 means that the user printed from the preview, so one preview is followed by one
    // printout.
    printing.PreviewAnswer = 1;
    Open(wnd, [](TEmployeeTestWnd& w) {
        Edit(w);
        w.Preview();
    });
    EXPECT_EQ(printing.Previewed.size(), 1);
    EXPECT_EQ(printing.Printed.size(), 1);
    printing.PdfRuns = false;
    EXPECT_FALSE(wnd.CheckPdfAvailable());
    // The printer setup does not depend on the PDF engine. It runs and adds no message, which
    // leaves the single box of the check above.
    wnd.PrinterSetup();
    EXPECT_EQ(printing.PrinterSetups, 1);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral(
                              "Ta funkcja nie jest dostępna w systemach operacyjnych wcześniejszych niż Windows XP.")});
}

} // namespace
