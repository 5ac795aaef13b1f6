// The customers dictionary reached through qm's main window over a data folder of the test's
// own: the duplicate question of the customer editor and what the data file holds afterwards.
#include "app/ledgerwindows.h"
#include "shelltest.h"

#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "gui/framework/xdiwindow.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/customerwnd.h"
#include "ledger/windows/databasesaving.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QPointer>

#include <functional>

namespace {

class LedgerWindowsShellTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseLedgerWindows();
        wnd->UpdateCommands();
    }
    void TearDown() override
    {
        SetDatabaseSaver(nullptr);
        TShellTest::TearDown();
    }
    // Adds one customer through the list's "Dodaj..." as the user types it.
    void AddThroughTheList(const QString& name, const QString& address, const QString& nip)
    {
        dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [](Vcl::TForm& form) {
            ShellTestClick(static_cast<TCustomersListWnd&>(form).BAdd);
        };
        dialogs.Handlers[QStringLiteral("CustomerWnd")] = [=](Vcl::TForm& form) {
            auto& editor = static_cast<TCustomerWnd&>(form);
            editor.EName->setText(name);
            editor.MAddress->setPlainText(address);
            editor.ENIP->setText(nip);
            ShellTestClick(editor.BSave);
        };
        RunCommand("ACustomers");
    }
    // The user closes the program by the main window's close box while the data file cannot
    // be written, and answers No to going on: the program stays open.
    void CloseCalledOff()
    {
        const QString file = DataFileName();
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocked")));
        dialogs.Texts.clear();
        dialogs.Answers = {Vcl::IDNO};
        Testing::CloseBoxThroughWindow(wnd);
        EXPECT_TRUE(wnd->isVisible());
        ASSERT_EQ(dialogs.Texts.size(), 1);
        EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można zapisać pliku danych "))) << dialogs.Texts[0].toStdString();
        ASSERT_TRUE(QDir(file).removeRecursively());
    }
    // The user opens the customers from the main window's menu; `look` runs in the list window
    // while it stands.
    void OpenCustomersFromTheMenu(const std::function<void(TCustomersListWnd&)>& look)
    {
        wnd->show();
        wnd->activateWindow();
        bool shown = false;
        dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [&](Vcl::TForm& form) {
            shown = true;
            look(static_cast<TCustomersListWnd&>(form));
        };
        Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Słowniki"), QStringLiteral("Kontrahenci...")});
        EXPECT_TRUE(shown);
    }
    // Customers of the dictionary, each named and with a NIP of its name.
    static void StoreDictionaryCustomers(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            auto* customer = new Qmdataspace::TCustomer;
            customer->Name.SetValue(QString::fromUtf8(name));
            customer->VatId.SetValue(QString::fromUtf8(name) + QStringLiteral(" NIP"));
            Dbstorage::GetDBStorage()->FindContainer(customer->GetTypeId())->Insert(customer);
            auto* item = new Qmdataspace::TCustomersDirItem;
            item->CustomerId.SetValue(customer->GetId());
            Dbstorage::GetDBStorage()->FindContainer(item->GetTypeId())->Insert(item);
        }
    }
    // "name|nip" of each dictionary customer, as query 25 gives them.
    static QStringList DictionaryRows()
    {
        TSelectQuery query;
        query.SetQueryId(25);
        query.Run();
        QStringList rows;
        for (unsigned i = 0; i < query.GetResult()->GetRecordCount(); ++i) {
            TSelectRecord* row = query.GetResult()->GetRecord(i);
            rows << row->FieldBySymbol(202)->GetValue() + u'|' + row->FieldBySymbol(204)->GetValue();
        }
        return rows;
    }
};

TEST_F(LedgerWindowsShellTest, YesToTheDuplicateQuestionLeavesOnlyTheEditedCustomerInTheDataFile)
{
    AddThroughTheList(QStringLiteral("Hurtownia Żak"), QStringLiteral("ul. Łąkowa 1"), QStringLiteral("5260001246"));
    EXPECT_TRUE(dialogs.Texts.isEmpty());
    dialogs.Answers = {Vcl::IDYES};
    AddThroughTheList(QStringLiteral("Hurtownia Żak sp. j."), QStringLiteral("ul. Łąkowa 1"),
                      QStringLiteral("526-000-12-46"));
    EXPECT_EQ(dialogs.Texts, QStringList{QDX_LngStrW("CUSTOMERWND", "OverwritePrompt")});

    ASSERT_TRUE(LoadDatabase());
    EXPECT_EQ(DictionaryRows(), QStringList{QStringLiteral("Hurtownia Żak sp. j.|526-000-12-46")});
}

TEST_F(LedgerWindowsShellTest, NoStoresNothingAndANameAloneIsRefused)
{
    AddThroughTheList(QStringLiteral("Stary"), QStringLiteral("ul. A"), QStringLiteral("5260001246"));
    dialogs.Answers = {Vcl::IDNO};
    bool stayedOpen = false;
    dialogs.Handlers[QStringLiteral("CustomerWnd")] = [&](Vcl::TForm& form) {
        auto& editor = static_cast<TCustomerWnd&>(form);
        editor.ENIP->setText(QStringLiteral("526-000-12-46"));
        ShellTestClick(editor.BSave);
        stayedOpen = editor.ModalResult() == Vcl::mrNone && editor.isVisible();
        // A name alone is refused with the required-data error.
        editor.ENIP->clear();
        editor.EName->setText(QStringLiteral("Tylko nazwa"));
        ShellTestClick(editor.BSave);
        stayedOpen = stayedOpen && editor.ModalResult() == Vcl::mrNone;
    };
    RunCommand("ACustomers");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.Texts, (QStringList{QDX_LngStrW("CUSTOMERWND", "OverwritePrompt"),
                                          QDX_LngStrW("CUSTOMERWND", "ErrorRequiredData")}));
    ASSERT_TRUE(LoadDatabase());
    EXPECT_EQ(DictionaryRows(), QStringList{QStringLiteral("Stary|5260001246")});
}

// The user opens the customers from the menu and goes down the list from the keyboard: the
// first Down selects the first customer and Enter opens it, Del asks before deleting.
TEST_F(LedgerWindowsShellTest, DownAndEnterOpenTheFirstCustomerAndDelAsksFirst)
{
    StoreDictionaryCustomers({"Alfa", "Żółw"});
    wnd->show();
    wnd->activateWindow();
    QStringList opened;
    dialogs.Handlers[QStringLiteral("CustomerWnd")] = [&](Vcl::TForm& form) {
        opened << static_cast<TCustomerWnd&>(form).EName->text();
    };
    dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [&](Vcl::TForm& form) {
        auto& list = static_cast<TCustomersListWnd&>(form);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_TRUE(list.SelectResultFrame->List->hasFocus());
        Testing::KeyThroughWindow(&form, Qt::Key_Down);
        Testing::KeyThroughWindow(&form, Qt::Key_Return);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        dialogs.Answers = {Vcl::IDNO};
        Testing::KeyThroughWindow(&form, Qt::Key_Delete);
        EXPECT_EQ(list.SelectResultFrame->GetRowCount(), 2);
    };
    dialogs.Texts.clear();
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Słowniki"), QStringLiteral("Kontrahenci...")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("Alfa")});
    EXPECT_EQ(dialogs.Texts, QStringList{QDX_LngStrW("BASEOBJECTLISTWND", "DeletePrompt")});
    EXPECT_EQ(DictionaryRows().size(), 2);
}

// In the list's search field, Delete and Ctrl+A are the field's own keys: Delete takes a letter
// of the phrase and Ctrl+A selects the phrase, though the window gives the same keys to deleting
// and to selecting every customer; in the list they do what the window gives them.
TEST_F(LedgerWindowsShellTest, DeleteAndCtrlAInTheSearchFieldAreTheFieldsOwnKeys)
{
    StoreDictionaryCustomers({"Alfa", "Beta"});
    OpenCustomersFromTheMenu([&](TCustomersListWnd& list) {
        Vcl::TForm& form = list;
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_EQ(list.SelectResultFrame->GetRowCount(), 2);
        // A customer chosen, so that the window's Delete would delete it.
        Testing::KeyThroughWindow(&form, Qt::Key_Down);
        ASSERT_EQ(list.SelectResultFrame->GetSelectedCount(), 1);
        ASSERT_TRUE(list.ADelete->Enabled() && list.ASelectAll->Enabled());
        Vcl::TEdit* phrase = list.SearchPanel->EPhrase;
        Testing::ClickThroughWindow(phrase);
        ASSERT_TRUE(phrase->hasFocus());
        Testing::TypeThroughWindow(&form, QStringLiteral("Alfa"));
        Testing::KeyThroughWindow(&form, Qt::Key_Home);
        dialogs.Texts.clear();
        Testing::KeyThroughWindow(&form, Qt::Key_Delete);
        EXPECT_EQ(phrase->text(), QStringLiteral("lfa"));
        EXPECT_TRUE(dialogs.Texts.isEmpty());
        EXPECT_EQ(list.SelectResultFrame->GetRowCount(), 2);
        Testing::KeyThroughWindow(&form, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(phrase->selectedText(), QStringLiteral("lfa"));
        EXPECT_EQ(list.SelectResultFrame->GetSelectedCount(), 1);
        // In the list the same key is the window's: it asks before deleting the customer.
        list.SelectResultFrame->List->setFocus();
        dialogs.Answers = {Vcl::IDNO};
        Testing::KeyThroughWindow(&form, Qt::Key_Delete);
        EXPECT_EQ(dialogs.Texts, QStringList{QDX_LngStrW("BASEOBJECTLISTWND", "DeletePrompt")});
    });
    EXPECT_EQ(DictionaryRows().size(), 2);
}

// The list's buttons and its search frame share one row at the foot of the window, the
// search frame right of "Zamknij".
// The simple view keeps a closed list window hidden for its next opening; a close of the program
// called off leaves it so, and the list opened again is that same window.
TEST_F(LedgerWindowsShellTest, ACloseCalledOffKeepsTheSimpleViewsHiddenListForItsNextOpening)
{
    ASSERT_EQ(GetXDI()->Mode(), 0);
    wnd->show();
    QList<QPointer<Vcl::TForm>> shown;
    dialogs.Handlers[QStringLiteral("CustomersListWnd")] = [&](Vcl::TForm& form) { shown << &form; };
    RunCommand("ACustomers");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0]->isVisible());
    CloseCalledOff();
    EXPECT_FALSE(shown[0].isNull()) << "the kept list window is gone";
    RunCommand("ACustomers");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].data(), shown[0].data());
}

// In the advanced view the list windows stand inside the main window: a close called off has
// closed them all the same.
TEST_F(LedgerWindowsShellTest, ACloseCalledOffHasClosedTheAdvancedViewsListWindows)
{
    GetXDI()->SetMode(1);
    wnd->show();
    RunCommand("ACustomers");
    ASSERT_EQ(GetXDI()->FormCount(), 1u);
    const QPointer<QWidget> list = GetXDI()->Forms(0)->Form->XDIForm();
    CloseCalledOff();
    EXPECT_EQ(GetXDI()->FormCount(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    GetXDI()->SetMode(0);
}

TEST_F(LedgerWindowsShellTest, TheSearchFrameStandsInTheButtonRowRightOfZamknij)
{
    OpenCustomersFromTheMenu([](TCustomersListWnd& list) {
        auto place = [&list](QWidget* control) { return QRect(control->mapTo(&list, QPoint()), control->size()); };
        const QRect search = place(list.SearchPanel);
        const QRect close = place(list.BClose);
        for (QWidget* button : {static_cast<QWidget*>(list.BAdd), static_cast<QWidget*>(list.BMenu),
                                static_cast<QWidget*>(list.BClose)}) {
            const int middle = place(button).center().y();
            EXPECT_TRUE(middle > search.top() && middle < search.bottom()) << button->objectName().toStdString();
        }
        EXPECT_GE(search.left(), close.right());
        EXPECT_GT(search.top(), place(list.SelectResultFrame->Widget()).bottom() - 1);
    });
}

} // namespace
