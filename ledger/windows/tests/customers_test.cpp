// The customer editor, the customer frame with its pick window and the customers list, over
// qm's own store and data server.
#include "datacore/selectresult.h"
#include "gui/lists/filters/listautosearchfilterframe.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listfilterframe.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/customerframe.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/customerspickwnd.h"
#include "ledger/windows/customerwnd.h"
#include "ledgerwindowstore.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

// The tests compare this text and the one below for equality with the texts of the recorded
// message boxes, so a change of the program's wording has to be repeated here.
const QString kOverwritePrompt = QStringLiteral(
    "W bazie danych istnieje już kontrahent o takim samym NIP-ie lub nazwie. Nadpisać go aktualnie edytowanym?");
const QString kRequiredDataError =
    QStringLiteral("Należy podać albo nazwę i adres, albo co najmniej NIP kontrahenta.");

// Text exactly as it goes into the fields, blanks and dashes included; an empty string leaves the
// field cleared.
struct TTypedCustomer {
    QString Name;
    QString Address;
    QString Nip;
};

class CustomersTest : public LedgerWindowStoreTest {
protected:
    // Opens the editor on a new customer (or the stored one), types the fields as the user
    // would and clicks "Zapisz". The modal result; `open` tells whether the editor stayed open.
    int EditCustomer(const TTypedCustomer& typed, uint32_t id = 0, bool* open = nullptr)
    {
        // This is the same window on each call, and after a save its ObjectId is that of the
        // stored customer. It is therefore set every time: 0 has to be put back before the next
        // new customer.
        TCustomerWnd* wnd = CustomerWnd();
        wnd->ObjectId = id;
        wnd->SetMode(1);
        // The handler runs while ShowModal is under way, so it has to be in place before that
        // call, and it stands in for the user's whole visit to the window.
        dialogs.OnModal = [&](Vcl::TForm&) {
            // Nothing has the focus while the application has no active window, so that passes
            // too; what fails is the focus resting on a widget other than the name.
            EXPECT_TRUE(wnd->EName->hasFocus() || QApplication::focusWidget() == nullptr);
            // A stored customer arrives with its fields filled in; without the clearing, the typed
            // text would be added to the old.
            wnd->EName->clear();
            TypeText(wnd->EName, typed.Name);
            wnd->MAddress->clear();
            TypeText(wnd->MAddress, typed.Address);
            wnd->ENIP->clear();
            TypeText(wnd->ENIP, typed.Nip);
            QTest::mouseClick(wnd->BSave, Qt::LeftButton);
            // Read here, right after the click, because ShowModal returns mrCancel for an editor
            // that refused to save. Its result alone can't tell a refusal from "Anuluj".
            if (open)
                *open = wnd->ModalResult() == Vcl::mrNone;
        };
        const int result = wnd->ShowModal();
        // The handler refers to locals of this call, so it must not outlive it and meet the next
        // modal window.
        dialogs.OnModal = nullptr;
        return result;
    }
};

// Stored has the form "name|address|NIP", with nothing between the bars for an empty field. It is
// read only where Saved is true.
struct TRequiredDataCase {
    const char* Name;
    TTypedCustomer Typed;
    bool Saved;
    QString Stored; // the dictionary's one customer after the save
};

// A customer needs either a NIP or both a name and an address, judged after trimming. A refusal
// shows one box, stores nothing and leaves the editor open.
TEST_F(CustomersTest, TheEditorStoresTrimmedFieldsAndRefusesCustomersWithoutNipOrAddress)
{
    // Only the outer blanks go: " 526-000-12-46 " is stored as "||526-000-12-46", dashes kept.
    // Four blanks in the NIP trim to nothing, so that case has a name alone and is refused.
    const TRequiredDataCase cases[] = {
        {"NIP only", {QString(), QString(), QStringLiteral(" 526-000-12-46 ")}, true, QStringLiteral("||526-000-12-46")},
        {"name and address", {QStringLiteral("  Łódzka Spółdzielnia "), QStringLiteral(" ul. Żwirki 5 "), QString()},
         true, QStringLiteral("Łódzka Spółdzielnia|ul. Żwirki 5|")},
        {"name alone", {QStringLiteral("Sam Nazwa"), QString(), QString()}, false, QString()},
        {"NIP of blanks", {QStringLiteral("Nazwa"), QStringLiteral("   "), QStringLiteral("    ")}, false, QString()},
        // A no-break space or another Unicode space is a character of the text, as in the
        // platform's Trim: it stays at either end and is no blank.
        {"a trailing no-break space",
         {QStringLiteral("Nowak\u00A0"), QStringLiteral("\u2003ul. Długa 5"), QString()},
         true, QStringLiteral("Nowak\u00A0|\u2003ul. Długa 5|")},
        {"NIP of no-break spaces", {QStringLiteral("Nazwa"), QString(), QStringLiteral("\u00A0\u00A0")}, true,
         QStringLiteral("Nazwa||\u00A0\u00A0")},
    };
    for (const TRequiredDataCase& c : cases) {
        // Each case starts from an empty dictionary and empty records. A customer left from an
        // earlier case would spoil the one-entry comparison, and one of the same name could bring
        // up the overwrite question.
        store.ClearAll();
        dialogs.Boxes.clear();
        Saves.clear();
        bool open = false;
        const int result = EditCustomer(c.Typed, 0, &open);
        EXPECT_EQ(result == Vcl::mrOk, c.Saved) << c.Name;
        EXPECT_EQ(open, !c.Saved) << c.Name;
        if (c.Saved) {
            EXPECT_EQ(DictionaryCustomers(), QStringList{c.Stored}) << c.Name;
            EXPECT_TRUE(dialogs.Boxes.isEmpty()) << c.Name;
            // Comparing the whole list checks the number of saves together with the recorded
            // value, so a second save would fail here as well.
            EXPECT_EQ(Saves, QList<bool>{false}) << c.Name;
        } else {
            EXPECT_TRUE(DictionaryCustomers().isEmpty()) << c.Name;
            EXPECT_EQ(BoxTexts(), QStringList{kRequiredDataError}) << c.Name;
            EXPECT_TRUE(Saves.isEmpty()) << c.Name;
        }
    }
}

// The names differ, so the question can come only from the NIP: 526-000-12-46 and 5260001246 have
// the same digits, and dashes don't count when customers are compared. The new NIP is still stored
// with the dashes as typed.
TEST_F(CustomersTest, ANipTypedWithDashesAsksAndYesLeavesOnlyTheEditedCustomer)
{
    StoreCustomer(QStringLiteral("Stary Kontrahent"), QStringLiteral("ul. Stara 1"), QStringLiteral("5260001246"));
    // A customer with neither the name nor the NIP in common, to show that Yes removes the
    // duplicate alone.
    StoreCustomer(QStringLiteral("Inny"), QStringLiteral("ul. Inna 2"), QStringLiteral("7770001111"));
    dialogs.BoxAnswer = Vcl::IDYES;
    const int result =
        EditCustomer({QStringLiteral("Nowy Kontrahent"), QStringLiteral("ul. Nowa 3"), QStringLiteral("526-000-12-46")});
    EXPECT_EQ(result, Vcl::mrOk);
    EXPECT_EQ(BoxTexts(), QStringList{kOverwritePrompt});
    EXPECT_EQ(DictionaryCustomers(), (QStringList{QStringLiteral("Inny|ul. Inna 2|7770001111"),
                                                  QStringLiteral("Nowy Kontrahent|ul. Nowa 3|526-000-12-46")}));
    // Two were stored, one was replaced and one came in, which leaves two. The replaced customer
    // is gone from the container itself.
    EXPECT_EQ(store.FindContainer(16)->Count(), 2u);
    EXPECT_EQ(Saves, QList<bool>{false});
}

// A refused overwrite is no save: the old customer keeps all its fields, and the user can go on
// correcting what was typed.
TEST_F(CustomersTest, NoToTheOverwriteQuestionStoresNothingAndKeepsTheEditorOpen)
{
    StoreCustomer(QStringLiteral("Stary"), QStringLiteral("ul. Stara 1"), QStringLiteral("5260001246"));
    dialogs.BoxAnswer = Vcl::IDNO;
    bool open = false;
    // mrCancel is what ShowModal gives once the handler returns with the editor still open; nobody
    // clicked "Anuluj". That is why `open` is checked as well.
    EXPECT_EQ(EditCustomer({QStringLiteral("Nowy"), QStringLiteral("ul. Nowa 3"), QStringLiteral("526-000-12-46")}, 0,
                           &open),
              Vcl::mrCancel);
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxTexts(), QStringList{kOverwritePrompt});
    EXPECT_EQ(DictionaryCustomers(), QStringList{QStringLiteral("Stary|ul. Stara 1|5260001246")});
    EXPECT_TRUE(Saves.isEmpty());
}

// With both NIPs empty the names decide, and letter case is ignored for Polish letters too:
// "Zakład Ślusarski" equals "ZAKŁAD ŚLUSARSKI". The differing addresses play no part.
TEST_F(CustomersTest, WithoutNipsANameInOtherLetterCaseAsksTooAndAnEditedCustomerIsNotItsOwnDuplicate)
{
    const uint32_t stored = StoreCustomer(QStringLiteral("Zakład Ślusarski"), QStringLiteral("ul. A"), QString());
    dialogs.BoxAnswer = Vcl::IDNO;
    EditCustomer({QStringLiteral("ZAKŁAD ŚLUSARSKI"), QStringLiteral("ul. B"), QString()});
    EXPECT_EQ(BoxTexts(), QStringList{kOverwritePrompt});

    // The answer stays IDNO for the second edit. If the customer were taken for its own duplicate,
    // a box would be recorded and the save refused, so both checks below would fail.
    dialogs.Boxes.clear();
    EXPECT_EQ(EditCustomer({QStringLiteral("Zakład Ślusarski"), QStringLiteral("ul. C"), QString()}, stored), Vcl::mrOk);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(DictionaryCustomers(), QStringList{QStringLiteral("Zakład Ślusarski|ul. C|")});
}

// A save can fail for a reason other than a duplicate. Here the edited id no longer exists in the
// store, and the failure must come up as a message, not as a lost edit or as the overwrite
// question.
TEST_F(CustomersTest, AnotherStoreFailureReachesTheUserAndTheEditorStaysOpen)
{
    const uint32_t stored = StoreCustomer(QStringLiteral("Znikający"), QStringLiteral("ul. A"), QString());
    TCustomerWnd* wnd = CustomerWnd();
    wnd->ObjectId = stored;
    wnd->SetMode(1);
    bool open = false;
    dialogs.OnModal = [&](Vcl::TForm&) {
        // Someone removes the customer while it is being edited.
        store.DeleteObject(16, stored);
        QTest::mouseClick(wnd->BSave, Qt::LeftButton);
        open = wnd->ModalResult() == Vcl::mrNone;
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
    EXPECT_TRUE(open);
    // The size is asserted because the next lines index the first box. Its wording is left open:
    // it only has to be some text other than the overwrite prompt.
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_NE(dialogs.Boxes[0].Text, kOverwritePrompt);
    EXPECT_FALSE(dialogs.Boxes[0].Text.isEmpty());
    EXPECT_TRUE(Saves.isEmpty());
}

TEST_F(CustomersTest, EditorShowsPolishTextsAndLetters)
{
    TCustomerWnd* wnd = CustomerWnd();
    const uint32_t stored =
        StoreCustomer(QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"), QStringLiteral("ul. Źródlana 7\nŁomża"),
                      QStringLiteral("123-456-32-18"));
    wnd->ObjectId = stored;
    wnd->SetMode(1);
    dialogs.OnModal = [&](Vcl::TForm&) {
        EXPECT_EQ(wnd->Caption(), QStringLiteral("Kontrahent"));
        EXPECT_EQ(wnd->LName->text(), QStringLiteral("Nazwa (imię i nazwisko):"));
        EXPECT_EQ(wnd->LAddress->text(), QStringLiteral("Adres:"));
        EXPECT_EQ(wnd->LNIP->text(), QStringLiteral("NIP:"));
        EXPECT_EQ(wnd->BSave->text(), QStringLiteral("Zapisz"));
        EXPECT_EQ(wnd->BCancel->text(), QStringLiteral("Anuluj"));
        EXPECT_EQ(wnd->EName->text(), QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ"));
        EXPECT_EQ(wnd->MAddress->toPlainText(), QStringLiteral("ul. Źródlana 7\nŁomża"));
        // The address is stored with a bare line feed. The Qt call above returns it so, while
        // Text() gives the line break as CR LF; code that compares or stores addresses has to know
        // which of the two it reads.
        EXPECT_EQ(wnd->MAddress->Text(), QStringLiteral("ul. Źródlana 7\r\nŁomża"));
        Screenshot(wnd, "customerwnd.png");
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
}

// The NIP is not selected when the field is entered: what is typed goes in at the caret, at the
// start of the stored NIP, and corrects it rather than replacing it. The name is selected.
TEST_F(CustomersTest, EnteringTheNipLeavesItUnselected)
{
    TCustomerWnd* wnd = CustomerWnd();
    wnd->ObjectId =
        StoreCustomer(QStringLiteral("Alfa"), QStringLiteral("ul. Pierwsza 1"), QStringLiteral("111-111-11-11"));
    wnd->SetMode(1);
    dialogs.OnModal = [&](Vcl::TForm&) {
        // Keys sent through the window go to whichever widget has the focus, so the window must be
        // active before the focus is moved.
        wnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
        wnd->EName->setFocus();
        EXPECT_EQ(wnd->EName->selectedText(), QStringLiteral("Alfa"));
        // The NIP is entered with Tab from the field before it, since a plain QLineEdit selects
        // its whole text when Tab brings the focus. This also needs the address memo to pass Tab
        // on instead of inserting it.
        wnd->MAddress->setFocus();
        Testing::KeyThroughWindow(wnd, Qt::Key_Tab);
        ASSERT_TRUE(wnd->ENIP->hasFocus());
        EXPECT_FALSE(wnd->ENIP->hasSelectedText());
        Testing::TypeThroughWindow(wnd, QStringLiteral("PL"));
        EXPECT_EQ(wnd->ENIP->text(), QStringLiteral("PL111-111-11-11"));
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
}

// The frame edits a customer of the fixture's own that is not in the store, while the two stored
// ones are what the pick window offers.
class CustomerFrameTest : public CustomersTest {
protected:
    void SetUp() override
    {
        CustomersTest::SetUp();
        StoreCustomer(QStringLiteral("Alfa"), QStringLiteral("ul. Pierwsza 1"), QStringLiteral("111-111-11-11"));
        picked = StoreCustomer(QStringLiteral("Beta Żuraw"), QStringLiteral("ul. Druga 2"), QStringLiteral("222-222-22-22"));
        // An id unlike those of the stored customers, so that a test can see whether picking
        // copies the fields alone or the identity too.
        customer.SetId(900);
        customer.Name.SetValue(QStringLiteral("Wpisany"));
        // Made once the texts are loaded, as the program makes its frames.
        frame = std::make_unique<TCustomerFrame>();
        // ObjectToControls reads the customer through this pointer, so the pointer is set first.
        frame->FCustomer = &customer;
        frame->OnCustomerChange = [this](TCustomerFrame* sender) {
            EXPECT_EQ(sender, frame.get());
            ++changes;
        };
        frame->ObjectToControls();
    }
    // Picks from the frame's button the customer whose search field text is typed, as the user
    // would; what the pick window offered is recorded.
    void Pick(Vcl::TSpeedButton* button, const QString& typed, bool choose)
    {
        dialogs.OnModal = [&](Vcl::TForm&) {
            TCustomersPickWnd* pick = CustomersPickWnd();
            // isVisibleTo asks about the filter's own state within the pick window, whatever the
            // state of the window itself.
            nameShown = pick->NameFilter->isVisibleTo(pick);
            nipShown = pick->NIPFilter->isVisibleTo(pick);
            // Just one of the two filters is expected to be shown, and the text goes into that
            // one.
            TListAutoSearchFilterFrame* search = nameShown ? pick->NameFilter : pick->NIPFilter;
            // The pick window is asked for its own focus widget, not the application, so the check
            // holds even when the window is not the active one.
            focused = pick->focusWidget() == search->FilterWnd->EValue;
            multiSelect = pick->SelectResultFrame->GetMultiSelect();
            TypeText(search->FilterWnd->EValue, typed);
            rowsShown = pick->SelectResultFrame->GetRowCount();
            // The row is selected by a call, not a click, and DoSelectionChanged then announces
            // the change to the window before a button is pressed.
            pick->SelectResultFrame->SelectOnlyRowAt(0);
            pick->SelectResultFrame->DoSelectionChanged();
            QTest::mouseClick(choose ? pick->BPick : pick->BCancel, Qt::LeftButton);
        };
        QTest::mouseClick(button, Qt::LeftButton);
        dialogs.OnModal = nullptr;
    }

    // Declared ahead of the frame, which points to it: members are destroyed in reverse order, so
    // the frame goes first.
    Qmdataspace::TCustomer customer;
    std::unique_ptr<TCustomerFrame> frame;
    uint32_t picked = 0;
    int changes = 0;
    bool nameShown = false;
    bool nipShown = false;
    bool focused = false;
    // Starts as the opposite of the expected value, so a pick window that never opened can't pass
    // for one with single selection.
    bool multiSelect = true;
    int rowsShown = 0;
    QWidget* popupParent = nullptr;
    QWindow* standsOver = nullptr;
};

// "222" leaves one of the two customers in the list. Name, address and NIP are copied from it, the
// edited customer keeps its id 900, and the three new values are reported as one change.
TEST_F(CustomerFrameTest, TheNipButtonOffersOnlyTheNipSearchAndCopiesTheChosenCustomer)
{
    frame->show();
    Pick(frame->SBNIP, QStringLiteral("222"), true);
    EXPECT_TRUE(nipShown);
    EXPECT_FALSE(nameShown);
    EXPECT_TRUE(focused);
    EXPECT_FALSE(multiSelect);
    EXPECT_EQ(rowsShown, 1);
    EXPECT_EQ(customer.Name.AsString(), QStringLiteral("Beta Żuraw"));
    EXPECT_EQ(customer.Address.AsString(), QStringLiteral("ul. Druga 2"));
    EXPECT_EQ(customer.VatId.AsString(), QStringLiteral("222-222-22-22"));
    EXPECT_EQ(customer.GetId(), 900u);
    EXPECT_EQ(frame->EName->text(), QStringLiteral("Beta Żuraw"));
    EXPECT_EQ(frame->ENIP->text(), QStringLiteral("222-222-22-22"));
    EXPECT_EQ(changes, 1);
}

// "alf" finds "Alfa", so letter case doesn't matter in the search. A row is selected before the
// cancel, which shows that selecting by itself copies nothing.
TEST_F(CustomerFrameTest, TheNameButtonOffersOnlyTheNameSearchAndCancelChangesNothing)
{
    frame->show();
    Pick(frame->SBName, QStringLiteral("alf"), false);
    EXPECT_TRUE(nameShown);
    EXPECT_FALSE(nipShown);
    EXPECT_TRUE(focused);
    EXPECT_EQ(rowsShown, 1);
    EXPECT_EQ(customer.Name.AsString(), QStringLiteral("Wpisany"));
    EXPECT_EQ(frame->EName->text(), QStringLiteral("Wpisany"));
    EXPECT_EQ(changes, 0);
}

// The pick window stands over the window of the frame (the entry editor) while it is shown and
// lets go of it when it closes.
TEST_F(CustomerFrameTest, ThePickWindowStandsOverTheFramesWindowWhileShown)
{
    frame->show();
    // The transient parent belongs to the native window, so the frame's window has to exist and be
    // on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    for (Vcl::TSpeedButton* button : {frame->SBName, frame->SBNIP}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Cleared for each button, so that values seen for the first can't pass for the second.
        popupParent = nullptr;
        standsOver = nullptr;
        dialogs.OnModal = [this](Vcl::TForm&) {
            TCustomersPickWnd* pick = CustomersPickWnd();
            // Both parents are read while the window is open, because after closing they are null
            // again, as the end of the loop checks.
            popupParent = pick->PopupParent();
            standsOver = pick->windowHandle()->transientParent();
            Testing::ClickThroughWindow(pick->BCancel);
        };
        Testing::ClickThroughWindow(button);
        dialogs.OnModal = nullptr;
        EXPECT_EQ(popupParent, frame.get());
        EXPECT_EQ(standsOver, frame->windowHandle());
        EXPECT_EQ(CustomersPickWnd()->PopupParent(), nullptr);
        EXPECT_EQ(CustomersPickWnd()->windowHandle()->transientParent(), nullptr);
    }
}

TEST_F(CustomerFrameTest, TypedFieldsGoIntoTheCustomerTrimmedAndDisablingReachesEveryControl)
{
    // setText and setPlainText put the values in directly. Trimming takes line breaks as well as
    // blanks: " ul. Trzecia 3\n" becomes "ul. Trzecia 3".
    frame->EName->setText(QStringLiteral("  Nowa nazwa "));
    frame->MAddress->setPlainText(QStringLiteral(" ul. Trzecia 3\n"));
    frame->ENIP->setText(QStringLiteral(" 333 "));
    frame->ControlsToObject();
    EXPECT_EQ(customer.Name.AsString(), QStringLiteral("Nowa nazwa"));
    EXPECT_EQ(customer.Address.AsString(), QStringLiteral("ul. Trzecia 3"));
    EXPECT_EQ(customer.VatId.AsString(), QStringLiteral("333"));
    EXPECT_EQ(frame->EName->MaxLength(), 255);
    EXPECT_EQ(frame->MAddress->MaxLength(), 255);
    EXPECT_EQ(frame->ENIP->MaxLength(), 32);

    frame->SetEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{frame->EName, frame->SBName, frame->MAddress, frame->ENIP,
                                                             frame->SBNIP})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    frame->SetEnabled(true);
    EXPECT_TRUE(frame->SBNIP->isEnabled());
    EXPECT_EQ(frame->LName->text(), QStringLiteral("Nazwa (imię i nazwisko):"));
}

TEST_F(CustomerFrameTest, TheLimitsHoldForTypingButAStoredLongerCustomerIsShownAndKeptWhole)
{
    // The name column holds no more than the field takes; the NIP and the address hold more.
    const QString address = QString(200, u'a') + QStringLiteral("\r\n") + QString(100, u'b');
    const QString nip = QString(40, u'7');
    // The address has 200 + 2 + 100 = 302 characters against a limit of 255, the NIP 40 against
    // 32. Loading and reading back must return them whole, or merely showing such a customer would
    // cut its data.
    customer.Address.SetValue(address);
    customer.VatId.SetValue(nip);
    frame->ObjectToControls();
    frame->ControlsToObject();
    EXPECT_EQ(customer.Address.AsString(), address);
    EXPECT_EQ(customer.VatId.AsString(), nip);

    // The fields are emptied so that the typed characters alone count towards the limit.
    customer.Name.SetValue(QString());
    customer.VatId.SetValue(QString());
    frame->ObjectToControls();
    frame->show();
    struct TLimitCase {
        QLineEdit* edit;
        int limit;
    };
    for (const TLimitCase& item : {TLimitCase{frame->EName, 255}, TLimitCase{frame->ENIP, 32}}) {
        item.edit->setFocus();
        // Five more than fit: of 260 keys the name takes 255, of 37 the NIP takes 32.
        QTest::keyClicks(item.edit, QString(item.limit + 5, u'1'));
        EXPECT_EQ(item.edit->text().size(), item.limit) << item.edit->objectName().toStdString();
    }
}

// Each test starts with three customers in the list and no filter set. The list is destroyed
// before the base TearDown, while what the base fixture set up still stands.
class CustomersListTest : public CustomersTest {
protected:
    void SetUp() override
    {
        CustomersTest::SetUp();
        StoreCustomer(QStringLiteral("Alfa"), QStringLiteral("ul. Pierwsza 1"), QStringLiteral("111"));
        StoreCustomer(QStringLiteral("Beta"), QStringLiteral("ul. Druga 2"), QStringLiteral("222"));
        StoreCustomer(QStringLiteral("Gamma"), QStringLiteral("ul. Trzecia 3"), QStringLiteral("333"));
        list = std::make_unique<TCustomersListWnd>();
        Translate(list.get());
        // The query runs before its result is filled in, and both before the window is shown.
        list->RunQuery();
        list->FillResult();
        list->show();
    }
    void TearDown() override
    {
        list.reset();
        CustomersTest::TearDown();
    }
    std::unique_ptr<TCustomersListWnd> list;
};

TEST_F(CustomersListTest, ShowsNameAddressAndNipWithCountsInTheCaption)
{
    TSelectResultFrame* frame = list->SelectResultFrame;
    QStringList captions;
    for (int c = 0; c < frame->List->ColumnCount(); ++c)
        captions << frame->List->ColumnCaption(c).trimmed();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Imię/nazwisko/nazwa"), QStringLiteral("Adres"),
                                     QStringLiteral("NIP")}));
    // The first number counts all customers, the second those the filters let through; with no
    // filter they are equal.
    EXPECT_EQ(list->Caption(), QStringLiteral("Kontrahenci (łącznie: 3 / widoczni: 3)"));
    EXPECT_EQ(list->BAdd->text(), QStringLiteral("Dodaj..."));
    EXPECT_EQ(list->AOpen->Caption(), QStringLiteral("Edytuj..."));
    EXPECT_EQ(list->BMenu->text(), QStringLiteral("Menu..."));
    EXPECT_EQ(list->BClose->text(), QStringLiteral("Zamknij"));
}

// No row allows neither action, one row allows both, and two rows allow deleting but not editing,
// since the editor takes a single customer.
TEST_F(CustomersListTest, EditIsEnabledForExactlyOneSelectedRow)
{
    TSelectResultFrame* frame = list->SelectResultFrame;
    struct {
        std::vector<int> Rows;
        bool Open;
    } cases[] = {{{}, false}, {{0}, true}, {{0, 2}, false}};
    for (const auto& c : cases) {
        frame->ClearSelection();
        for (int row : c.Rows)
            frame->AddRowAtToSelection(row);
        // The actions are checked only after this call, which passes on the selection built up
        // above.
        frame->DoSelectionChanged();
        EXPECT_EQ(list->AOpen->Enabled(), c.Open) << c.Rows.size();
        EXPECT_EQ(list->ADelete->Enabled(), !c.Rows.empty()) << c.Rows.size();
    }
}

TEST_F(CustomersListTest, AddOpensTheEditorOnANewCustomerAndTheListShowsItAfterSaving)
{
    TCustomerWnd* wnd = CustomerWnd();
    dialogs.OnModal = [&](Vcl::TForm& form) {
        ASSERT_EQ(&form, wnd);
        EXPECT_EQ(wnd->ObjectId, 0u);
        // A NIP alone is enough for a save, so the other fields stay empty.
        TypeText(wnd->ENIP, QStringLiteral("444"));
        QTest::mouseClick(wnd->BSave, Qt::LeftButton);
    };
    QTest::mouseClick(list->BAdd, Qt::LeftButton);
    EXPECT_EQ(list->Caption(), QStringLiteral("Kontrahenci (łącznie: 4 / widoczni: 4)"));
    ASSERT_EQ(list->SelectResultFrame->GetSelectedCount(), 1);
    // The editor started with id 0 and now holds the id given on saving; the reloaded list has
    // selected that same customer.
    EXPECT_EQ(list->SelectResultFrame->GetSelectedObjectId(0), wnd->ObjectId);
}

// An address typed into the address filter's field after one was picked from its list is a
// text to match: no address is chosen any more, and the list's reload (after a customer is
// added) keeps the text in the field as typed, chooses no address and adds none.
TEST_F(CustomersListTest, ATypedAddressStaysATextToMatchAcrossAReload)
{
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    TListFilterWnd* filter = list->AddressFilter->FilterWnd;
    Vcl::TComboBox* addresses = filter->CBDictionary;
    ASSERT_TRUE(addresses->isVisible());
    // An entry is first picked with the keyboard and the filter switched on, so that the typing
    // below has a chosen address to undo.
    Testing::ClickThroughWindow(addresses);
    Testing::KeyThroughWindow(list.get(), Qt::Key_Down);
    ASSERT_GE(addresses->ItemIndex(), 0);
    Testing::ClickThroughWindow(filter->SBCheck);
    ASSERT_TRUE(filter->IsActive());
    addresses->setFocus();
    // Everything is selected first, so the typed text replaces the picked address instead of being
    // added to it.
    Testing::KeyThroughWindow(list.get(), Qt::Key_A, Qt::ControlModifier);
    Testing::TypeThroughWindow(list.get(), QStringLiteral("Trzec"));
    EXPECT_EQ(addresses->ItemIndex(), -1);
    // "Trzec" matches inside "ul. Trzecia 3" and in no other address, hence one visible of three.
    EXPECT_EQ(list->Caption(), QStringLiteral("Kontrahenci (łącznie: 3 / widoczni: 1)"));

    dialogs.OnModal = [](Vcl::TForm& form) {
        // The cast is to a reference, so a modal window other than the editor throws here instead
        // of being typed into.
        auto& editor = dynamic_cast<TCustomerWnd&>(form);
        TypeText(editor.EName, QStringLiteral("Delta"));
        TypeText(editor.MAddress, QStringLiteral("ul. Czwarta 4"));
        QTest::mouseClick(editor.BSave, Qt::LeftButton);
    };
    Testing::ClickThroughWindow(list->BAdd);
    // The new customer raises the total to 4, but "ul. Czwarta 4" doesn't contain "Trzec", so one
    // row stays visible.
    EXPECT_EQ(list->Caption(), QStringLiteral("Kontrahenci (łącznie: 4 / widoczni: 1)"));
    QStringList entries;
    for (int i = 0; i < addresses->ItemCount(); ++i)
        entries << addresses->Item(i);
    // The reload has added the new customer's address in its alphabetical place, and "Trzec" has
    // not become an entry.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("ul. Czwarta 4"), QStringLiteral("ul. Druga 2"),
                                    QStringLiteral("ul. Pierwsza 1"), QStringLiteral("ul. Trzecia 3")}));
    EXPECT_EQ(addresses->ItemIndex(), -1);
    EXPECT_EQ(addresses->currentText(), QStringLiteral("Trzec"));
}

// The deletion is the base list's: the customer leaves the store, and the data file waits for
// the program's next write.
TEST_F(CustomersListTest, DeletingAfterTheQuestionRemovesTheCustomerAndLeavesTheDataFile)
{
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    TSelectResultFrame* frame = list->SelectResultFrame;
    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport. Row 1
    // is "Beta", with a neighbour on each side that must survive.
    QTest::mouseClick(frame->List->viewport(), Qt::LeftButton, {}, frame->List->ItemRect(1).center());
    ASSERT_EQ(frame->GetSelectedCount(), 1);
    dialogs.BoxAnswer = Vcl::IDYES;
    QTest::keyClick(frame->List, Qt::Key_Delete);
    EXPECT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(DictionaryCustomers(), (QStringList{QStringLiteral("Alfa|ul. Pierwsza 1|111"),
                                                  QStringLiteral("Gamma|ul. Trzecia 3|333")}));
    // Unlike a save in the editor, which records an entry here, deleting records none.
    EXPECT_TRUE(Saves.isEmpty());
    EXPECT_EQ(list->Caption(), QStringLiteral("Kontrahenci (łącznie: 2 / widoczni: 2)"));
}

} // namespace
