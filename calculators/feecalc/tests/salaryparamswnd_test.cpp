/*
 * Drives the salary parameters dialog with real clicks and keys, then checks what its controls
 * show and what reaches the shared list of sets. A typical test shows the window, edits cells,
 * saves, reads the list back and closes to see the modal result. Message boxes and modal showings
 * go through the recording dialog service, so a test can inspect the texts or act inside
 * ShowModal. Cells show rates as percentages while the sets hold fractions, so 18,0000 on screen
 * stands for 0.18.
 */
#include "calculators/feecalc/salaryparamswnd.h"

#include "calculators/feecalc/salaryparams.h"
#include "calculators/feecalc/tablecellframe.h"
#include "calculators/feecalc/tests/feecalctesting.h"
#include "calculators/shell/calcapplication.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowsystemstates.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Mortaxcalc::CSalary;

class SalaryParamsWndTest : public ::testing::Test {
protected:
    // The window is built last, so that the Polish number format, the message caption and the
    // fresh list are in place whenever it first reads them.
    void SetUp() override
    {
        Platform::SetRegionalSettings(Platform::RegionalSettings::Polish());
        Calcshell::SetCalcProductName(QStringLiteral("Kalkulator umów cywilnoprawnych 2018"));
        SetMsgBoxCaption(Calcshell::MyApp()->Title());
        ResetFeecalcSalaryParams();
        Wnd = std::make_unique<TSalaryParamsWnd>();
    }
    // The window goes first, while the list and settings it works with are still there. The rest
    // is process-wide state, put back so that the next test doesn't inherit it.
    void TearDown() override
    {
        Wnd.reset();
        SetMsgBoxCaption(QString());
        Platform::ResetRegionalSettings();
        ResetFeecalcSalaryParams();
    }
    static Mortaxcalc::CSalaryParamsArray& Sets() { return *Mortaxcalc::GetSalaryParams(); }

    // Clicks the cell, types into it and presses the key that ends the edit.
    void TypeIntoCell(const char* key, const QString& text, Qt::Key end = Qt::Key_Return)
    {
        // The cell's page has to be in front before the click, since a cell on a hidden page can't
        // be used. Typing replaces the value shown before: 40 typed over 32 leaves 40.
        TTableCellFrm* cell = Wnd->CellOf(key);
        Wnd->PGCParams->setCurrentWidget(cell->parentWidget());
        QTest::mouseClick(cell->Panel, Qt::LeftButton);
        EXPECT_TRUE(cell->Editing());
        QTest::keyClicks(cell->Memo, text);
        QTest::keyClick(cell->Memo, end);
    }
    // Works after a plain show() too. The tests expect mrOk once a set was saved, added or deleted
    // during this showing, and mrCancel otherwise, including after a refused save.
    int Close()
    {
        Wnd->BClose->click();
        return Wnd->ModalResult();
    }

    TRecordingDialogService Dialogs;
    std::unique_ptr<TSalaryParamsWnd> Wnd;
};

// "Parametry" has a dialog border: the window system's minimise and maximise (a window manager
// draws both boxes on every frame and carries them out) leave it shown where it stood.
TEST_F(SalaryParamsWndTest, TheWindowSystemNeitherMinimisesNorMaximisesTheDialog)
{
    Wnd->show();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    EXPECT_TRUE(Testing::WindowSystemStatesTaken(Wnd.get()).isEmpty());
}

TEST_F(SalaryParamsWndTest, ShowsTheActiveSetOnThreePages)
{
    Wnd->show();
    EXPECT_EQ(Wnd->windowTitle(), "Parametry");
    EXPECT_EQ(Wnd->CBDirectory->count(), 1);
    EXPECT_EQ(Wnd->EName->text(), "2017");
    EXPECT_EQ(Wnd->PGCParams->count(), 3);
    EXPECT_EQ(Wnd->PGCParams->tabText(1), "Ubezpieczenia");
    EXPECT_EQ(Wnd->PGCParams->currentIndex(), 0);
    // Rates appear times 100 with four decimals (0.18 as 18,0000, 0.018 as 1,8000). Amounts have
    // two decimals and a no-break space between the thousands, which an ordinary space in the
    // expected text wouldn't match.
    EXPECT_EQ(Wnd->EPitRate1->GetValue(), "18,0000");
    EXPECT_EQ(Wnd->CellOf("TaxTreshold1")->GetValue(), "85\u00a0528,00");
    EXPECT_EQ(Wnd->CellOf("Accident")->GetValue(), "1,8000");
    EXPECT_EQ(Wnd->CellOf("MinimumWage")->GetValue(), "2\u00a0100,00");
    int headers = 0;
    for (int i = 0; i < Wnd->ComponentCount(); ++i) {
        auto* panel = dynamic_cast<Vcl::TPanel*>(Wnd->Components(i));
        if (panel && panel->Name().startsWith(QStringLiteral("PEmployerName"))) {
            EXPECT_EQ(panel->Caption(), "ZLECENIODAWCA");
            ++headers;
        }
    }
    EXPECT_EQ(headers, 3);
    Wnd->PGCParams->setCurrentIndex(1);
    Testing::SaveScreenshot(Wnd.get(), QStringLiteral("feecalc_params.png"));
    Wnd->PGCParams->setCurrentIndex(0);
    EXPECT_EQ(Close(), Vcl::mrCancel); // nothing changed
}

TEST_F(SalaryParamsWndTest, CellsStoreAbsoluteValuesAndSaveKeepsUnchangedValues)
{
    Wnd->show();
    // The sign is dropped and the percentage divided by 100, so -18 is stored as 0.18.
    TypeIntoCell("TaxRate1", QStringLiteral("-18"));
    // Stored as 0.000001: the smallest step a cell can display must survive the conversion to a
    // fraction.
    TypeIntoCell("TaxRate2", QStringLiteral("0,0001"));
    TypeIntoCell("TaxTreshold1", QStringLiteral("  90 000,5  "), Qt::Key_Tab); // leaving keeps, trimmed
    // Without its point 18.5 reads as 185, which is stored as 1.85.
    TypeIntoCell("FP", QStringLiteral("18.5"));                                // a point is dropped
    // Leaving the cell trims the ends but doesn't reformat: the typed text stays until a save.
    EXPECT_EQ(Wnd->CellOf("TaxTreshold1")->GetValue(), "90 000,5");
    Wnd->EName->setText(QStringLiteral("  Rok 2018 "));
    Wnd->BSaveChanges->click();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    const CSalary* set = Sets()[0];
    EXPECT_EQ(set->Name, "Rok 2018");
    EXPECT_DOUBLE_EQ(set->TaxRate1, 0.18);
    EXPECT_DOUBLE_EQ(set->TaxRate2, 0.000001);
    EXPECT_EQ(set->TaxTreshold1, 90000.5);
    EXPECT_DOUBLE_EQ(set->FP, 1.85);
    // This cell and the next one checked weren't edited, so saving must not alter their values.
    EXPECT_EQ(set->MaxContribution, 133290);
    EXPECT_DOUBLE_EQ(set->HealthcareDeductible, 0.0775);
    // Saving refills the controls from the stored set: the typed -18 comes back as 18,0000 and the
    // name without its outer spaces.
    EXPECT_EQ(Wnd->EPitRate1->GetValue(), "18,0000");
    EXPECT_EQ(Wnd->EName->text(), "Rok 2018");
    EXPECT_EQ(Wnd->CBDirectory->itemText(0), "Rok 2018");
    EXPECT_EQ(Close(), Vcl::mrOk);
}

TEST_F(SalaryParamsWndTest, EscapeRestoresAndAPasteKeepsItsFirstLine)
{
    Wnd->show();
    TTableCellFrm* cell = Wnd->CellOf("TaxRate3");
    TypeIntoCell("TaxRate3", QStringLiteral("12"), Qt::Key_Escape);
    EXPECT_FALSE(cell->Editing());
    EXPECT_EQ(cell->GetValue(), "0,0000");
    cell->BeginEdit();
    // Setting the text directly brings in a line break, as a paste would. GetValue already gives
    // just the first line while the edit is open, and ending the edit keeps it.
    cell->Memo->setPlainText(QStringLiteral("7,5\n8,5"));
    EXPECT_EQ(cell->GetValue(), "7,5");
    cell->EndEdit();
    EXPECT_EQ(cell->GetValue(), "7,5");
}

TEST_F(SalaryParamsWndTest, TheSetListOpensWithSixteenRows)
{
    // The window already exists at this point, so the 21 rows (the built-in set and these 20) also
    // show that the sets are picked up after construction.
    for (int i = 0; i < 20; ++i)
        Sets().Add(new CSalary);
    Wnd->show();
    ASSERT_EQ(Wnd->CBDirectory->count(), 21);
    Wnd->CBDirectory->showPopup();
    QAbstractItemView* list = Wnd->CBDirectory->view();
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    // Adding half a row rounds to the nearest whole count, so a few pixels don't matter: with
    // 20-pixel rows, a height of 318 gives 328 / 20 = 16, where plain division would give 15.
    EXPECT_EQ((list->viewport()->height() + rowHeight / 2) / rowHeight, 16);
    Wnd->CBDirectory->hidePopup();
}

// Only leaving the cell for another control of the window ends the edit: the edit's own menu
// and a switch to another window leave it open, and what is typed after them is kept.
TEST_F(SalaryParamsWndTest, AMenuOrAnotherWindowLeavesTheCellEditing)
{
    Wnd->show();
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    TTableCellFrm* cell = Wnd->CellOf("TaxRate2");
    QTest::mouseClick(cell->Panel, Qt::LeftButton);
    QTest::keyClicks(cell->Memo, QStringLiteral("3"));

    // The event goes to the memo's viewport, the part of a scrolling control that receives mouse
    // events. The menu has to open without blocking, because the next lines look it up and close
    // it.
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), cell->Memo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell->Memo->viewport(), &menuAsked);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(cell->Editing());
    menu->close();
    EXPECT_TRUE(cell->Editing());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(cell->Editing());
    Wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd.get()));
    ASSERT_TRUE(cell->Editing());
    QTest::keyClicks(cell->Memo, QStringLiteral("2"));
    QTest::keyClick(cell->Memo, Qt::Key_Return);
    // The 3 typed before the switch and the 2 typed after it make 32, so it's one continued edit
    // and returning didn't replace the earlier text.
    EXPECT_EQ(cell->GetValue(), "32");

    // A click on another control still ends it.
    QTest::mouseClick(cell->Panel, Qt::LeftButton);
    QTest::keyClicks(cell->Memo, QStringLiteral(" 40 "));
    QTest::mouseClick(Wnd->EName, Qt::LeftButton);
    EXPECT_FALSE(cell->Editing());
    EXPECT_EQ(cell->GetValue(), "40");
}

// After an edit the cell keeps the focus without editing: taking the window back or opening the
// dialog again starts no edit; Tab onto the next cell does.
TEST_F(SalaryParamsWndTest, OnlyTabbingOntoACellStartsAnEdit)
{
    auto activate = [](QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    };
    // Counts open edits across the whole window, so one started in an unexpected cell is noticed
    // too.
    auto editing = [this] {
        int cells = 0;
        for (QWidget* child : Wnd->findChildren<QWidget*>())
            if (auto* cell = dynamic_cast<TTableCellFrm*>(child))
                cells += cell->Editing() ? 1 : 0;
        return cells;
    };
    QWidget opener; // the main window the dialog is opened from
    opener.show();
    activate(&opener);
    QList<int> editingSeen;
    // Runs while ShowModal is in progress, in the user's place; closing the window inside it lets
    // ShowModal return.
    Dialogs.OnModal = [&](Vcl::TForm&) {
        activate(Wnd.get());
        TypeIntoCell("TaxRate2", QStringLiteral("5"));
        editingSeen << editing();
        activate(&opener);
        activate(Wnd.get());
        editingSeen << editing();
        Wnd->close(); // the close box: the cell keeps the focus
    };
    EXPECT_EQ(Wnd->ShowModal(), Vcl::mrCancel);
    activate(&opener);
    Dialogs.OnModal = [&](Vcl::TForm&) {
        activate(Wnd.get());
        // The focus is still on the cell from the previous showing, so the zero counted next
        // proves that regaining focus alone opens no edit.
        EXPECT_EQ(QApplication::focusWidget(), Wnd->CellOf("TaxRate2"));
        editingSeen << editing();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        editingSeen << editing();
        EXPECT_TRUE(Wnd->CellOf("TaxRate3")->Editing());
        QTest::mouseClick(Wnd->BClose, Qt::LeftButton);
    };
    Wnd->ShowModal();
    // In order: after Return, after switching windows and back, after reopening the dialog, and
    // after Tab.
    EXPECT_EQ(editingSeen, (QList<int>{0, 0, 0, 1}));
}

TEST_F(SalaryParamsWndTest, RefusedSavesChangeNothing)
{
    struct Case {
        const char* Name;
        const char* Key;
        const char* Value;
        const char* Message;
    };
    // A name of spaces counts as empty. For the first tax rate, an empty cell, a zero and text
    // that isn't a number are refused with the same message.
    const Case cases[] = {
        {"   ", "TaxRate2", "25", "Należy podać nazwę zestawu parametrów."},
        {"X", "TaxRate1", "", "Należy podać wysokość przynajmniej 1. stawki podatkowej."},
        {"X", "TaxRate1", "0,00", "Należy podać wysokość przynajmniej 1. stawki podatkowej."},
        {"X", "TaxRate1", "brak", "Należy podać wysokość przynajmniej 1. stawki podatkowej."},
    };
    Wnd->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Dialogs.Boxes.clear();
        // Reloads the controls from the stored set, so that values refused in one case don't leak
        // into the next.
        Wnd->FormShow();
        Wnd->EName->setText(QString::fromUtf8(c.Name));
        Wnd->CellOf(c.Key)->SetValue(QString::fromUtf8(c.Value));
        // Starts from the last page, so that finding page 0 in front afterwards proves the refusal
        // switched to it.
        Wnd->PGCParams->setCurrentIndex(2);
        Wnd->BSaveChanges->click();
        ASSERT_EQ(Dialogs.Boxes.size(), 1);
        EXPECT_EQ(Dialogs.Boxes[0].Text, QString::fromUtf8(c.Message));
        EXPECT_EQ(Dialogs.Boxes[0].Flags, unsigned(Vcl::MB_ICONERROR));
        EXPECT_EQ(Sets()[0]->Name, "2017");
        // The 25 typed in the first case was acceptable by itself, yet a refused save must not
        // store part of the input.
        EXPECT_EQ(Sets()[0]->TaxRate2, 0.32);
        EXPECT_EQ(Sets()[0]->TaxRate1, 0.18);
        EXPECT_EQ(Sets()[0]->Sickness, 0.0245);
        if (qstrcmp(c.Key, "TaxRate1") == 0) {
            EXPECT_EQ(Wnd->PGCParams->currentIndex(), 0); // the first rate's page comes to the front
        }
    }
    EXPECT_EQ(Close(), Vcl::mrCancel);
}

TEST_F(SalaryParamsWndTest, RatesOfAWholeOrMoreAreStoredUnchecked)
{
    Wnd->show();
    Wnd->CellOf("TaxRate1")->SetValue(QStringLiteral("125"));
    Wnd->CellOf("Sickness")->SetValue(QStringLiteral("100"));
    Wnd->CellOf("Accident")->SetValue(QStringLiteral("150,5"));
    Wnd->BSaveChanges->click();
    EXPECT_TRUE(Dialogs.Boxes.isEmpty());
    // The expected values repeat the multiplication by 0.01, because the exact comparison would
    // fail if a literal such as 1.505 differed in the last bit.
    EXPECT_EQ(Sets()[0]->TaxRate1, 125 * 0.01);
    EXPECT_EQ(Sets()[0]->Sickness, 100 * 0.01);
    EXPECT_EQ(Sets()[0]->Accident, 150.5 * 0.01);
    EXPECT_EQ(Wnd->CellOf("TaxRate1")->GetValue(), "125,0000");
    EXPECT_EQ(Close(), Vcl::mrOk);
}

TEST_F(SalaryParamsWndTest, NewSelectAndDelete)
{
    Wnd->show();
    Wnd->BDelete->click();
    ASSERT_EQ(Dialogs.Boxes.size(), 1);
    EXPECT_EQ(Dialogs.Boxes[0].Text, "Nie można usunąć jedynego zestawu parametrów.");
    EXPECT_EQ(Sets().Count(), 1u);

    // A typed name that was never saved is dropped when a new set is made: the first set must
    // still be called 2017.
    Wnd->EName->setText(QStringLiteral("porzucone"));
    Wnd->BNew->click();
    ASSERT_EQ(Sets().Count(), 2u);
    EXPECT_EQ(Sets().ActiveSet, Sets()[1]);
    EXPECT_EQ(Wnd->EName->text(), "Nowy zestaw");
    EXPECT_EQ(Sets()[0]->Name, "2017");
    EXPECT_EQ(Wnd->CBDirectory->currentIndex(), 1);

    // Moves the row and then calls the handler directly, standing in for a user's pick from the
    // list.
    Wnd->CBDirectory->setCurrentIndex(0);
    Wnd->CBDirectorySelect();
    EXPECT_EQ(Sets().ActiveSet, Sets()[0]);
    EXPECT_EQ(Wnd->EName->text(), "2017");

    Wnd->BDelete->click(); // the shown set goes; the first left becomes active
    ASSERT_EQ(Sets().Count(), 1u);
    EXPECT_EQ(Sets()[0]->Name, "Nowy zestaw");
    EXPECT_EQ(Sets().ActiveSet, Sets()[0]);
    EXPECT_EQ(Wnd->CBDirectory->count(), 1);
    // Save was never pressed here: adding and deleting sets count as changes on their own.
    EXPECT_EQ(Close(), Vcl::mrOk);

    // Each showing starts again from the list and answers mrCancel until something changes.
    Wnd->show();
    EXPECT_EQ(Wnd->EName->text(), "Nowy zestaw");
    EXPECT_EQ(Close(), Vcl::mrCancel);
}

} // namespace
