// Esc in the program's windows that close with "Zamknij": only a window whose design makes
// that button its Cancel button closes on Esc; the others stay open until "Zamknij" is
// pressed.
#include "app/backup/backupwnd.h"
#include "app/backup/csvwnd.h"
#include "app/bookcommands.h"
#include "app/vatregisterwindows.h"
#include "shelltest.h"

#include "foundation/textmorphlib.h"
#include "ledger/model/book.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/stocktakingtableslistwnd.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

#include <QApplication>

#include <functional>

namespace {

// Opens a table of windows one after another, sends Esc to each and compares whether it closed
// with the value the table states. A case gives the window's name, a way to open it and a way to
// reach its close button, and the loop turns these into a dialog handler. A window still open
// after Esc is closed by its button, so that the call that opened it can return and the next case
// can start. The fixture registers the book and VAT register windows before it refreshes the
// commands that open them.
class EscapeKeyTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Start();
        UseBookWindows();
        UseVatRegisterWindows();
        wnd->UpdateCommands();
    }
};

TEST_F(EscapeKeyTest, OnlyAWindowWhoseCloseButtonIsItsCancelButtonClosesOnEsc)
{
    // A book of this year with VAT, for the register's dialog to offer.
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(Platform::CurrentDate().year());
        book.VatTaxable.SetValue(true);
        Dbstorage::GetDBStorage()->InsertObjectTree(book);
    }
    Qmdataspace::TBook shownBook;
    shownBook.Year.SetValue(Platform::CurrentDate().year());

    struct Case {
        const char* Name;
        QString Window;
        std::function<void()> Open;
        // Takes the form as its base type, so each case casts it to its own class to reach the
        // button.
        std::function<QAbstractButton*(Vcl::TForm&)> Close;
        bool EscCloses;
    };
    const Case cases[] = {
        {"the CSV exchange window", QStringLiteral("CsvWnd"), [this] { RunCommand("AExchange"); },
         [](Vcl::TForm& form) { return static_cast<TCsvWnd&>(form).BClose; }, false},
        {"the VAT register", QStringLiteral("VatRegisterWnd"), [this] { RunCommand("AVatRegisters"); },
         [](Vcl::TForm& form) { return static_cast<TVatRegisterWnd&>(form).BClose; }, false},
        {"the stock-taking table", QStringLiteral("StockTakingTablesListWnd"),
         [this, &shownBook] { BookWindows().ShowStockTakingTables(shownBook, wnd); },
         [](Vcl::TForm& form) { return static_cast<TStockTakingTablesListWnd&>(form).BClose; }, false},
        // Its "Zamknij" is the Cancel button of its design.
        {"the backup window", QStringLiteral("BackupWnd"), [this] { RunCommand("ABackup"); },
         [](Vcl::TForm& form) { return static_cast<TBackupWnd&>(form).BClose; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dialogs.Modal.clear();
        // The former case's handlers hold references to variables of an iteration that has ended,
        // so they are dropped before anything is opened.
        dialogs.Handlers.clear();
        // The register's dialog opens it once, and is cancelled when it comes back.
        int registers = 0;
        dialogs.Handlers[QStringLiteral("NewVatRegisterWnd")] = [&registers](Vcl::TForm& form) {
            auto& dialog = static_cast<TNewVatRegisterWnd&>(form);
            // The counter is read before it is raised: at 0 the click goes to BCreate, from 1 on
            // to BCancel.
            ShellTestClick(registers++ == 0 ? dialog.BCreate : dialog.BCancel);
        };
        bool reached = false;
        bool closedByEsc = false;
        dialogs.Handlers[c.Window] = [&](Vcl::TForm& form) {
            reached = true;
            form.activateWindow();
            QApplication::processEvents();
            Testing::KeyThroughWindow(&form, Qt::Key_Escape);
            // Either sign counts as closed: the form is hidden, or it has a modal result while
            // still visible.
            closedByEsc = !form.isVisible() || form.ModalResult() != Vcl::mrNone;
            if (!closedByEsc)
                ShellTestClick(c.Close(form));
            EXPECT_TRUE(!form.isVisible() || form.ModalResult() != Vcl::mrNone) << "\"Zamknij\" closes it";
        };
        c.Open();
        // Without this check a window that did not open would leave closedByEsc false and pass in
        // the three cases that expect false.
        EXPECT_TRUE(reached);
        EXPECT_EQ(closedByEsc, c.EscCloses);
    }
}

} // namespace
