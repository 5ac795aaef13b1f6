#include "ledger/model/bookmonthslist.h"

#include "booktaxfixture.h"

using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

class YearTotals : public Ledgertest::BookTaxTest {};

TEST_F(YearTotals, SumsOverTheMonths)
{
    Add(1, 1, "1000.00");
    Add(2, 2, "500.00");
    Add(3, 3, "100.00");
    Add(4, 4, "10.00");
    Add(5, 5, "200.00");
    Add(6, 6, "300.00");
    Add(7, 9, "1.00");
    EXPECT_EQ(Months().GetSales(), Money("1000.00"));
    EXPECT_EQ(Months().GetOtherRevenues(), Money("500.00"));
    EXPECT_EQ(Months().GetTotalRevenues(), Money("1500.00"));
    EXPECT_EQ(Months().GetGoodsPurchases(), Money("100.00"));
    EXPECT_EQ(Months().GetSideCosts(), Money("10.00"));
    EXPECT_EQ(Months().GetWages(), Money("200.00"));
    EXPECT_EQ(Months().GetOtherExpenses(), Money("300.00"));
    EXPECT_EQ(Months().GetTotalExpenses(), Money("500.00"));
    EXPECT_EQ(Months().GetCosts(), Money("610.00"));
    EXPECT_EQ(Months().GetIncome(), Money("890.00"));
    EXPECT_EQ(Months().GetEntriesCount(), 7u);
}

TEST_F(YearTotals, AllMonthsExcludedGiveZeroButTheCorrectionStands)
{
    Add(1, 1, "1000.00");
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(12, 31, 3, "4500.00");
    Months().SetClosedOnly(true);
    EXPECT_EQ(Months().GetSales(), Currency());
    EXPECT_EQ(Months().GetIncome(), Currency());
    EXPECT_EQ(Months().GetStockTakingCorrection(), Money("500.00"));
}

TEST_F(YearTotals, CorrectionClosesWithTheEndCountOrTheLatestMidYearCount)
{
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(6, 30, 2, "3000.00");
    TBookItem* end = AddStockTaking(12, 31, 3, "4500.00");
    EXPECT_EQ(Months().GetStockTakingCorrection(), Money("500.00"));
    // The correction is no part of the year's income.
    EXPECT_EQ(Months().GetIncome(), Currency());
    end->StockTakingType.SetValue(0);
    EXPECT_EQ(Months().GetStockTakingCorrection(), Money("2000.00"));
}

TEST_F(YearTotals, TaxBaseTaxAndTaxDue)
{
    // income 50,000.00, social insurance 12,000.00
    const struct {
        bool settle;
        const char* deduction;
        const char* base;
    } cases[] = {{true, "1000.00", "37000.00"}, {true, "-1000.00", "38000.00"}, {false, "1000.00", "38000.00"}};
    Add(1, 1, "50000.00");
    for (unsigned m = 1; m <= 12; ++m)
        SetInsurance(Settings(), m, "1000.00", "300.00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deduction);
        Settings().SettleLoss.SetValue(c.settle);
        Settings().LossAmount.SetValue(Money(c.deduction));
        EXPECT_EQ(Months().GetSocialInsurance(), Money("12000.00"));
        EXPECT_EQ(Months().GetTaxBase(), Money(c.base));
    }
    // 38,000.00 on the 2018 scale: 6,840.00 - 556.02; less 3,600.00 of health insurance.
    EXPECT_EQ(Months().GetTax(), Money("6283.98"));
    EXPECT_EQ(Months().GetTaxDue(), Money("2684.00"));
    Settings().TaxationMethod.SetValue(tmFlat);
    EXPECT_EQ(Months().GetTax(), Money("7220.00"));
}

TEST_F(YearTotals, TaxDueNeverNegative)
{
    Add(1, 1, "5000.00");
    SetInsurance(Settings(), 1, "0", "1000.00");
    EXPECT_EQ(Months().GetTax(), Money("343.98"));
    EXPECT_EQ(Months().GetTaxDue(), Currency());
}

TEST_F(YearTotals, PartnershipHasNoTaxpayerYearTax)
{
    Company().IsPartnership.SetValue(true);
    Add(1, 1, "50000.00");
    SetInsurance(Settings(), 1, "1000.00", "300.00");
    EXPECT_EQ(Months().GetSales(), Money("50000.00"));
    EXPECT_EQ(Months().GetSocialInsurance(), Currency());
    EXPECT_EQ(Months().GetHealthInsurance(), Currency());
    EXPECT_EQ(Months().GetTaxBase(), Currency());
    EXPECT_EQ(Months().GetTax(), Currency());
    EXPECT_EQ(Months().GetTaxDue(), Currency());
}

TEST_F(YearTotals, SetClosedOnlyReachesTheLiveMonthsOnly)
{
    for (unsigned i = 0; i < Months().GetCount(); ++i) {
        Months().GetTypedItem(i)->SetId(100 + i);
        Months().GetTypedItem(i)->SetInserted(false);
    }
    Months().CreateMonths();
    ASSERT_EQ(Months().GetCount(), 24u);
    Months().SetClosedOnly(true);
    for (unsigned i = 0; i < Months().GetCount(); ++i) {
        const TBookMonth* month = Months().GetTypedItem(i);
        EXPECT_EQ(month->GetClosedOnly(), !month->IsDeleted()) << i;
    }
    EXPECT_EQ(Months().FindByMonth(1), Months().GetTypedItem(12));
}

} // namespace
