// The bookkeeper's road over the real start-up and main window: "KPiR" opens the books list,
// a new book is made through its header, a month is opened and an entry added, and every
// stored change is read back from the data file itself.
#include "app/bookcommands.h"
#include "datacore/dataserverlink.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/dbstorage.h"
#include "ledger/windows/bookframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookmonthsframe.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "platform/vcl/stdctrls.h"
#include "shelltest.h"
#include "storage/globalcontainer.h"

#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

class BookRoadTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Start();
        UseBookWindows();
        wnd->UpdateCommands();
        Platform::SetFixedDateTime(QDateTime(QDate(2019, 6, 20), QTime(9, 30)));
        // The entry editor of the entries' issue: the test types in it and confirms.
        BookWindows().EditBookItem = [](TBookItem& item, QWidget*) {
            item.DocumentNumber.SetValue(QStringLiteral("FV 7/04/2019"));
            item.Description.SetValue(QStringLiteral("Sprzedaż ciast – Łódź"));
            item.Amount.SetValue(Currency::FromReal(2460.8));
            return true;
        };
    }
    void TearDown() override
    {
        BookWindows() = TBookWindows();
        TShellTest::TearDown();
    }
    // The data file read again, and its only book.
    std::unique_ptr<TBook> ReloadedBook()
    {
        EXPECT_TRUE(LoadDatabase());
        Dbstorage::TGlobalContainer* books = Dbstorage::GetDBStorage()->FindContainer(21);
        if (!books || books->Count() != 1) {
            ADD_FAILURE() << "one book expected";
            return nullptr;
        }
        auto book = std::make_unique<TBook>();
        book->SetId(books->GetObject(0)->GetId());
        Datacore::RequireDataServerLink().LoadObject(*book, 0);
        return book;
    }
    static void SelectMonth(int number)
    {
        BookWnd()->MonthsFrame->CBMonths->setCurrentIndex(number - 1);
        BookWnd()->MonthsFrame->CBMonthsSelect();
    }
};

TEST_F(BookRoadTest, ANewBookFromAprilWithItsMonthsAndASalesEntryReachesTheDataFile)
{
    dialogs.Handlers[QStringLiteral("BookPropertiesWnd")] = [](Vcl::TForm&) {
        BookPropertiesWnd()->BookFrame->CBFirstMonth->setCurrentIndex(3);
        ShellTestClick(BookPropertiesWnd()->BOK);
    };
    // A second store reads the data file as it is at that moment, leaving the program's alone.
    QList<unsigned> stored;
    auto readStatus = [&stored] {
        Dbstorage::TDBStorage reader;
        reader.SetDataSign(Dbstorage::GetDBStorage()->GetDataSign());
        reader.SetArchiveSign(Dbstorage::GetDBStorage()->GetArchiveSign());
        if (!QFile::exists(DataFileName())) {
            ADD_FAILURE() << "no data file " << DataFileName().toStdString();
            return;
        }
        reader.LoadArchiveFile(DataFileName());
        Dbstorage::TGlobalContainer* months = reader.FindContainer(20);
        for (unsigned i = 0; months && i < months->Count(); ++i) {
            auto* month = dynamic_cast<Qmdataspace::TBookMonth*>(months->GetObject(i));
            if (month && month->MonthNumber.GetValue() == 5)
                stored << month->Status.GetValue();
        }
    };
    QStringList before;
    dialogs.Handlers[QStringLiteral("BookWnd")] = [&](Vcl::TForm&) {
        TBookWnd* book = BookWnd();
        // June is the calendar month; the months before April are n/d.
        before << book->MonthsFrame->CBMonths->currentText();
        SelectMonth(3);
        before << TBookMonthsFrame::StatusText(book->SelectedMonth()->Status.GetValue());
        // Each status change of May is in the data file at once (Yes to each question).
        SelectMonth(5);
        for (Vcl::TButton* button : {book->BAddMonth, book->BCloseMonth, book->BOpenMonth, book->BDeleteMonth}) {
            ShellTestClick(button);
            readStatus();
        }
        SelectMonth(4);
        ShellTestClick(book->BAddMonth);
        ShellTestClick(book->ItemsFrame->BAddSales);
        Screenshot(book, "bookwnd_road.png");
        // Closed by the title bar: the book is stored all the same.
        book->close();
    };
    RunCommand("ABooks");
    TBooksListWnd* list = OpenedBooksListWnd();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->ANewBook->Execute());
    EXPECT_EQ(before, QStringList({QStringLiteral("czerwiec"), QStringLiteral("n/d")}));
    EXPECT_EQ(stored, QList<unsigned>({3, 4, 3, 2}));
    // The creation question, the four of May and the opening of April; nothing went wrong.
    EXPECT_EQ(dialogs.Texts.size(), 6) << dialogs.Texts.join(QLatin1Char('|')).toStdString();

    std::unique_ptr<TBook> book = ReloadedBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Year.GetValue(), 2019);
    EXPECT_EQ(book->GetMonths()->FindByMonth(3)->Status.GetValue(), unsigned(Qmdataspace::msNotApplicable));
    Qmdataspace::TBookMonth* april = book->GetMonths()->FindByMonth(4);
    EXPECT_EQ(april->Status.GetValue(), unsigned(Qmdataspace::msOpen));
    ASSERT_EQ(april->GetItems()->GetCount(), 1u);
    const TBookItem* item = april->GetItems()->Item(0);
    EXPECT_EQ(item->DocumentNumber.GetValue(), QStringLiteral("FV 7/04/2019"));
    EXPECT_EQ(item->Description.GetValue(), QStringLiteral("Sprzedaż ciast – Łódź"));
    EXPECT_EQ(item->Position.GetValue(), 1);
    EXPECT_DOUBLE_EQ(item->EventDate.GetValue().Val, EncodeDate(2019, 4, 30).Val);
    EXPECT_EQ(april->GetItems()->GetSalesSum(), Currency::FromReal(2460.8));
    EXPECT_EQ(april->GetItems()->GetTotalRevenuesSum(), Currency::FromReal(2460.8));
}

} // namespace
