#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "foundation/datetime.h"
#include "storetest.h"

using namespace Dbstorage;
using namespace Qmdataspace;
using Ledgertest::StoreTest;
using Ledgertest::Money;

namespace {

using Columns = QList<QByteArray>;

class VatRegisterQuery : public StoreTest {
protected:
    TQueryData Run(QList<QString> parameters) { return RunQuery(29, parameters); }
    // A VAT book with one entry in March whose VAT record has two items.
    QString AddBook(bool vatTaxable, TDateTime vatDate, unsigned salesType = 1)
    {
        TBook book;
        book.Year.SetValue(2015);
        book.VatTaxable.SetValue(vatTaxable);
        TBookItem* entry = book.GetMonths()->FindByMonth(3)->GetItems()->AddNewTyped();
        entry->DocumentNumber.SetValue(QStringLiteral("FV/7"));
        entry->Account.SetValue(1);
        entry->Amount.SetValue(Money("300"));
        entry->GetCustomer()->Name.SetValue(QStringLiteral("Łąka"));
        TVatRecord* record = entry->GetVatRecord();
        record->VatDate.SetValue(vatDate);
        record->IssueDate.SetValue(vatDate);
        record->Qualification.SetValue(1);
        record->SalesType.SetValue(salesType);
        for (const char* net : {"100", "200"}) {
            TVatItem* item = record->GetItems()->AddNewTyped();
            item->Net.SetValue(Money(net));
            item->Vat.SetValue(Money("10"));
            item->Gross.SetValue(Money(net) + Money("10"));
        }
        store.InsertObjectTree(book);
        return QString::number(book.GetId());
    }
};

TEST_F(VatRegisterQuery, ColumnsOfBothRegisterKinds)
{
    EXPECT_EQ(Run({"1", "2015-01-01", "2015-12-31", "", "1"}).ColumnNumbers,
              (Columns{"482", "483", "498", "485", "486", "487", "492", "493", "494", "488", "489", "490", "491",
                       "496"}));
    EXPECT_EQ(Run({"2", "2015-01-01", "2015-12-31", "", "1"}).ColumnNumbers,
              (Columns{"482", "500", "499", "485", "486", "487", "492", "493", "494", "488", "489", "490", "491",
                       "495", "501", "496"}));
}

TEST_F(VatRegisterQuery, FourParametersAreAnError)
{
    EXPECT_EQ(QueryError(29, {"1", "2015-01-01", "2015-12-31", ""}), 5u);
}

TEST_F(VatRegisterQuery, TwoItemsGiveTwoRowsWithTheRecordTotalsAndTheLastDateCounts)
{
    const QString id = AddBook(true, EncodeDate(2015, 3, 31), 3);
    const QString off = AddBook(false, EncodeDate(2015, 3, 31));
    const TQueryData query = Run({"2", "2015-03-01", "2015-03-31", id + ";" + off, "1"});
    ASSERT_EQ(query.Rows.size(), 32);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(query.Rows[row * 16], "FV/7");
        EXPECT_EQ(query.Rows[row * 16 + 6], "300");
        EXPECT_EQ(query.Rows[row * 16 + 7], "20");
        EXPECT_EQ(query.Rows[row * 16 + 8], "320");
        EXPECT_EQ(query.Rows[row * 16 + 13], "3");
        EXPECT_EQ(query.Rows[row * 16 + 14], "opodatk. / zwoln.");
    }
    // The items' own amounts in their property text form.
    EXPECT_EQ(query.Rows[10], "100.000000");
    EXPECT_EQ(query.Rows[16 + 10], "200.000000");
    // Outside the range, or no shared qualification bit: nothing.
    EXPECT_TRUE(Run({"2", "2015-03-01", "2015-03-30", id, "1"}).Rows.isEmpty());
    EXPECT_TRUE(Run({"2", "2015-03-01", "2015-03-31", id, "2"}).Rows.isEmpty());
}

TEST_F(VatRegisterQuery, RowsTakeTheDatesOfTheirRegisterAndSkipRecordsOutsideVatOrWithoutItems)
{
    TBook book;
    book.Year.SetValue(2015);
    book.VatTaxable.SetValue(true);
    TBookItemsList* march = book.GetMonths()->FindByMonth(3)->GetItems();
    // Three entries dated on the first day of the range; only the first one has a row.
    for (int e = 0; e < 3; ++e) {
        TBookItem* entry = march->AddNewTyped();
        entry->Position.SetValue(4 + e);
        entry->DocumentNumber.SetValue(QStringLiteral("FV/%1").arg(e + 1));
        entry->GetCustomer()->Name.SetValue(QStringLiteral("Łąka"));
        entry->GetCustomer()->Address.SetValue(QStringLiteral("ul. Polna 2"));
        entry->GetCustomer()->VatId.SetValue(QStringLiteral("526-000-12-46"));
        TVatRecord* record = entry->GetVatRecord();
        record->VatDate.SetValue(EncodeDate(2015, 3, 1));
        record->IssueDate.SetValue(EncodeDate(2015, 2, 26));
        record->SaleDate.SetValue(EncodeDate(2015, 2, 27));
        record->ReceptionDate.SetValue(EncodeDate(2015, 2, 28));
        record->Qualification.SetValue(1);
        record->OutsideVat.SetValue(e == 1);
        if (e == 2)
            continue; // no VAT items
        TVatItem* item = record->GetItems()->AddNewTyped();
        item->Rate.SetValue(8);
        item->Net.SetValue(Money("100.50"));
        item->Vat.SetValue(Money("8.04"));
        item->Gross.SetValue(Money("108.54"));
    }
    store.InsertObjectTree(book);
    const QString id = QString::number(book.GetId());

    struct {
        const char* kind;
        Columns columns;
        QByteArray firstDate;
        QByteArray secondDate;
    } cases[] = {
        {"1",
         {"482", "483", "498", "485", "486", "487", "492", "493", "494", "488", "489", "490", "491", "496"},
         "2015-02-26",
         "2015-02-27"},
        // Any kind but the sales register is a purchase register; only kind 2 has the sales type.
        {"3",
         {"482", "500", "499", "485", "486", "487", "492", "493", "494", "488", "489", "490", "491", "496"},
         "2015-02-28",
         "2015-03-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const TQueryData query = Run({c.kind, "2015-03-01", "2015-03-31", id, "1"});
        EXPECT_EQ(query.ColumnNumbers, c.columns);
        EXPECT_EQ(query.ColumnCaptions.size(), c.columns.size());
        // The record's totals are sums the query makes, in the shortest form; the item's rate and
        // amounts are its stored values, in their property text form.
        EXPECT_EQ(query.Rows, (Columns{"FV/1", c.firstDate, c.secondDate, QByteArrayLiteral("Łąka"), "ul. Polna 2",
                                       "526-000-12-46", "100.5", "8.04", "108.54", "8.000000", "100.500000",
                                       "8.040000", "108.540000", "4"}));
    }
}

TEST_F(VatRegisterQuery, ParametersAreReadAsNumbersWhateverSurroundsTheDigits)
{
    const QString id = AddBook(true, EncodeDate(2015, 3, 31));
    // The kind, the mask and every book identifier are numbers: "1x" is the sales register,
    // " 0<id>" is the book, "1;" the first qualification bit.
    const TQueryData query = Run({"1x", "2015-03-01", "2015-03-31", "7; 0" + id, "1;"});
    EXPECT_EQ(query.ColumnNumbers.size(), 14);
    EXPECT_EQ(query.Rows.size(), 2 * 14);
}

} // namespace

