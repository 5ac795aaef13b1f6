#include "ledger/model/bookitem.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/customer.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledgertest.h"
#include "storetest.h"

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

class BookItems : public LedgerTest {
protected:
    TBookItem* Add(unsigned month, unsigned account, const char* amount, bool investment = false)
    {
        TBookItem* item = Book.GetMonths()->FindByMonth(int(month))->GetItems()->AddNewTyped();
        item->Account.SetValue(account);
        item->Amount.SetValue(Money(amount));
        item->Investment.SetValue(investment);
        return item;
    }
    TBookItemsList* Items(int month) { return Book.GetMonths()->FindByMonth(month)->GetItems(); }

    TBook Book;
};

TEST_F(BookItems, NewEntryDefaults)
{
    TBookItem item;
    EXPECT_EQ(item.Position.GetValue(), 0);
    EXPECT_EQ(item.EventDate.AsString(), "2019-06-15");
    EXPECT_EQ(item.Amount.GetValue(), Currency());
    EXPECT_EQ(item.Account.GetValue(), 1u);
    for (unsigned kind = 1; kind <= 9; ++kind)
        EXPECT_EQ(item.GetKindAmount(kind), Currency()) << kind;
    EXPECT_EQ(item.GetMonth(), nullptr);
    EXPECT_EQ(item.GetBook(), nullptr);
    EXPECT_TRUE(item.IsNumbered());
    EXPECT_TRUE(item.IsCounted());
}

TEST_F(BookItems, ContributesToTheKindsOfItsAccount)
{
    // account -> the kinds it feeds (1-based bits)
    const struct {
        unsigned account;
        unsigned kinds;
    } cases[] = {{1, 1 << 1 | 1 << 7}, {2, 1 << 2 | 1 << 7}, {3, 1 << 3}, {4, 1 << 4},
                 {5, 1 << 5 | 1 << 8}, {6, 1 << 6 | 1 << 8}, {9, 1 << 9}, {7, 0}, {0, 0}};
    for (const auto& c : cases) {
        TBookItem item;
        item.Account.SetValue(c.account);
        item.Amount.SetValue(Money("100.00"));
        for (unsigned kind = 1; kind <= 9; ++kind)
            EXPECT_EQ(item.GetKindAmount(kind), c.kinds & (1u << kind) ? Money("100.00") : Currency())
                << "account " << c.account << " kind " << kind;
    }
    TBookItem item;
    item.Account.SetValue(2);
    item.Amount.SetValue(Money("100.00"));
    EXPECT_EQ(item.GetOtherRevenuesAmount(), Money("100.00"));
    EXPECT_EQ(item.GetTotalRevenuesAmount(), Money("100.00"));
    EXPECT_EQ(item.GetSalesAmount(), Currency());
}

TEST_F(BookItems, InvestmentAndStockTakingCountInNoSum)
{
    TBookItem* normal = Add(3, 6, "10.00");
    TBookItem* investment = Add(3, 6, "1000.00", true);
    TBookItem* stock = Add(3, 6, "500.00");
    stock->StockTaking.SetValue(true);
    EXPECT_FALSE(investment->IsNumbered());
    EXPECT_FALSE(investment->IsCounted());
    EXPECT_TRUE(stock->IsNumbered());
    EXPECT_FALSE(stock->IsCounted());
    EXPECT_TRUE(normal->IsCounted());
    EXPECT_EQ(Items(3)->GetOtherExpensesSum(), Money("10.00"));
    EXPECT_EQ(Items(3)->GetTotalExpensesSum(), Money("10.00"));
    EXPECT_EQ(Items(3)->GetNumberedCount(), 2u);
    Book.GetMonths()->RenumberAllPositions();
    EXPECT_EQ(investment->Position.GetValue(), 0);
    EXPECT_EQ(stock->Position.GetValue(), 2);
}

TEST_F(BookItems, NumberingRunsOnAcrossMonths)
{
    for (int i = 0; i < 5; ++i)
        Add(1, 1, "1.00");
    TBookItem* a = Add(3, 1, "1.00");
    TBookItem* b = Add(3, 6, "1.00", true);
    TBookItem* c = Add(3, 6, "1.00");
    Items(3)->RenumberPositions();
    EXPECT_EQ(a->Position.GetValue(), 6);
    EXPECT_EQ(b->Position.GetValue(), 0);
    EXPECT_EQ(c->Position.GetValue(), 7);

    Book.HasExternalPredecessor.SetValue(true);
    Book.FirstPosition.SetValue(100);
    Items(3)->RenumberPositions();
    EXPECT_EQ(a->Position.GetValue(), 105);
    EXPECT_EQ(c->Position.GetValue(), 106);

    // A month that is n/d adds nothing to the start.
    Book.GetMonths()->FindByMonth(1)->Status.SetValue(msNotApplicable);
    Items(3)->RenumberPositions();
    EXPECT_EQ(a->Position.GetValue(), 100);
    EXPECT_EQ(c->Position.GetValue(), 101);
}

TEST_F(BookItems, DeletedEntriesKeepTheirPositionAndDoNotCount)
{
    TBookItem* a = Add(2, 1, "1.00");
    TBookItem* b = Add(2, 1, "2.00");
    TBookItem* c = Add(2, 1, "4.00");
    Book.GetMonths()->RenumberAllPositions();
    for (TBookItem* item : {a, b, c})
        item->ClearStateFlags(); // as after a save
    Items(2)->MarkDeleted(b);
    Book.GetMonths()->RenumberAllPositions();
    EXPECT_EQ(a->Position.GetValue(), 1);
    EXPECT_EQ(b->Position.GetValue(), 2);
    EXPECT_EQ(c->Position.GetValue(), 2);
    EXPECT_EQ(Items(2)->GetSalesSum(), Money("5.00"));
    EXPECT_EQ(Book.GetMonths()->GetEntriesCount(), 2u);
}

TEST_F(BookItems, ToDateTotalAddsEarlierMonthsAndEarlierPositions)
{
    TBookItem* first = Add(1, 1, "100.00");
    Book.GetMonths()->RenumberAllPositions();
    EXPECT_EQ(first->GetSalesToDate(), Money("100.00"));

    Add(1, 2, "50.00");
    TBookItem* march1 = Add(3, 1, "10.00");
    Add(3, 6, "999.00", true); // investment: never counts
    TBookItem* march3 = Add(3, 1, "20.00");
    TBookItem* march4 = Add(3, 1, "40.00");
    Book.GetMonths()->RenumberAllPositions();
    march4->Position.SetValue(march3->Position.GetValue()); // same position: both count
    EXPECT_EQ(march1->GetSalesToDate(), Money("110.00"));
    EXPECT_EQ(march1->GetTotalRevenuesToDate(), Money("160.00"));
    EXPECT_EQ(march3->GetSalesToDate(), Money("170.00"));
    EXPECT_EQ(march3->GetOtherExpensesToDate(), Currency());
    EXPECT_EQ(first->GetSalesToDate(), Money("100.00"));

    // The carried-over amounts enter through the opening month.
    Book.HasExternalPredecessor.SetValue(true);
    Book.FirstMonth.SetValue(3);
    Book.InitialSales.SetValue(Money("1000.00"));
    Book.GetMonths()->FindByMonth(1)->Status.SetValue(msNotApplicable);
    Book.GetMonths()->FindByMonth(2)->Status.SetValue(msNotApplicable);
    EXPECT_EQ(march1->GetSalesToDate(), Money("1010.00"));
}

TEST_F(BookItems, AddCopiesOfAppendsNewCopiesAndRenumbers)
{
    Add(1, 1, "1.00");
    TBookItem* source = Add(2, 3, "7.00");
    source->GetCustomer()->Name.SetValue("Alfa");
    TVatItem* line = source->GetVatRecord()->GetItems()->AddNewTyped();
    line->Net.SetValue(Money("10.00"));
    Items(4)->AddCopiesOf(*Items(2));
    ASSERT_EQ(Items(4)->GetCount(), 1u);
    TBookItem* copy = Items(4)->GetTypedItem(0);
    EXPECT_TRUE(copy->IsInserted());
    EXPECT_EQ(copy->GetId(), 0u);
    EXPECT_EQ(copy->Amount.GetValue(), Money("7.00"));
    EXPECT_EQ(copy->GetCustomer()->Name.GetValue(), "Alfa");
    EXPECT_EQ(copy->GetVatRecord()->GetItems()->GetNetSum(), Money("10.00"));
    EXPECT_NE(copy->GetVatRecord()->GetItems()->GetTypedItem(0), line);
    EXPECT_EQ(copy->Position.GetValue(), 3);
    EXPECT_EQ(Items(2)->GetCount(), 1u);
}

struct CostUpdateCase {
    unsigned kind;
    const char* description;
    const char* amount;
};

TEST_F(BookItems, CostUpdateReceiptGivesTheEntryOfItsKind)
{
    const CostUpdateCase cases[] = {
        {3, "zmn. kosztów art. 24d ustawy o p.d.o.f.", "-200.00"},
        {4, "zwiększ. kosztów art. 24d ustawy o p.d.o.f.", "200.00"},
        {5, "zmn. kosztów art. 22p ustawy o p.d.o.f.", "-200.00"},
        {1, "opis bez zmian", "200.00"},
    };
    for (const CostUpdateCase& c : cases) {
        TCostUpdateReceipt receipt;
        TBasicDocumentData& data = *receipt.GetDocumentData();
        data.Kind.SetValue(c.kind);
        data.Number.SetValue("DZK/1/2019");
        data.IssueDate.SetAsString("2019-03-31");
        data.Remarks.SetValue("uwagi");
        receipt.GetReceiptData()->Amount.SetValue(Money("200.00"));

        TBookItem item;
        item.Description.SetValue("opis bez zmian");
        item.FreeColumn.SetValue(Money("5.00"));
        item.GetCustomer()->Name.SetValue("Alfa");
        item.GetCustomer()->VatId.SetValue("1234567890");
        TVatItem* line = item.GetVatRecord()->GetItems()->AddNewTyped();
        line->ClearStateFlags();
        item.GetVatRecord()->Qualification.SetValue(1);

        item.AssignFromCostUpdateReceipt(receipt);
        EXPECT_EQ(item.DocumentNumber.GetValue(), "DZK/1/2019");
        EXPECT_EQ(item.EventDate.AsString(), "2019-03-31");
        EXPECT_EQ(item.Description.GetValue(), QString::fromUtf8(c.description)) << c.kind;
        EXPECT_EQ(item.Amount.GetValue(), Money(c.amount)) << c.kind;
        EXPECT_EQ(item.Account.GetValue(), 6u);
        EXPECT_EQ(item.Remarks.GetValue(), "uwagi");
        EXPECT_EQ(item.FreeColumn.GetValue(), Currency());
        EXPECT_TRUE(item.UndefinedCustomer.GetValue());
        EXPECT_TRUE(item.GetCustomer()->Name.IsEmpty());
        EXPECT_TRUE(item.GetCustomer()->VatId.IsEmpty());
        const TVatRecord& record = *item.GetVatRecord();
        EXPECT_TRUE(record.OutsideVat.GetValue());
        EXPECT_EQ(record.Qualification.GetValue(), 1024u);
        EXPECT_TRUE(line->IsDeleted());
        for (const TDateProperty* date : {&record.VatDate, &record.IssueDate, &record.SaleDate, &record.ReceptionDate})
            EXPECT_EQ(date->AsString(), "2019-03-31");
    }
}

TEST_F(BookItems, InternalReceiptGivesSaleOrExpense)
{
    for (unsigned kind : {1u, 2u}) {
        TInternalReceipt receipt;
        receipt.GetDocumentData()->Kind.SetValue(kind);
        receipt.GetDocumentData()->Number.SetValue("DW/7");
        receipt.GetDocumentData()->IssueDate.SetAsString("2019-02-01");
        receipt.GetReceiptData()->Amount.SetValue(Money("33.30"));
        receipt.GetReceiptData()->Title.SetValue("Zakup na targu");
        TBookItem item;
        item.GetVatRecord()->GetItems()->AddNewTyped()->SetInserted(true); // never stored: goes at once
        item.AssignFromInternalReceipt(receipt);
        EXPECT_EQ(item.DocumentNumber.GetValue(), "DW/7");
        EXPECT_EQ(item.Description.GetValue(), "Zakup na targu");
        EXPECT_EQ(item.Amount.GetValue(), Money("33.30"));
        EXPECT_EQ(item.Account.GetValue(), kind == 2 ? 1u : 6u);
        EXPECT_EQ(item.GetVatRecord()->Qualification.GetValue(), kind == 2 ? 1u : 1024u);
        EXPECT_TRUE(item.GetVatRecord()->OutsideVat.GetValue());
        EXPECT_EQ(item.GetVatRecord()->GetItems()->GetCount(), 0u);
        EXPECT_EQ(item.GetVatRecord()->VatDate.AsString(), "2019-02-01");
    }
}

TEST_F(BookItems, TemplateCopiesTheBookingOnly)
{
    TBookItem source;
    source.EventDate.SetAsString("2019-05-10");
    source.Description.SetValue("Abonament");
    source.Amount.SetValue(Money("49.99"));
    source.Account.SetValue(6);
    source.FreeColumn.SetValue(Money("1.00"));
    source.GetCustomer()->Name.SetValue("Operator");
    source.GetVatRecord()->Qualification.SetValue(1024);
    source.GetVatRecord()->SalesType.SetValue(3);
    for (const char* net : {"40.64", "0.00"}) {
        TVatItem* line = source.GetVatRecord()->GetItems()->AddNewTyped();
        line->Net.SetValue(Money(net));
        line->Rate.SetValue(8);
    }

    TBookItemTemplate bookItemTemplate(nullptr, 0, true);
    ASSERT_NE(bookItemTemplate.GetBookItem(), nullptr);
    ASSERT_NE(bookItemTemplate.GetBookItem()->GetVatRecord(), nullptr);
    SetToday(2019, 7, 1);
    bookItemTemplate.AssignFromBookItem(source);
    const TBookItem& held = *bookItemTemplate.GetBookItem();
    EXPECT_EQ(held.EventDate.AsString(), "2019-06-15"); // the template entry's own date
    EXPECT_EQ(held.FreeColumn.GetValue(), Currency());
    EXPECT_EQ(held.GetVatRecord()->GetItems()->GetCount(), 2u);
    EXPECT_EQ(source.GetVatRecord()->GetItems()->GetCount(), 2u);

    TBookItem item;
    item.AssignFromTemplate(bookItemTemplate);
    EXPECT_EQ(item.Description.GetValue(), "Abonament");
    EXPECT_EQ(item.Amount.GetValue(), Money("49.99"));
    EXPECT_EQ(item.Account.GetValue(), 6u);
    EXPECT_EQ(item.EventDate.AsString(), "2019-07-01");
    EXPECT_EQ(item.GetCustomer()->Name.GetValue(), "Operator");
    EXPECT_EQ(item.GetVatRecord()->Qualification.GetValue(), 1024u);
    EXPECT_EQ(item.GetVatRecord()->SalesType.GetValue(), 3u);
    ASSERT_EQ(item.GetVatRecord()->GetItems()->GetCount(), 2u);
    EXPECT_TRUE(item.GetVatRecord()->GetItems()->GetTypedItem(0)->IsInserted());
    EXPECT_EQ(item.GetVatRecord()->GetItems()->GetTypedItem(0)->Rate.GetValue(), 8.0);
    EXPECT_EQ(item.GetVatRecord()->GetItems()->GetNetSum(), Money("40.64"));
}

} // namespace

namespace {

class StoredEntries : public Ledgertest::StoreTest {};

TEST_F(StoredEntries, ATemplateReplacesTheStoredVatItemsOfAnEntry)
{
    TBook book;
    TBookItem* stored = book.GetMonths()->FindByMonth(3)->GetItems()->AddNewTyped();
    stored->Account.SetValue(6);
    TVatItem* old = stored->GetVatRecord()->GetItems()->AddNewTyped();
    old->Net.SetValue(Money("100.00"));
    store.InsertObjectTree(book);
    const uint32_t id = stored->GetId();

    TBookItemTemplate bookItemTemplate;
    for (const char* net : {"40.64", "9.36"})
        bookItemTemplate.GetBookItem()->GetVatRecord()->GetItems()->AddNewTyped()->Net.SetValue(Money(net));

    // The entry as an editor has it: read from the store, the template applied, saved.
    TBookItem entry;
    entry.SetId(id);
    store.RetrieveObjectTree(entry);
    ASSERT_EQ(entry.GetVatRecord()->GetItems()->GetActiveCount(), 1u);
    entry.AssignFromTemplate(bookItemTemplate);
    EXPECT_EQ(entry.GetVatRecord()->GetItems()->GetNetSum(), Money("50.00"));
    store.UpdateObjectTree(entry);

    TBookItem again;
    again.SetId(id);
    store.RetrieveObjectTree(again);
    EXPECT_EQ(again.GetVatRecord()->GetItems()->GetActiveCount(), 2u);
    EXPECT_EQ(again.GetVatRecord()->GetItems()->GetNetSum(), Money("50.00"));
}

TEST_F(StoredEntries, AnEntryReplacesTheStoredVatItemsOfATemplate)
{
    TBookItemTemplate stored;
    stored.GetBookItem()->GetVatRecord()->GetItems()->AddNewTyped()->Net.SetValue(Money("100.00"));
    store.InsertObjectTree(stored);

    TBookItem entry;
    for (const char* net : {"40.64", "9.36"})
        entry.GetVatRecord()->GetItems()->AddNewTyped()->Net.SetValue(Money(net));
    TBookItemTemplate edited;
    edited.SetId(stored.GetId());
    store.RetrieveObjectTree(edited);
    edited.AssignFromBookItem(entry);
    store.UpdateObjectTree(edited);

    TBookItemTemplate again;
    again.SetId(stored.GetId());
    store.RetrieveObjectTree(again);
    EXPECT_EQ(again.GetBookItem()->GetVatRecord()->GetItems()->GetActiveCount(), 2u);
    EXPECT_EQ(again.GetBookItem()->GetVatRecord()->GetItems()->GetNetSum(), Money("50.00"));
}

} // namespace
