#include "ledger/model/stocktakingtable.h"

#include "booktaxfixture.h"
#include "ledger/model/booksummary.h"
#include "ledger/model/stocktakinginfoitemslist.h"

#include <memory>

using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

class StockTaking : public Ledgertest::BookTaxTest {
protected:
    void SetUp() override
    {
        BookTaxTest::SetUp();
        Book.SetId(9);
        Book.Year.SetValue(2019);
    }
    const TStockTakingInfoItemsList& Rows() const { return *Table.GetItems(); }

    TStockTakingTable Table;
    TBookSummary Summary;
};

TEST_F(StockTaking, BookWithoutStockTakingsGivesAnEmptyTable)
{
    Add(1, 1, "1000.00");
    Add(1, 3, "300.00");
    Add(1, 4, "20.00");
    Add(1, 6, "100.00");
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetCount(), 0u);
    EXPECT_EQ(Table.OpeningStock.GetValue(), Currency());
    EXPECT_EQ(Table.ClosingStock.GetValue(), Currency());
    Summary.Calculate(Book, Table);
    EXPECT_EQ(Summary.TotalCosts.GetValue(), Money("420.00"));
    EXPECT_EQ(Summary.Income.GetValue(), Money("580.00"));
}

TEST_F(StockTaking, RowsAndTotals)
{
    TBookItem* first = AddStockTaking(1, 1, 1, "1000.00");
    first->SetId(71);
    first->Description.SetValue("Spis z natury");
    AddStockTaking(1, 2, 1, "250.50");
    AddStockTaking(5, 31, 2, "100.00", "20.00");
    AddStockTaking(6, 1, 0, "40.00");
    AddStockTaking(12, 31, 3, "777.00");
    Add(1, 1, "5.00");
    Table.BuildFromBook(Book);
    ASSERT_EQ(Rows().GetCount(), 5u);
    EXPECT_EQ(Table.OpeningStock.GetValue(), Money("1250.50"));
    EXPECT_EQ(Table.ClosingStock.GetValue(), Money("777.00"));
    const TStockTakingInfoItem* row = Rows().GetTypedItem(0);
    EXPECT_EQ(row->BookItemId.GetValue(), 71u);
    EXPECT_EQ(row->BookId.GetValue(), 9u);
    EXPECT_EQ(row->TableId.GetValue(), 0u);
    EXPECT_EQ(row->Date.GetValue(), EncodeDate(2019, 1, 1));
    EXPECT_EQ(row->Description.GetValue(), "Spis z natury");
    EXPECT_TRUE(row->IsInserted());
    EXPECT_EQ(Rows().GetTypedItem(2)->Value.GetValue(), Money("120.00"));
    // A kind that is none of the three gives a row but no total.
    EXPECT_EQ(Rows().GetTypedItem(3)->Kind.GetValue(), 0u);
    EXPECT_TRUE(Rows().HasBeginStockTaking());
    EXPECT_TRUE(Rows().HasMidYearStockTaking());
    EXPECT_TRUE(Rows().HasEndStockTaking());
    // Built again from scratch.
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetCount(), 5u);
    EXPECT_EQ(Table.OpeningStock.GetValue(), Money("1250.50"));
}

TEST_F(StockTaking, DeletedMonthsAndEntriesGiveNoRows)
{
    AddStockTaking(2, 1, 1, "1000.00");
    TBookItem* deleted = AddStockTaking(3, 1, 1, "10.00");
    deleted->SetInserted(false);
    Month(3)->GetItems()->MarkDeleted(deleted);
    TBookMonth* month = Month(2);
    month->SetInserted(false);
    month->SetId(44);
    Months().MarkDeleted(month);
    ASSERT_TRUE(month->IsDeleted());
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetCount(), 0u);
    EXPECT_FALSE(Rows().HasBeginStockTaking());
}

TEST_F(StockTaking, ClosingStockIsTheEndCountElseTheLatestMidYearDay)
{
    AddStockTaking(6, 30, 2, "500.00");
    AddStockTaking(3, 31, 2, "900.00");
    AddStockTaking(6, 30, 2, "300.00");
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetLatestMidYearTotal(), Money("800.00"));
    Summary.Calculate(Book, Table);
    EXPECT_EQ(Summary.ClosingStock.GetValue(), Money("800.00"));
    AddStockTaking(12, 31, 3, "50.00");
    Table.BuildFromBook(Book);
    Summary.Calculate(Book, Table);
    EXPECT_EQ(Summary.ClosingStock.GetValue(), Money("50.00"));
}

TEST_F(StockTaking, MidYearCountsWithoutADateAreSummedUntilADatedOneComes)
{
    AddStockTaking(3, 1, 2, "200.00")->EventDate.SetValue(TDateTime(0));
    AddStockTaking(4, 1, 2, "300.00")->EventDate.SetValue(TDateTime(0));
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetLatestMidYearTotal(), Money("500.00"));
    AddStockTaking(2, 1, 2, "40.00");
    Table.BuildFromBook(Book);
    EXPECT_EQ(Rows().GetLatestMidYearTotal(), Money("40.00"));
}

TEST_F(StockTaking, SummaryOfTheYear)
{
    Add(1, 1, "90000.00");
    Add(2, 2, "10000.00");
    Add(3, 3, "40000.00");
    Add(3, 4, "1000.00");
    Add(4, 5, "15000.00");
    Add(4, 6, "5000.00");
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(12, 31, 3, "7000.00");
    Table.BuildFromBook(Book);
    Summary.Calculate(Book, Table);
    EXPECT_EQ(Summary.Year.GetValue(), 2019u);
    EXPECT_EQ(Summary.Revenue.GetValue(), Money("100000.00"));
    EXPECT_EQ(Summary.OpeningStock.GetValue(), Money("5000.00"));
    EXPECT_EQ(Summary.GoodsPurchases.GetValue(), Money("40000.00"));
    EXPECT_EQ(Summary.SideCosts.GetValue(), Money("1000.00"));
    EXPECT_EQ(Summary.ClosingStock.GetValue(), Money("7000.00"));
    EXPECT_EQ(Summary.OtherExpenses.GetValue(), Money("20000.00"));
    EXPECT_EQ(Summary.WagesInKind.GetValue(), Currency());
    EXPECT_EQ(Summary.TotalCosts.GetValue(), Money("59000.00"));
    EXPECT_EQ(Summary.Income.GetValue(), Money("41000.00"));
}

TEST_F(StockTaking, SortByDateOrdersTheRows)
{
    AddStockTaking(6, 30, 2, "1.00");
    AddStockTaking(2, 1, 2, "2.00");
    AddStockTaking(4, 15, 2, "3.00");
    Table.BuildFromBook(Book);
    Table.GetItems()->SortByDate();
    EXPECT_EQ(Rows().GetTypedItem(0)->Value.GetValue(), Money("2.00"));
    EXPECT_EQ(Rows().GetTypedItem(1)->Value.GetValue(), Money("3.00"));
    EXPECT_EQ(Rows().GetTypedItem(2)->Value.GetValue(), Money("1.00"));
}

TEST_F(StockTaking, FactoryMakesTheComputedTypes)
{
    TQmDataObjectFactory* factory = GetQmDataObjectFactory();
    for (uint16_t type : {58, 59, 60}) {
        std::unique_ptr<TBasicDataObject> object(factory->CreateObject(type, false));
        ASSERT_NE(object, nullptr) << type;
        EXPECT_EQ(object->GetTypeId(), type);
    }
    std::unique_ptr<TBasicDataObject> table(factory->CreateObject(59, false));
    EXPECT_NE(dynamic_cast<TStockTakingTable&>(*table).GetItems(), nullptr);
    std::unique_ptr<TBasicDataObject> bare(factory->CreateObject(59, true));
    EXPECT_EQ(dynamic_cast<TStockTakingTable&>(*bare).GetItems(), nullptr);
}

} // namespace
