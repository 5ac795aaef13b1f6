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

// The user opens the dialog from the menu and walks it with Tab into the book list. The list is
// alone on its frame, so Tab on its last row gives the focus to the frame's parent, the books
// group, which holds it, and the next Tab goes to the group's first Tab stop, the list again:
// the check box below the list and the buttons are not reached from it by Tab. Shift+Tab from
// the group goes back to the control before it; Esc cancels.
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
    QWidget* before = nullptr;
    QWidget* backFromGroup = nullptr;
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
        before = reached.value(reached.indexOf(bookRow) - 1);
        while (QApplication::focusWidget() != dialog.GBBooks && reached.size() < 40) {
            Testing::KeyThroughWindow(&dialog, Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        Testing::KeyThroughWindow(&dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        backFromGroup = QApplication::focusWidget();
        Testing::KeyThroughWindow(&dialog, Qt::Key_Escape);
    };
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("Rejestry VAT...")});
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("NewVatRegisterWnd")}));
    ASSERT_NE(bookRow, nullptr);
    TNewVatRegisterWnd* dialog = NewVatRegisterWnd();
    EXPECT_FALSE(dialog->isVisible());
    const qsizetype row = reached.indexOf(bookRow);
    const qsizetype group = reached.indexOf(dialog->GBBooks, row);
    ASSERT_GT(group, row);
    for (qsizetype i = row; i < group; ++i)
        EXPECT_TRUE(dialog->BooksFrame->isAncestorOf(reached[i])) << i - row;
    EXPECT_EQ(reached.value(group + 1), bookRow);
    for (qsizetype i = group + 1; i < reached.size(); ++i)
        EXPECT_TRUE(reached[i] == dialog->GBBooks || dialog->BooksFrame->isAncestorOf(reached[i])) << i - row;
    EXPECT_FALSE(reached.contains(dialog->CBShowBookItemPos));
    EXPECT_FALSE(reached.contains(dialog->BCreate));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(backFromGroup, before);
}

} // namespace
