/*
 * Tests the dictionary combo frame, the list filter that embeds it and the multilingual value
 * editor, on a store holding three customers. The entries come from query 24, from the stored
 * customer objects or from a list attached by the test, and the tests compare what the controls
 * show with what the store holds. Modal windows are answered by dialogs.OnModal, which has to be
 * set before the step that opens the window. Languages are registered for the whole process, so
 * the fixture clears them after each test.
 */
#include "gui/lists/dictionarycomboframe.h"

#include "datacore/basicobjectlist.h"
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/publicdictionary.h"
#include "embeddedlists.h"
#include "gui/framework/valuewnd.h"
#include "gui/lists/languagecolumn.h"
#include "gui/lists/listdictionaryfilterwnd.h"
#include "gui/lists/multilingualdictionaryeditframe.h"
#include "gui/lists/multilingualdictionaryeditwnd.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "platform/testing/classicorder.h"
#include "platform/testing/dropdownentries.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace Embeddedlists;

namespace {

// The container type of the customers in the store. Given to LoadDictionary it loads the customers
// as objects that can be changed, where 0 lists the query's rows.
constexpr uint16_t kComboCustomerType = 16;

// Customers on qm's store: query 24 lists them with their ids (201) and names (202).
class DictionaryComboTest : public EmbeddedListsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first: it registers the server and prepares the store that
        // StoreCustomer writes to.
        EmbeddedListsFixture::SetUp();
        for (const char* name : {"Adamczyk Anna", "Borowski Bogdan", "Cieślak Celina"})
            ids.push_back(StoreCustomer(name));
        frame = std::make_unique<TDictionaryComboFrm>();
        frame->QueryId = 24;
        frame->IdColumn = 201;
        frame->TextColumn = 202;
    }
    void TearDown() override
    {
        // The frame goes before the base fixture unregisters the data server. The languages are
        // static state, and one left over would make the frames of later tests multilingual.
        frame.reset();
        TPublicDictionary::ClearLanguages();
        EmbeddedListsFixture::TearDown();
    }
    // Stores a customer and a directory item that refers to it. The customer is inserted first,
    // since the item takes over its id; the same id is returned for use with SelectById.
    uint32_t StoreCustomer(const char* name)
    {
        auto* customer = new Qmdataspace::TCustomer;
        customer->Name.SetValue(QString::fromUtf8(name));
        EXPECT_GE(store.FindContainer(kComboCustomerType)->Insert(customer), 0);
        auto* item = new Qmdataspace::TCustomersDirItem;
        item->CustomerId.SetValue(customer->GetId());
        EXPECT_GE(store.FindContainer(item->GetTypeId())->Insert(item), 0);
        return customer->GetId();
    }
    QStringList Entries() const
    {
        QStringList texts;
        for (int i = 0; i < frame->CBDictionary->count(); ++i)
            texts << frame->CBDictionary->itemText(i);
        return texts;
    }
    // Reads the store directly, past the frame, so a test can tell a change that was saved from
    // one that is only listed. The order is the container's.
    QStringList StoredCustomers() const
    {
        QStringList names;
        Dbstorage::TGlobalContainer* table = store.FindContainer(kComboCustomerType);
        for (unsigned i = 0; i < table->Count(); ++i)
            names << static_cast<Qmdataspace::TCustomer*>(table->GetObject(i))->Name.GetValue();
        return names;
    }

    // Runs parallel to the names in SetUp: ids[0] is Adamczyk, ids[1] Borowski and ids[2] Cieślak.
    std::vector<uint32_t> ids;
    std::unique_ptr<TDictionaryComboFrm> frame;
};

TEST_F(DictionaryComboTest, QueryEntriesAreSelectedByIdAndByText)
{
    frame->LoadDictionary(0);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Adamczyk Anna"), QStringLiteral("Borowski Bogdan"),
                                      QStringLiteral("Cieślak Celina")}));
    EXPECT_EQ(frame->CBDictionary->currentIndex(), 0);
    EXPECT_EQ(frame->EValue->text(), QStringLiteral("Adamczyk Anna"));
    frame->SelectById(ids[2]);
    EXPECT_EQ(frame->GetSelectedId(), ids[2]);
    EXPECT_EQ(frame->GetSelectedText(), QStringLiteral("Cieślak Celina"));
    // An id that is not listed clears the choice: the index becomes -1, the text empty and the
    // selected id 0.
    frame->SelectById(999);
    EXPECT_EQ(frame->CBDictionary->currentIndex(), -1);
    EXPECT_TRUE(frame->EValue->text().isEmpty());
    EXPECT_EQ(frame->GetSelectedId(), 0u);
    frame->SelectByText(QStringLiteral("Borowski Bogdan"));
    EXPECT_EQ(frame->GetSelectedId(), ids[1]);
    // When read only, the text field takes the place of the list and keeps the given text even
    // though no entry matches it and the id is 0.
    frame->SetReadOnly(true);
    frame->SelectByText(QStringLiteral("borowski bogdan")); // letter case counts
    EXPECT_EQ(frame->GetSelectedId(), 0u);
    EXPECT_EQ(frame->EValue->text(), QStringLiteral("borowski bogdan"));
    EXPECT_TRUE(frame->EValue->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->CBDictionary->isVisibleTo(frame.get()));
}

TEST_F(DictionaryComboTest, TheListTakesInputAgainWhenItsDisabledParentIsEnabled)
{
    // The frame on a panel of a window; the window disables the panel and clears the choice
    // meanwhile (an id that is not listed).
    Vcl::TForm form;
    form.resize(400, 120);
    auto* panel = new Vcl::TPanel(&form);
    panel->setGeometry(10, 10, 360, 60);
    frame->setParent(panel);
    // The fixture owns the frame, but the panel would delete it as its child. The guard is
    // declared after the form and so runs first, which takes the frame off the panel in time.
    const auto release = qScopeGuard([this] { frame->setParent(nullptr); });
    frame->move(10, 10);
    frame->LoadDictionary(0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    panel->setEnabled(false);
    // The choice is cleared while the panel is disabled; enabling the panel again has to leave the
    // list open to input.
    frame->SelectById(999);
    panel->setEnabled(true);

    // The user opens the list and takes the last entry.
    Testing::ClickThroughWindow(frame->CBDictionary);
    QWidget* popup = frame->CBDictionary->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // End goes to the third and last entry and Return takes it, hence ids[2] below.
    Testing::KeyThroughWindow(popup, Qt::Key_End);
    Testing::KeyThroughWindow(popup, Qt::Key_Return);
    EXPECT_EQ(frame->GetSelectedId(), ids[2]);
}

// Counts the calls of OnChange. Values set by code leave the count at 0, and so does a key press
// while the filter is off. Switching it on makes 1 and the next key press 2, while the choice
// moves up from Cieślak over Borowski to Adamczyk.
TEST_F(DictionaryComboTest, TheDictionaryFilterTellsTheUsersChoiceOnlyWhileOn)
{
    TListDictionaryFilterWnd window;
    int changes = 0;
    window.OnChange = [&](TListFilterBaseFrame*) { ++changes; };
    window.QueryNumber = 24;
    window.IdColumn = 201;
    window.TextColumn = 202;
    window.ReloadDictionary();
    TDictionaryComboFrm& combo = *window.DictionaryComboFrame;
    EXPECT_EQ(combo.GetItemCount(), 3);
    window.SetValue(QString::number(ids[1])); // chosen by id, nothing told
    EXPECT_EQ(window.GetValue(0), QString::number(ids[1]));
    EXPECT_EQ(changes, 0);
    window.ReloadDictionary(); // the choice survives a reload
    EXPECT_EQ(combo.GetSelectedId(), ids[1]);
    window.SetValue(QStringLiteral("999"));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("0")); // no entry: the id 0
    // From here SetValue and GetValue work with the entry's text instead of its id.
    window.MatchByText = true;
    window.SetValue(QStringLiteral("Cieślak Celina"));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Cieślak Celina"));
    EXPECT_EQ(changes, 0);

    window.show();
    combo.CBDictionary->setFocus();
    QTest::keyClick(combo.CBDictionary, Qt::Key_Up); // off: nothing told
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Borowski Bogdan"));
    EXPECT_EQ(changes, 0);
    QTest::mouseClick(window.SBCheck, Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    QTest::keyClick(combo.CBDictionary, Qt::Key_Up);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Adamczyk Anna"));

    // An empty description takes up no height, so the combo and the check button move to the top
    // edge. With a text, the combo starts right below the label.
    window.SetDescription(QString());
    EXPECT_EQ(combo.y(), 0);
    EXPECT_EQ(window.SBCheck->y(), 0);
    window.SetDescription(QStringLiteral("Kontrahent:"));
    EXPECT_EQ(combo.y(), window.LDescription->height());
    window.SetLocked(true);
    EXPECT_FALSE(window.SBCheck->isEnabled());
    EXPECT_FALSE(combo.CBDictionary->isEnabled());
}

// A sorted dictionary filter lists its customers in the classic order of the Polish locale:
// hyphenated names beside their neighbours, the blank before the letters.
TEST_F(DictionaryComboTest, ASortedDictionaryFilterListsItsEntriesInTheClassicOrder)
{
    const QStringList names = Testing::ClassicOrderEntered();
    std::vector<uint32_t> stored;
    // The ids are kept in the order of the names, so the position of a name also finds its id
    // below.
    for (const QString& name : names)
        stored.push_back(StoreCustomer(name.toUtf8().constData()));
    TListDictionaryFilterWnd window;
    window.QueryNumber = 24;
    window.IdColumn = 201;
    window.TextColumn = 202;
    window.SetSorted(true);
    window.ReloadDictionary();
    // The entry is chosen by id before the window is shown; the last check makes sure that the
    // sorted list still stands on that entry and not on another at the same position.
    window.SetValue(QString::number(stored[size_t(names.indexOf(QStringLiteral("co-op")))]));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList shown = Testing::DroppedDownEntries(window.DictionaryComboFrame->CBDictionary);
    shown.removeIf([&names](const QString& entry) { return !names.contains(entry); }); // the fixture's three
    EXPECT_EQ(shown, Testing::ClassicOrderSorted());
    EXPECT_EQ(window.DictionaryComboFrame->CBDictionary->currentText(), QStringLiteral("co-op"));
}

// Pins the positions in pixels. Widening the window by 40 widens the combo from 298 to 338 and
// moves the delete button from 273 to 313. The list spans the full 298 of its frame, across the
// places of the buttons.
TEST_F(DictionaryComboTest, TheDictionaryFilterPlacesItsParts)
{
    TListDictionaryFilterWnd window;
    TDictionaryComboFrm& combo = *window.DictionaryComboFrame;
    window.show();
    EXPECT_EQ(combo.geometry(), QRect(0, 19, 298, 38));
    EXPECT_EQ(combo.SBAdd->x(), 248);
    EXPECT_EQ(combo.SBDelete->x(), 273);
    EXPECT_EQ(combo.CBDictionary->width(), 298);
    window.resize(window.width() + 40, window.height());
    EXPECT_EQ(window.LDescription->geometry(), QRect(0, 0, 265, 19));
    EXPECT_EQ(combo.width(), 338);
    EXPECT_EQ(combo.SBDelete->x(), 313);
}

// AddItem returns null for an id that is already listed and leaves the list alone. Deleting the
// entry frees the id, so the count goes from 3 to 2 and back to 3.
TEST_F(DictionaryComboTest, AddItemRefusesAnIdInUseUntilItIsDeleted)
{
    frame->LoadDictionary(0);
    EXPECT_EQ(frame->AddItem(ids[1], QStringLiteral("Ktoś inny")), nullptr);
    EXPECT_EQ(frame->GetItemCount(), 3);
    frame->DeleteById(ids[1]);
    EXPECT_EQ(frame->GetItemCount(), 2);
    TDictionaryItem* item = frame->AddItem(ids[1], QStringLiteral("Ktoś inny"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetId(), ids[1]);
    EXPECT_EQ(frame->GetItemCount(), 3);
    // Neither the deletion nor the addition concerned the selected first entry, so the choice
    // stays where it was.
    EXPECT_EQ(frame->CBDictionary->currentIndex(), 0);
    EXPECT_EQ(StoredCustomers().size(), 3); // nothing is stored from a query's entries
}

TEST_F(DictionaryComboTest, AQueryNeedsBothColumnsAndDefaultEntryLeadsTheList)
{
    // A text column of 0 means the query is incomplete, and the load ends with an empty list.
    frame->TextColumn = 0;
    frame->LoadDictionary(0);
    EXPECT_EQ(frame->GetItemCount(), 0);
    frame->TextColumn = 202;
    frame->ShowDefaultEntry = true;
    frame->SetDefaultText(QStringLiteral("(brak)"));
    frame->LoadDictionary(0);
    EXPECT_EQ(Entries().first(), QStringLiteral("(brak)"));
    // The default entry counts as an item: 1 and the three customers make 4.
    EXPECT_EQ(frame->GetItemCount(), 4);
    // With a default entry, an unknown id falls back to index 0 instead of -1; its id is 0, so the
    // caller still reads that nothing is chosen.
    frame->SelectById(999);
    EXPECT_EQ(frame->CBDictionary->currentIndex(), 0);
    EXPECT_EQ(frame->GetSelectedId(), 0u);

    // PrepareQuery puts in the two columns, id and text, even when the query number is 0.
    TSelectQuery plain;
    frame->QueryId = 0;
    frame->PrepareQuery(plain);
    ASSERT_EQ(plain.GetColumns().size(), 2u);
}

// Rows that lack the text are left out altogether instead of giving blank entries, so nothing can
// be selected and the text field stays empty.
TEST_F(DictionaryComboTest, RowsWithoutTheTextFieldAreNoEntries)
{
    frame->TextColumn = 999; // a column query 24 does not give
    frame->LoadDictionary(0);
    EXPECT_EQ(frame->GetItemCount(), 0);
    EXPECT_EQ(frame->CBDictionary->currentIndex(), -1);
    EXPECT_TRUE(frame->EValue->text().isEmpty());
}

// Adds, renames and deletes one customer each through the buttons. The changes stay in the frame's
// objects until SaveChanges, so the store still has the three old names just before it.
TEST_F(DictionaryComboTest, ButtonsAddRenameAndDeleteObjectsThatSaveChangesStores)
{
    frame->SetButtonsVisible(true);
    frame->LoadDictionary(kComboCustomerType);
    ASSERT_NE(frame->Objects(), nullptr);
    EXPECT_EQ(frame->GetItemCount(), 3);
    EXPECT_TRUE(frame->SBEdit->isEnabled());
    QString typed;
    // The handler holds typed by reference, so each click on a button enters the text assigned
    // last.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        if (auto* value = dynamic_cast<TValueWnd*>(&form)) {
            value->EValue->setText(typed);
            QTest::mouseClick(value->BOK, Qt::LeftButton);
        }
    };
    typed = QStringLiteral("Dąbrowski Dariusz");
    QTest::mouseClick(frame->SBAdd, Qt::LeftButton);
    EXPECT_EQ(frame->GetItemCount(), 4);
    EXPECT_EQ(frame->GetSelectedId(), ids[0]); // the new entry is not selected
    frame->SelectById(ids[2]);
    typed = QStringLiteral("Cieślak-Nowak Celina");
    QTest::mouseClick(frame->SBEdit, Qt::LeftButton);
    EXPECT_EQ(frame->EValue->text(), QStringLiteral("Cieślak-Nowak Celina"));
    frame->SelectById(ids[0]);
    QTest::mouseClick(frame->SBDelete, Qt::LeftButton);
    // After the selected entry is deleted, the first of those that remain is selected.
    EXPECT_EQ(frame->CBDictionary->currentIndex(), 0);
    EXPECT_EQ(StoredCustomers().size(), 3); // nothing stored yet
    frame->SaveChanges();
    QStringList stored = StoredCustomers();
    // Sorted because the container's order need not be that of the names. The count is again
    // three: 3 customers, 1 added and 1 deleted.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("Borowski Bogdan"), QStringLiteral("Cieślak-Nowak Celina"),
                                   QStringLiteral("Dąbrowski Dariusz")}));
    frame->ReleaseObjects();
}

// While a list is attached, AddItem refuses, LoadDictionary keeps the attached entries and
// SaveChanges writes nothing to the store. Deleting still works, and it changes the owner's list.
TEST_F(DictionaryComboTest, AnAttachedListIsTheOwnersToStore)
{
    TBasicObjectList list(kComboCustomerType, nullptr, 0, 0);
    auto* customer = static_cast<Qmdataspace::TCustomer*>(list.AddNew());
    customer->Name.SetValue(QStringLiteral("Ełk Ewa"));
    // Marks the customer as new, not yet stored, which is why the deletion below takes it out of
    // the list at once.
    customer->SetInserted(true);
    EXPECT_TRUE(frame->AttachObjectList(&list));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("Ełk Ewa")});
    EXPECT_EQ(frame->AddItem(7, QStringLiteral("x")), nullptr);
    frame->LoadDictionary(0);
    EXPECT_EQ(frame->GetItemCount(), 1);
    frame->SaveChanges();
    EXPECT_EQ(StoredCustomers().size(), 3);
    frame->DeleteSelected(); // still works on the attached list: the never stored object goes
    EXPECT_EQ(list.GetCount(), 0u);
    // The list is local to the test and the frame outlives it, so the frame has to let go of it
    // here.
    frame->DetachObjectList();
    EXPECT_EQ(frame->Objects(), nullptr);
    EXPECT_EQ(frame->GetItemCount(), 0);
}

// The list stays beside its buttons however wide the frame grows, in either mode.
TEST_F(DictionaryComboTest, TheListEndsAtTheAddButtonWhenTheFrameResizes)
{
    frame->SetButtonsVisible(true);
    frame->show();
    EXPECT_EQ(frame->CBDictionary->width(), 172);
    // At a width of 357 the add button stands at 273 and the list is 272 wide, ending just before
    // it. Without the buttons the list takes the full width, 357 and then 300.
    frame->resize(357, 39);
    EXPECT_EQ(frame->SBAdd->x(), 273);
    EXPECT_EQ(frame->CBDictionary->width(), 272);
    EXPECT_EQ(frame->EValue->width(), 272);
    frame->SetButtonsVisible(false);
    EXPECT_EQ(frame->CBDictionary->width(), 357);
    frame->resize(300, 39);
    EXPECT_EQ(frame->CBDictionary->width(), 300);
    EXPECT_EQ(frame->EValue->width(), 300);
}

// Attaching no list after an owned one leaves no entry that still stands for a freed object.
TEST_F(DictionaryComboTest, AttachingNoListLeavesNoEntriesOfTheFormerList)
{
    frame->SetButtonsVisible(true);
    frame->LoadDictionary(kComboCustomerType);
    ASSERT_EQ(frame->GetItemCount(), 3);
    // Attaching null succeeds and empties the frame, including the text field and the edit button
    // that worked on the selected object.
    EXPECT_TRUE(frame->AttachObjectList(nullptr));
    EXPECT_EQ(frame->GetItemCount(), 0);
    EXPECT_EQ(frame->EValue->text(), QString());
    EXPECT_FALSE(frame->SBEdit->isEnabled());
    // Detaching when no list is attached has to leave the frame empty as well.
    frame->DetachObjectList();
    EXPECT_EQ(frame->GetItemCount(), 0);
}

// The multilingual editor on a customer, whose name is property 0.
class MultilingualEditorTest : public DictionaryComboTest {
protected:
    // Gives each row as language and value with a bar between them, so one comparison covers both
    // columns and the order of the rows.
    QStringList Rows() const
    {
        QStringList rows;
        TSmartListItems* items = editor->MultiLingualDictionaryEditFrame->ListView->Items();
        for (int i = 0; i < items->Count(); ++i)
            rows << items->Items(i)->Values(0).AsString() + QLatin1Char('|') + items->Items(i)->Values(1).AsString();
        return rows;
    }
    Qmdataspace::TCustomer customer;
    TMultiLingualDictionaryEditWnd* editor = MultiLingualDictionaryEditWnd();
};

TEST_F(MultilingualEditorTest, WithoutLanguagesOneDefaultRow)
{
    customer.Name.SetValue(QStringLiteral("Żółć sp. z o.o."));
    editor->EditedObject = &customer;
    editor->LoadObject();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("(domyślny)|Żółć sp. z o.o.")});
    // No language section of its own: the captions are the design's.
    EXPECT_EQ(editor->Caption(), QStringLiteral("Wartości słownika"));
    EXPECT_EQ(editor->BOK->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(editor->BCancel->Caption(), QStringLiteral("Anuluj"));
    EXPECT_EQ(editor->MultiLingualDictionaryEditFrame->ListView->Columns()->Columns(0)->Caption(), QStringLiteral("Język"));
    EXPECT_EQ(editor->MultiLingualDictionaryEditFrame->ListView->Columns()->Columns(1)->Caption(), QStringLiteral("Wartość"));
    // Runs while the editor is open: the value in column 1 is changed in the row and the window is
    // then cancelled. Column 0, the language, cannot be edited.
    dialogs.OnModal = [&](Vcl::TForm&) {
        TSmartListItem* row = editor->MultiLingualDictionaryEditFrame->ListView->Items()->Items(0);
        EXPECT_FALSE(editor->MultiLingualDictionaryEditFrame->ListView->Columns()->Columns(0)->Editable());
        row->DoValueChanged(TSmartListValue(QStringLiteral("Żółć i Syn")), 1);
        Testing::SaveScreenshot(editor, QStringLiteral("multilingualdictionaryeditwnd.png"));
        QTest::mouseClick(editor->BCancel, Qt::LeftButton);
    };
    EXPECT_EQ(editor->ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(customer.Name.GetValue(), QStringLiteral("Żółć sp. z o.o.")); // Cancel leaves it
    // The row keeps the typed value after Cancel. Calling StoreObject directly shows that this
    // step is what writes it to the customer.
    editor->StoreObject();
    EXPECT_EQ(customer.Name.GetValue(), QStringLiteral("Żółć i Syn")); // full Unicode
}

// The rows are arranged each time the window becomes the active one again, not only when shown:
// here when a window opened over it closes.
TEST_F(MultilingualEditorTest, TheRowsAreArrangedWhenTheWindowIsActivatedAgain)
{
    customer.Name.SetValue(QStringLiteral("Piekarnia"));
    editor->EditedObject = &customer;
    editor->LoadObject();
    Vcl::TForm other;
    // Both start at -1, a value the checks at the end reject, so the test fails if the handler
    // never gets that far.
    int shiftedWhileAway = -1;
    int afterReturn = -1;
    // The headless window system may keep a hidden window as its focus window and tell nothing
    // when another is activated again: the activation is handed over as the platform's would.
    const auto activate = [](QWidget* window) {
        window->activateWindow();
        // Waiting may fail or end with another window active, and then Qt is told directly. The
        // result says whether the window really became active.
        if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        return QApplication::activeWindow() == window;
    };
    // The handler is entered twice, one call inside the other: first for the editor, then for the
    // other window that it opens from there. The address of the form tells the two apart.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        if (&form == &other) {
            ASSERT_TRUE(activate(&other));
            // Moves the row out of place while the editor is inactive. It reads 25 here and has to
            // be back at 0 once the editor is active again.
            editor->MultiLingualDictionaryEditFrame->ListView->Items()->Items(0)->SetLeft(25);
            shiftedWhileAway = editor->MultiLingualDictionaryEditFrame->ListView->Items()->Items(0)->Left();
            other.SetModalResult(Vcl::mrOk);
            return;
        }
        ASSERT_TRUE(activate(editor));
        other.ShowModal();
        ASSERT_TRUE(activate(editor));
        afterReturn = editor->MultiLingualDictionaryEditFrame->ListView->Items()->Items(0)->Left();
        Testing::ClickThroughWindow(editor->BCancel);
    };
    EXPECT_EQ(editor->ShowModal(), Vcl::mrCancel);
    EXPECT_EQ(shiftedWhileAway, 25);
    EXPECT_EQ(afterReturn, 0);
}

TEST_F(MultilingualEditorTest, ALanguageRowChangesOnlyItsProperty)
{
    // Language 1 is kept in property 3, which the test reaches as VatId. It is registered before
    // LoadObject so that the rows include one for it beside the default row for Name.
    TPublicDictionary::RegisterLanguage(1, 3); // English: the text after the address
    customer.Name.SetValue(QStringLiteral("Piekarnia"));
    customer.VatId.SetValue(QStringLiteral("Bakery"));
    editor->EditedObject = &customer;
    editor->LoadObject();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("(domyślny)|Piekarnia"), QStringLiteral("EN|Bakery")}));
    editor->MultiLingualDictionaryEditFrame->ListView->Items()->Items(1)->DoValueChanged(
        TSmartListValue(QStringLiteral("Bakery Ltd")), 1);
    editor->StoreObject();
    EXPECT_EQ(customer.Name.GetValue(), QStringLiteral("Piekarnia"));
    EXPECT_EQ(customer.VatId.GetValue(), QStringLiteral("Bakery Ltd"));
    editor->EditedObject = nullptr;
}

TEST_F(MultilingualEditorTest, TheComboAddsThroughTheEditorWhenLanguagesAreRegistered)
{
    // The language has to be there before the add button is clicked, since it decides which window
    // asks for the new value.
    TPublicDictionary::RegisterLanguage(1, 3);
    frame->SetButtonsVisible(true);
    frame->LoadDictionary(kComboCustomerType);
    ASSERT_TRUE(frame->IsMultilingual());
    dialogs.OnModal = [&](Vcl::TForm& form) {
        // The combo must open the same editor window that the fixture holds, not the window for a
        // single value.
        ASSERT_EQ(&form, editor);
        TSmartListItems* items = editor->MultiLingualDictionaryEditFrame->ListView->Items();
        items->Items(0)->DoValueChanged(TSmartListValue(QStringLiteral("Drukarnia")), 1);
        items->Items(1)->DoValueChanged(TSmartListValue(QStringLiteral("Printing house")), 1);
        QTest::mouseClick(editor->BOK, Qt::LeftButton);
    };
    QTest::mouseClick(frame->SBAdd, Qt::LeftButton);
    ASSERT_EQ(frame->GetItemCount(), 4);
    EXPECT_EQ(Entries().last(), QStringLiteral("Drukarnia"));
    // The new object follows the three loaded ones, so its index is 3. It is marked as inserted
    // and has both texts, the default one in Name and the other in VatId.
    auto* added = static_cast<Qmdataspace::TCustomer*>(frame->Objects()->GetItem(3));
    EXPECT_TRUE(added->IsInserted());
    EXPECT_EQ(added->VatId.GetValue(), QStringLiteral("Printing house"));
    frame->ReleaseObjects();
}

} // namespace
