// The books list with the book header dialog: new books and next-year copies made through the
// dialog, stored and opened, over the store in memory; and the header dialog from the book
// window.
#include "booktestfixture.h"
#include "foundation/mysettings.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/booksummary.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/booksummarywnd.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/companyframe.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "platform/testing/updownplace.h"
#include "platform/vcl/updown.h"
#include "storage/globalcontainer.h"

#include <QTabBar>
#include <QTest>

namespace {

using Qmdataspace::TBook;

// The books list as the user sees it, its books listed and the first selected; what it shows
// is read from a grab of the whole window.
struct TShownBooksList {
    // The order matters: the rows are filled before the window is shown, the pending events run so
    // that the layout is settled, and the selection is drawn before the grab. The image is taken
    // once, so a later change to the list does not show in it.
    TShownBooksList()
    {
        List.RunQuery();
        List.FillResult();
        List.resize(900, 400);
        List.show();
        QCoreApplication::processEvents();
        Frame->SelectOnlyRowAt(0);
        QCoreApplication::processEvents();
        Shot = List.grab().toImage();
    }
    // The colour shown at a point of a control of the window.
    std::string ColourAt(QWidget* control, QPoint at) const
    {
        // The point is given in the control's own coordinates and moved to the window's, where the
        // image was taken. This reads the right pixel as long as one image pixel stands for one
        // widget pixel.
        return Shot.pixelColor(control->mapTo(&List, at)).name().toStdString();
    }

    // Declared first because Frame is initialised from it.
    TBooksListWnd List;
    TSelectResultFrame* Frame = List.SelectResultFrame;
    QImage Shot;
};

// The tests drive modal dialogs from inside: a handler registered under a form's name runs when
// that form is shown modally, fills it in and clicks a button. An action's Execute() thus returns
// with its dialogs already dealt with, and the test looks at the store.
class BooksListTest : public BookWindowsFixture {
protected:
    void SetUp() override
    {
        BookWindowsFixture::SetUp();
        // The writing of settings is replaced by a recorder: it notes whether a quiet write was
        // asked for and returns the answer the test chose, so a failed write can be played
        // through.
        BookWindows().SaveSettings = [this](bool quiet) {
            SettingsWrites << quiet;
            return SettingsAnswer;
        };
        dialogs.BoxAnswer = Vcl::IDYES;
        // The handler is looked up when the form is shown, so a test may replace it between two
        // calls. A form without one is left alone.
        dialogs.OnModal = [this](Vcl::TForm& form) {
            if (Handlers.contains(form.Name()))
                Handlers[form.Name()](form);
        };
        ForgetCompany();
    }
    void TearDown() override
    {
        // Making a book can save its company as the default one, so the settings are emptied again
        // for whatever test comes next.
        ForgetCompany();
        BookWindowsFixture::TearDown();
    }
    // The settings hold no default company data.
    static void ForgetCompany()
    {
        Settings()->SetCompanyFullName(QString());
        Settings()->SetCompanyFirstName(QString());
        Settings()->SetCompanyLastName(QString());
    }
    TBookPropertiesWnd* Dialog() { return BookPropertiesWnd(); }
    // Looks straight into the store's container and not at the list window, so it tells what was
    // really stored. The ids come in the container's own order.
    std::vector<uint32_t> StoredBookIds()
    {
        std::vector<uint32_t> ids;
        Dbstorage::TGlobalContainer* books = store.FindContainer(21);
        for (unsigned i = 0; i < books->Count(); ++i)
            ids.push_back(books->GetObject(i)->GetId());
        return ids;
    }

    // Two books stored and listed.
    std::unique_ptr<TShownBooksList> ShowTwoBooks()
    {
        StoreBook(2025);
        // The second argument is the book's first month, so this book starts in April.
        StoreBook(2026, 4);
        return std::make_unique<TShownBooksList>();
    }

    // The handlers mostly capture the test's local variables by reference. That holds because they
    // are called within the same test, while those variables exist.
    QMap<QString, std::function<void(Vcl::TForm&)>> Handlers;
    QList<bool> SettingsWrites;
    bool SettingsAnswer = true;
};

TEST_F(BooksListTest, ANewBookFromAprilIsStoredWithItsEarlierMonthsNotApplicableAndOpened)
{
    TBooksListWnd list;
    list.RunQuery();
    list.FillResult();
    EXPECT_EQ(list.windowTitle().left(6), QStringLiteral("Księgi"));
    QStringList seen;
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        seen << Dialog()->BOK->Caption() << QString::number(Dialog()->BookFrame->UDYear->Position());
        EXPECT_TRUE(Dialog()->CBSaveCompany->isChecked());
        // The blanks must be gone both from the stored book and from the default company in the
        // settings.
        Dialog()->CompanyFrame->EFullName->setText(QStringLiteral("  Piekarnia Łęcka  "));
        // The list counts from 0, so index 3 is April, stored as first month 4.
        Dialog()->BookFrame->CBFirstMonth->setCurrentIndex(3);
        QTest::mouseClick(Dialog()->BOK, Qt::LeftButton);
    };
    Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* wnd = BookWnd();
        wnd->MonthsFrame->CBMonths->setCurrentIndex(1);
        // Choosing from code does not count as the user's choice, so the frame's own selection
        // handler is called. The month picked lies before April and must show as not applicable.
        wnd->MonthsFrame->CBMonthsSelect();
        seen << TBookMonthsFrame::StatusText(wnd->SelectedMonth()->Status.GetValue());
        QTest::mouseClick(wnd->BClose, Qt::LeftButton);
    };
    // The settings file cannot be written: it is written quietly, the book is made all the same.
    SettingsAnswer = false;
    // Runs the whole chain before it returns: the header dialog, the storing of the book, and the
    // book window, which its handler closes.
    list.ANewBook->Execute();
    EXPECT_EQ(seen, QStringList({QStringLiteral("Utwórz"), QStringLiteral("2026"), QStringLiteral("n/d")}));
    // Exactly one write was tried, and it was a quiet one.
    EXPECT_EQ(SettingsWrites, QList<bool>({true}));
    EXPECT_EQ(Settings()->CompanyFullName(), QStringLiteral("Piekarnia Łęcka"));
    const std::vector<uint32_t> ids = StoredBookIds();
    ASSERT_EQ(ids.size(), 1u);
    auto book = LoadBook(ids[0]);
    EXPECT_EQ(book->Year.GetValue(), 2026);
    EXPECT_EQ(book->FirstMonth.GetValue(), 4);
    QList<unsigned> statuses;
    for (int m = 1; m <= 12; ++m)
        statuses << Month(*book, m)->Status.GetValue();
    // January to March hold 1, the status shown as "n/d" above, and the nine months from April on
    // hold 2.
    EXPECT_EQ(statuses, QList<unsigned>({1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(book->GetCompany()->FullName.GetValue(), QStringLiteral("Piekarnia Łęcka"));
    EXPECT_EQ(list.SelectResultFrame->GetRowCount(), 1);
    EXPECT_FALSE(Saves.isEmpty());
    list.resize(900, 400);
    list.show();
    QCoreApplication::processEvents();
    Testing::SaveScreenshot(&list, QStringLiteral("bookslistwnd.png"));
}

// The sums panel under the grid has its lowered bevel along its foot only: no dark line over
// it or at its sides where no sum cell stands, its inside reaching those edges; each sum cell
// keeps its own lowered bevel.
TEST_F(BooksListTest, TheSumsPanelIsLoweredAlongItsFootOnly)
{
    const auto shown = ShowTwoBooks();
    Vcl::TPanel* panel = shown->Frame->SumPanel;
    ASSERT_TRUE(panel->isVisible());
    ASSERT_GT(shown->Frame->SumCells.Count(), 0u);
    const int width = panel->width();
    const int height = panel->height();
    // A stretch of the panel that no cell covers: under the first column, which is not summed.
    auto covered = [&](int x) {
        // Only the horizontal extent counts. In Qt the right edge of a rectangle is its last
        // pixel, x + width - 1, hence the inclusive comparison.
        for (unsigned i = 0; i < shown->Frame->SumCells.Count(); ++i) {
            const QWidget* cell = shown->Frame->SumCells[i]->Panel;
            if (cell->isVisible() && x >= cell->x() && x <= cell->geometry().right())
                return true;
        }
        return false;
    };
    const int free = shown->Frame->List->ColumnWidth(0) / 2;
    // The points probed below must lie clear of the cells, or the colours read would be those of a
    // cell's bevel and not of the panel.
    ASSERT_FALSE(covered(free));
    ASSERT_FALSE(covered(0));
    ASSERT_FALSE(covered(width - 1));
    const QPalette& colours = panel->palette();
    const std::string face = colours.color(QPalette::Window).name().toStdString();
    const std::string light = colours.color(QPalette::Light).name().toStdString();
    const std::string dark = colours.color(QPalette::Dark).name().toStdString();
    // The top, the sides and the upper right corner show the plain face. A lowered bevel is light
    // along its foot, so the last pixel line is light, out to the left corner.
    EXPECT_EQ(shown->ColourAt(panel, {free, 0}), face);
    EXPECT_EQ(shown->ColourAt(panel, {0, height / 2}), face);
    EXPECT_EQ(shown->ColourAt(panel, {width - 1, height / 2}), face);
    EXPECT_EQ(shown->ColourAt(panel, {width - 1, 0}), face);
    EXPECT_EQ(shown->ColourAt(panel, {free, height - 1}), light);
    EXPECT_EQ(shown->ColourAt(panel, {0, height - 1}), light);
    // The bevel takes one pixel off the bottom of the inside and nothing from the other edges.
    EXPECT_EQ(panel->contentsRect(), QRect(0, 0, width, height - 1));
    Vcl::TPanel* cell = shown->Frame->SumCells[0]->Panel;
    // The cell keeps the complete bevel, whose top and left edges are dark.
    EXPECT_EQ(shown->ColourAt(cell, {cell->width() / 2, 0}), dark);
    EXPECT_EQ(shown->ColourAt(cell, {0, cell->height() / 2}), dark);
}

// The list's grid is the classic list view's: lines in the button face's colour on the last
// pixel line of every row and the last pixel column of every column, carried on over the
// empty room below the last row, each row a pixel higher for its line.
TEST_F(BooksListTest, TheGridRunsOnTheLastPixelsOfEveryRowAndColumnOverTheWholeList)
{
    const auto shown = ShowTwoBooks();
    Vcl::TVirtualListView* rows = shown->Frame->List;
    QWidget* view = rows->viewport();
    ASSERT_EQ(rows->ItemCount(), 2);
    const std::string grid = QApplication::palette().color(QPalette::Active, QPalette::Button).name().toStdString();
    const std::string ground = rows->palette().color(QPalette::Base).name().toStdString();
    // The row height here includes the pixel of the grid line, so it is also the distance from one
    // line to the next.
    const int pitch = rows->ItemRect(0).height();
    // The first column's right end, clear of its left-aligned text.
    const int x = rows->ColumnWidth(0) - 4;
    for (int item = 0; item < 2; ++item) {
        const QRect row = rows->ItemRect(item);
        EXPECT_EQ(row.height(), pitch);
        // Qt's bottom() is the last pixel line that still belongs to the row, which is where the
        // line must run.
        EXPECT_EQ(shown->ColourAt(view, {x, row.bottom()}), grid) << item;
        for (int c = 0; c < rows->ColumnCount(); ++c) {
            // The last pixel of the column: one that begins at 0 and is 100 wide has its line at
            // 99.
            const int right = rows->columnViewportPosition(c) + rows->ColumnWidth(c) - 1;
            EXPECT_EQ(shown->ColourAt(view, {right, row.center().y()}), grid) << item << ' ' << c;
        }
    }
    // The pixel just above the line is background again, so the line is one pixel thick.
    EXPECT_EQ(shown->ColourAt(view, {x, rows->ItemRect(1).bottom() - 1}), ground);
    const int last = rows->ItemRect(1).bottom();
    // Two empty rows must fit under the last one, or the probes below would fall outside the view.
    ASSERT_LT(last + 2 * pitch, view->height());
    // Under the rows the lines go on at the same distance, and halfway between two of them there
    // is background.
    EXPECT_EQ(shown->ColourAt(view, {x, last + pitch}), grid);
    EXPECT_EQ(shown->ColourAt(view, {x, last + 2 * pitch}), grid);
    EXPECT_EQ(shown->ColourAt(view, {x, last + pitch / 2}), ground);
    for (int c = 0; c < rows->ColumnCount(); ++c) {
        const int right = rows->columnViewportPosition(c) + rows->ColumnWidth(c) - 1;
        // The column lines reach the very last pixel line of the view, far below the rows.
        EXPECT_EQ(shown->ColourAt(view, {right, view->height() - 1}), grid) << c;
    }
    // The same rows without their lines are a pixel lower.
    EXPECT_TRUE(rows->GridLines());
    // This comes after the grab, so it leaves the image as it was; the height is asked of the live
    // list.
    rows->SetGridLines(false);
    EXPECT_EQ(rows->ItemRect(0).height(), pitch - 1);
}

TEST_F(BooksListTest, ACancelledOrUnconfirmedHeaderMakesNoBook)
{
    TBooksListWnd list;
    list.RunQuery();
    list.FillResult();
    int asked = 0;
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        // "No" to the creation question keeps the dialog open.
        dialogs.BoxAnswer = Vcl::IDNO;
        QTest::mouseClick(Dialog()->BOK, Qt::LeftButton);
        // Counted before Cancel is clicked, so that it covers the questions raised by the OK
        // button alone.
        asked = dialogs.Boxes.size();
        EXPECT_TRUE(Dialog()->isVisible());
        QTest::mouseClick(Dialog()->BCancel, Qt::LeftButton);
    };
    list.ANewBook->Execute();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(StoredBookIds().empty());
    EXPECT_EQ(list.PendingBook, nullptr);
    // The header dialog is the only one shown: without a book made, no book window opens.
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("BookPropertiesWnd")}));
}

TEST_F(BooksListTest, ASecondBookOfTheSameCompanyAndYearIsCreatedAfterTheCreationQuestion)
{
    const uint32_t first = StoreBook(2026, 1, "Piekarnia Łęcka");
    TBooksListWnd list;
    list.RunQuery();
    list.FillResult();
    bool closedWithOk = false;
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        Dialog()->CompanyFrame->EFullName->setText(QStringLiteral("Piekarnia Łęcka"));
        Dialog()->BookFrame->UDYear->SetPosition(2026);
        QTest::mouseClick(Dialog()->BOK, Qt::LeftButton);
        // Kept in a variable for the test to check after the dialog is gone. If OK did not close
        // the dialog, Cancel does, so that Execute() can return.
        closedWithOk = Dialog()->ModalResult() == Vcl::mrOk;
        if (!closedWithOk)
            QTest::mouseClick(Dialog()->BCancel, Qt::LeftButton);
    };
    Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) { QTest::mouseClick(BookWnd()->BClose, Qt::LeftButton); };
    list.ANewBook->Execute();
    EXPECT_TRUE(closedWithOk);
    // The creation question is the only one asked.
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QStringLiteral("Przed utworzeniem księgi")));
    const std::vector<uint32_t> ids = StoredBookIds();
    ASSERT_EQ(ids.size(), 2u);
    for (uint32_t id : ids) {
        auto book = LoadBook(id);
        EXPECT_EQ(book->Year.GetValue(), 2026) << id;
        EXPECT_EQ(book->GetCompany()->FullName.GetValue(), QStringLiteral("Piekarnia Łęcka")) << id;
    }
    // The two books agree in year and company, so the id is what tells them apart. Which of them
    // comes first in the container is left open.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(ids[0] == first || ids[1] == first);
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("BookPropertiesWnd"), QStringLiteral("BookWnd")}));
}

TEST_F(BooksListTest, NextYearCopyKeepsTheHeaderAndCompanyWithEmptyMonths)
{
    const uint32_t model = StoreBook(2025, 3, "Zakład Żółwia");
    {
        auto book = LoadBook(model);
        // A closed May with an entry gives the model something the copy must not take over.
        Month(*book, 5)->Status.SetValue(Qmdataspace::msClosed);
        Month(*book, 5)->GetItems()->AddNewTyped()->SetInserted(true);
        StoreWhole(*book);
    }
    TBooksListWnd list;
    list.RunQuery();
    list.FillResult();
    list.UpdateActionStates();
    // Nothing is selected yet, so there is no book to copy. The states are refreshed by hand after
    // the selection, too, before they are read.
    EXPECT_FALSE(list.ANextYear->Enabled());
    list.SelectResultFrame->SelectObjectById(model);
    list.UpdateActionStates();
    ASSERT_TRUE(list.ANextYear->Enabled());
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        // The dialog opens with the model's own year, and the test raises it by one. The first
        // month can still be changed, as the copy is not stored yet.
        EXPECT_EQ(Dialog()->BookFrame->UDYear->Position(), 2025);
        EXPECT_TRUE(Dialog()->BookFrame->CBFirstMonth->isEnabled());
        Dialog()->BookFrame->UDYear->SetPosition(2026);
        QTest::mouseClick(Dialog()->BOK, Qt::LeftButton);
    };
    Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) { QTest::mouseClick(BookWnd()->BClose, Qt::LeftButton); };
    list.ANextYear->Execute();
    ASSERT_EQ(dialogs.Boxes.size(), 2);
    EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QStringLiteral("Ta operacja pozwoli utworzyć nową księgę")));
    const std::vector<uint32_t> ids = StoredBookIds();
    ASSERT_EQ(ids.size(), 2u);
    // The model was stored first, so the copy is taken to be the second in the container.
    auto copy = LoadBook(ids[1]);
    EXPECT_EQ(copy->Year.GetValue(), 2026);
    EXPECT_EQ(copy->FirstMonth.GetValue(), 3);
    EXPECT_EQ(copy->GetCompany()->FullName.GetValue(), QStringLiteral("Zakład Żółwia"));
    // The copy starts in March like its model: May is an empty month without entries, and
    // February, before the start, is not applicable.
    EXPECT_EQ(Month(*copy, 5)->Status.GetValue(), unsigned(Qmdataspace::msEmpty));
    EXPECT_EQ(Month(*copy, 5)->GetItems()->GetCount(), 0u);
    EXPECT_EQ(Month(*copy, 2)->Status.GetValue(), unsigned(Qmdataspace::msNotApplicable));
}

TEST_F(BooksListTest, TheHeaderFrameFixesTheYearOfAStoredBookAndClearsTheOpeningValuesWhenSwitchedOff)
{
    const uint32_t id = StoreBook(2026);
    auto book = LoadBook(id);
    // The opening values belong to a book that continues an outside one, so this must be on for
    // their fields to be enabled.
    book->HasExternalPredecessor.SetValue(true);
    book->InitialSales.SetValue(Currency::FromReal(1500.25));
    book->FirstPosition.SetValue(41);
    TBookFrame frame;
    frame.Book = book.get();
    frame.ObjectToControls();
    // The book is already stored, which fixes its year and the choice of predecessor, while the
    // opening values can still be changed.
    EXPECT_FALSE(frame.EYear->isEnabled());
    EXPECT_FALSE(frame.RBNoExternalPredecessor->isEnabled());
    EXPECT_TRUE(frame.EInitial[0]->isEnabled());
    // The amount may be shown with an ordinary or a no-break space between the thousands; both are
    // removed, so that "1 500,25" compares as "1500,25".
    EXPECT_EQ(frame.EInitial[0]->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), QStringLiteral("1500,25"));
    // Field 7 holds the first entry number, a plain count, unlike the amounts in fields 0 to 6.
    EXPECT_EQ(frame.EInitial[7]->text(), QStringLiteral("41"));
    // Unreadable text counts as 0.
    frame.EInitial[1]->setText(QStringLiteral("abc"));
    frame.ControlsToObject();
    // Field 1 is written to the other revenues, and its "abc" must come out as zero without
    // disturbing the entry number.
    EXPECT_EQ(book->InitialOtherRevenues.GetValue(), Currency());
    EXPECT_EQ(book->FirstPosition.GetValue(), 41u);
    frame.RBNoExternalPredecessor->SetChecked(true);
    frame.UpdateControls();
    EXPECT_FALSE(frame.EInitial[0]->isEnabled());
    // The fields are disabled by now, and writing back must store zeros instead of the 1500.25 and
    // the 41 set before.
    frame.ControlsToObject();
    EXPECT_EQ(book->InitialSales.GetValue(), Currency());
    EXPECT_EQ(book->FirstPosition.GetValue(), 0u);
}

TEST_F(BooksListTest, TheBookMenusHeaderRenumbersOnANewFirstNumberAndCancelRestoresTheCompany)
{
    const uint32_t id = StoreBook(2026);
    {
        auto book = LoadBook(id);
        Month(*book, 6)->Status.SetValue(Qmdataspace::msOpen);
        Month(*book, 6)->GetItems()->AddNewTyped()->SetInserted(true);
        // The entry gets its ordinary number first, so that the 15 expected at the end can come
        // only from the new first number.
        book->GetMonths()->RenumberAllPositions();
        StoreWhole(*book);
    }
    TBookWnd* wnd = BookWnd();
    // The id and the access are set before SetMode(1), which opens the stored book for the work
    // that follows.
    wnd->ObjectId = id;
    wnd->OpenReadOnly = false;
    wnd->SetMode(1);
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        EXPECT_EQ(Dialog()->BOK->Caption(), QStringLiteral("OK"));
        Dialog()->CompanyFrame->EFullName->setText(QStringLiteral("Inna firma"));
        QTest::mouseClick(Dialog()->BCancel, Qt::LeftButton);
    };
    wnd->AProperties->Execute();
    // The dialog was left with "Inna firma" typed in, yet the open book must keep its old company,
    // and nothing may be saved.
    EXPECT_EQ(wnd->Book()->GetCompany()->FullName.GetValue(), QStringLiteral("Piekarnia Łęcka"));
    EXPECT_TRUE(Saves.isEmpty());

    // Takes the place of the first handler under the same name, so the second run of the action
    // ends with OK.
    Handlers[QStringLiteral("BookPropertiesWnd")] = [&](Vcl::TForm&) {
        Dialog()->BookFrame->RBExternalPredecessor->SetChecked(true);
        Dialog()->BookFrame->EInitial[7]->setText(QStringLiteral("15"));
        QTest::mouseClick(Dialog()->BOK, Qt::LeftButton);
    };
    wnd->AProperties->Execute();
    EXPECT_EQ(Saves.size(), 1);
    auto stored = LoadBook(id);
    EXPECT_EQ(stored->FirstPosition.GetValue(), 15u);
    // June holds the book's only entry, so it takes the new first number itself, 15.
    EXPECT_EQ(Month(*stored, 6)->GetItems()->GetTypedItem(0)->Position.GetValue(), 15);
    wnd->SetMode(1);
}

TEST_F(BooksListTest, TheHeaderDialogCannotBeSizedItsTabsAreAsHighAsItsOKButtonAndOnlyTheNumbersAreCentred)
{
    auto book = LoadBook(StoreBook(2026));
    TBookPropertiesWnd* dialog = Dialog();
    // The dialog gets a plain pointer to a book that lives in this test, so it is hidden and its
    // pointer cleared before the book goes.
    dialog->Book = book.get();
    dialog->LoadBook();
    dialog->show();
    QCoreApplication::processEvents();
    // A smallest size equal to the largest leaves the user nothing to resize.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // Hidden tabs are passed over, as only the visible ones have a height to compare.
    for (int i = 0; i < dialog->PageControl->count(); ++i)
        if (dialog->PageControl->isTabVisible(i))
            EXPECT_EQ(dialog->PageControl->tabBar()->tabRect(i).height(), dialog->BOK->height()) << i;
    // Only the year and the first entry number are centred; the opening values keep an edit's
    // ordinary alignment.
    EXPECT_EQ(dialog->BookFrame->EYear->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The alignment also carries a vertical part, so it is masked to the horizontal one before it
    // is compared.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dialog->BookFrame->EInitial[i]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << i;
    EXPECT_EQ(dialog->BookFrame->EInitial[7]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    dialog->hide();
    dialog->Book = nullptr;
}

// The year's up-down stands on the field's right edge, as high as the field, and the two take
// the 70 pixels the frame gives the year: the field gives up the up-down's width, as the
// classic up-down aligned to its field does; no gap between them.
TEST_F(BooksListTest, TheYearsUpDownStandsOnTheFieldsRightEdgeWithinTheYearsRoom)
{
    TBookPropertiesWnd* dialog = Dialog();
    auto book = LoadBook(StoreBook(2026));
    dialog->Book = book.get();
    dialog->LoadBook();
    dialog->show();
    QCoreApplication::processEvents();
    TBookFrame* frame = dialog->BookFrame;
    // 70 is the width of the field and the up-down together.
    EXPECT_TRUE(Testing::UpDownOnItsField(frame->UDYear, 70));
    // The pair stands where the field stood: on the column of the first month's list.
    EXPECT_EQ(frame->EYear->x(), frame->CBFirstMonth->x());
    dialog->hide();
    // The dialog outlives the book read for this test, so it must not keep the pointer.
    dialog->Book = nullptr;
}

// Row is an index into the window's values; Shown is the amount without a separator between the
// thousands.
struct TSummaryRowCase {
    int Row;
    const char* Shown;
};

TEST_F(BooksListTest, TheSummaryShowsEachAmountWithATrailingBlank)
{
    Qmdataspace::TBookSummary summary;
    summary.Revenue.SetValue(Currency::FromReal(1000));
    summary.TotalCosts.SetValue(Currency::FromReal(2500.5));
    summary.Income.SetValue(Currency::FromReal(-1500.5));
    TBookSummaryWnd* wnd = BookSummaryWnd();
    wnd->SuppliedObject = &summary;
    wnd->SetMode(2);
    // Rows 0 and 10 both show the revenue, row 8 the total costs and row 12 the income, 1000 -
    // 2500.50 = -1500.50. Row 7 was given no amount and shows zero.
    const TSummaryRowCase rows[] = {{0, "1000,00 "}, {7, "0,00 "}, {8, "2500,50 "}, {10, "1000,00 "}, {12, "-1500,50 "}};
    // Both sides lose their blanks and get one back, so this compares the figures alone. The
    // trailing blank is checked separately, on row 12.
    for (const TSummaryRowCase& c : rows)
        EXPECT_EQ(wnd->Values[c.Row]->Caption().remove(QChar(0xA0)).remove(QLatin1Char(' ')) + QLatin1Char(' '),
                  QString::fromLatin1(c.Shown).remove(QLatin1Char(' ')) + QLatin1Char(' '))
            << c.Row;
    EXPECT_TRUE(wnd->Values[12]->Caption().endsWith(QLatin1Char(' ')));
    // A row without a figure has no value panel, so code that walks the rows must test the pointer
    // first.
    EXPECT_EQ(wnd->Values[1], nullptr);
    EXPECT_EQ(wnd->Captions[12]->Caption(), QStringLiteral("      Dochód (a - b)"));
    wnd->show();
    QCoreApplication::processEvents();
    Testing::SaveScreenshot(wnd, QStringLiteral("booksummarywnd.png"));
    wnd->hide();
    // Closing needs nothing stored.
    dialogs.OnModal = [wnd](Vcl::TForm&) { QTest::mouseClick(wnd->BClose, Qt::LeftButton); };
    // The handler set above replaces the fixture's lookup by form name for the rest of this test.
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrOk);
    // The summary is a local object while the window lives on. SetMode() is called again after the
    // pointer is cleared, so that the window also lets go of what it took over earlier.
    wnd->SuppliedObject = nullptr;
    wnd->SetMode(2);
    EXPECT_TRUE(Saves.isEmpty());
}

TEST_F(BooksListTest, TheSummaryIsShownWhateverModeTheCallerAsks)
{
    Qmdataspace::TBookSummary summary;
    summary.Income.SetValue(Currency::FromReal(12.5));
    TBookSummaryWnd* wnd = BookSummaryWnd();
    wnd->SuppliedObject = &summary;
    // The mode that would make a stored object's working copy elsewhere.
    wnd->SetMode(1);
    // The same address, not just equal figures: the window shows the caller's object itself and
    // makes no copy.
    EXPECT_EQ(wnd->Summary, &summary);
    EXPECT_EQ(wnd->Object, &summary);
    EXPECT_EQ(wnd->Values[12]->Caption(), QStringLiteral("12,50 "));
    wnd->SuppliedObject = nullptr;
    wnd->SetMode(2);
}

// The columns keep their designed widths whatever the font: a larger one widens nothing.
TEST_F(BooksListTest, TheSummaryIsAFixedDialogOf660WithCaptionsOf511AndValuesOf148WhateverTheFont)
{
    Qmdataspace::TBookSummary summary;
    TBookSummaryWnd* wnd = BookSummaryWnd();
    wnd->SuppliedObject = &summary;
    wnd->SetMode(2);
    // Kept to be put back at the end, since the window is shared with the other tests.
    const QFont designed = wnd->font();
    QFont large = designed;
    large.setPixelSize(30);
    // The designed font comes first, then one of 30 pixels, and both must give the same widths.
    for (const QFont& font : {designed, large}) {
        SCOPED_TRACE(font.pixelSize());
        wnd->setFont(font);
        wnd->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(wnd->width(), 660);
        for (int row = 0; row < TBookSummaryWnd::RowCount; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(wnd->Captions[row]->x(), 0);
            // A caption with a figure beside it covers pixels 0 to 510, and the figure 512 to 659,
            // which leaves one pixel between them. A caption without a figure takes the full 660.
            EXPECT_EQ(wnd->Captions[row]->width(), wnd->Values[row] ? 511 : 660);
            // Whichever panel stands last in the row must end on the window's last pixel, 659.
            const Vcl::TPanel* right = wnd->Values[row] ? wnd->Values[row] : wnd->Captions[row];
            EXPECT_EQ(right->geometry().right(), 659);
            if (wnd->Values[row]) {
                EXPECT_EQ(wnd->Values[row]->width(), 148);
                EXPECT_FALSE(wnd->Values[row]->font().bold()); // the figures in the window's own font
            }
        }
        // A dialog border: the window cannot be sized.
        EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize());
        wnd->hide();
    }
    wnd->setFont(designed);
    wnd->SuppliedObject = nullptr;
    wnd->SetMode(2);
}

TEST_F(BooksListTest, TheSummaryClosesByItsButtonNotByEsc)
{
    Qmdataspace::TBookSummary summary;
    TBookSummaryWnd* wnd = BookSummaryWnd();
    wnd->SuppliedObject = &summary;
    wnd->SetMode(2);
    // Starts with a value that is not mrNone, so the check below fails if the handler never ran.
    int afterEsc = -1;
    dialogs.OnModal = [wnd, &afterEsc](Vcl::TForm&) {
        QTest::keyClick(wnd, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Read before the button is clicked, as the click sets the result to OK and would hide
        // what Esc had done.
        afterEsc = wnd->ModalResult();
        QTest::mouseClick(wnd->BClose, Qt::LeftButton);
    };
    EXPECT_EQ(wnd->ShowModal(), Vcl::mrOk);
    // Nothing asked the window to close.
    EXPECT_EQ(afterEsc, Vcl::mrNone);
    wnd->SuppliedObject = nullptr;
    wnd->SetMode(2);
}

} // namespace
