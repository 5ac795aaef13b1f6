// The book window over a book in the store: months opened, closed, reopened and cleared, the
// month's entries added, booked from receipts, moved and sorted, each stored change read back
// from the store, and the data file written through the shell's entry.
#include "booktestfixture.h"
#include "foundation/mysettings.h"
#include "foundation/pagelayoutparams.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/customer.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookwnd.h"
#include "platform/os/filenames.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/tests/markuptestenv.h"
#include "printing/output/printingservice.h"
#include "storage/localdataserverlink.h"

#include <QApplication>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

// Fixture for the book window: the entry editor is replaced by a function the tests steer through
// Type and EditorAnswer, and modal windows are played by the functions in Handlers. Open puts a
// stored book in the window, SelectMonth chooses the month, and LoadBook then shows what reached
// the store.
class BookWndTest : public BookWindowsFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it replaces BookWindows() with a fresh set of seams; an
        // editor assigned before it would be lost.
        BookWindowsFixture::SetUp();
        // The entry editor: the test types into the entry and confirms.
        BookWindows().EditBookItem = [this](TBookItem& item, QWidget*) {
            // Counted before anything else, so a cancelled edit counts as well, and a test can
            // tell that the editor was never opened.
            ++Edits;
            if (Type)
                Type(item);
            // False plays the user cancelling the editor; what Type wrote into the entry is then
            // up to the caller to discard.
            return EditorAnswer;
        };
        // Questions are answered "Yes" unless a test changes this before its click.
        dialogs.BoxAnswer = Vcl::IDYES;
        // A modal form is looked up by its name, and a form without a handler gets no action here.
        // Handlers is read at the time of the call, so a test may fill it after SetUp.
        dialogs.OnModal = [this](Vcl::TForm& form) {
            if (Handlers.contains(form.Name()))
                Handlers[form.Name()](form);
        };
    }
    TBookWnd* Wnd() { return BookWnd(); }
    // The window on the stored book, as the books list opens it.
    void Open(uint32_t id)
    {
        // The id and the read-only wish have to be in place before SetMode, which opens the book
        // from them.
        Wnd()->ObjectId = id;
        Wnd()->OpenReadOnly = false;
        Wnd()->SetMode(1);
    }
    // The window shown modally; the test acts in it, then it closes by its "Zamknij".
    void ShowAndClose(const std::function<void()>& act)
    {
        // The act is copied into the handler, while the locals it captures by reference stay valid
        // because ShowModal runs within the caller's scope. The click on "Zamknij" comes after the
        // act, so changes made there are present when the window closes.
        Handlers[QStringLiteral("BookWnd")] = [this, act](Vcl::TForm&) {
            act();
            QTest::mouseClick(Wnd()->BClose, Qt::LeftButton);
        };
        Wnd()->ShowModal();
    }
    void SelectMonth(int number)
    {
        // The list counts from 0 and months from 1, so June is index 5. Setting the index in code
        // is not a user's choice for a Qt combo box, hence the direct call of the select handler
        // next.
        Wnd()->MonthsFrame->CBMonths->setCurrentIndex(number - 1);
        Wnd()->MonthsFrame->CBMonthsSelect();
    }
    TBookItemsFrame* Frame() { return Wnd()->ItemsFrame; }
    // Column 1 to 3 of each row: number, date and document.
    QStringList Rows()
    {
        QStringList rows;
        TSmartListItems* items = Frame()->ListView->Items();
        // Joins columns 1 and 3 with a blank and leaves the date in column 2 out, giving for
        // example "1 FV/3/1". An entry shown without a number gives "- A".
        for (int i = 0; i < items->Count(); ++i)
            rows << items->Items(i)->Values(1).AsString() + QLatin1Char(' ') + items->Items(i)->Values(3).AsString();
        return rows;
    }
    // A stored book with the month open and its entries: document number and day.
    uint32_t StoreBookWithEntries(int month, const std::vector<std::pair<const char*, int>>& entries)
    {
        // The entries are added to a copy loaded back from the store, so the book and its months
        // already have their ids. An empty list of entries gives an open month with nothing in it.
        const uint32_t id = StoreBook(2026);
        auto book = LoadBook(id);
        Month(*book, month)->Status.SetValue(Qmdataspace::msOpen);
        for (const auto& [number, day] : entries) {
            TBookItem* item = Month(*book, month)->GetItems()->AddNewTyped();
            item->DocumentNumber.SetValue(QString::fromUtf8(number));
            item->EventDate.SetValue(EncodeDate(2026, month, day));
            // Every entry is worth 100 on account 1, which the sum tests count on: two entries
            // make "200,00 ".
            item->Amount.SetValue(Currency::FromReal(100));
            item->Account.SetValue(1);
            item->SetInserted(true);
        }
        // Numbers run on through the months of the book, so they are made for the whole book and
        // before it is stored. An entry of March is 1 and the first of April after it is 2.
        book->GetMonths()->RenumberAllPositions();
        StoreWhole(*book);
        return id;
    }

    // How many times the entry editor was called in this test.
    int Edits = 0;
    bool EditorAnswer = true;
    // What the user types into the entry; when empty, the editor confirms or cancels the entry as
    // it got it.
    std::function<void(TBookItem&)> Type;
    // The acts for modal windows by form name; a later assignment under the same name replaces the
    // earlier one.
    QMap<QString, std::function<void(Vcl::TForm&)>> Handlers;
};

// The fixture fixes today at 15 June 2026 and this book starts in July, so the window opens on a
// month outside the book's range.
TEST_F(BookWndTest, OpensOnTheCalendarMonthWithItsStatusAndCaption)
{
    const uint32_t id = StoreBook(2026, 7);
    Open(id);
    EXPECT_EQ(Wnd()->MonthsFrame->CBMonths->currentIndex(), 5);
    EXPECT_EQ(Wnd()->windowTitle(), QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc czerwiec 2026 r."));
    // June lies before the first month: n/d, nothing to open and nothing to print.
    EXPECT_EQ(Wnd()->SelectedMonth()->Status.GetValue(), unsigned(Qmdataspace::msNotApplicable));
    EXPECT_TRUE(Wnd()->BAddMonth->isHidden());
    EXPECT_TRUE(Wnd()->BDeleteMonth->isHidden());
    EXPECT_FALSE(Wnd()->BPrint->isEnabled());
    EXPECT_FALSE(Frame()->BAddSales->isEnabled());
    EXPECT_EQ(TBookMonthsFrame::StatusText(1), QStringLiteral("n/d"));
}

TEST_F(BookWndTest, TheWindowIsSizeableWithTheSystemMenuOnly)
{
    const Qt::WindowFlags flags = Wnd()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // At least 1250 x 500, frame included.
    Wnd()->show();
    // A widget has its native window handle once it has been shown, so this must follow show().
    QWindow* handle = Wnd()->windowHandle();
    // The handle's minimum size is that of the client area; the frame margins are added to compare
    // the outer size with 1250 x 500. The margins differ between platforms, so neither part is
    // tested alone.
    EXPECT_EQ(handle->minimumSize().grownBy(handle->frameMargins()), QSize(1250, 500));
    EXPECT_GT(Wnd()->maximumWidth(), 1250);
    EXPECT_GT(Wnd()->maximumHeight(), 500);
    Wnd()->hide();
}

TEST_F(BookWndTest, MonthStatusRoundTripIsStoredAtEachStep)
{
    const uint32_t id = StoreBookWithEntries(3, {{"FV/3/1", 5}});
    {
        // A later month's entry, numbered after March's.
        auto book = LoadBook(id);
        // April is opened and given an entry directly in the store, before the window loads the
        // book, so the window sees both months from the start.
        Month(*book, 4)->Status.SetValue(Qmdataspace::msOpen);
        TBookItem* item = Month(*book, 4)->GetItems()->AddNewTyped();
        item->DocumentNumber.SetValue(QStringLiteral("FV/4/1"));
        item->SetInserted(true);
        book->GetMonths()->RenumberAllPositions();
        StoreWhole(*book);
        // Pins the starting number 2; without it the 1 expected after March is cleared would not
        // prove any renumbering.
        ASSERT_EQ(LoadBook(id)->GetMonths()->FindByMonth(4)->GetItems()->GetTypedItem(0)->Position.GetValue(), 2);
    }
    Open(id);
    SelectMonth(2);
    // Loads the book anew at each call, so it reports the stored status and not the one in the
    // window's own copy.
    auto stored = [&](int month) { return LoadBook(id)->GetMonths()->FindByMonth(month)->Status.GetValue(); };
    ASSERT_FALSE(Wnd()->BAddMonth->isHidden());
    QTest::mouseClick(Wnd()->BAddMonth, Qt::LeftButton);
    EXPECT_EQ(stored(2), unsigned(Qmdataspace::msOpen));
    QTest::mouseClick(Wnd()->BCloseMonth, Qt::LeftButton);
    EXPECT_EQ(stored(2), unsigned(Qmdataspace::msClosed));
    QTest::mouseClick(Wnd()->BOpenMonth, Qt::LeftButton);
    EXPECT_EQ(stored(2), unsigned(Qmdataspace::msOpen));
    // One write of the data file for each of the three clicks: open, close and reopen.
    EXPECT_EQ(Saves.size(), 3);

    // Clearing March deletes its entry and renumbers April's.
    SelectMonth(3);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1 FV/3/1")}));
    // The box answer is still "Yes" here, so the clearing goes through. It adds the fourth write,
    // and April's entry drops from 2 to 1.
    QTest::mouseClick(Wnd()->BDeleteMonth, Qt::LeftButton);
    auto book = LoadBook(id);
    EXPECT_EQ(Month(*book, 3)->Status.GetValue(), unsigned(Qmdataspace::msEmpty));
    EXPECT_EQ(Month(*book, 3)->GetItems()->GetCount(), 0u);
    EXPECT_EQ(Month(*book, 4)->GetItems()->GetTypedItem(0)->Position.GetValue(), 1);
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Saves.size(), 4);

    // "No" changes nothing.
    dialogs.BoxAnswer = Vcl::IDNO;
    SelectMonth(4);
    QTest::mouseClick(Wnd()->BCloseMonth, Qt::LeftButton);
    // The refused question leaves April open in the store, and the count of writes stays at 4.
    EXPECT_EQ(stored(4), unsigned(Qmdataspace::msOpen));
    EXPECT_EQ(Saves.size(), 4);
}

TEST_F(BookWndTest, ASalesEntryInAPastMonthIsDatedItsLastDayAndStoredWhenTheWindowClosesByTheTitleBar)
{
    const uint32_t id = StoreBookWithEntries(4, {});
    Open(id);
    SelectMonth(4);
    Type = [](TBookItem& item) {
        item.DocumentNumber.SetValue(QStringLiteral("FV 12/04"));
        item.Description.SetValue(QStringLiteral("Sprzedaż pączków"));
        item.Amount.SetValue(Currency::FromReal(1234.5));
    };
    // The handler is set here directly because ShowAndClose would press "Zamknij"; this test needs
    // the other way out, the window's own close().
    Handlers[QStringLiteral("BookWnd")] = [this](Vcl::TForm&) {
        QTest::mouseClick(Frame()->BAddSales, Qt::LeftButton);
        Wnd()->close();
    };
    Wnd()->ShowModal();
    EXPECT_EQ(Edits, 1);
    // Adding the entry and closing the window cost one data-file write together.
    EXPECT_EQ(Saves.size(), 1);
    auto book = LoadBook(id);
    ASSERT_EQ(Month(*book, 4)->GetItems()->GetCount(), 1u);
    const TBookItem* item = Month(*book, 4)->GetItems()->GetTypedItem(0);
    EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("FV 12/04"));
    EXPECT_EQ(item->Position.GetValue(), 1);
    // With today at 15 June, April is past and the entry gets its last day, 30 April. The VAT
    // record's date has to agree with the entry's.
    EXPECT_DOUBLE_EQ(item->EventDate.GetValue().Val, EncodeDate(2026, 4, 30).Val);
    EXPECT_DOUBLE_EQ(item->GetVatRecord()->VatDate.GetValue().Val, EncodeDate(2026, 4, 30).Val);
    EXPECT_EQ(Month(*book, 4)->GetItems()->GetSalesSum(), Currency::FromReal(1234.5));
}

TEST_F(BookWndTest, NewEntriesAreDatedByTheMonthTheyGoTo)
{
    struct TFitCase {
        int Month;
        TDateTime Expected;
    };
    // Today is 15 June 2026: a past month gives its last day (30 April), the current one gives
    // today (15 June), and a coming one gives its first day (1 September).
    const TFitCase cases[] = {{4, EncodeDate(2026, 4, 30)}, {6, EncodeDate(2026, 6, 15)}, {9, EncodeDate(2026, 9, 1)}};
    const uint32_t id = StoreBook(2026);
    Open(id);
    for (const TFitCase& c : cases) {
        SelectMonth(c.Month);
        // The month is opened in the window's copy without a click, so the frame has to be rebuilt
        // before its buttons are used.
        Wnd()->SelectedMonth()->Status.SetValue(Qmdataspace::msOpen);
        Frame()->Rebuild();
        // Set back to 0 in each round, so an editor that was not called fails the comparison and
        // cannot pass on the date of the round before. Type is assigned anew with it because it
        // refers to this variable.
        TDateTime dated = 0;
        Type = [&](TBookItem& item) { dated = item.EventDate.GetValue(); };
        QTest::mouseClick(Frame()->BAddPurchase, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(dated.Val, c.Expected.Val) << c.Month;
    }
}

TEST_F(BookWndTest, ACancelledNewEntryLeavesNothingAndTheSumStripFollowsTheEntries)
{
    const uint32_t id = StoreBookWithEntries(6, {{"A", 1}, {"B", 2}});
    Open(id);
    // Two entries of 100 give 200,00; the blank at the end is part of the text. Column 15 has no
    // sum cell at all, so asking for it yields null.
    EXPECT_EQ(Frame()->SumText(7), QStringLiteral("200,00 "));
    EXPECT_EQ(Frame()->SumText(9), QStringLiteral("200,00 "));
    EXPECT_EQ(Frame()->SumCell(15), nullptr);
    // The cancelled entry must be gone from both the list rows and the month's entries, so both
    // counts are checked.
    EditorAnswer = false;
    QTest::mouseClick(Frame()->BAddSales, Qt::LeftButton);
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(Wnd()->SelectedMonth()->GetItems()->GetCount(), 2u);
    // An investment entry shows "-" and adds nothing; the next ones number on without it.
    EditorAnswer = true;
    Type = [](TBookItem& item) { item.Investment.SetValue(true); };
    // Entry A becomes an investment: its number turns into "-", B moves from 2 to 1, and the sum
    // falls from 200 to 100.
    Frame()->EditItem(Frame()->ListView->Items()->Items(0));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("- A"), QStringLiteral("1 B")}));
    EXPECT_EQ(Frame()->SumText(7), QStringLiteral("100,00 "));
    // The sum cells stand under their columns and move with the list.
    Frame()->resize(900, 300);
    QCoreApplication::processEvents();
    const int before = Frame()->SumCell(7)->x();
    // A scroll bar holds its value within its range, so 40 may not be reached. The check below
    // therefore reads the value back and does not count on 40.
    Frame()->ListView->HorzScrollBar()->setValue(40);
    Frame()->LayoutSumCells();
    EXPECT_EQ(Frame()->SumCell(7)->x(), before - Frame()->ListView->HorzScrollBar()->value());
}

// Shows the order the sort leaves among equal days. From B1 (10), B2 (10), D0 (3), the first place
// stays B1 against B2, then swaps with D0, giving D0, B2, B1. B2 and B1 are equal, so they are not
// swapped again and end up reversed. A stable sort would give D0, B1, B2 and fail here.
TEST_F(BookWndTest, SortingIsTheExchangeSortAndKeepsTheNumbersInRowOrder)
{
    const uint32_t id = StoreBookWithEntries(6, {{"B1", 10}, {"B2", 10}, {"D0", 3}});
    Open(id);
    ASSERT_TRUE(Frame()->BSort->isEnabled());
    QTest::mouseClick(Frame()->BSort, Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1 D0"), QStringLiteral("2 B2"), QStringLiteral("3 B1")}));
    // The same order and numbers are read from the store, as the rows alone would pass with an
    // unsaved sort.
    auto book = LoadBook(id);
    QStringList stored;
    for (unsigned i = 0; i < Month(*book, 6)->GetItems()->GetCount(); ++i) {
        const TBookItem* item = Month(*book, 6)->GetItems()->GetTypedItem(i);
        stored << QString::number(item->Position.GetValue()) + QLatin1Char(' ') + item->DocumentNumber.GetValue();
    }
    EXPECT_EQ(stored, QStringList({QStringLiteral("1 D0"), QStringLiteral("2 B2"), QStringLiteral("3 B1")}));
    EXPECT_EQ(Saves.size(), 1);
}

TEST_F(BookWndTest, TheSortButtonShowsNoHoverText)
{
    Open(StoreBookWithEntries(6, {{"A", 2}, {"B", 1}}));
    ASSERT_TRUE(Frame()->BSort->isEnabled());
    // On failure the hint's text is printed along with the result.
    EXPECT_TRUE(Frame()->BSort->Hint().isEmpty()) << Frame()->BSort->Hint().toStdString();
}

TEST_F(BookWndTest, AnEntryMovedUpKeepsItsEquipmentItem)
{
    const uint32_t id = StoreBookWithEntries(6, {{"A", 1}, {"B", 2}, {"C", 3}});
    Open(id);
    TBookItem* c = Wnd()->SelectedMonth()->GetItems()->GetTypedItem(2);
    Qmdataspace::TEquipmentRecord& record = Qmdataspace::GetEquipmentRecord();
    Qmdataspace::TEquipmentRecordItem* equipment = record.GetItems()->AddNewTyped();
    equipment->Name.SetValue(QStringLiteral("Piec"));
    // The equipment item refers to its entry by id, and that link is what the move must keep
    // right. Position 3 is C's number before the move.
    equipment->BookItemId.SetValue(c->GetId());
    equipment->BookPosition.SetValue(3);
    equipment->SetInserted(true);
    // Kept before the click, since the move changes which object holds the values of C.
    const uint32_t cId = c->GetId();
    TSmartListItem* row = Frame()->ListView->Items()->Items(2);
    // The row is ticked and the buttons are brought up to date by hand, so that "up" can act on C.
    row->SetChecked(true);
    Frame()->UpdateButtons();
    QTest::mouseClick(Frame()->BUp, Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("1 A"), QStringLiteral("2 C"), QStringLiteral("3 B")}));
    // The values of C now stand in the second entry object, and the item follows them with
    // the number they carried over; the record's numbers are made anew when it is shown.
    const TBookItem* moved = Wnd()->SelectedMonth()->GetItems()->GetTypedItem(1);
    EXPECT_EQ(moved->DocumentNumber.GetValue(), QStringLiteral("C"));
    EXPECT_EQ(equipment->BookItemId.GetValue(), moved->GetId());
    // The second object keeps its own id and takes over C's values, so an equipment item left with
    // the old id would now point to B's values.
    EXPECT_NE(moved->GetId(), cId);
    EXPECT_EQ(equipment->BookPosition.GetValue(), 3u);
    // Opened and closed without any act, to have the moved order stored before it is read back.
    ShowAndClose([] {});
    auto book = LoadBook(id);
    EXPECT_EQ(Month(*book, 6)->GetItems()->GetTypedItem(1)->DocumentNumber.GetValue(), QStringLiteral("C"));
}

// The book month's list scrolls across only while it shows entries: its columns are wider than
// the list, and an empty month showed a horizontal scroll bar under no rows.
TEST_F(BookWndTest, AnEmptyMonthShowsNoHorizontalScrollBar)
{
    Open(StoreBookWithEntries(6, {{"A", 3}, {"B", 5}}));
    // These start at values that fail the checks at the end, so the test cannot pass if the
    // window's handler never runs.
    bool withEntries = false;
    bool empty = true;
    int columns = 0;
    int room = 0;
    ShowAndClose([&] {
        TSmartListView* list = Frame()->ListView;
        columns = list->Columns()->TotalWidth();
        room = list->BarBoard()->viewport()->width();
        withEntries = list->HorzScrollBar()->isVisible();
        SelectMonth(7);
        // A failed ASSERT leaves this lambda and not the test. The window is still closed by
        // ShowAndClose, and the untouched "empty" makes the final check fail too.
        ASSERT_EQ(list->Items()->Count(), 0);
        // Lets the list settle its scroll bars after the month change before they are looked at.
        QApplication::processEvents();
        empty = list->HorzScrollBar()->isVisible();
    });
    // If the columns fitted the list, there would be no scroll bar in either month and the checks
    // below would say nothing.
    ASSERT_GT(columns, room);
    EXPECT_TRUE(withEntries);
    EXPECT_FALSE(empty);
}

struct TBookingCase {
    const char* Name;
    const char* Typed; // the number typed in the editor; null keeps the receipt's
    // The entry id expected in the receipt afterwards: 4294967295, the largest 32-bit value, when
    // it is marked as booked, and 0 when it is not.
    uint32_t Booked;
};

class BookingReceipts : public BookWndTest, public ::testing::WithParamInterface<TBookingCase> {};

// Books one receipt, DW/7/2026, and lets the editor keep or change the number. The mark goes to
// the receipt when the entry is confirmed under the receipt's own number.
TEST_P(BookingReceipts, AnExistingInternalReceiptIsMarkedBookedOnlyUnderItsOwnNumber)
{
    const TBookingCase& c = GetParam();
    Qmdataspace::TInternalReceipt receipt;
    receipt.GetDocumentData()->Kind.SetValue(Qmdataspace::dkInternalSale);
    receipt.GetDocumentData()->Number.SetValue(QStringLiteral("DW/7/2026"));
    receipt.GetDocumentData()->IssueDate.SetValue(EncodeDate(2026, 6, 3));
    const uint32_t receiptId = Datacore::RequireDataServerLink().InsertObject(receipt, nullptr, nullptr);
    // Stands in for the window where the user picks a receipt, and hands back the id just stored.
    BookWindows().PickInternalReceipt = [receiptId](QWidget*) { return receiptId; };
    const uint32_t id = StoreBookWithEntries(6, {});
    Open(id);
    Type = [&c](TBookItem& item) {
        if (c.Typed)
            item.DocumentNumber.SetValue(QString::fromUtf8(c.Typed));
    };
    // The click handler is called directly; the window is neither shown nor closed, so what is
    // stored below comes from the booking itself.
    Frame()->BookInternalReceiptClick();
    Qmdataspace::TInternalReceipt stored;
    stored.SetId(receiptId);
    Datacore::RequireDataServerLink().LoadObject(stored, 0);
    EXPECT_EQ(stored.GetDocumentData()->BookItemId.GetValue(), c.Booked);
    // The number typed in the editor belongs to the entry; the receipt keeps its own even in the
    // "changed" case.
    EXPECT_EQ(stored.GetDocumentData()->Number.GetValue(), QStringLiteral("DW/7/2026"));
    // The entry was stored with the book at once, with the sales account of the settings.
    auto book = LoadBook(id);
    ASSERT_EQ(Month(*book, 6)->GetItems()->GetCount(), 1u);
    EXPECT_EQ(Saves.size(), 1);
}

// Blanks around the number do not make it another one: " DW/7/2026 " still marks the receipt,
// while "DW/8/2026" leaves its entry id at 0.
INSTANTIATE_TEST_SUITE_P(BookWnd, BookingReceipts,
                         ::testing::Values(TBookingCase{"kept", nullptr, 4294967295u},
                                           TBookingCase{"kept with blanks", " DW/7/2026 ", 4294967295u},
                                           TBookingCase{"changed", "DW/8/2026", 0u}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so "kept with
                             // blanks" becomes "kept_with_blanks".
                             QString name = QString::fromLatin1(info.param.Name);
                             return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
                         });

TEST_F(BookWndTest, ATemplateThatCannotBeLoadedLeavesNoEntryAndIsReported)
{
    // No template is stored under 999, so the pick succeeds and the loading after it fails.
    BookWindows().PickBookItemTemplate = [](QWidget*) { return 999u; };
    const uint32_t id = StoreBookWithEntries(6, {{"A", 1}});
    Open(id);
    ASSERT_TRUE(Frame()->BAddFromTemplate->isEnabled());
    QTest::mouseClick(Frame()->BAddFromTemplate, Qt::LeftButton);
    // The editor was not opened, the one entry stands alone in both the month and the list, and
    // one box told the user.
    EXPECT_EQ(Edits, 0);
    EXPECT_EQ(Wnd()->SelectedMonth()->GetItems()->GetCount(), 1u);
    EXPECT_EQ(Rows().size(), 1);
    ASSERT_EQ(dialogs.Boxes.size(), 1);
}

TEST_F(BookWndTest, AReadOnlyBookClosesStoringNothing)
{
    const uint32_t id = StoreBookWithEntries(6, {{"A", 1}});
    Wnd()->ObjectId = id;
    Wnd()->OpenReadOnly = true;
    Wnd()->SetMode(1);
    // As the store marks a book another user holds.
    Wnd()->Object->SetReadOnly(true);
    // The entry is changed in the window's copy so that there is something to lose: a close that
    // stored the book would turn "A" into "X".
    ShowAndClose([this] { Wnd()->SelectedMonth()->GetItems()->GetTypedItem(0)->DocumentNumber.SetValue(QStringLiteral("X")); });
    EXPECT_FALSE(Wnd()->isVisible());
    EXPECT_TRUE(Saves.isEmpty());
    EXPECT_EQ(Month(*LoadBook(id), 6)->GetItems()->GetTypedItem(0)->DocumentNumber.GetValue(), QStringLiteral("A"));
}

// The window marks a read-only book once, when it opens it; a month the user then chooses
// shows the book's plain caption for that month.
TEST_F(BookWndTest, AReadOnlyBookIsMarkedWhenOpenedAndAChosenMonthShowsThePlainCaption)
{
    // The test owns this book and the window gets a bare pointer to it, so the pointer is taken
    // back before the test ends.
    auto book = LoadBook(StoreBookWithEntries(6, {{"A", 1}}));
    // As the store lends a book another user holds.
    book->SetReadOnly(true);
    Wnd()->SuppliedObject = book.get();
    // Mode 3 shows the supplied object itself, where mode 1 opens one by its id.
    Wnd()->SetMode(3);
    EXPECT_EQ(Wnd()->Caption(),
              QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc czerwiec 2026 r. [TYLKO ODCZYT]"));
    QStringList captions;
    ShowAndClose([&] {
        Wnd()->MonthsFrame->CBMonths->setFocus();
        // The keys go from June up to May, up to April and down to May again. Returning to May
        // shows that the plain caption stays, whichever way the month is reached.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) {
            Testing::KeyThroughWindow(Wnd(), key);
            captions << Wnd()->windowTitle();
        }
    });
    EXPECT_EQ(captions, QStringList({QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc maj 2026 r."),
                                     QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc kwiecień 2026 r."),
                                     QStringLiteral("Podatkowa księga przychodów i rozchodów za miesiąc maj 2026 r.")}));
    EXPECT_TRUE(Saves.isEmpty());
    Wnd()->SuppliedObject = nullptr;
}

// A month whose entry is too tall for any page has an empty printout: "Drukuj" then prints
// nothing and says nothing.
TEST_F(BookWndTest, AMonthThatCannotBeLaidOutPrintsNothingAndSaysNothing)
{
    Markuptest::BindTextmorph();
    // Bound once for the whole run; an earlier test may have done it already.
    if (!Folioviewer::IsFolioviewerBound())
        Folioviewer::InitFolioviewer(Platform::ProgramFile(QStringLiteral("folioview.dll")));
    const auto printer = Markuptest::A4At600();
    // The program's own printing, and a book layout whose wide top and bottom margins leave
    // too little of the sheet for the entry's row; both as they were afterwards.
    struct TProgramPrinting {
        // Both old states are taken as the members are initialised, before the body changes the
        // margins. Prolifer gives a separate copy of the layout, which the margins set below do
        // not touch.
        TProgramPrinting() : Previous(SetPrintingServices(&PrintOutputServices())), Layout(Settings()->BookLayout()->Prolifer())
        {
            Settings()->BookLayout()->SetMarginTop(60);
            Settings()->BookLayout()->SetMarginBottom(60);
        }
        ~TProgramPrinting()
        {
            // Runs however the test ends, a failed ASSERT included, so later tests get the former
            // printing services and margins back.
            SetPrintingServices(Previous);
            Settings()->BookLayout()->Assign(*Layout);
        }
        TPrintingServices* Previous;
        std::unique_ptr<TPageLayoutParams> Layout;
    } printing;
    const uint32_t id = StoreBookWithEntries(6, {{"FV/6/1", 1}});
    {
        auto book = LoadBook(id);
        // Eight repeats make a description long enough to wrap into a tall row; trimmed() drops
        // the blank after the last one.
        Month(*book, 6)->GetItems()->GetTypedItem(0)->Description.SetValue(
            QStringLiteral("Zakup materiałów biurowych ").repeated(8).trimmed());
        StoreWhole(*book);
    }
    Open(id);
    ShowAndClose([this] {
        ASSERT_TRUE(Wnd()->BPrint->isEnabled());
        Testing::ClickThroughWindow(Wnd()->BPrint);
    });
    // Both are needed: no page reached the printer, and no box explained why.
    EXPECT_TRUE(Vcl::Printer()->RecordedPages().isEmpty());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

TEST_F(BookWndTest, TheClosedMonthFieldIsDrawnLikeItsRowAndSelectedWhileFocused)
{
    // The window must be active, since a combo box in an inactive window does not get the focus
    // the colours depend on.
    Open(StoreBook(2026));
    Wnd()->show();
    // The run's window was shown by earlier tests: its hiding is settled first.
    QCoreApplication::processEvents();
    Wnd()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Wnd()));
    // Covers the case where the window reports itself active but the application still has another
    // one as its active window.
    if (QApplication::activeWindow() != Wnd())
        QApplication::setActiveWindow(Wnd());
    Vcl::TComboBox* combo = Wnd()->MonthsFrame->CBMonths;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The style is asked for the edit field's place, so the pixel is found whatever frame and
    // arrow the style draws.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // Inside the 2 pixels the texts keep from the field's edge.
    const QPoint spot(field.left() + 1, field.center().y());
    // The focus is first put elsewhere, so the same pixel is seen with the base colour and then
    // with the highlight.
    Wnd()->BBookMenu->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(combo->grab().toImage().pixelColor(spot), combo->palette().color(QPalette::Base));
    combo->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_EQ(combo->grab().toImage().pixelColor(spot), combo->palette().color(QPalette::Highlight));
    Wnd()->hide();
}

// The data server's link that notes, for every update, whether the caller let go of the object.
class TDismissRecordingLink : public Network::TLocalDataServerLink {
public:
    void UpdateObject(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication) override
    {
        // Noted before the update is passed on, in the order of the calls. The update itself still
        // takes place, so the store changes as it would with the plain link.
        if (Noted.contains(&object))
            Updates.push_back({&object, dismiss});
        Network::TLocalDataServerLink::UpdateObject(object, dismiss, duplication);
    }
    // The objects whose updates are noted (not the months and entries the book's update takes along).
    QSet<const TBasicDataObject*> Noted;
    std::vector<std::pair<const TBasicDataObject*, bool>> Updates;
};

TEST_F(BookWndTest, ClosingLetsGoOfTheBookAndTheEquipmentRecordAMonthChangeDoesNot)
{
    const uint32_t id = StoreBookWithEntries(6, {{"A", 1}});
    TDismissRecordingLink link;
    Datacore::TDataServerLink* installed = Datacore::DataServerLink();
    // The link is a local of this test, so the installed one is put back before the end. It is set
    // before Open so that the book is loaded through it as well.
    Datacore::SetDataServerLink(&link);
    Open(id);
    const TBasicDataObject* book = Wnd()->Object;
    const TBasicDataObject* record = &Qmdataspace::GetEquipmentRecord();
    link.Noted = {book, record};
    using TUpdates = std::vector<std::pair<const TBasicDataObject*, bool>>;
    ShowAndClose([&] {
        QTest::mouseClick(Wnd()->BCloseMonth, Qt::LeftButton);
        // The comparison covers the order too: the book first, then the equipment record, both
        // still held because the window goes on using them.
        EXPECT_EQ(link.Updates, (TUpdates{{book, false}, {record, false}}));
        // Cleared so that the check after closing sees the updates of the closing alone.
        link.Updates.clear();
    });
    Datacore::SetDataServerLink(installed);
    EXPECT_EQ(link.Updates, (TUpdates{{book, true}, {record, true}}));
    EXPECT_EQ(Month(*LoadBook(id), 6)->Status.GetValue(), unsigned(Qmdataspace::msClosed));
}

TEST_F(BookWndTest, ScreenshotOfAMonthWithEntries)
{
    const uint32_t id = StoreBookWithEntries(6, {{"FV/1/06/2026", 2}, {"FV/2/06/2026", 9}, {"DW/3/2026", 21}});
    {
        auto book = LoadBook(id);
        const char* names[] = {"Zakład Ślusarski Łukasz Żądło", "Hurtownia „Źródło”", "Piekarnia Łęcka"};
        for (unsigned i = 0; i < 3; ++i) {
            TBookItem* item = Month(*book, 6)->GetItems()->GetTypedItem(i);
            item->GetCustomer()->Name.SetValue(QString::fromUtf8(names[i]));
            item->GetCustomer()->Address.SetValue(QStringLiteral("ul. Długa 5, Łódź"));
            item->Description.SetValue(QStringLiteral("Sprzedaż pieczywa"));
            // The third entry goes to account 6, the others to 1. The sums below split
            // accordingly: 200 in column 7 and 100 in column 13.
            item->Account.SetValue(i == 2 ? 6 : 1);
        }
        StoreWhole(*book);
    }
    Open(id);
    Wnd()->show();
    Wnd()->resize(1250, 640);
    QCoreApplication::processEvents();
    // The picture is for looking at; the sums checked after it are what can fail this test.
    Testing::SaveScreenshot(Wnd(), QStringLiteral("bookwnd.png"));
    EXPECT_EQ(Frame()->SumText(7), QStringLiteral("200,00 "));
    EXPECT_EQ(Frame()->SumText(13), QStringLiteral("100,00 "));
    Wnd()->hide();
}

} // namespace
