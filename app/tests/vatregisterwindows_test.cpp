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
            Qmdataspace::TBookItem* entry = book.GetMonths()->FindByMonth(month)->GetItems()->NewItem();
            Qmdataspace::TVatRecord& record = *entry->GetVatRecord();
            record.VatDate.SetValue(EncodeDate(Platform::CurrentDate().year(), month, 15));
            record.Qualification.SetValue(Qmdataspace::vqKraj);
            Qmdataspace::TVatItem* line = record.GetItems()->NewItem();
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

// The user opens the dialog from the menu and walks it with Tab into the book list. The list is
// alone on its frame, so Tab on its last row gives the focus to the frame's parent, the books
// group, which hands it back to the list: the check box beside the list and the buttons are
// not reached from it by Tab. Esc cancels.
TEST_F(VatRegisterWindowsTest, TabFromTheLastBookRowGivesTheFocusToTheBooksGroup)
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
        for (int i = 0; i < 30 && (!bookRow || reached.size() < reached.indexOf(bookRow) + 5); ++i) {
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
    EXPECT_FALSE(dialog->isVisible());
    const qsizetype row = reached.indexOf(bookRow);
    ASSERT_EQ(reached.size(), row + 5);
    for (qsizetype i = row + 1; i < reached.size(); ++i) {
        QWidget* focus = reached[i];
        EXPECT_TRUE(focus == dialog->GBBooks || dialog->GBBooks->isAncestorOf(focus)) << i - row;
        EXPECT_NE(focus, dialog->CBShowBookItemPos);
    }
    EXPECT_EQ(reached.value(row + 2), bookRow);
}

} // namespace
