/*
 * Pins what the customers' CSV exchange offers: one item for object type 16 over query 24, with
 * columns 202 to 204 possible and selected, and import allowed. Repeated calls have to hand out
 * the same utility object.
 */
#include "ledger/model/customerscsv.h"

#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomersCsv, OneCustomersItemOverQuery24WithAllItsColumns)
{
    Dataexchange::TCsvExchangeUtility* utility = Qmdataspace::GetCsvExchangeUtility();
    ASSERT_NE(utility, nullptr);
    EXPECT_EQ(Qmdataspace::GetCsvExchangeUtility(), utility);
    ASSERT_EQ(utility->Count(), 1u);
    const Dataexchange::TCsvExchangeItem* item = utility->GetItem(0);
    EXPECT_EQ(item->ObjectType(), 16u);
    EXPECT_EQ(item->QueryId(), 24u);
    ASSERT_EQ(item->PossibleColumns().Count(), 3u);
    EXPECT_EQ(item->PossibleColumns().Get(0), 202u);
    EXPECT_EQ(item->PossibleColumns().Get(2), 204u);
    EXPECT_EQ(item->SelectedColumns(), (std::vector<uint32_t>{202, 203, 204}));
    EXPECT_TRUE(item->ImportAllowed());
}

} // namespace
