// The equipment record window over qm's own store and data server: opening, adding and
// editing items through the editor, saving into the data file, the discard question, the
// book's renumbering brought in by the reconciliation, and the paper check of its printout.
#include "assetwindowstest.h"

#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tdateframe.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/windows/equipmentrecorditemsframe.h"
#include "ledger/windows/equipmentrecorditemwnd.h"
#include "ledger/windows/equipmentrecordwnd.h"
#include "platform/os/regionalsettings.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "storage/databaseclient.h"
#include "storage/globalcontainer.h"
#include "storage/request.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>

namespace {

using Qmdataspace::TBookItem;
using Qmdataspace::TEquipmentRecordItem;

// The store's table of book entries.
constexpr int kEquipmentTestEntryType = 18;

// Tests put book entries and equipment items straight into the store's containers, run the
// reconciliation where they need it, and open the record window with a function that plays the
// user. The item editor opens from inside that function, so its own handler has to be registered
// before Open is called. Results are read from the list's rows, the store, the data file read
// back, and the dialogs and printouts recorded on the way.
class EquipmentRecordWindow : public Assetwindowstest::AssetWindowsFixture {
protected:
    void SetUp() override
    {
        AssetWindowsFixture::SetUp();
        Translate(EquipmentRecordWnd());
        Translate(EquipmentRecordItemWnd());
    }
    Dbstorage::TGlobalContainer* Container(int typeId) const { return store.FindContainer(typeId); }
    // Returns the entry's id, which StoreItem takes as entryId to tie an item to this entry.
    uint32_t StoreEntry(int position)
    {
        auto* entry = new TBookItem;
        entry->Position.SetValue(position);
        Container(kEquipmentTestEntryType)->Insert(entry);
        return entry->GetId();
    }
    // Stores an item without going through the editor. The record is created first because the
    // item refers to it by RecordId 1. An entryId of 0 means no book entry, and the position is
    // stored as given, even if it differs from the entry's.
    void StoreItem(const char* name, uint32_t position, uint32_t entryId)
    {
        Qmdataspace::CreateEquipmentRecordIfMissing();
        auto* item = new TEquipmentRecordItem;
        item->Name.SetValue(QString::fromUtf8(name));
        item->DocumentNumber.SetValue(QStringLiteral("FV 1"));
        item->BookPosition.SetValue(position);
        item->BookItemId.SetValue(entryId);
        item->RecordId.SetValue(1);
        Container(TEquipmentRecordItem::TypeId)->Insert(item);
    }
    // The main window's reconciliation before it opens the record.
    void Reconcile()
    {
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        // The client is obtained by reference and its request is reused, so parameters from an
        // earlier call are cleared first.
        client.Request().Clear();
        client.Request().Add(QByteArrayLiteral("action"), QStringLiteral("51"));
        client.Request().Add(QByteArrayLiteral("exaction"), QStringLiteral("8"));
        // The returned text is not used; the tests see the effect in the items shown afterwards.
        client.ExecuteToText();
    }
    // Opens the record; act plays the user while it is shown.
    void Open(const std::function<void(TEquipmentRecordWnd&)>& act)
    {
        // act is copied into the handler, which stays registered after Open returns. The cast
        // relies on the key matching the form's name.
        dialogs.Handlers[QStringLiteral("EquipmentRecordWnd")] = [act](Vcl::TForm& form) {
            act(static_cast<TEquipmentRecordWnd&>(form));
        };
        ShowEquipmentRecordWindow(nullptr);
    }
    static TSmartListItem* Row(TEquipmentRecordWnd& w, int index)
    {
        return w.ItemsFrame->ListView->Items()->Items(index);
    }
    // Columns count from zero: 4 is the name, 6 the book position, 7 and 8 the liquidation date
    // and reason.
    static QString Cell(TEquipmentRecordWnd& w, int row, int column)
    {
        return Row(w, row)->Values(column).AsString();
    }
};

TEST_F(EquipmentRecordWindow, ACompanyWithoutARecordGetsAnEmptyOneInTheStore)
{
    ASSERT_EQ(Container(Qmdataspace::TEquipmentRecord::TypeId)->Count(), 0u);
    // -1 cannot be a row count, so the later check for 0 also proves that the handler ran.
    int rows = -1;
    Open([&](TEquipmentRecordWnd& w) {
        rows = w.ItemsFrame->ListView->Items()->Count();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ewidencja wyposażenia"));
        EXPECT_EQ(w.BPrint->text(), QStringLiteral("Drukuj"));
        w.BCancel->click();
    });
    EXPECT_EQ(rows, 0);
    // The record stays in the store although the window was closed with Cancel.
    EXPECT_EQ(Container(Qmdataspace::TEquipmentRecord::TypeId)->Count(), 1u);
}

TEST_F(EquipmentRecordWindow, AnItemAddedAndSavedReachesTheDataFile)
{
    dialogs.Handlers[QStringLiteral("EquipmentRecordItemWnd")] = [](Vcl::TForm& form) {
        auto& editor = static_cast<TEquipmentRecordItemWnd&>(form);
        // A new item has no book entry, so its position can be typed.
        EXPECT_TRUE(editor.EBookItemPos->isEnabled());
        QTest::keyClicks(editor.EDocumentSeqNo, QStringLiteral("FV 7/2024"));
        editor.EName->setText(QStringLiteral("Krzesło biurowe"));
        editor.EPrice->setText(QStringLiteral("12") + Platform::Regional().DecimalSeparator + QStringLiteral("349"));
        // Not a number, so the position is saved as 0.
        editor.EBookItemPos->setText(QStringLiteral("abc"));
        editor.BOK->click();
    };
    Open([&](TEquipmentRecordWnd& w) {
        w.ItemsFrame->BAdd->click();
        ASSERT_EQ(w.ItemsFrame->ListView->Items()->Count(), 1);
        EXPECT_EQ(Cell(w, 0, 1), QStringLiteral("1"));
        EXPECT_EQ(Cell(w, 0, 4), QStringLiteral("Krzesło biurowe"));
        // Column 7 shows this text for an item that is not liquidated.
        EXPECT_EQ(Cell(w, 0, 7), QStringLiteral("n/d"));
        w.BSave->click();
    });
    EXPECT_EQ(dataFileWrites, 1);
    // The data file is read into a separate storage object, so the checks below see what was
    // written and not what the open store holds in memory.
    std::unique_ptr<Dbstorage::TDBStorage> reloaded = Reloaded();
    Dbstorage::TGlobalContainer* items = reloaded->FindContainer(TEquipmentRecordItem::TypeId);
    ASSERT_EQ(items->Count(), 1u);
    auto* item = static_cast<TEquipmentRecordItem*>(items->GetObject(0));
    EXPECT_EQ(item->Name.GetValue(), QStringLiteral("Krzesło biurowe"));
    // 12.349 rounded to 12.35, in ten-thousandths.
    EXPECT_EQ(item->Cost.GetValue(), Currency::FromRaw(123500));
    EXPECT_EQ(item->BookPosition.GetValue(), 0u);
    EXPECT_EQ(item->RecordId.GetValue(), 1u);
}

TEST_F(EquipmentRecordWindow, ANewItemBelongsToTheRecordsListWhileItIsEditedAndIsAddedOnlyOnSave)
{
    TBasicDataObject* listOfRecord = nullptr;
    struct TAddCase {
        bool save;
        int rows;
    };
    // The cancelled round comes first and also ends with Save. Had its item slipped into the list,
    // the second round would show two rows instead of one.
    for (const TAddCase& added : {TAddCase{false, 0}, TAddCase{true, 1}}) {
        TBasicDataObject* parentWhileEdited = nullptr;
        TEquipmentRecordItem* edited = nullptr;
        dialogs.Handlers[QStringLiteral("EquipmentRecordItemWnd")] = [&](Vcl::TForm& form) {
            auto& editor = static_cast<TEquipmentRecordItemWnd&>(form);
            // Read while the editor is open, the only time a cancelled item can be looked at;
            // afterwards the pointer is compared with null but not followed.
            edited = editor.Item;
            parentWhileEdited = edited ? edited->GetParent() : nullptr;
            editor.EDocumentSeqNo->setText(QStringLiteral("FV 3"));
            editor.EName->setText(QStringLiteral("Biurko"));
            (added.save ? editor.BOK : editor.BCancel)->click();
        };
        int rows = -1;
        Open([&](TEquipmentRecordWnd& w) {
            // Taken before Add is clicked, from the same opening of the window as the parent it is
            // compared with.
            listOfRecord = w.Record->GetItems();
            w.ItemsFrame->BAdd->click();
            rows = w.ItemsFrame->ListView->Items()->Count();
            if (rows == 1)
                EXPECT_EQ(static_cast<TEquipmentRecordItem*>(Row(w, 0)->Data())->GetParent(), listOfRecord);
            w.BSave->click();
        });
        EXPECT_NE(edited, nullptr) << added.save;
        EXPECT_EQ(parentWhileEdited, listOfRecord) << added.save;
        EXPECT_EQ(rows, added.rows) << added.save;
    }
}

TEST_F(EquipmentRecordWindow, CancelAsksTheDiscardQuestionWhetherOrNotAnythingChangedAndNoKeepsTheWindow)
{
    StoreItem("Regał", 3, 0);
    const QString discard = QStringLiteral("Na pewno odrzucić zmiany?");
    // Nothing changed: asked all the same; No keeps the window, Yes closes it.
    dialogs.Answers = {Vcl::IDNO, Vcl::IDYES};
    bool stayed = false;
    Open([&](TEquipmentRecordWnd& w) {
        w.BCancel->click();
        // Has to be read between the two clicks, since the second one closes the window and sets a
        // result.
        stayed = w.ModalResult() == Vcl::mrNone;
        w.BCancel->click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.Texts, QStringList({discard, discard}));

    // A deletion that is then discarded: the item stays stored.
    dialogs.Texts.clear();
    // The first Yes confirms the deletion, the second the discarding.
    dialogs.Answers = {Vcl::IDYES, Vcl::IDYES};
    Open([&](TEquipmentRecordWnd& w) {
        // Delete works on ticked rows, so the row is ticked first.
        Row(w, 0)->SetChecked(true);
        w.ItemsFrame->BDelete->click();
        w.BCancel->click();
    });
    EXPECT_EQ(dialogs.Texts, QStringList({QStringLiteral("Na pewno usunąć zaznaczone elementy?"), discard}));
    EXPECT_EQ(Container(TEquipmentRecordItem::TypeId)->Count(), 1u);
    // Neither opening of the window wrote the data file.
    EXPECT_EQ(dataFileWrites, 0);
}

TEST_F(EquipmentRecordWindow, TheBookPositionFollowsItsEntryAndIsFreedWhenTheEntryGoes)
{
    // The item starts with its own copy of position 5 and a link to the entry. Moving the entry to
    // 9 leaves that copy behind until Reconcile brings it up to date.
    const uint32_t entry = StoreEntry(5);
    StoreItem("Monitor", 5, entry);
    // The month was renumbered: the entry is now the 9th.
    static_cast<TBookItem*>(Container(kEquipmentTestEntryType)->FindById(entry))->Position.SetValue(9);
    Reconcile();
    bool locked = false;
    dialogs.Handlers[QStringLiteral("EquipmentRecordItemWnd")] = [&](Vcl::TForm& form) {
        locked = !static_cast<TEquipmentRecordItemWnd&>(form).EBookItemPos->isEnabled();
    };
    QString shown;
    Open([&](TEquipmentRecordWnd& w) {
        shown = Cell(w, 0, 6);
        // Calls the row's click handler directly, which opens the editor and lets its handler
        // record whether the position is locked.
        w.ItemsFrame->OnItemClick(Row(w, 0));
        w.BSave->click();
    });
    EXPECT_EQ(shown, QStringLiteral("9"));
    EXPECT_TRUE(locked);

    // With the entry gone, Reconcile drops the link but keeps the last number: the row still shows
    // 9, and the field can be typed in again.
    Container(kEquipmentTestEntryType)->Remove(Container(kEquipmentTestEntryType)->FindById(entry));
    Reconcile();
    Open([&](TEquipmentRecordWnd& w) {
        shown = Cell(w, 0, 6);
        w.ItemsFrame->OnItemClick(Row(w, 0));
        w.BCancel->click();
    });
    EXPECT_EQ(shown, QStringLiteral("9"));
    // locked was true after the first opening, so false here also proves that the editor opened a
    // second time.
    EXPECT_FALSE(locked);
}

// The paper is as wide as A4, 210 mm, and only its height falls short, 280 mm against 297, so the
// height alone must cause the refusal.
TEST_F(EquipmentRecordWindow, PaperSmallerThanA4RefusesThePrintout)
{
    StoreItem("Regał", 3, 0);
    // 210 x 280 mm at 600 dpi.
    Markuptest::ScopedPrinter paper(4961, 6614, 600, 600);
    // Refused by an exception the window lets pass: the application shows it.
    Open([&](TEquipmentRecordWnd& w) {
        // mouseClick delivers events, so the exception surfaces within event handling, where the
        // application can take it; a direct click() would carry it back into this lambda.
        QTest::mouseClick(w.BPrint, Qt::LeftButton);
        QTest::mouseClick(w.BPreview, Qt::LeftButton);
        w.BCancel->click();
    });
    const QString refusal = QStringLiteral("Aby wydrukować lub zapisać do PDF ewidencję wyposażenia, należy wybrać w "
                                           "ustawieniach drukarki papier o rozmiarze co najmniej A4.");
    // Once for Print and once for Preview.
    EXPECT_EQ(dialogs.Texts.count(refusal), 2);
    EXPECT_TRUE(printing.Printed.isEmpty());
    EXPECT_TRUE(printing.Previewed.isEmpty());
}

TEST_F(EquipmentRecordWindow, PrintingSavesTheRecordFirstAndPrintsIt)
{
    StoreItem("Regał", 3, 0);
    // Kept in a named variable so that the A4 printer stays in place while the window is open.
    auto paper = Markuptest::A4At600();
    Open([&](TEquipmentRecordWnd& w) {
        w.BPrint->click();
        w.BCancel->click();
    });
    // Stops the test here if nothing was printed, as the next line indexes the first printout.
    ASSERT_EQ(printing.Printed.size(), 1);
    EXPECT_TRUE(printing.Printed[0].join(u'\n').contains(QStringLiteral("Rega")));
}

} // namespace

namespace {

TEST_F(EquipmentRecordWindow, AClickOnTheRowOpensItsItemAndTheRowShowsTheEdit)
{
    StoreItem("Regał", 3, 0);
    dialogs.Handlers[QStringLiteral("EquipmentRecordItemWnd")] = [](Vcl::TForm& form) {
        auto& editor = static_cast<TEquipmentRecordItemWnd&>(form);
        // StoreItem leaves the liquidation flag unset, so this click ticks the box.
        editor.CBLiquidated->click();
        editor.LiquidationDateFrame->SetDate(EncodeDate(2024, 1, 10));
        editor.ELiquidationReason->setText(QStringLiteral("zniszczenie"));
        editor.BOK->click();
    };
    Open([&](TEquipmentRecordWnd& w) {
        TSmartListItem* row = Row(w, 0);
        // The click below needs the row's bar; a failure leaves this lambda only, and the checks
        // after Open still run.
        ASSERT_NE(row->Bar(), nullptr);
        // The columns of the record and no column of row buttons: a click on the row opens it.
        EXPECT_EQ(w.ItemsFrame->ListView->Columns()->Count(), 9);
        EXPECT_EQ(w.ItemsFrame->ListView->UserActions()->Count(), 1);
        Testing::ClickThroughWindow(row->Bar());
        // Read again from the list after the editor has closed, so the row must have taken over
        // the edit; the date appears as day, month, year.
        EXPECT_EQ(Cell(w, 0, 7), QStringLiteral("10.01.2024"));
        EXPECT_EQ(Cell(w, 0, 8), QStringLiteral("zniszczenie"));
        Testing::SaveScreenshot(&w, QStringLiteral("equipmentrecordwnd.png"));
        w.BCancel->click();
    });
    // Names are recorded in opening order, so one click opened the editor exactly once, after the
    // record window.
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("EquipmentRecordWnd"), QStringLiteral("EquipmentRecordItemWnd")}));
}

TEST_F(EquipmentRecordWindow, AtItsDesignSizeTheListFitsItsView)
{
    StoreItem("Biurko narożne z nadstawką", 12, 0);
    StoreItem("Regał", 3, 0);
    Open([&](TEquipmentRecordWnd& w) {
        // Lets pending layout and resize events run before any widths are measured.
        QApplication::processEvents();
        // The fit below is meant for this width, so a changed window size shows up here first.
        EXPECT_EQ(w.width(), 900);
        TSmartListView* list = w.ItemsFrame->ListView;
        // The columns share the list's width less a vertical scroll bar: nothing to scroll sideways.
        EXPECT_LE(list->Columns()->TotalWidth(), list->RowAreaWidth());
        // A maximum of 0 leaves the scroll bar no distance to travel.
        EXPECT_EQ(list->HorzScrollBar()->maximum(), 0);
        EXPECT_FALSE(list->HorzScrollBar()->isVisible());
        Testing::SaveScreenshot(&w, QStringLiteral("equipmentrecordwnd-designsize.png"));
        w.BCancel->click();
    });
}

} // namespace
