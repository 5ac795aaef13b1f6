// The main window's receipt commands over the real start-up: they are enabled once the
// receipt windows are in the program, a new receipt saved in its editor reaches the data
// file, and the lists open through the list-window manager.
#include "app/receiptcommands.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/internalreceiptslistwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "ledger/windows/receiptwindows.h"
#include "ledger/windows/seqnoframe.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "shelltest.h"
#include "storage/querydata.h"

#include <QMenu>

namespace {

class ReceiptCommands : public TShellTest {
protected:
    void TearDown() override
    {
        ReceiptWindows() = TReceiptWindows();
        TShellTest::TearDown();
    }
};

TEST_F(ReceiptCommands, NewReceiptsReachTheDataFileAndTheListsOpen)
{
    Start();
    UseReceiptWindows();
    UseReceiptCommands();
    wnd->UpdateCommands();
    for (const char* name : {"ANewInternalPurchaseReceipt", "ANewInternalSalesReceipt", "ANewCostDecreaseReceipt24d",
                             "ANewCostIncreaseReceipt24d", "ANewCostDecreaseReceipt22p", "AInternalReceiptsList",
                             "ACostUpdateReceiptsList"})
        EXPECT_TRUE(wnd->FindAction(QString::fromLatin1(name))->Enabled()) << name;

    dialogs.Handlers[QStringLiteral("InternalReceiptWnd")] = [](Vcl::TForm& form) {
        auto& editor = dynamic_cast<TInternalReceiptWnd&>(form);
        editor.SeqNoFrame->ESerialNo->setText(QStringLiteral("DW/1/2021"));
        editor.ETitle->setText(QStringLiteral("Sprzedaż złomu"));
        ShellTestClick(editor.BSave);
    };
    RunCommand("ANewInternalSalesReceipt");
    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(QLatin1Char('\n')).toStdString();

    Dbstorage::TDBStorage written;
    written.SetDataSign("QM510MOR18");
    written.SetArchiveSign("QM120MOR13_BCK");
    written.LoadArchiveFile(DataFileName());
    Dbstorage::TQueryData query;
    query.QueryId = 34;
    query.Parameters = {QStringLiteral("1900-01-01"), QStringLiteral("2100-12-31")};
    written.ExecuteQuery(query);
    EXPECT_TRUE(query.Rows.contains(QByteArray("DW/1/2021")));

    QString caption;
    dialogs.Handlers[QStringLiteral("InternalReceiptsListWnd")] = [&](Vcl::TForm& form) {
        caption = form.windowTitle();
        Screenshot(&form, "internalreceiptslistwnd.png");
    };
    RunCommand("AInternalReceiptsList");
    EXPECT_TRUE(dialogs.Modal.contains(QStringLiteral("InternalReceiptsListWnd")));
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Dowody wewnętrzne (łącznie: 1 / widoczne: "))) << caption.toStdString();
}

// "Nowy..." and "Menu..." of the list opened from the main menu drop their menus down from
// under the button, so the button stays in view.
TEST_F(ReceiptCommands, TheListsButtonsDropTheirMenusFromUnderThem)
{
    Start();
    UseReceiptWindows();
    UseReceiptCommands();
    wnd->UpdateCommands();
    wnd->show();
    wnd->activateWindow();
    int checked = 0;
    dialogs.Handlers[QStringLiteral("InternalReceiptsListWnd")] = [&](Vcl::TForm& form) {
        auto& list = dynamic_cast<TReceiptsListBaseWnd&>(form);
        // Placed where the menus fit on the screen under the buttons.
        list.move(0, 0);
        list.resize(760, 300);
        for (auto [button, menu] : {std::pair{list.BNew, list.PopupNew}, std::pair{list.BMenu, list.PopupMenu}}) {
            Testing::ClickThroughWindow(button);
            ASSERT_TRUE(menu->Menu()->isVisible()) << button->objectName().toStdString();
            EXPECT_EQ(menu->Menu()->pos(), button->mapToGlobal(QPoint(0, button->height())))
                << button->objectName().toStdString();
            menu->Menu()->hide();
            ++checked;
        }
    };
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("Dowody wewnętrzne...")});
    EXPECT_EQ(checked, 2);
}

} // namespace
