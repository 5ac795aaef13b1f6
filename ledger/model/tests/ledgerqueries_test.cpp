/*
 * Runs the store's numbered select queries over objects placed in a store and compares column
 * numbers, types, captions and cells with literal expectations. A typical test adds single objects
 * or inserts whole trees, calls Run with a query id and text parameters, and reads Rows, one flat
 * list in which a row takes as many cells as there are columns. Failed queries are told apart by
 * numeric codes, with 0 for success. Some tests swap process-wide state, the current object
 * factory or the registered database server, and have to reset it before they end, or later tests
 * would run against it.
 */
#include "ledger/model/dbstorage.h"

#include "datacore/memodictitem.h"
#include "foundation/datetime.h"
#include "foundation/guiglossa.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/vatrecord.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatitem.h"
#include "platform/os/ansicodec.h"
#include "storetest.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/querydata.h"
#include "storage/request.h"

#include <functional>
#include <memory>

using namespace Dbstorage;
using Ledgertest::StoreTest;
using Ledgertest::Money;

namespace {

using Columns = QList<QByteArray>;

class LedgerQueries : public StoreTest {
protected:
    // The query's result, which every result keeps whole: three column lists of one length,
    // rows of whole cells.
    TQueryData Run(uint32_t id, QList<QString> parameters = {})
    {
        // The shape checks below are expectations and not assertions, so a malformed result is
        // reported and still returned to the test for its own comparisons.
        TQueryData query = RunQuery(id, parameters);
        EXPECT_EQ(query.ColumnTypes.size(), query.ColumnNumbers.size());
        EXPECT_EQ(query.ColumnCaptions.size(), query.ColumnNumbers.size());
        // The next-number query answers a row without declaring columns. The guard lets such a
        // result through and keeps the remainder below from dividing by zero.
        if (!query.ColumnNumbers.isEmpty()) {
            // Cells are stored row after row in one list: two books in the eight-column books list
            // make 16 cells, and 16 % 8 is 0. A remainder would mean a row cut short or overfull.
            EXPECT_EQ(query.Rows.size() % query.ColumnNumbers.size(), 0);
        }
        return query;
    }
    uint32_t ErrorOf(uint32_t id, QList<QString> parameters = {}) { return QueryError(id, parameters); }
    static QByteArray Utf8(const char* text) { return QByteArray(text); }
};

TEST_F(LedgerQueries, TheCatalogueHoldsQuery1And20To47)
{
    // These ids lie just outside the two valid stretches, inside the gap between them, or far
    // beyond. Code 22 is the answer for an id the catalogue does not hold.
    for (uint32_t id : {0u, 2u, 19u, 48u, 100u})
        EXPECT_EQ(ErrorOf(id, {QStringLiteral("1")}), 22u) << id;
    // Only code 22 is ruled out here. A single parameter is too few for some of these queries,
    // such as the receipt lists that want two dates, so other errors are acceptable.
    for (uint32_t id = 20; id <= 47; ++id)
        EXPECT_NE(ErrorOf(id, {QStringLiteral("1")}), 22u) << id;
    // Query 1 takes no parameters, so it has to succeed with none given.
    EXPECT_EQ(ErrorOf(1), 0u);
}

TEST_F(LedgerQueries, ChildListsGiveTheIdsOfOneOwnerInIndexOrder)
{
    // The entries receive ids 1 to 5 in the order they are added. Owner 7 is given to the first,
    // third and fifth, hence the ids 1, 3 and 5 expected below, with owners 8 and 9 left out.
    for (uint32_t owner : {7u, 8u, 7u, 9u, 7u})
        Add<Qmdataspace::TBookItem>([owner](Qmdataspace::TBookItem& item) { item.MonthId.SetValue(owner); });
    const TQueryData query = Run(20, {QStringLiteral("7")});
    EXPECT_EQ(query.ColumnNumbers, Columns{"231"});
    EXPECT_EQ(query.ColumnTypes, Columns{"3"});
    EXPECT_EQ(query.ColumnCaptions, Columns{""});
    EXPECT_EQ(query.Rows, (Columns{"1", "3", "5"}));
}

TEST_F(LedgerQueries, EveryChildListDeclaresItsIdColumn)
{
    // Each pair names a child-list query and the number of the one id column it must declare.
    struct {
        uint32_t query;
        const char* column;
    } cases[] = {{20, "231"}, {21, "261"}, {22, "281"}, {23, "401"},  {28, "441"},  {37, "761"},  {38, "821"},
                 {39, "851"}, {40, "871"}, {41, "971"}, {42, "1001"}, {43, "911"}, {44, "1051"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // An owner without children: the column and no rows.
        const TQueryData query = Run(c.query, {QStringLiteral("12")});
        // The column is declared even when nothing matches, so a caller can tell an empty list
        // from a failed query.
        EXPECT_EQ(query.ColumnNumbers, Columns{c.column});
        EXPECT_EQ(query.ColumnTypes, Columns{"3"});
        EXPECT_TRUE(query.Rows.isEmpty());
        // Without the owner's id the request is invalid.
        EXPECT_EQ(ErrorOf(c.query), 7u);
    }
}

TEST_F(LedgerQueries, MemoDictionaryEntriesInTableOrder)
{
    auto* first = Add<TMemoDictItem>();
    // The first entry gets the higher dictionary number, 3 before 1, so rows sorted by dictionary
    // would come out reversed. The expected order is that of the entry ids, 1 and then 2.
    first->FDictionary.SetValue(3);
    first->FText.SetValue(QStringLiteral("Zapłacono gotówką"));
    auto* second = Add<TMemoDictItem>();
    second->FDictionary.SetValue(1);
    // The line break inside the text must reach the cell unchanged, as carriage return and line
    // feed.
    second->FText.SetValue(QStringLiteral("Dwie\r\nlinie"));
    const TQueryData query = Run(1);
    EXPECT_EQ(query.ColumnNumbers, (Columns{"171", "172", "173"}));
    EXPECT_EQ(query.ColumnTypes, (Columns{"3", "3", "10"}));
    EXPECT_EQ(query.Rows, (Columns{"1", "3", Utf8("Zapłacono gotówką"), "2", "1", "Dwie\r\nlinie"}));
}

TEST_F(LedgerQueries, CustomersFollowTheDirectoryAndSkipMissingCustomers)
{
    // The first customer added gets id 1 and the second id 2. Values are set through the returned
    // pointer after Add, and the query is expected to see them.
    auto* kowalski = Add<Qmdataspace::TCustomer>();
    kowalski->Name.SetValue(QStringLiteral("Jan Kowalski"));
    kowalski->Address.SetValue(QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
    kowalski->VatId.SetValue(QStringLiteral("526-000-12-46"));
    auto* zet = Add<Qmdataspace::TCustomer>();
    zet->Name.SetValue(QStringLiteral("Żaneta Zet"));
    // The directory decides both order and membership. With 2, 99, 1 the second customer comes
    // first, 99 matches no customer and yields no row, and customer 1 closes the list.
    for (uint32_t id : {2u, 99u, 1u})
        Add<Qmdataspace::TCustomersDirItem>()->CustomerId.SetValue(id);

    const TQueryData query = Run(24);
    EXPECT_EQ(query.ColumnNumbers, (Columns{"201", "202", "203", "204"}));
    EXPECT_EQ(query.ColumnTypes, (Columns{"3", "6", "10", "6"}));
    EXPECT_EQ(query.ColumnCaptions[1], Utf8("Imię/nazwisko/nazwa"));
    EXPECT_EQ(query.ColumnCaptions[2], Utf8("Adres"));
    EXPECT_EQ(query.ColumnCaptions[3], Utf8("NIP"));
    EXPECT_EQ(query.Rows, (Columns{"2", Utf8("Żaneta Zet"), "", "", "1", "Jan Kowalski",
                                   Utf8("ul. Długa 1\r\n00-001 Warszawa"), "526-000-12-46"}));
    // Query 25 must give the same columns, captions and rows as query 24 for this data.
    const TQueryData other = Run(25);
    EXPECT_EQ(other.ColumnNumbers, query.ColumnNumbers);
    EXPECT_EQ(other.ColumnCaptions, query.ColumnCaptions);
    EXPECT_EQ(other.Rows, query.Rows);
}

TEST_F(LedgerQueries, BooksWithTheirYearTotals)
{
    // An empty store still declares all eight columns. Their order is part of the expectation:
    // 305, the company, stands before 302, the year.
    EXPECT_EQ(Run(26).ColumnNumbers, (Columns{"301", "305", "302", "317", "318", "319", "320", "321"}));
    EXPECT_TRUE(Run(26).Rows.isEmpty());

    Qmdataspace::TBook book;
    book.Year.SetValue(2019);
    book.GetCompany()->FullName.SetValue(QStringLiteral("Usługi Remontowe Sp. j."));
    // Account 1 goes to sales and 2 to other revenues. Accounts 3 to 6 add up to the costs: 200.25
    // + 300.00 + 0.01 + 99.99 = 600.25. The 500.00 on account 9 must appear in no total.
    struct {
        int month;
        unsigned account;
        const char* amount;
    } entries[] = {{1, 1, "1000.50"}, {1, 3, "200.25"}, {2, 2, "10.00"}, {3, 5, "300.00"}, {3, 4, "0.01"},
                   {4, 6, "99.99"},   {4, 9, "500.00"}};
    for (const auto& e : entries) {
        Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(e.month)->GetItems()->AddNewTyped();
        item->Account.SetValue(e.account);
        item->Amount.SetValue(Money(e.amount));
    }
    store.InsertObjectTree(book);
    // This book has no entries, company name or year set by the test. Its row shows that a book
    // without entries is still listed with zero totals, and the expected 2019 is what a new book
    // already holds.
    Qmdataspace::TBook nameless;
    store.InsertObjectTree(nameless);

    const TQueryData query = Run(26);
    EXPECT_EQ(query.ColumnTypes, (Columns{"3", "6", "3", "5", "5", "5", "5", "5"}));
    EXPECT_EQ(query.ColumnCaptions, (Columns{"", Utf8("Firma"), "Rok", Utf8("Sprzedaż"), Utf8("Pozostałe przychody"),
                                             Utf8("Razem przychód"), "Razem koszty", Utf8("Dochód")}));
    // The ids are read after the inserts, so the expected rows follow whatever numbers the store
    // gave the two books.
    const QString id1 = QString::number(book.GetId()), id2 = QString::number(nameless.GetId());
    // Costs are goods, side costs, wages and other expenses; research costs are not among them.
    EXPECT_EQ(query.Rows, (Columns{id1.toUtf8(), Utf8("Usługi Remontowe Sp. j."), "2019", "1000.5", "10", "1010.5",
                                   "600.25", "410.25", id2.toUtf8(), "", "2019", "0", "0", "0", "0", "0"}));
}

// Makes the ledger's objects and counts the book entries among them.
class TEntryCountingFactory : public Qmdataspace::TQmDataObjectFactory {
public:
    // Stands in for the ledger's factory without changing what is made: it notes the type and
    // leaves the creation to the base class.
    TBasicDataObject* CreateObject(uint16_t typeId, bool flat) override
    {
        Entries += typeId == 18 ? 1 : 0;
        return TQmDataObjectFactory::CreateObject(typeId, flat);
    }
    int Entries = 0;
};

// The books list adds up each book's stored entries where they lie, copying none of them out
// of the store, under the months' rules: a month before the first one counts none of its
// entries, the one just before it (a book kept elsewhere before) counts the opening values in
// their place, and an investment is not counted.
TEST_F(LedgerQueries, BooksListSumsTheStoredEntriesWithoutCopyingThemOut)
{
    Qmdataspace::TBook book;
    book.Year.SetValue(2020);
    // With the first month set to 3 and a predecessor declared, month 2 is the one whose place the
    // opening values take, while month 1 counts for nothing.
    book.FirstMonth.SetValue(3);
    book.HasExternalPredecessor.SetValue(true);
    book.InitialSales.SetValue(Money("100.00"));
    book.InitialWages.SetValue(Money("40.00"));
    book.GetCompany()->FullName.SetValue(QStringLiteral("Zakład Szklarski Łęcki"));
    for (int month : {1, 2})
        book.GetMonths()->FindByMonth(month)->Status.SetValue(Qmdataspace::msNotApplicable);
    // The 999.00 and 777.00 lie in the months before the start and the 5.00 is an investment. If
    // any of them were counted, the sales of 110 would be visibly wrong.
    struct {
        int month;
        unsigned account;
        const char* amount;
        bool investment;
    } entries[] = {{1, 1, "999.00", false}, {2, 1, "777.00", false}, {3, 1, "10.00", false},
                   {3, 3, "2.50", false},   {4, 1, "5.00", true},    {4, 2, "1.25", false}};
    for (const auto& e : entries) {
        Qmdataspace::TBookItem* item = book.GetMonths()->FindByMonth(e.month)->GetItems()->AddNewTyped();
        item->Account.SetValue(e.account);
        item->Amount.SetValue(Money(e.amount));
        item->Investment.SetValue(e.investment);
    }
    store.InsertObjectTree(book);

    // The factory is static because its address is handed to Register and nothing here withdraws
    // it, so the object has to outlive the test body.
    static TEntryCountingFactory counting;
    TDataObjectFactory::Register(&counting);
    // The switch comes after the book is built and inserted, and the counter is cleared right
    // before the query. Entries made while preparing the data therefore cannot be mistaken for
    // copies made by the query.
    TDataObjectFactory::MakeCurrent(&counting);
    counting.Entries = 0;
    const TQueryData query = Run(26);
    // The ledger's own factory is made current again before anything is checked, so later tests do
    // not create their objects through the counting one.
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
    EXPECT_EQ(counting.Entries, 0);
    // Sales 100 + 10, other revenues 1.25; costs: wages 40 and goods 2.50.
    EXPECT_EQ(query.Rows, (Columns{QByteArray::number(book.GetId()), Utf8("Zakład Szklarski Łęcki"), "2020", "110",
                                   "1.25", "111.25", "42.5", "68.75"}));
}

TEST_F(LedgerQueries, EntryTemplatesWithAccountAndVatCaptions)
{
    // The template's cells come from several objects of its tree: its own name, the entry's
    // description, account and amount, the customer's name and the VAT record. InsertObjectTree
    // stores them together.
    Qmdataspace::TBookItemTemplate rent;
    rent.Name.SetValue(QStringLiteral("Czynsz"));
    rent.GetBookItem()->Description.SetValue(QStringLiteral("Najem lokalu"));
    rent.GetBookItem()->Account.SetValue(6);
    rent.GetBookItem()->Amount.SetValue(Money("1500"));
    rent.GetBookItem()->GetCustomer()->Name.SetValue(QStringLiteral("Zbigniew Łęcki"));
    // The qualification 256 must come back as a caption in the last column, just as account 6
    // becomes a caption in the fourth.
    rent.GetBookItem()->GetVatRecord()->Qualification.SetValue(256);
    store.InsertObjectTree(rent);
    Qmdataspace::TBookItemTemplate fee;
    fee.Name.SetValue(QStringLiteral("Opłata"));
    fee.GetBookItem()->Account.SetValue(7); // no caption
    // An entry outside VAT shows n/d in the last column in place of a qualification caption.
    fee.GetBookItem()->GetVatRecord()->OutsideVat.SetValue(true);
    store.InsertObjectTree(fee);

    const TQueryData query = Run(33);
    EXPECT_EQ(query.ColumnNumbers, (Columns{"741", "742", "235", "238", "237", "242", "895"}));
    EXPECT_EQ(query.ColumnTypes, (Columns{"3", "6", "6", "12", "5", "6", "12"}));
    EXPECT_EQ(query.ColumnCaptions, (Columns{"", "Nazwa", "Opis zdarzenia", "Kolumna", "Kwota", "Kontrahent",
                                             Utf8("Sposób rozliczenia VAT")}));
    // Amounts keep six decimals here, unlike in the books list: 1500 is expected as 1500.000000
    // and an unset amount as 0.000000. An account without a caption and a customer without a name
    // both give empty cells.
    EXPECT_EQ(query.Rows,
              (Columns{QByteArray::number(rent.GetId()), "Czynsz", "Najem lokalu", Utf8("pozostałe wydatki (13)"),
                       "1500.000000", Utf8("Zbigniew Łęcki"), Utf8("nabycie środków trwałych"),
                       QByteArray::number(fee.GetId()), Utf8("Opłata"), "", "", "0.000000", "", "n/d"}));
}

// What the text client answers for a key no language text holds.
QByteArray CaptionOf(const char* key)
{
    // The expectation is taken from the text client itself, so the tests do not fix the wording of
    // its fallback. The ANSI result is converted to Unicode and then to UTF-8, the encoding of the
    // query's captions.
    return Platform::AnsiToString(QDX_LngStr("DBALIASES", key)).toUtf8();
}

TEST_F(LedgerQueries, ReceiptListsDeclareTheirColumnsAndNeedBothDates)
{
    // Queries 31, 34 and 35 share this layout, and 45, 46 and 47 share the one below it. They
    // differ in the second-to-last group of details: the operation date and title give way to the
    // month updated and the invoice.
    const Columns internalNumbers{"721", "663", "664", "704", "703", "702", "665"};
    const Columns internalTypes{"3", "6", "8", "8", "6", "5", "1"};
    const Columns internalCaptions{CaptionOf("INTERNALRECEIPT_ID"), "Nr kolejny", "Data wystawienia",
                                   "Data operacji", Utf8("Tytułem"), "Kwota", Utf8("Zaksięgowany")};
    const Columns costNumbers{"1091", "663", "664", "1072", "1075", "1074", "665"};
    const Columns costTypes{"3", "6", "8", "12", "6", "5", "1"};
    const Columns costCaptions{CaptionOf("COSTUPDATERECEIPT_ID"), "Nr kolejny", "Data wystawienia",
                               Utf8("Miesiąc aktualizacji"), "Faktura / rachunek / umowa", "Kwota",
                               Utf8("Zaksięgowany")};
    // The cases hold references to the lists above, which must therefore stay in scope for as long
    // as the table is used.
    struct {
        uint32_t query;
        const Columns& numbers;
        const Columns& types;
        const Columns& captions;
    } cases[] = {
        {31, internalNumbers, internalTypes, internalCaptions}, {34, internalNumbers, internalTypes, internalCaptions},
        {35, internalNumbers, internalTypes, internalCaptions}, {45, costNumbers, costTypes, costCaptions},
        {46, costNumbers, costTypes, costCaptions},             {47, costNumbers, costTypes, costCaptions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const TQueryData query = Run(c.query, {QStringLiteral("2015-01-01"), QStringLiteral("2015-12-31")});
        EXPECT_EQ(query.ColumnNumbers, c.numbers);
        EXPECT_EQ(query.ColumnTypes, c.types);
        EXPECT_EQ(query.ColumnCaptions, c.captions);
        EXPECT_TRUE(query.Rows.isEmpty());
        // One date is as bad as none: both give code 28, not the 7 that a child list answers when
        // its owner's id is missing.
        EXPECT_EQ(ErrorOf(c.query, {QStringLiteral("2015-01-01")}), 28u);
        EXPECT_EQ(ErrorOf(c.query), 28u);
    }
}

TEST_F(LedgerQueries, ReceiptRowsCarryTheDocumentAndItsOwnData)
{
    // A document whose BookItemId has all bits set is expected with 1 in the last column. The
    // other values tried, 7 and AllBits - 1, give 0, so only the exact maximum may match.
    constexpr uint32_t AllBits = 4294967295u;
    Qmdataspace::TInternalReceipt purchase;
    purchase.GetDocumentData()->Kind.SetValue(1);
    purchase.GetDocumentData()->Number.SetValue(QStringLiteral("Z/1"));
    purchase.GetDocumentData()->IssueDate.SetValue(EncodeDate(2015, 3, 10));
    purchase.GetDocumentData()->BookItemId.SetValue(AllBits);
    purchase.GetReceiptData()->TransactionDate.SetValue(EncodeDate(2015, 3, 9));
    purchase.GetReceiptData()->Title.SetValue(QStringLiteral("Zakup złomu"));
    purchase.GetReceiptData()->Amount.SetValue(Money("123.45"));
    store.InsertObjectTree(purchase);
    // Title and amount are left unset on the sale, so its row must show an empty cell and 0.000000
    // instead of losing those cells.
    Qmdataspace::TInternalReceipt sale;
    sale.GetDocumentData()->Kind.SetValue(2);
    sale.GetDocumentData()->Number.SetValue(QStringLiteral("S/1"));
    sale.GetDocumentData()->IssueDate.SetValue(EncodeDate(2015, 3, 11));
    sale.GetDocumentData()->BookItemId.SetValue(7);
    sale.GetReceiptData()->TransactionDate.SetValue(EncodeDate(2015, 3, 11));
    store.InsertObjectTree(sale);

    Qmdataspace::TCostUpdateReceipt decrease;
    decrease.GetDocumentData()->Kind.SetValue(3);
    decrease.GetDocumentData()->Number.SetValue(QStringLiteral("K/1"));
    decrease.GetDocumentData()->IssueDate.SetValue(EncodeDate(2015, 4, 1));
    decrease.GetDocumentData()->BookItemId.SetValue(AllBits);
    // Month and year are separate numbers in the receipt but one cell in the list. The month is
    // padded to two digits: 3 and 2015 become 03.2015, 11 and 2014 become 11.2014.
    decrease.GetReceiptData()->UpdateMonth.SetValue(3);
    decrease.GetReceiptData()->UpdateYear.SetValue(2015);
    decrease.GetReceiptData()->Invoice.SetValue(QStringLiteral("FV 12/2015"));
    decrease.GetReceiptData()->Amount.SetValue(Money("250.5"));
    store.InsertObjectTree(decrease);
    Qmdataspace::TCostUpdateReceipt increase;
    increase.GetDocumentData()->Kind.SetValue(5);
    increase.GetDocumentData()->Number.SetValue(QStringLiteral("K/2"));
    increase.GetDocumentData()->IssueDate.SetValue(EncodeDate(2015, 4, 2));
    // One less than the maximum is a near miss, chosen to show that a very large id alone does not
    // set the last column to 1.
    increase.GetDocumentData()->BookItemId.SetValue(AllBits - 1);
    increase.GetReceiptData()->UpdateMonth.SetValue(11);
    increase.GetReceiptData()->UpdateYear.SetValue(2014);
    store.InsertObjectTree(increase);

    const QList<QString> year{QStringLiteral("2015-01-01"), QStringLiteral("2015-12-31")};
    // Kinds 1 and 2 both belong to the internal receipts, so this one query has to return the
    // purchase and the sale.
    EXPECT_EQ(Run(31, year).Rows,
              (Columns{QByteArray::number(purchase.GetId()), "Z/1", "2015-03-10", "2015-03-09", Utf8("Zakup złomu"),
                       "123.450000", "1", QByteArray::number(sale.GetId()), "S/1", "2015-03-11", "2015-03-11", "",
                       "0.000000", "0"}));
    EXPECT_EQ(Run(45, year).Rows,
              (Columns{QByteArray::number(decrease.GetId()), "K/1", "2015-04-01", "03.2015", "FV 12/2015",
                       "250.500000", "1", QByteArray::number(increase.GetId()), "K/2", "2015-04-02", "11.2014", "",
                       "0.000000", "0"}));
}

TEST_F(LedgerQueries, NextNumberFillsTheDateTokensOfItsTemplates)
{
    // All four numbers are stored under kind 1, while the query below asks for kind 2. The
    // expected successors hold only if both kinds draw on one sequence.
    for (const char* number : {"FV/2015/03/0004", "FV/2015/02/0009", "0007/15", "Ł/0002"})
        Add<Qmdataspace::TBasicDocumentData>([number](Qmdataspace::TBasicDocumentData& d) {
            d.Kind.SetValue(1);
            d.Number.SetValue(QString::fromUtf8(number));
        });
    // The date fills the tokens first, then the highest number between that prefix and suffix is
    // raised by one. For March 2015 the prefix becomes FV/2015/03/, 0004 is found and 0005
    // follows; February goes from 0009 to 0010; April has no number yet and starts at 0001.
    // Single-letter tokens are not padded, so 5 March gives 5.3/.
    struct {
        const char* prefix;
        const char* suffix;
        const char* date;
        const char* width;
        const char* next;
    } cases[] = {
        {"FV/#RRRR#/#MM#/", "", "2015-03-01", "4", "FV/2015/03/0005"},
        {"FV/#YYYY#/#mm#/", "", "2015-02-28", "4", "FV/2015/02/0010"},
        {"FV/#RRRR#/#MM#/", "", "2015-04-01", "4", "FV/2015/04/0001"},
        {"", "/#yy#", "2015-07-01", "4", "0008/15"},
        {"#D#.#M#/", "", "2015-03-05", "1", "5.3/1"},
        {"Ł/", "", "2015-03-05", "4", "Ł/0003"}, // a Polish letter survives the code page
        {"Ł/", "", "2015-03-05", "300", nullptr}, // padded to any width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const TQueryData query = Run(30, {QStringLiteral("2"), QString::fromLatin1(c.date), QString::fromUtf8(c.prefix),
                                          QString::fromUtf8(c.suffix), QString::fromLatin1(c.width)});
        // The answer is a bare cell without declared columns, the case in which Run skips its
        // row-length check.
        EXPECT_TRUE(query.ColumnNumbers.isEmpty());
        // A null next marks the wide case, whose text is built here: 299 zeros and the digit 3
        // make the 300 digits asked for, following the stored 0002.
        const QString next = c.next ? QString::fromUtf8(c.next) : QStringLiteral("Ł/") + QString(299, u'0') + u'3';
        EXPECT_EQ(query.Rows, Columns{next.toUtf8()});
    }
}

TEST_F(LedgerQueries, DocumentQueriesWithoutTheirParametersOrTables)
{
    // The five parameters are kind, date, prefix, suffix and width. Taking the first four leaves
    // out the width, which must give code 7.
    const QList<QString> numbering{QStringLiteral("1"), QStringLiteral("2015-03-01"), QStringLiteral("FV/"),
                                   QString(), QStringLiteral("4")};
    const QList<QString> year{QStringLiteral("2015-01-01"), QStringLiteral("2015-12-31")};
    // Three outcomes are set apart: 7 for missing parameters, 5 for a missing table, and 0 for an
    // unknown kind, which is no error even when the table is absent.
    struct {
        uint32_t query;
        QList<QString> parameters;
        int missingTable; // 0: the whole store
        uint32_t error;
    } cases[] = {
        {30, numbering.mid(0, 4), 0, 7},
        {36, {}, 0, 7},
        {30, numbering, 32, 5},
        {36, {QStringLiteral("1")}, 32, 5},
        // A kind of no document answers nothing before the table is looked for.
        {30, QList<QString>{QStringLiteral("9")} + numbering.mid(1), 32, 0},
        {36, {QStringLiteral("9")}, 32, 0},
        {31, year, 35, 5},
        {45, year, 51, 5},
        {29, {QStringLiteral("1"), year[0], year[1], QStringLiteral("1"), QStringLiteral("1")}, 21, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.query << " without table " << c.missingTable);
        // A fresh store is built for each case, so a table left out in one case is not missing in
        // the next.
        Ledgertest::TStoreWithout broken(c.missingTable);
        TQueryData query;
        query.QueryId = c.query;
        query.Parameters = c.parameters;
        uint32_t error = 0;
        // The store throws its error as a plain uint32_t, so it is caught by that exact type. When
        // nothing is thrown, error keeps its 0 and stands for success.
        try {
            broken.ExecuteQuery(query);
        } catch (uint32_t code) {
            error = code;
        }
        EXPECT_EQ(error, c.error);
        // These two queries must leave the rows empty in all their cases here, whether they fail
        // or merely find the kind unknown.
        if (c.query == 30 || c.query == 36) {
            EXPECT_TRUE(query.Rows.isEmpty());
        }
    }
}

// A server over the test's store, as qm's own data server answers select queries.
class TStoreServer : public Network::TDBServerCore {
public:
    using TDBServerCore::TDBServerCore;
    // This server contributes no error texts of its own, so the messages the tests compare have to
    // come from elsewhere.
    QString GetCustomErrorText(int) override { return QString(); }
    // Any extended action is answered with error 13, as these tests need only the select queries
    // and object loading.
    void DoExtendedAction() override { WriteError(13); }
};

// The ledger's store, counting the select queries it runs.
class TSelectCountingStore : public TDBStorage {
public:
    void ExecuteQuery(TQueryData& query) override
    {
        // The count rises before the query runs, so a select that throws is counted too.
        ++Selects;
        TDBStorage::ExecuteQuery(query);
    }
    int Selects = 0;
};

// The ids of a book's months, their entries and the entries' VAT items, in list order.
QStringList BookTreeIds(const Qmdataspace::TBook& book)
{
    // Each entry follows its own month and carries its VAT item ids in brackets, for example
    // "entry 3 (1 2)", or "entry 3 ()" without any. Comparing two such lists therefore reveals a
    // changed order and a child under the wrong parent, not just a missing id.
    QStringList ids;
    Qmdataspace::TBookMonthsList* months = book.GetMonths();
    for (unsigned m = 0; m < months->GetCount(); ++m) {
        const Qmdataspace::TBookMonth* month = months->GetTypedItem(m);
        ids << QStringLiteral("month %1").arg(month->GetId());
        for (unsigned e = 0; e < month->GetItems()->GetCount(); ++e) {
            const Qmdataspace::TBookItem* entry = month->GetItems()->GetTypedItem(e);
            QStringList vat;
            for (unsigned v = 0; v < entry->GetVatRecord()->GetItems()->GetCount(); ++v)
                vat << QString::number(entry->GetVatRecord()->GetItems()->GetItem(v)->GetId());
            ids << QStringLiteral("entry %1 (%2)").arg(entry->GetId()).arg(vat.join(u' '));
        }
    }
    return ids;
}

// A book loaded from the program's own store fills its lists of months, entries and VAT items
// from the ids the store's indexes name, without a select query for each list (a year of
// 300,000 entries has as many lists of VAT items): the tree is the one the store itself
// retrieves, and each list's query, made when asked for, has its parent's id and type.
TEST_F(LedgerQueries, ABookLoadsItsListsWithoutASelectEach)
{
    // The test uses a store of its own because the fixture's does not count selects. The server is
    // built over this one, so what passes through the server is counted.
    TSelectCountingStore counting;
    counting.SetDataSign("QM510MOR18");
    TStoreServer server(counting);
    Network::RegisterDBServer(&server);
    Qmdataspace::TBook book;
    // May gets three entries with 2, 0 and 1 VAT items and June one entry with 3. The entry
    // without items checks that an empty list stays empty and does not take over its neighbour's
    // items.
    for (const auto& [month, vatItems] : {std::pair{5, 2}, std::pair{5, 0}, std::pair{5, 1}, std::pair{6, 3}}) {
        Qmdataspace::TBookItem* entry = book.GetMonths()->FindByMonth(month)->GetItems()->AddNewTyped();
        for (int v = 0; v < vatItems; ++v)
            entry->GetVatRecord()->GetItems()->AddNewTyped()->Net.SetValue(Money("1.00"));
    }
    counting.InsertObjectTree(book);

    Qmdataspace::TBook loaded;
    // Only the id is set before loading, so whatever the tree holds afterwards came from the
    // store.
    loaded.SetId(book.GetId());
    Datacore::RequireDataServerLink().LoadObject(loaded, 0);
    // The count is checked straight after the load, before the direct retrieval below has a chance
    // to run selects of its own.
    EXPECT_EQ(counting.Selects, 0);
    Qmdataspace::TBook retrieved;
    retrieved.SetId(book.GetId());
    counting.RetrieveObjectTree(retrieved);
    EXPECT_EQ(BookTreeIds(loaded), BookTreeIds(retrieved));
    EXPECT_EQ(loaded.GetMonths()->FindByMonth(6)->GetItems()->GetTypedItem(0)->GetVatRecord()->GetItems()->GetCount(), 3u);
    const Qmdataspace::TBookMonth* may = loaded.GetMonths()->FindByMonth(5);
    // Filling a list without a select must not leave it without its query. When asked for, the
    // query carries the id of the month as its first parameter and the month's type id as its
    // second.
    EXPECT_EQ(may->GetItems()->GetQuery()->GetParameters(),
              (QStringList{QString::number(may->GetId()), QString::number(may->GetTypeId())}));
    // The server is a local object, so its registration is withdrawn before it goes out of scope
    // and leaves a dangling pointer behind.
    Network::RegisterDBServer(nullptr);
}

TEST_F(LedgerQueries, ErrorsReachTheCallerWithTheirPolishTexts)
{
    TStoreServer server(store);
    Network::RegisterDBServer(&server);
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    struct {
        const char* query;
        const char* parameter;
        int code;
        const char* text;
    } cases[] = {
        {"2", nullptr, 22, "Zażądano wykonania nieistniejącej kwerendy."},
        {"20", nullptr, 7, "Zapytanie do serwera jest nieprawidłowe."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // The request is kept in the client between calls. Clearing it first keeps fields of the
        // previous case, such as a parameter, out of this one.
        client.Request().Clear();
        client.Request().Add("action", QStringLiteral("3"));
        client.Request().Add("query", QString::fromLatin1(c.query));
        if (c.parameter)
            client.Request().Add("0", QString::fromLatin1(c.parameter));
        try {
            client.ExecuteToText();
            // Reached only when the call returns normally, so a query that wrongly succeeds is
            // reported and does not pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Network::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.text));
            EXPECT_EQ(client.LastErrorCode(), c.code);
        }

        // The direct road of the select queries gives the same.
        TQueryData query;
        query.QueryId = uint32_t(QByteArray(c.query).toUInt());
        try {
            // This call goes to the server without building a request, yet it has to raise the
            // same exception type with the same text.
            server.LocalExecuteQuery(query);
            ADD_FAILURE() << "no error";
        } catch (const Network::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.text));
            EXPECT_EQ(client.LastErrorCode(), c.code);
        }
    }

    // A sound request comes back whole through the client.
    Add<Qmdataspace::TBookItem>([](Qmdataspace::TBookItem& item) { item.MonthId.SetValue(4); });
    // The query's parameters are sent under their positions, so the owner's id 4 goes under the
    // name 0.
    client.Request().Clear();
    client.Request().Add("action", QStringLiteral("3"));
    client.Request().Add("query", QStringLiteral("20"));
    client.Request().Add("0", QStringLiteral("4"));
    const QByteArray reply = client.ExecuteToText();
    EXPECT_TRUE(reply.contains("<column symbol=\"231\" type=\"3\" alias=\"\" />")) << reply.constData();
    // The one entry added to the store has id 1 and belongs to month 4, so the reply must hold a
    // record with the value 1.
    EXPECT_TRUE(reply.contains("<record><fld value=\"1\" /></record>")) << reply.constData();
    // Withdrawn while the local server still exists, so the client is not left pointing at a
    // destroyed object.
    Network::RegisterDBServer(nullptr);
}

} // namespace
