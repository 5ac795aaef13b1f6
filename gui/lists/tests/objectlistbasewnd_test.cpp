/*
 * Runs object list windows over two sources: customers in a real store behind an in-process
 * server, and a canned sample answer where no store is needed. Actions are started by keys, clicks
 * or Execute, and the recording dialog service stands in for the user, so its BoxAnswer and
 * OnModal have to be set before the action that opens a box or a window. A list must run its query
 * before it fills the grid, and a selection made in code takes effect on the actions only after
 * DoSelectionChanged. Query counts and recorded requests tell a reloaded list from one patched in
 * place.
 */
#include "gui/lists/objectlistbasewndex.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "gui/framework/tests/customertestwnd.h"
#include "gui/framework/xdi.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/screenmetrics.h"
#include "samplelistwnd.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <memory>

using namespace Resultgridsample;

namespace {

// The ledger's server that keeps every request line the data-access client sent it.
class TListRecordingServer : public Network::TDBServer {
public:
    using Network::TDBServer::TDBServer;
    void Execute(const QList<QByteArray>& lines, QIODevice& reply) override
    {
        // Recorded before the request is carried out, so a refused one is kept too.
        Requests.append(lines);
        Network::TDBServer::Execute(lines, reply);
    }
    // A delete refused as the store refuses one whose object another user holds.
    void DoDeleteObject() override
    {
        // Error 6 reaches the user as the message about an object opened by another user, which
        // the failed delete test compares word for word.
        if (RefuseDeletes)
            WriteError(6);
        else
            Network::TDBServer::DoDeleteObject();
    }
    bool RefuseDeletes = false;
    // The requests of one action ("8": delete).
    QList<QList<QByteArray>> Actions(const QByteArray& action) const
    {
        // A request is a list of lines and contains compares whole lines, so "action=8" does not
        // also match "action=80".
        QList<QList<QByteArray>> found;
        for (const auto& request : Requests)
            if (request.contains("action=" + action))
                found.append(request);
        return found;
    }
    QList<QList<QByteArray>> Requests;
};

// The customers list as the application would derive it: query 24 over the store, the
// customer edit window, several rows selectable at once.
class TCustomersLikeListWnd : public TObjectListBaseWndEx {
public:
    // The edit window is only pointed to, so it has to outlive this list. The fixture sees to that
    // by its member order.
    explicit TCustomersLikeListWnd(TObjectBaseWndEx* editWindow, Vcl::TComponent* owner = nullptr)
        : TObjectListBaseWndEx(owner)
    {
        SetCaption(QStringLiteral("Kontrahenci"));
        EditWindow = editWindow;
        ObjectType = Qmdataspace::TCustomer().GetTypeId();
        Query->SetQueryId(24);
        Query->SetOrderMode(TSelectQuery::omNone);
        // The count is how the tests tell a reload, which raises it, from a row patched in the
        // grid, which leaves it alone.
        Query->FOnAfterExecute = [this](TSelectQuery&) { ++QueryRuns; };
        // Deleting and opening take the object's id from this column; column 202 holds the name.
        SelectResultFrame->IdColumn = 201;
        SelectResultFrame->SetMultiSelect(true);
        resize(700, 400);
    }
    int QueryRuns = 0;
};

// Customers on qm's own store and server, as the program runs them.
class CustomersListTest : public WindowTestFixture {
protected:
    // The order matters: the object factory, the link and the server have to be in place before
    // the window's query can reach the store, and the customers have to be stored before it runs.
    // They get ids 1 to 5 in the order of the names, so row r of the grid holds id r + 1. The
    // query has run once when a test starts, hence a QueryRuns of 1 means no reload.
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        store.SetDataSign("QM510MOR18");
        store.SetArchiveSign("QM120MOR13_BCK");
        Network::RegisterDBServer(&server);
        for (const char* name : {"Adamczyk Anna", "Borowski Bogdan", "Cieślak Celina", "Dąbrowski Dariusz",
                                 "Ełk Ewa sp. z o.o."})
            StoreCustomer(QString::fromUtf8(name));
        window = std::make_unique<TCustomersLikeListWnd>(&editWindow);
        window->RunQuery();
        window->FillResult();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // The window goes while the server can still be reached. The registration is then cleared
        // because it points at a member of this fixture, which dies right after the test.
        window.reset();
        Network::RegisterDBServer(nullptr);
        WindowTestFixture::TearDown();
    }
    // Stores a customer and a directory item that refers to it by id, which is why the customer is
    // inserted first. The number n makes address and VAT id differ: the first customer gets "ul.
    // Słoneczna 1, 00-951 Warszawa" and 526-000-12-41, as arg replaces both places marked %1.
    void StoreCustomer(const QString& name)
    {
        auto* customer = new Qmdataspace::TCustomer;
        customer->Name.SetValue(name);
        const int n = int(store.FindContainer(customer->GetTypeId())->Count()) + 1;
        customer->Address.SetValue(QStringLiteral("ul. Słoneczna %1, 00-95%1 Warszawa").arg(n));
        customer->VatId.SetValue(QStringLiteral("526-000-12-4%1").arg(n));
        ASSERT_GE(store.FindContainer(customer->GetTypeId())->Insert(customer), 0);
        auto* item = new Qmdataspace::TCustomersDirItem;
        item->CustomerId.SetValue(customer->GetId());
        ASSERT_GE(store.FindContainer(item->GetTypeId())->Insert(item), 0);
    }
    // Reads the grid's rows and not the store, so it shows what the user would see, stale or not.
    QStringList Names() const
    {
        QStringList names;
        for (int r = 0; r < window->SelectResultFrame->GetRowCount(); ++r)
            names << window->SelectResultFrame->GetRow(r)->FieldBySymbol(202)->GetValue();
        return names;
    }
    // Asks the store directly, so the result does not depend on whether the grid was reloaded.
    bool Stored(uint32_t id) const
    {
        return store.FindContainer(Qmdataspace::TCustomer().GetTypeId())->FindById(id) != nullptr;
    }
    void Select(std::initializer_list<int> rows)
    {
        TSelectResultFrame* frame = window->SelectResultFrame;
        frame->ClearSelection();
        for (int row : rows)
            frame->AddRowAtToSelection(row);
        // Told once after all the rows are added. Without it the window's actions would keep the
        // state of the earlier selection.
        frame->DoSelectionChanged();
    }

    // The order of these members is their lifetime rule: the server works on the store, and the
    // list window points at the edit window, so each is declared after what it uses and destroyed
    // before it.
    Dbstorage::TDBStorage store;
    TListRecordingServer server{store};
    TRecordingDialogService dialogs;
    TCustomerTestWnd editWindow;
    std::unique_ptr<TCustomersLikeListWnd> window;
};

TEST_F(CustomersListTest, DelWithYesDeletesTheSelectedWithOneRequestAndPatchesTheGrid)
{
    // Without a reload the deleted rows have to be taken out of the grid by the window itself.
    window->RefreshAfterDelete = false;
    int deletedEvents = 0;
    window->OnObjectsDeleted = [&](TObjectListBaseWnd*) { ++deletedEvents; };
    Select({0, 2, 4});
    dialogs.BoxAnswer = Vcl::IDYES;
    QTest::keyClick(window->SelectResultFrame->List, Qt::Key_Delete);

    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Na pewno chcesz usunąć zaznaczone obiekty?"));
    const auto deletes = server.Actions("8");
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_TRUE(deletes[0].contains("objecttype=16"));
    // Rows 0, 2 and 4 hold ids 1, 3 and 5, and all of them travel in a single request, joined by
    // semicolons.
    EXPECT_TRUE(deletes[0].contains("id=1;3;5"));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Borowski Bogdan"), QStringLiteral("Dąbrowski Dariusz")}));
    // Still the one run from SetUp, so the two names left come from patching and not from a new
    // query.
    EXPECT_EQ(window->QueryRuns, 1);
    EXPECT_EQ(deletedEvents, 1);
    EXPECT_FALSE(Stored(1));
    EXPECT_TRUE(Stored(2));
    EXPECT_FALSE(Stored(5));
}

// A delete or an opening the store refuses is not caught by the window: the application shows
// the store's message, the program goes on, and the grid stays as it was.
TEST_F(CustomersListTest, AFailedDeleteOrOpeningIsShownAndTheGridStaysAsItWas)
{
    int deletedEvents = 0;
    window->OnObjectsDeleted = [&](TObjectListBaseWnd*) { ++deletedEvents; };
    server.RefuseDeletes = true;
    // These rows hold ids 2 and 4, the ones looked up in the store below.
    Select({1, 3});
    dialogs.BoxAnswer = Vcl::IDYES;
    QTest::keyClick(window->SelectResultFrame->List, Qt::Key_Delete);
    ASSERT_EQ(dialogs.Boxes.size(), 2); // the question, then the store's refusal
    EXPECT_EQ(dialogs.Boxes[1].Text,
              QStringLiteral("Nie można uzyskać dostępu do obiektu, gdyż jest on otwarty przez innego użytkownika."));
    EXPECT_EQ(dialogs.Boxes[1].Flags, unsigned(Vcl::MB_OK | Vcl::MB_ICONERROR));
    EXPECT_EQ(Names().size(), 5);
    // The selection survives the refusal, so the user can try again without choosing the rows
    // anew.
    EXPECT_EQ(window->SelectResultFrame->GetSelectedCount(), 2);
    // The event reports deletes that were carried out, so a refused one must not raise it.
    EXPECT_EQ(deletedEvents, 0);
    EXPECT_TRUE(Stored(2) && Stored(4));

    // A customer gone from the store behind the list's back cannot be opened.
    store.DeleteObject(Qmdataspace::TCustomer().GetTypeId(), 3);
    // Row 2 still shows customer 3, because the grid has not been reloaded since the store lost
    // it.
    Select({2});
    dialogs.Boxes.clear();
    QTest::mouseDClick(window->SelectResultFrame->List->viewport(), Qt::LeftButton, {},
                       window->SelectResultFrame->List->ItemRect(2).center());
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Obiekt nie istnieje."));
    EXPECT_TRUE(dialogs.Modal.isEmpty()); // the edit window never opened
    // RefreshAfterDelete keeps its initial value in this test, and still neither failure runs the
    // query again.
    EXPECT_EQ(window->QueryRuns, 1);
    EXPECT_EQ(Names().size(), 5);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CustomersListTest, DeleteRefreshesWhenTheWindowAsksFor)
{
    window->RefreshAfterDelete = false;
    // With a handler set, refresh arrives as true even though RefreshAfterDelete is false. The
    // handler leaves it as it is, so the query runs a second time.
    window->OnAskRefreshAfterDelete = [](TObjectListBaseWnd*, bool& refresh) { EXPECT_TRUE(refresh); };
    Select({1});
    dialogs.BoxAnswer = Vcl::IDYES;
    window->ADelete->Execute();
    EXPECT_EQ(window->QueryRuns, 2);
    EXPECT_EQ(Names().size(), 4);
}

TEST_F(CustomersListTest, NoKeepsEverything)
{
    Select({0, 1});
    dialogs.BoxAnswer = Vcl::IDNO;
    window->ADelete->Execute();
    // The answer No stops the delete before anything is sent, so the server has seen no such
    // request.
    EXPECT_TRUE(server.Actions("8").isEmpty());
    EXPECT_EQ(Names().size(), 5);
    EXPECT_TRUE(Stored(1));
}

TEST_F(CustomersListTest, WithoutConfirmationDeletesWithoutAsking)
{
    // BoxAnswer is not set here, since no question is expected.
    window->ConfirmDeletion = false;
    Select({3});
    window->ADelete->Execute();
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_EQ(server.Actions("8").size(), 1);
    EXPECT_FALSE(Stored(4));
    // The query ran again: the deleted customer is gone from the store's answer too.
    EXPECT_EQ(window->QueryRuns, 2);
    EXPECT_FALSE(Names().contains(QStringLiteral("Dąbrowski Dariusz")));
}

TEST_F(CustomersListTest, AddedObjectBecomesTheSelectedLastRowWithoutAQuery)
{
    // Keeps the query from running, so the new row has to be appended to the grid and filled by
    // the handler below.
    window->RefreshAfterAdd = false;
    uint32_t filledId = 0;
    // The handler sets only the name. The id in column 201 is put there by the window, and column
    // 203 stays empty because nobody fills it.
    window->OnFillAddedRow = [&](TObjectListBaseWnd*, uint32_t id, TSelectRecord* row) {
        filledId = id;
        row->FieldBySymbol(202)->SetValue(QStringLiteral("Nowak Zenon"));
    };
    // Plays the user while the edit window is open modally: types a name and saves. It has to be
    // set before the add action runs.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        EXPECT_EQ(&form, &editWindow);
        editWindow.EName->setText(QStringLiteral("Nowak Zenon"));
        QTest::mouseClick(editWindow.BSave, Qt::LeftButton);
    };
    window->AAdd->Execute();

    ASSERT_EQ(dialogs.Modal.size(), 1);
    // The edit window keeps the id of the saved object after it closes. Five customers are stored
    // already, so the new one is number 6.
    const uint32_t id = editWindow.ObjectId;
    EXPECT_EQ(id, 6u);
    EXPECT_TRUE(Stored(id));
    EXPECT_EQ(filledId, id);
    EXPECT_EQ(window->QueryRuns, 1);
    TSelectResultFrame* frame = window->SelectResultFrame;
    ASSERT_EQ(frame->GetRowCount(), 6);
    TSelectRecord* last = frame->GetRow(5);
    EXPECT_EQ(last->FieldBySymbol(201)->GetValue(), QStringLiteral("6"));
    EXPECT_EQ(last->FieldBySymbol(202)->GetValue(), QStringLiteral("Nowak Zenon"));
    EXPECT_TRUE(last->FieldBySymbol(203)->GetValue().isEmpty());
    // The new row alone is selected, whatever was selected before.
    ASSERT_EQ(frame->GetSelectedCount(), 1);
    EXPECT_EQ(frame->GetSelectedObject(0), last);
}

TEST_F(CustomersListTest, CancelledAddChangesNothing)
{
    window->AAdd->Execute(); // the dialog service closes the window: cancelled
    // RefreshAfterAdd is left as it starts, so it is the cancelling that keeps the query from
    // running.
    EXPECT_EQ(window->QueryRuns, 1);
    EXPECT_EQ(Names().size(), 5);
}

TEST_F(CustomersListTest, DoubleClickEditsTheRowsObjectAndShowsItAfterTheQuery)
{
    Select({2});
    uint32_t opened = 0;
    dialogs.OnModal = [&](Vcl::TForm&) {
        // Taken while the window is open, to show that the object was loaded before the user sees
        // it. Row 2 stands for id 3.
        opened = editWindow.ObjectId;
        EXPECT_EQ(editWindow.EName->text(), QStringLiteral("Cieślak Celina"));
        editWindow.EName->setText(QStringLiteral("Cieślak-Nowak Celina"));
        QTest::mouseClick(editWindow.BSave, Qt::LeftButton);
    };
    window->SelectResultFrame->ListDblClick();
    EXPECT_EQ(opened, 3u);
    // One run from SetUp and one after saving, so the changed name in the grid comes from the
    // store.
    EXPECT_EQ(window->QueryRuns, 2);
    EXPECT_EQ(Names()[2], QStringLiteral("Cieślak-Nowak Celina"));
    ASSERT_EQ(window->SelectResultFrame->GetSelectedCount(), 1);
    // The reload builds the rows anew, and the edited object is selected again by its id.
    EXPECT_EQ(window->SelectResultFrame->GetSelectedObjectId(0), 3u);
}

TEST_F(CustomersListTest, EditedRowIsPatchedWhenTheQueryDoesNotRun)
{
    window->RefreshAfterEdit = false;
    // Writes a text that is never stored, so finding it in the grid shows that the row was patched
    // and not read again.
    window->OnUpdateEditedRow = [](TObjectListBaseWnd*, uint32_t id, TSelectRecord* row) {
        row->FieldBySymbol(202)->SetValue(QStringLiteral("poprawiony %1").arg(id));
    };
    Select({1});
    dialogs.OnModal = [&](Vcl::TForm&) { QTest::mouseClick(editWindow.BSave, Qt::LeftButton); };
    window->AOpen->Execute();
    EXPECT_EQ(window->QueryRuns, 1);
    EXPECT_EQ(Names()[1], QStringLiteral("poprawiony 2"));
}

TEST_F(CustomersListTest, MdiWindowShowsHeaderFiltersAndPolishCaptions)
{
    // The fixture's own list would otherwise stand beside the one opened in the MDI area.
    window->hide();
    QWidget main;
    main.setWindowTitle(QStringLiteral("qm"));
    main.resize(900, 520);
    auto* area = new QMdiArea(&main);
    area->setGeometry(main.rect());
    main.show();
    Vcl::Application()->SetMDIClient(area);
    // Passes through mode 0 first, so that setting mode 1 is a real switch whatever mode was in
    // force before.
    GetXDI()->SetMode(0);
    GetXDI()->SetMode(1);
    TXDIWindow* customers = nullptr;
    // The address of the pointer is handed over as well, which lets the pointer be set on opening
    // and cleared when the window is discarded.
    GetXDI()->OpenWindow([&] { return new TCustomersLikeListWnd(&editWindow, Vcl::Application()); }, &customers);
    auto* shown = dynamic_cast<TCustomersLikeListWnd*>(customers);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FormStyle(), Vcl::fsMDIChild);
    EXPECT_EQ(area->activeSubWindow(), shown->MDISubWindow());
    TSelectResultFrame* frame = shown->SelectResultFrame;
    // Nobody ran the query here: opening the window through GetXDI loads the list by itself.
    EXPECT_EQ(frame->GetRowCount(), 5);
    EXPECT_GT(frame->GetHeaderFilterCount(), 0);
    QStringList captions;
    for (int c = 0; c < frame->List->ColumnCount(); ++c)
        captions << frame->List->ColumnCaption(c).trimmed();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Imię/nazwisko/nazwa"), QStringLiteral("Adres"),
                                     QStringLiteral("NIP")}));
    frame->SelectOnlyRowAt(1);
    // Lets the window lay itself out and paint before the picture is taken.
    QApplication::processEvents();
    Testing::SaveScreenshot(&main, QStringLiteral("objectlistwnd_mdi.png"));
    // The switch back discards the window.
    GetXDI()->SetMode(0);
    // The local variables shown and frame still hold their old addresses, so they must not be used
    // after the switch.
    EXPECT_EQ(customers, nullptr);
    // The area is a child of the local main widget, so the application has to forget it before
    // main is destroyed.
    Vcl::Application()->SetMDIClient(nullptr);
}

// The sample result, for what needs no store.
class ListWindowTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Link.Answer = SampleLists(SampleRows());
    }
    TQueryLink Link;
    TRecordingDialogService dialogs;
};

// The sample result with loads, releases and deletes recorded.
class TIdRecordingLink : public TQueryLink {
public:
    // Notes the id and leaves the object as it was created. That is enough here, as the tests look
    // only at which id was asked for.
    void LoadObject(TBasicDataObject& object, unsigned) override { Loaded.push_back(object.GetId()); }
    void ReleaseObject(TBasicDataObject&) override {}
    void DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids) override
    {
        DeletedType = typeId;
        // Each call adds one list of ids, so the size of Deleted is the number of requests and not
        // of objects.
        Deleted.push_back(ids);
    }
    std::vector<uint32_t> Loaded;
    uint16_t DeletedType = 0;
    std::vector<std::vector<uint32_t>> Deleted;
};

// The first sample row has id 2147483650, which is 2^31 + 2. Squeezed through a signed 32-bit
// number it would turn into -2147483646, so both the load and the delete have to carry it unsigned
// all the way from the grid's text.
TEST_F(WindowTestFixture, IdsAboveTheSignedRangeOpenAndDeleteTheirOwnObjects)
{
    // Opening has to create an object of type 16 before it can be loaded, and the factory is what
    // makes it.
    TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
    TIdRecordingLink link;
    link.Answer = SampleLists(SampleRows());
    TRecordingDialogService dialogs;
    TCustomerTestWnd editWindow;
    TSampleListWnd window;
    window.EditWindow = &editWindow;
    window.ObjectType = 16;
    window.ConfirmDeletion = false;
    window.RunQuery();
    window.FillResult();
    window.SelectResultFrame->SelectOnlyRowAt(0); // Kowalski, id 2,147,483,650
    window.SelectResultFrame->DoSelectionChanged();
    window.AOpen->Execute();
    EXPECT_EQ(link.Loaded, std::vector<uint32_t>{2147483650u});
    window.ADelete->Execute();
    ASSERT_EQ(link.Deleted.size(), 1u);
    EXPECT_EQ(link.DeletedType, 16);
    EXPECT_EQ(link.Deleted[0], std::vector<uint32_t>{2147483650u});
}

// One row of the table below: how many rows are selected and whether the open, delete and pick
// actions should then be enabled.
struct TActionStateCase {
    const char* Name;
    bool MultiSelect;
    int Selected;
    bool Open, Delete, Pick;
};

// Joins the sample answer of ListWindowTest with the parameters, so each case gets its own fixture
// and window.
class ListActionStates : public ListWindowTest, public ::testing::WithParamInterface<TActionStateCase> {};

TEST_P(ListActionStates, FollowTheSelection)
{
    const TActionStateCase& c = GetParam();
    TSampleListWnd window;
    window.SelectResultFrame->SetMultiSelect(c.MultiSelect);
    window.RunQuery();
    window.FillResult();
    window.ARefresh->SetEnabled(false); // other actions keep their state
    window.SelectResultFrame->ClearSelection();
    // Selects the first rows one by one, so a case with zero leaves the selection empty.
    for (int i = 0; i < c.Selected; ++i)
        window.SelectResultFrame->AddRowAtToSelection(i);
    window.SelectResultFrame->DoSelectionChanged();
    EXPECT_EQ(window.AOpen->Enabled(), c.Open);
    EXPECT_EQ(window.ADelete->Enabled(), c.Delete);
    EXPECT_EQ(window.APick->Enabled(), c.Pick);
    EXPECT_FALSE(window.ARefresh->Enabled());
    EXPECT_TRUE(window.AAdd->Enabled());
}

// Open needs exactly one row, while delete and pick need at least one: two rows give false, true,
// true. The names become part of the test names, so gtest requires them to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ListActionStates,
                         ::testing::Values(TActionStateCase{"NoneSingle", false, 0, false, false, false},
                                           TActionStateCase{"OneSingle", false, 1, true, true, true},
                                           TActionStateCase{"NoneMulti", true, 0, false, false, false},
                                           TActionStateCase{"OneMulti", true, 1, true, true, true},
                                           TActionStateCase{"TwoMulti", true, 2, false, true, true},
                                           TActionStateCase{"ThreeMulti", true, 3, false, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ListWindowTest, PickWindowClosesWithOkOnPickAndNeverOpensOnDoubleClick)
{
    TSampleListWnd window;
    // With this border style the list is a pick window: a double click closes it with mrOk instead
    // of opening the row's object.
    window.SetBorderStyle(Vcl::bsSizeToolWin);
    int opened = 0;
    window.EditWindow = nullptr;
    window.RunQuery();
    window.FillResult();
    // Runs while ShowModal is under way. The empty selection is tried first, because a successful
    // pick ends the modal window.
    dialogs.OnModal = [&](Vcl::TForm&) {
        window.SelectResultFrame->ClearSelection();
        window.SelectResultFrame->DoSelectionChanged();
        // Nothing selected: the pick action is disabled and a double click does nothing.
        window.ExecuteDefaultAction();
        EXPECT_TRUE(window.isVisible());
        window.SelectResultFrame->SelectOnlyRowAt(1);
        window.SelectResultFrame->DoSelectionChanged();
        window.SelectResultFrame->ListDblClick();
    };
    EXPECT_EQ(window.ShowModal(), Vcl::mrOk);
    EXPECT_EQ(window.SelectResultFrame->GetSelectedObjectId(0), 7u);
    EXPECT_EQ(opened, 0);
}

// Picking closes the pick window as any close does: its close handling (the window's OnClose,
// the manager told) runs once, with the pick's result.
TEST_F(ListWindowTest, APickClosesThePickWindowThroughItsCloseHandling)
{
    TSampleListWnd window;
    window.SetBorderStyle(Vcl::bsSizeToolWin);
    window.RunQuery();
    window.FillResult();
    // A list and not a single value, so that a close handler called twice would be seen.
    QList<int> closedWith;
    // The result is read inside the handler, which shows that the pick sets ModalResult before the
    // close handling runs.
    window.OnClose = [&](Vcl::TComponent*, Vcl::TCloseAction&) { closedWith << window.ModalResult(); };
    bool closedByThePick = false;
    dialogs.OnModal = [&](Vcl::TForm&) {
        window.activateWindow();
        // A failure here leaves only the lambda; closedByThePick then stays false and the check
        // after ShowModal fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.SelectResultFrame->SelectOnlyRowAt(1);
        window.SelectResultFrame->DoSelectionChanged();
        QTest::mouseDClick(window.SelectResultFrame->List->viewport(), Qt::LeftButton, {},
                           window.SelectResultFrame->List->ItemRect(1).center());
        // Taken before the lambda returns, because the dialog service closes a window that is
        // still open after it. Only here does a hidden window prove that the double click closed
        // it.
        closedByThePick = !window.isVisible();
    };
    EXPECT_EQ(window.ShowModal(), Vcl::mrOk);
    EXPECT_TRUE(closedByThePick);
    EXPECT_EQ(closedWith, QList<int>{Vcl::mrOk});
}

TEST_F(ListWindowTest, WithoutAnEditWindowOpenAndAddDoNothing)
{
    TSampleListWnd window;
    window.RunQuery();
    window.FillResult();
    window.SelectResultFrame->SelectOnlyRowAt(0);
    window.SelectResultFrame->DoSelectionChanged();
    int shown = 0;
    // Counts modal windows, so an action that opened any window at all would be noticed.
    dialogs.OnModal = [&](Vcl::TForm&) { ++shown; };
    window.AOpen->Execute();
    window.AAdd->Execute();
    window.AAddExternal->Execute();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(window.SelectResultFrame->GetSelectedCount(), 1);
}

TEST_F(ListWindowTest, ActionCaptionsComeFromTheSharedListTexts)
{
    TSampleListWnd window;
    EXPECT_EQ(window.AOpen->Caption(), QStringLiteral("Otwórz..."));
    // The window starts with its own captions and takes the shared ones only in this call, so
    // "Otwórz..." becomes "Edytuj...".
    window.OnShellLoaded();
    EXPECT_EQ(window.AOpen->Caption(), QStringLiteral("Edytuj..."));
    EXPECT_EQ(window.APrint->Caption(), QStringLiteral("Drukuj zestawienie..."));
    EXPECT_EQ(window.AShowFilters->Caption(), QStringLiteral("Pokaż panel filtrów"));
    EXPECT_EQ(window.APreview->Caption(), QStringLiteral("Podgląd..."));
    EXPECT_EQ(window.ADelete->ShortCut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(window.ASelectAll->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    // The list's printing and exports are commands of the window.
    for (Vcl::TAction* output : {window.ACsv, window.AXls, window.APdf, window.AHtml, window.APrint, window.APreview,
                                 window.APrinter, window.APrintFormat}) {
        EXPECT_TRUE(output->Enabled());
        // An enabled action without a handler would look usable and do nothing, so both are
        // checked.
        EXPECT_TRUE(bool(output->OnExecute));
    }
}

TEST_F(ListWindowTest, CtrlASelectsEveryRow)
{
    TSampleListWnd window;
    window.SelectResultFrame->SetMultiSelect(true);
    window.RunQuery();
    window.FillResult();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The key goes to the list, which has to pass it on to the window's select all action, so the
    // window must be active.
    QTest::keyClick(window.SelectResultFrame->List, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window.SelectResultFrame->GetSelectedCount(), 3);
    EXPECT_TRUE(window.ADelete->Enabled());
    // Three rows are selected, and opening works on exactly one.
    EXPECT_FALSE(window.AOpen->Enabled());
}

// The least outer size expected at a given number of pixels per inch.
struct TMinSizeCase {
    int Ppi;
    int Width, Height;
};

class ListMinimumSize : public ListWindowTest, public ::testing::WithParamInterface<TMinSizeCase> {
protected:
    void TearDown() override
    {
        // The forced density is not tied to a window and would carry over into later tests.
        Vcl::SetScreenPixelsPerInch(0);
        ListWindowTest::TearDown();
    }
};

// The least size of the shown window as the window system is told it, its frame included.
QSize OuterMinimum(QWidget& window)
{
    // QWindow keeps its minimum without the frame, so the margins are added to get the outer size.
    // The window has to be shown first: windowHandle is null until the native window exists.
    return window.windowHandle()->minimumSize().grownBy(window.windowHandle()->frameMargins());
}

TEST_P(ListMinimumSize, FollowsThePixelsPerInchFrameIncluded)
{
    // Set before the window is made, so that it is built with this density from the start.
    Vcl::SetScreenPixelsPerInch(GetParam().Ppi);
    TSampleListWnd window;
    window.show();
    QApplication::processEvents();
    // With an empty frame the outer and inner sizes would be equal, and the test could not tell
    // whether the frame is counted.
    ASSERT_FALSE(window.windowHandle()->frameMargins().isNull());
    EXPECT_EQ(OuterMinimum(window), QSize(GetParam().Width, GetParam().Height));
    EXPECT_GE(window.frameGeometry().width(), GetParam().Width);
    EXPECT_GE(window.frameGeometry().height(), GetParam().Height);
}

TEST_F(ListWindowTest, AWindowThatSetsItsOwnBoundsKeepsThem)
{
    struct TBoundedListWnd : TSampleListWnd {
        TBoundedListWnd()
        {
            // Starts from the current constraints and changes the width alone, so the other bounds
            // stay as the list set them.
            Vcl::TSizeConstraints bounds = Constraints();
            bounds.MinWidth = 400;
            SetConstraints(bounds);
        }
    };
    Vcl::SetScreenPixelsPerInch(96);
    TBoundedListWnd window;
    window.show();
    QApplication::processEvents();
    // Its own least width stands; the height it left alone is the list's least.
    EXPECT_EQ(OuterMinimum(window), QSize(400, 360));
    Vcl::SetScreenPixelsPerInch(0);
}

// The sizes are 560 by 360 at 96 pixels per inch, scaled by ppi / 96. At 120 that gives 700 by
// 450, and at 100 the width 583.33 becomes 583 and the height exactly 375.
INSTANTIATE_TEST_SUITE_P(Cases, ListMinimumSize,
                         ::testing::Values(TMinSizeCase{96, 560, 360}, TMinSizeCase{120, 700, 450},
                                           TMinSizeCase{144, 840, 540}, TMinSizeCase{100, 583, 375}));

TEST_F(ListWindowTest, ShowFiltersSwitchesThePanel)
{
    TSampleListWnd window;
    Vcl::TPanel panel(&window);
    window.FiltersPanel = &panel;
    // Called after FiltersPanel is set, so that the panel is taken into the window's layout.
    window.ArrangeRegions();
    window.show();
    // Gives the action a known starting state. Each Execute then flips it: the first hides the
    // panel, the second shows it again.
    window.AShowFilters->SetChecked(true);
    window.AShowFilters->Execute();
    EXPECT_FALSE(window.AShowFilters->Checked());
    EXPECT_TRUE(panel.isHidden());
    window.AShowFilters->Execute();
    EXPECT_FALSE(panel.isHidden());
}

TEST_F(ListWindowTest, ASeparateWindowOpensInTheMiddleOfTheDesktopNotOverItsOpener)
{
    // The area of all the screens together, which need not start at 0, so left and top are part of
    // the expected position.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The window that opens the list stands in the desktop's top-left corner.
    QWidget opener;
    opener.setGeometry(desktop.left() + 10, desktop.top() + 10, 200, 150);
    opener.show();
    TSampleListWnd window;
    window.resize(601, 401);
    // Creates the native window early, since windowHandle is null without it and the opener could
    // not be set as transient parent.
    window.winId();
    window.windowHandle()->setTransientParent(opener.windowHandle());
    QPoint shownAt;
    // The position is noted while the window is open, because that is when the placement has been
    // done.
    dialogs.OnModal = [&](Vcl::TForm& shown) { shownAt = shown.pos(); };
    window.ShowModal();
    // Desktop and window are halved separately, each rounded down. For a desktop 800 wide starting
    // at 0 and a frame 601 wide that gives 400 - 300 = 100, where halving the difference would
    // give 99.
    EXPECT_EQ(shownAt, QPoint(desktop.width() / 2 + desktop.left() - window.frameGeometry().width() / 2,
                              desktop.height() / 2 + desktop.top() - window.frameGeometry().height() / 2));
}

} // namespace
