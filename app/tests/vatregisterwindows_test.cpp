// The main window's "Rejestry VAT..." command over the real dialog and register window, with
// a book stored in the company's data.
#include "app/vatregisterwindows.h"
#include "shelltest.h"

#include "platform/testing/windowinput.h"

#include "datacore/selectresult.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/taxscale.h"
#include "platform/os/clock.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

namespace {

class VatRegisterWindowsTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseVatRegisterWindows();
        wnd->UpdateCommands();
    }
};

TEST_F(VatRegisterWindowsTest, TheDialogComesBackAfterEachRegisterUntilCancelled)
{
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(Platform::CurrentDate().year());
        book.VatTaxable.SetValue(true);
        for (int month = 1; month <= 12; ++month) {
            Qmdataspace::TBookItem* entry = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
            Qmdataspace::TVatRecord& record = *entry->GetVatRecord();
            record.VatDate.SetValue(EncodeDate(Platform::CurrentDate().year(), month, 15));
            record.Qualification.SetValue(Qmdataspace::vqKraj);
            Qmdataspace::TVatItem* line = record.GetItems()->AddNewTyped();
            line->Net.SetValue(Currency::FromRaw(100 * 10000));
            line->Vat.SetValue(Currency::FromRaw(23 * 10000));
        }
        Dbstorage::GetDBStorage()->InsertObjectTree(book);
    }
    ASSERT_TRUE(wnd->FindAction(QStringLiteral("AVatRegisters"))->Enabled());
    int passes = 0;
    QStringList captions;
    int rows = -1;
    dialogs.Handlers[QStringLiteral("NewVatRegisterWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TNewVatRegisterWnd&>(form);
        ShellTestClick(++passes < 3 ? dialog.BCreate : dialog.BCancel);
    };
    dialogs.Handlers[QStringLiteral("VatRegisterWnd")] = [&](Vcl::TForm& form) {
        auto& window = dynamic_cast<TVatRegisterWnd&>(form);
        captions << window.GetCaption();
        rows = window.SelectResultFrame->GetRowCount();
        ShellTestClick(window.BClose);
    };
    RunCommand("AVatRegisters");
    EXPECT_EQ(dialogs.Modal, QStringList({"NewVatRegisterWnd", "VatRegisterWnd", "NewVatRegisterWnd", "VatRegisterWnd",
                                          "NewVatRegisterWnd"}));
    ASSERT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions[0].startsWith(QStringLiteral("Rejestr sprzedaży VAT "))) << captions[0].toStdString();
    EXPECT_EQ(rows, 1);
}

// The user opens the dialog from the menu and walks it with Tab: through the book list and
// on past it to the rest of the dialog, its buttons included; Esc cancels.
TEST_F(VatRegisterWindowsTest, TabWalksFromTheBookListOnToTheButtons)
{
    {
        Qmdataspace::TBook book;
        book.Year.SetValue(Platform::CurrentDate().year());
        book.VatTaxable.SetValue(true);
        Dbstorage::GetDBStorage()->InsertObjectTree(book);
    }
    wnd->show();
    wnd->activateWindow();
    QList<QWidget*> reached;
    QWidget* bookRow = nullptr;
    dialogs.Handlers[QStringLiteral("NewVatRegisterWnd")] = [&](Vcl::TForm& form) {
        auto& dialog = dynamic_cast<TNewVatRegisterWnd&>(form);
        form.activateWindow();
        QApplication::processEvents();
        for (int i = 0; i < 30 && !reached.contains(dialog.BCancel); ++i) {
            Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (!bookRow && focus && dialog.BooksFrame->isAncestorOf(focus))
                bookRow = focus;
            reached << focus;
        }
        Testing::KeyThroughWindow(&dialog, Qt::Key_Escape);
    };
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("Rejestry VAT...")});
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("NewVatRegisterWnd")}));
    ASSERT_NE(bookRow, nullptr);
    TNewVatRegisterWnd* dialog = NewVatRegisterWnd();
    const qsizetype row = reached.indexOf(bookRow);
    EXPECT_EQ(reached.value(row + 1), dialog->CBShowBookItemPos);
    EXPECT_EQ(reached.value(row + 2), dialog->CBSprzedazKraj);
    EXPECT_TRUE(reached.contains(dialog->BCreate));
    EXPECT_TRUE(reached.contains(dialog->BCancel));
}

} // namespace
