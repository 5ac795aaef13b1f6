/*
 * Exercises the frame that shows a record's items as rows: adding, picking from a second window,
 * deleting, moving, editing and saving. The fixture stores three items, opens the record window on
 * them and answers modal windows through dialogs.OnModal, so PickObjects and ShowModal run to
 * their end without a user. Tests compare three layers that may differ: the rows in the list view,
 * the objects in the record's items list, and what reaches the stored data. A deleted stored item,
 * for instance, leaves the rows at once but stays in the items list, marked, until the record is
 * saved.
 */
#include "gui/lists/objectsframe.h"

#include "embeddedlists.h"
#include "gui/framework/smartlistbar.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Embeddedlists;

namespace {

// The edit window opened on the stored record, with the pick window of stored items.
class ObjectsFrameTest : public EmbeddedListsFixture {
protected:
    void SetUp() override
    {
        EmbeddedListsFixture::SetUp();
        // The ids are kept because FindById still reaches an object after its row has moved or
        // gone.
        drill = StoreItem("FV 12/2026", "Wiertarka");
        ladder = StoreItem("FV 13/2026", "Drabina");
        desk = StoreItem("FV 14/2026", "Biurko");
        wnd = std::make_unique<TEquipmentRecordTestWnd>();
        wnd->ObjectId = 1;
        wnd->SetMode(1);
        wnd->Frame->SetPickWindow(&pick);
        // The pick window: the user picks the rows the test names and presses the pick button.
        dialogs.OnModal = [this](Vcl::TForm& form) {
            // The same hook serves both windows: the pick window is answered from pickRows, the
            // record window by the test's own act.
            if (&form == &pick) {
                TSelectResultFrame* result = pick.SelectResultFrame;
                // A selection left from an earlier pick would otherwise be picked again.
                result->ClearSelection();
                for (int row : pickRows)
                    result->AddRowAtToSelection(row);
                // The rows are added to the selection from code, so the change is announced once,
                // after the last of them.
                result->DoSelectionChanged();
                pick.PickObject();
            } else if (&form == wnd.get() && act) {
                act();
            }
        };
    }
    void TearDown() override
    {
        // The record window goes first, while what the base fixture set up still exists.
        wnd.reset();
        EmbeddedListsFixture::TearDown();
    }
    TItemsFrame* Frame() const { return wnd->Frame; }
    Qmdataspace::TEquipmentRecordItemsList* List() const { return wnd->Record()->GetItems(); }
    TSmartListItem* Row(int i) const { return Frame()->ListView->Items()->Items(i); }
    // Counts the rows shown; List()->GetCount() also counts objects marked as deleted, so the two
    // differ after a stored item is deleted.
    int RowCount() const { return Frame()->ListView->Items()->Count(); }
    QStringList RowNames() const
    {
        QStringList names;
        for (int i = 0; i < RowCount(); ++i)
            names << Row(i)->Values(2).AsString();
        return names;
    }
    // The user types a name into a row's cell.
    static void TypeName(TSmartListItem* row, const char* name)
    {
        row->DoValueChanged(TSmartListValue(QString::fromUtf8(name)), 2);
    }

    uint32_t drill = 0;
    uint32_t ladder = 0;
    uint32_t desk = 0;
    // Declared before wnd, so it is destroyed after it: the frame in wnd is given a pointer to
    // this window.
    TEquipmentPickTestWnd pick;
    std::unique_ptr<TEquipmentRecordTestWnd> wnd;
    // Unless a test says otherwise, the first row of the pick window is picked, which is the
    // drill.
    QList<int> pickRows{0};
    // What the user does while the record window is modal. It has to end with a click that closes
    // the window, as ShowModal's result comes from that button.
    std::function<void()> act;
};

TEST_F(ObjectsFrameTest, ShowsTheStoredItemsWithTheFormsTexts)
{
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Drabina"),
                                       QStringLiteral("Biurko")}));
    EXPECT_EQ(Frame()->BAdd->Caption(), QStringLiteral("Dodaj"));
    EXPECT_EQ(Frame()->SBPick->Caption(), QStringLiteral("Słownik..."));
    // A row's Data is the very object held in the items list, not a copy of it.
    EXPECT_EQ(Row(0)->Data(), List()->FindById(drill));
    EXPECT_EQ(Frame()->ListView->font().pointSize(), 10); // 10 points at 96 dpi
}

TEST_F(ObjectsFrameTest, PickModeZeroCopiesTheStoredObjectEveryTime)
{
    TBasicDataObject* first = Frame()->PickObjects();
    TBasicDataObject* second = Frame()->PickObjects();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (TBasicDataObject* copy : {first, second}) {
        // Id 0 together with the inserted state marks an object that is not stored yet; the copy
        // must not carry over the id of the item it came from.
        EXPECT_EQ(copy->GetId(), 0u);
        EXPECT_TRUE(copy->IsInserted());
        EXPECT_EQ(static_cast<TEquipmentRecordItem*>(copy)->Name.GetValue(), QStringLiteral("Wiertarka"));
    }
    // Three stored items and two copies. The stored one is looked up again below to show that
    // copying left it as it was.
    EXPECT_EQ(List()->GetCount(), 5u);
    const auto* stored = static_cast<TEquipmentRecordItem*>(List()->FindById(drill));
    EXPECT_FALSE(stored->IsInserted());
    EXPECT_EQ(stored->Name.GetValue(), QStringLiteral("Wiertarka"));
    EXPECT_EQ(RowCount(), 5);
    EXPECT_EQ(Row(4)->Data(), second);
    // The pick window was opened once for each call.
    EXPECT_EQ(dialogs.Modal, (QStringList{pick.Name(), pick.Name()}));
}

// A row picked from "Słownik..." takes the focus in its first cell, as a row added with
// "Dodaj" does, although the list was under update while it was added.
TEST_F(ObjectsFrameTest, APickedRowTakesTheFocusInItsFirstCell)
{
    // Three items from SetUp and these twelve make 15 rows, so the picked one becomes row 15, the
    // sixteenth.
    for (int i = 0; i < 12; ++i)
        StoreItem("FV 20/2026", "Regał");
    // A new window is filled from the data as it stands now, and needs the pick window set again.
    wnd = std::make_unique<TEquipmentRecordTestWnd>();
    wnd->ObjectId = 1;
    wnd->SetMode(1);
    wnd->Frame->SetPickWindow(&pick);
    wnd->resize(640, 480);
    wnd->show();
    wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
    Testing::ClickThroughWindow(Frame()->SBPick);
    ASSERT_EQ(RowCount(), 16);
    // The row needs its Bar, since the focused widget is looked for among the Bar's children.
    TSmartListItem* picked = Row(15);
    ASSERT_NE(picked->Bar(), nullptr);
    // The window the pick window stood over is the active one again.
    wnd->activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, so the test
    // waits for that before reading it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd.get()));
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused && picked->Bar()->isAncestorOf(focused));
}

TEST_F(ObjectsFrameTest, SeveralRowsPickedInOneBatchLoad)
{
    Frame()->LoadPickedInBatch = true;
    Frame()->MultiPick = true;
    // Rows 1 and 2 of the pick window are the ladder and the desk.
    pickRows = {1, 2};
    TBasicDataObject* last = Frame()->PickObjects();
    ASSERT_NE(last, nullptr);
    // MultiPick is set on the frame, but it takes effect in the pick window, which has to accept
    // more than one selected row.
    EXPECT_TRUE(pick.SelectResultFrame->GetMultiSelect());
    // The first three rows are the stored items, so what remains is the batch, in the order
    // picked.
    EXPECT_EQ(RowNames().mid(3), (QStringList{QStringLiteral("Drabina"), QStringLiteral("Biurko")}));
    EXPECT_EQ(last->GetId(), 0u);
}

TEST_F(ObjectsFrameTest, RefusedOrCancelledPicksAddNothingAndArrangeTheList)
{
    int rejected = 0;
    // The hook answers through its reference argument; the counter shows that it was asked once
    // for the one picked row.
    Frame()->OnRejectPickedObject = [&](TObjectsFrame*, TBasicDataObject*, bool& reject) {
        ++rejected;
        reject = true;
    };
    EXPECT_EQ(Frame()->PickObjects(), nullptr);
    EXPECT_EQ(rejected, 1);
    // Each hook is taken off before the next is tried, so that every refusal has a single cause.
    Frame()->OnRejectPickedObject = nullptr;
    Frame()->OnAcceptNewObject = [](TObjectsFrame*, TBasicDataObject*, bool& accept) { accept = false; };
    EXPECT_EQ(Frame()->PickObjects(), nullptr);
    Frame()->OnAcceptNewObject = nullptr;
    pickRows = {}; // nothing picked: the window stays open and the user closes it
    // A cancelled pick, and one without a pick window, arrange the list all the same.
    Frame()->ListView->AutoArrange = false;
    // AutoArrange was switched off just before, so finding it on afterwards can only be the work
    // of this call.
    EXPECT_EQ(Frame()->PickObjects(), nullptr);
    EXPECT_TRUE(Frame()->ListView->AutoArrange);
    Frame()->SetPickWindow(nullptr);
    Frame()->ListView->AutoArrange = false;
    EXPECT_EQ(Frame()->PickObjects(), nullptr);
    EXPECT_TRUE(Frame()->ListView->AutoArrange);
    Frame()->SetPickWindow(&pick);
    // This hook is asked before the pick window opens, unlike the two above, which judge an object
    // already picked.
    Frame()->OnCanPick = [](TObjectsFrame*, bool& allow) { allow = false; };
    EXPECT_EQ(Frame()->PickObjects(), nullptr);
    // None of the refused objects was left behind, neither in the items list nor as a row.
    EXPECT_EQ(List()->GetCount(), 3u);
    EXPECT_EQ(RowCount(), 3);
    EXPECT_TRUE(Frame()->ListView->AutoArrange);
    // Of the five calls, only the rejected, the unaccepted and the cancelled one opened the
    // window; the call without a pick window and the forbidden one did not.
    EXPECT_EQ(dialogs.Modal.size(), 3);
}

TEST_F(ObjectsFrameTest, AddObjectAsksTheHooksAndAppendsAnInsertedObject)
{
    int added = 0;
    Frame()->OnObjectAdded = [&](TObjectsFrame*, TBasicDataObject*) { ++added; };
    // The hook fills in the new object before its row is shown, so the name set here appears in
    // row 3.
    Frame()->OnInitNewObject = [](TObjectsFrame*, TBasicDataObject* object, bool& accept) {
        static_cast<TEquipmentRecordItem*>(object)->Name.SetValue(QStringLiteral("Nowy"));
        accept = true;
    };
    TBasicDataObject* object = Frame()->AddObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsInserted());
    EXPECT_EQ(RowCount(), 4);
    EXPECT_EQ(Row(3)->Values(2).AsString(), QStringLiteral("Nowy"));
    EXPECT_EQ(added, 1);
    // Here the object is refused after it was made, while OnCanAddObject below refuses before
    // there is one. Either way AddObject returns null.
    Frame()->OnInitNewObject = [](TObjectsFrame*, TBasicDataObject*, bool& accept) { accept = false; };
    EXPECT_EQ(Frame()->AddObject(), nullptr);
    Frame()->OnCanAddObject = [](TObjectsFrame*, bool& allow) { allow = false; };
    EXPECT_EQ(Frame()->AddObject(), nullptr);
    // Still the three stored items and the one accepted: the refused object does not stay in the
    // list, and OnObjectAdded was not called for it.
    EXPECT_EQ(List()->GetCount(), 4u);
    EXPECT_EQ(added, 1);
}

TEST_F(ObjectsFrameTest, DeletingAnAddedRowDropsItsObjectAndAStoredOneIsOnlyMarked)
{
    TBasicDataObject* added = Frame()->AddObject();
    ASSERT_NE(added, nullptr);
    std::vector<TBasicDataObject*> deleted;
    Frame()->OnObjectDeleted = [&](TObjectsFrame*, TBasicDataObject* object) { deleted.push_back(object); };
    int changes = 0;
    Frame()->OnListChanged = [&](TObjectsFrame*) { ++changes; };
    // The rows are checked from the bottom up, yet the deletions below are reported from the top
    // down: the ladder, then the added object.
    Row(3)->SetChecked(true); // the added one
    Row(1)->SetChecked(true); // the stored ladder
    EXPECT_TRUE(Frame()->DeleteChecked());
    // The added object is compared by its address only, as it is no longer in the list.
    EXPECT_EQ(deleted, (std::vector<TBasicDataObject*>{List()->FindById(ladder), added}));
    EXPECT_EQ(List()->GetCount(), 3u); // the added object is gone, the ladder stays marked
    EXPECT_LT(List()->IndexOf(added), 0);
    EXPECT_TRUE(List()->FindById(ladder)->IsDeleted());
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Biurko")}));
    // One notice for the whole deletion, not one per row.
    EXPECT_EQ(changes, 1);
    // Rebuilding makes rows from the items list, where the ladder still stands, so an object
    // marked as deleted has to be passed over.
    Frame()->Rebuild();
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Biurko")}));
}

TEST_F(ObjectsFrameTest, TheListsOwnRowDeletionAsksTheFrame)
{
    bool allow = false;
    // The hook reads allow by reference, so changing the variable changes the answer without
    // setting the hook again.
    Frame()->OnCanDeleteObject = [&](TObjectsFrame*, TBasicDataObject*, bool& answer) { answer = allow; };
    Frame()->ListView->Items()->Delete(Row(0));
    // A refusal leaves both sides alone: the row stays and its object is not marked.
    EXPECT_EQ(RowCount(), 3);
    EXPECT_FALSE(List()->FindById(drill)->IsDeleted());
    allow = true;
    Frame()->ListView->Items()->Delete(Row(0));
    EXPECT_EQ(RowCount(), 2);
    EXPECT_TRUE(List()->FindById(drill)->IsDeleted());
    // An added row deleted by the list: its object is freed once, after the row let go of it.
    TBasicDataObject* added = Frame()->AddObject();
    // Two rows were left after the deletion above, so the added one is row 2.
    Frame()->ListView->Items()->Delete(Row(2));
    EXPECT_LT(List()->IndexOf(added), 0);
    // The drill is marked but still counted, with the ladder and the desk.
    EXPECT_EQ(List()->GetCount(), 3u);
}

TEST_F(ObjectsFrameTest, DeleteSelectedAsksAndKeepsTheCellSelected)
{
    // The result is false only when the user declines; having nothing to delete counts as success.
    EXPECT_TRUE(Frame()->DeleteSelected()); // nothing selected: nothing asked
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    Frame()->ConfirmDeleteSelected = true;
    Frame()->ListView->NavigationMode = nmGrid;
    Frame()->Rebuild();
    // Selects the name cell of the last row, the case where the selection cannot stay at the same
    // index after the deletion.
    Frame()->ListView->Items()->Select(Row(2), 2);
    ASSERT_EQ(Frame()->ListView->Items()->Selected(), Row(2));
    dialogs.BoxAnswer = Vcl::IDNO;
    EXPECT_FALSE(Frame()->DeleteSelected());
    EXPECT_EQ(RowCount(), 3);
    dialogs.BoxAnswer = Vcl::IDYES;
    EXPECT_TRUE(Frame()->DeleteSelected());
    // Both calls asked: the declined one and the confirmed one. The call with nothing selected
    // added no box.
    ASSERT_EQ(dialogs.Boxes.size(), 2);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Na pewno usunąć zaznaczony element?"));
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Drabina")}));
    EXPECT_TRUE(List()->FindById(desk)->IsDeleted());
    EXPECT_EQ(Frame()->ListView->Items()->Selected(), Row(1)); // past the end: the last row
}

TEST_F(ObjectsFrameTest, DeleteCheckedAsksWithTheOwnersQuestion)
{
    Frame()->ConfirmDeleteChecked = true;
    Row(0)->SetChecked(true);
    dialogs.BoxAnswer = Vcl::IDNO;
    EXPECT_FALSE(Frame()->DeleteChecked());
    // A prompt of the owner replaces the standard question, which was shown in the first call. The
    // row is still checked, as declining changed nothing.
    Frame()->DeleteCheckedPrompt = QStringLiteral("Usunąć przedmioty?");
    dialogs.BoxAnswer = Vcl::IDYES;
    EXPECT_TRUE(Frame()->DeleteChecked());
    ASSERT_EQ(dialogs.Boxes.size(), 2);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Na pewno usunąć zaznaczone elementy?"));
    EXPECT_EQ(dialogs.Boxes[1].Text, QStringLiteral("Usunąć przedmioty?"));
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(ObjectsFrameTest, MovesAndSwapsCarryTheValuesAndTheChecks)
{
    std::vector<std::pair<TBasicDataObject*, TBasicDataObject*>> swapped;
    Frame()->OnObjectsSwapped = [&](TObjectsFrame*, TBasicDataObject* a, TBasicDataObject* b) {
        swapped.emplace_back(a, b);
    };
    // A row at the edge has no neighbour to change places with, so the move is refused and
    // OnObjectsSwapped is not called.
    EXPECT_FALSE(Frame()->MoveRowUp(Row(0)));
    EXPECT_FALSE(Frame()->MoveRowDown(Row(2)));
    EXPECT_FALSE(Frame()->MoveCheckedDown()); // none checked
    EXPECT_TRUE(swapped.empty());

    Row(0)->SetChecked(true);
    TypeName(Row(0), "Wiertarka udarowa"); // an edit not yet written back travels too
    EXPECT_TRUE(Frame()->MoveCheckedDown());
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Drabina"), QStringLiteral("Wiertarka udarowa"),
                                       QStringLiteral("Biurko")}));
    EXPECT_FALSE(Row(0)->Checked());
    EXPECT_TRUE(Row(1)->Checked());
    // The rows keep their objects; the objects swapped their contents.
    EXPECT_EQ(static_cast<TEquipmentRecordItem*>(List()->GetItem(1))->Name.GetValue(),
              QStringLiteral("Wiertarka udarowa"));
    ASSERT_EQ(swapped.size(), 1u);

    // The rows were Drabina, Wiertarka udarowa, Biurko; this move brings the checked drill to row
    // 2, the last.
    EXPECT_TRUE(Frame()->MoveCheckedDown());
    EXPECT_FALSE(Frame()->MoveCheckedDown()); // the last row does not move
    EXPECT_TRUE(Frame()->IsLastRowChecked());
    // SwapRows takes rows that are not neighbours as well. The check goes from row 2 to row 0
    // along with the drill.
    Frame()->SwapRows(Row(0), Row(2));
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka udarowa"), QStringLiteral("Biurko"),
                                       QStringLiteral("Drabina")}));
    EXPECT_TRUE(Frame()->IsFirstRowChecked());
    // Two moves and one direct swap; the refused moves were not reported.
    EXPECT_EQ(swapped.size(), 3u);

    Frame()->OnCanSwapObjects = [](TObjectsFrame*, TBasicDataObject*, TBasicDataObject*, bool& allow) {
        allow = false;
    };
    // Row 0 is checked and has a row below it, so only the hook can stop this move. SwapRows gives
    // no result, so its refusal is read from the names and the count.
    EXPECT_FALSE(Frame()->MoveCheckedDown());
    Frame()->SwapRows(Row(0), Row(1));
    EXPECT_EQ(RowNames().first(), QStringLiteral("Wiertarka udarowa"));
    EXPECT_EQ(swapped.size(), 3u);
}

TEST_F(ObjectsFrameTest, ColumnWidthsAndAlignmentsNeedOneValuePerColumn)
{
    // Both setters return the number of columns, 3, whether or not the values were used. A list of
    // another length is ignored as a whole: column 1 keeps its width of 150.
    EXPECT_EQ(Frame()->SetColumnWidths({0.5, 0.5}), 3);
    EXPECT_EQ(Frame()->ListView->Columns()->Columns(1)->Width(), 150);
    EXPECT_EQ(Frame()->SetColumnAlignments({taRightJustify}), 3);
    EXPECT_EQ(Frame()->ListView->Columns()->Columns(1)->Alignment(), taLeftJustify);
    EXPECT_EQ(Frame()->SetColumnWidths({0.1, 0.3, 0.6}), 3);
    // Widths are given as fractions of the space left after the vertical scroll bar, whether it is
    // shown or not. With 500 pixels available, 0.6 makes the third column 300 wide.
    const int available =
        Frame()->ListView->contentsRect().width() - Frame()->ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(Frame()->ListView->Columns()->Columns(2)->Width(), int(std::lround(available * 0.6)));
    EXPECT_EQ(Frame()->SetColumnAlignments({taCenter, taRightJustify, taCenter}), 3);
    EXPECT_EQ(Frame()->ListView->Columns()->Columns(1)->Alignment(), taRightJustify);
}

TEST_F(ObjectsFrameTest, RowEditsReachTheObjectsAndTheOwner)
{
    std::vector<int> changed;
    Frame()->OnObjectChanged = [&](TObjectsFrame*, TBasicDataObject*, int column) { changed.push_back(column); };
    TypeName(Row(1), "Drabina aluminiowa");
    // The owner is told the column at once, but the object below still has its old name: by
    // default the edit stays in the row.
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(static_cast<TEquipmentRecordItem*>(List()->FindById(ladder))->Name.GetValue(), QStringLiteral("Drabina"));
    // With this set, an edit is written to the object straight away and the row is refreshed from
    // it.
    Frame()->RefreshRowAfterEdit = true;
    TypeName(Row(1), "Drabina stalowa");
    EXPECT_EQ(static_cast<TEquipmentRecordItem*>(List()->FindById(ladder))->Name.GetValue(),
              QStringLiteral("Drabina stalowa"));
    // Both flags have to be down again after the edit.
    EXPECT_FALSE(Frame()->Updating);
    EXPECT_FALSE(Frame()->RowEditing);
}

TEST_F(ObjectsFrameTest, SaveReachesTheDataFileAndCancelRestores)
{
    // A session that is cancelled: nothing of it stays.
    act = [this] {
        Row(0)->SetChecked(true);
        Frame()->DeleteChecked();
        Frame()->AddObject();
        QTest::mouseClick(wnd->BCancel, Qt::LeftButton);
    };
    // Runs act through dialogs.OnModal, so the deletion, the new row and the click have all
    // happened when it returns.
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
    wnd->SetMode(1);
    // Reloading brings the three stored items back in their order: the deletion mark and the added
    // row were both dropped.
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Drabina"),
                                       QStringLiteral("Biurko")}));

    // A saved session: delete, add, copy, move; then Save.
    act = [this] {
        Row(1)->SetChecked(true);
        Frame()->DeleteChecked();
        Frame()->AddObject();
        // With Drabina gone the rows are Wiertarka and Biurko, so the added one is row 2.
        TypeName(Row(2), "Regał");
        // Copies the drill into row 3, as pickRows still holds 0.
        Frame()->PickObjects();
        Row(3)->DoValueChanged(TSmartListValue(true), 0); // the user checks the row
        // A click on a disabled button does nothing, so the row has to be checked first. The move
        // turns Regał, Wiertarka at rows 2 and 3 into Wiertarka, Regał.
        QTest::mouseClick(Frame()->BUp, Qt::LeftButton);
        Testing::SaveScreenshot(wnd.get(), QStringLiteral("objectscheckframe.png"));
        QTest::mouseClick(wnd->BSave, Qt::LeftButton);
    };
    ASSERT_EQ(wnd->ShowModal(), Vcl::mrOk);
    // Saving raised no message box.
    EXPECT_TRUE(dialogs.Boxes.isEmpty());

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("qm.dat"));
    store.SaveArchiveFile(file, true, Platform::FileKind::Private);
    // A second storage reads the file, so the names come from what was written and not from the
    // objects in memory.
    Dbstorage::TDBStorage reread;
    reread.SetDataSign("QM510MOR18");
    reread.SetArchiveSign("QM120MOR13_BCK");
    reread.LoadArchiveFile(file);
    QStringList names = StoredNames(reread);
    // This part asks only which items were saved, so the names are sorted; their order is checked
    // below. Wiertarka appears twice, as the stored item and its copy, and Drabina is gone.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Biurko"), QStringLiteral("Regał"), QStringLiteral("Wiertarka"),
                                  QStringLiteral("Wiertarka")}));

    // Opened again, the rows stand in the saved order.
    wnd->SetMode(1);
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Wiertarka"), QStringLiteral("Biurko"),
                                       QStringLiteral("Wiertarka"), QStringLiteral("Regał")}));
}

} // namespace
