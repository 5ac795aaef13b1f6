#include "ledger/model/vatrecord.h"

#include "ledger/model/bookitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledgertest.h"

using namespace Qmdataspace;
using Ledgertest::LedgerTest;
using Ledgertest::Money;

namespace {

class VatRecords : public LedgerTest {};

TEST_F(VatRecords, NewRecordDefaults)
{
    TVatRecord record;
    for (const TDateProperty* date : {&record.VatDate, &record.IssueDate, &record.SaleDate, &record.ReceptionDate})
        EXPECT_EQ(date->AsString(), "2019-06-15");
    EXPECT_FALSE(record.OutsideVat.GetValue());
    EXPECT_EQ(record.Qualification.GetValue(), 1u);
    EXPECT_EQ(record.SpecialQualifications.GetValue(), 48u);
    EXPECT_EQ(record.SalesType.GetValue(), 1u);
    EXPECT_EQ(record.Reserved.GetValue(), 0u);
    ASSERT_NE(record.GetItems(), nullptr);
    EXPECT_EQ(record.GetItems()->GetCount(), 0u);
    EXPECT_EQ(TVatRecord(nullptr, 0, true).GetItems(), nullptr);
}

TEST_F(VatRecords, ItemSumsSkipDeletedItems)
{
    TBookItem entry;
    TVatItemsList& items = *entry.GetVatRecord()->GetItems();
    EXPECT_EQ(items.GetNetSum(), Currency());
    EXPECT_EQ(items.GetBookItem(), &entry);
    const char* lines[][3] = {{"100.00", "23.00", "123.00"}, {"10.01", "0.80", "10.81"}, {"5.00", "1.15", "6.15"}};
    for (const auto& line : lines) {
        TVatItem* item = items.AddNewTyped();
        item->Net.SetValue(Money(line[0]));
        item->Vat.SetValue(Money(line[1]));
        item->Gross.SetValue(Money(line[2]));
        EXPECT_EQ(item->GetBookItem(), &entry);
    }
    items.GetTypedItem(2)->SetDeleted(true);
    EXPECT_EQ(items.GetNetSum(), Money("110.01"));
    EXPECT_EQ(items.GetVatSum(), Money("23.80"));
    EXPECT_EQ(items.GetGrossSum(), Money("133.81"));
    items.GetTypedItem(0)->SetDeleted(true);
    items.GetTypedItem(1)->SetDeleted(true);
    EXPECT_EQ(items.GetGrossSum(), Currency());
}

TEST_F(VatRecords, NewItemDefaultsAndOwnerOutsideAnEntry)
{
    TVatItem item;
    EXPECT_EQ(item.Rate.GetValue(), 23.0);
    EXPECT_EQ(item.Net.GetValue(), Currency());
    EXPECT_TRUE(item.StoredFlag.GetValue());
    EXPECT_EQ(item.GetBookItem(), nullptr);

    TVatRecord loose;
    TVatItem* held = loose.GetItems()->AddNewTyped();
    EXPECT_EQ(held->GetBookItem(), nullptr);
    EXPECT_EQ(loose.GetItems()->GetBookItem(), nullptr);
}

} // namespace
