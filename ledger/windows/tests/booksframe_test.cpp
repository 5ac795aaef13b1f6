// The books check list over books read from the store.
#include "booktestfixture.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookslist.h"
#include "ledger/windows/booksframe.h"

namespace {

// Books are stored first and their ids put into Ids; Fill() then reads them back and hands them to
// the frame, and Rows() turns what the frame lists into plain strings to compare.
class BooksFrameTest : public BookWindowsFixture {
protected:
    void Fill(bool vatOnly)
    {
        Books.Clear();
        for (uint32_t id : Ids) {
            auto* book = new Qmdataspace::TBook;
            // The id is set before the load, as it tells the store which book to read into the new
            // object.
            book->SetId(id);
            Datacore::RequireDataServerLink().LoadObject(*book, 0);
            Books.Add(book);
        }
        // The filter is set before Rebuild(), which makes the rows from it and from the list.
        Frame.VatBooksOnly = vatOnly;
        Frame.SetObjectList(&Books);
        Frame.Rebuild();
    }
    // Gives one string for a row, company and year with a plus when the row is checked, for
    // example "Piekarnia Łęcka/2025+".
    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < Frame.ListView->Items()->Count(); ++i) {
            TSmartListItem* item = Frame.ListView->Items()->Items(i);
            rows << item->Values(1).AsString() + QLatin1Char('/') + item->Values(2).AsString() +
                        (item->Checked() ? QStringLiteral("+") : QString());
        }
        return rows;
    }
    std::vector<uint32_t> Ids;
    // Declared before the frame, so that it is destroyed after it: the frame keeps a pointer to
    // this list.
    Qmdataspace::TBooksList Books;
    TBooksFrame Frame;
};

TEST_F(BooksFrameTest, ShowsCompanyAndYearAndChecksByYearOrId)
{
    // Elements of a braced list are evaluated from left to right, so Ids follows the order of
    // storing and Ids[0] is the 2025 book.
    Ids = {StoreBook(2025), StoreBook(2026), StoreBook(2026, 1, "Zakład Żółwia")};
    Fill(false);
    EXPECT_EQ(Frame.ListView->Columns()->Columns(1)->Caption(), QStringLiteral("Firma"));
    EXPECT_EQ(Frame.ListView->Columns()->Columns(2)->Caption(), QStringLiteral("Rok"));
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Piekarnia Łęcka/2025"), QStringLiteral("Piekarnia Łęcka/2026"),
                                   QStringLiteral("Zakład Żółwia/2026")}));
    Frame.CheckBooksOfYear(2026);
    EXPECT_EQ(Frame.GetCheckedCount(), 2);
    EXPECT_EQ(Rows().first(), QStringLiteral("Piekarnia Łęcka/2025"));
    // Checking by id replaces the earlier choice: the two books of 2026 lose their marks.
    Frame.CheckBook(Ids[0]);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Piekarnia Łęcka/2025+"), QStringLiteral("Piekarnia Łęcka/2026"),
                                   QStringLiteral("Zakład Żółwia/2026")}));
    // A year without books unchecks whatever was checked and checks nothing.
    Frame.CheckBooksOfYear(2019);
    EXPECT_EQ(Frame.GetCheckedCount(), 0);
}

TEST_F(BooksFrameTest, VatBooksOnlyLeavesOutBooksWithoutVatAndOtherListsAreIgnored)
{
    Ids = {StoreBook(2025), StoreBook(2026)};
    {
        auto book = LoadBook(Ids[0]);
        // The change has to reach the store, because Fill() loads the books afresh and would not
        // see one made to this object alone.
        book->VatTaxable.SetValue(false);
        TSmartColsRange all;
        all.Include(0);
        book->SetSendColumns(all);
        Datacore::RequireDataServerLink().UpdateObject(*book, true, nullptr);
    }
    Fill(true);
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("Piekarnia Łęcka/2026")}));
    // The 2025 book is filtered out and has no row, so choosing its year checks nothing.
    Frame.CheckBooksOfYear(2025);
    EXPECT_EQ(Frame.GetCheckedCount(), 0);
    Qmdataspace::TBookItemsList entries(nullptr);
    // A list of book entries is not a list of books: the frame must keep the list it had.
    Frame.SetObjectList(&entries);
    EXPECT_EQ(Frame.ObjectList, &Books);
}

} // namespace
