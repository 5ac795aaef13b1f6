#include "ledger/model/bookmonth.h"

#include "booktaxfixture.h"

using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

class BookMonths : public Ledgertest::BookTaxTest {};

TEST_F(BookMonths, SumsByKindCostsAndIncome)
{
    Add(1, 1, "1000.00");
    Add(1, 2, "200.50");
    Add(1, 3, "300.00");
    Add(1, 4, "10.25");
    Add(1, 5, "100.00");
    Add(1, 6, "50.00");
    Add(1, 9, "7.00");
    Add(2, 1, "400.00");
    TBookMonth* jan = Month(1);
    EXPECT_EQ(jan->GetSales(), Money("1000.00"));
    EXPECT_EQ(jan->GetOtherRevenues(), Money("200.50"));
    EXPECT_EQ(jan->GetTotalRevenues(), Money("1200.50"));
    EXPECT_EQ(jan->GetGoodsPurchases(), Money("300.00"));
    EXPECT_EQ(jan->GetSideCosts(), Money("10.25"));
    EXPECT_EQ(jan->GetTotalExpenses(), Money("150.00"));
    EXPECT_EQ(jan->GetCosts(), Money("460.25"));
    EXPECT_EQ(jan->GetIncome(), Money("740.25"));
    EXPECT_EQ(jan->GetResearchCosts(), Money("7.00"));
    EXPECT_EQ(Month(2)->GetSalesToDate(), Money("1400.00"));
    EXPECT_EQ(Month(2)->GetCostsToDate(), Money("460.25"));
    EXPECT_EQ(Month(2)->GetIncomeToDate(), Money("1140.25"));
    EXPECT_EQ(Month(2)->GetResearchCostsToDate(), Money("7.00"));
}

// January income 10,000.00 and February 5,000.00, social insurance 1,000.00 and health
// insurance 300.00 a month, the scale of 2018 with the tax-reducing amount.
TEST_F(BookMonths, WorkedExampleOfTwoMonthsOfAdvancePayments)
{
    Add(1, 1, "10000.00");
    Add(2, 1, "5000.00");
    SetInsurance(Settings(), 1, "1000.00", "300.00");
    SetInsurance(Settings(), 2, "1000.00", "300.00");
    Refresh();
    TBookMonth* jan = Month(1);
    EXPECT_EQ(jan->GetTaxBase(), Money("9000.00"));
    EXPECT_EQ(jan->GetTax(), Money("1063.98"));
    EXPECT_EQ(jan->GetTaxDue(), Money("764.00"));
    EXPECT_EQ(jan->GetInstallment(), Money("764.00"));
    TBookMonth* feb = Month(2);
    EXPECT_EQ(feb->GetTaxBase(), Money("13000.00"));
    EXPECT_EQ(feb->GetTax(), Money("1783.98"));
    EXPECT_EQ(feb->GetTaxDue(), Money("1184.00"));
    EXPECT_EQ(feb->GetInstallment(), Money("420.00"));
    EXPECT_EQ(feb->GetSocialInsuranceToDate(), Money("2000.00"));
    EXPECT_EQ(feb->GetHealthInsuranceToDate(), Money("600.00"));
}

// A quarter with a loss in February: the base goes down, the February payment is 0 and March
// pays what is due beyond January's payment.
TEST_F(BookMonths, QuarterOfAdvancePaymentsWithALossMonth)
{
    const struct {
        const char* name;
        unsigned method;
        const char* base[3];
        const char* tax[3];
        const char* due[3];
        const char* installment[3];
    } cases[] = {
        {"scale", tmScale, {"9001.00", "5000.00", "20000.00"}, {"1064.16", "343.98", "3043.98"},
         {"764.00", "0.00", "2144.00"}, {"764.00", "0.00", "1380.00"}},
        {"flat", tmFlat, {"9001.00", "5000.00", "20000.00"}, {"1710.19", "950.00", "3800.00"},
         {"1410.00", "350.00", "2900.00"}, {"1410.00", "0.00", "1490.00"}},
    };
    Add(1, 1, "10000.55");
    Add(2, 1, "1000.00");
    Add(2, 6, "4000.30");
    Add(3, 1, "16000.20");
    for (unsigned m = 1; m <= 3; ++m)
        SetInsurance(Settings(), m, "1000.00", "300.00");
    Refresh();
    for (const auto& c : cases) {
        Settings().TaxationMethod.SetValue(c.method);
        for (int m = 1; m <= 3; ++m) {
            SCOPED_TRACE(std::string(c.name) + " month " + std::to_string(m));
            EXPECT_EQ(Month(m)->GetTaxBase(), Money(c.base[m - 1]));
            EXPECT_EQ(Month(m)->GetTax(), Money(c.tax[m - 1]));
            EXPECT_EQ(Month(m)->GetTaxDue(), Money(c.due[m - 1]));
            EXPECT_EQ(Month(m)->GetInstallment(), Money(c.installment[m - 1]));
        }
    }
}

TEST_F(BookMonths, LossesGiveNoBaseTaxOrPayment)
{
    Add(1, 6, "5000.00");
    SetInsurance(Settings(), 1, "1000.00", "300.00");
    Refresh();
    EXPECT_EQ(Month(1)->GetIncome(), Money("-5000.00"));
    EXPECT_EQ(Month(1)->GetTaxBase(), Currency());
    EXPECT_EQ(Month(1)->GetTax(), Currency());
    EXPECT_EQ(Month(1)->GetTaxDue(), Currency());
    EXPECT_EQ(Month(1)->GetInstallment(), Currency());
}

TEST_F(BookMonths, DeductionAndHalfUnitsOfTheBase)
{
    // income - insurance - deduction, then whole units half away from zero
    const struct {
        const char* income;
        bool settle;
        const char* deduction;
        const char* base;
    } cases[] = {
        {"10000.50", false, "0", "10001.00"},   {"10000.49", false, "0", "10000.00"},
        {"10000.00", true, "1000.00", "9000.00"}, {"10000.00", true, "-1000.00", "11000.00"},
        {"10000.00", false, "1000.00", "10000.00"}, {"500.00", true, "1000.00", "0.00"},
    };
    TBookItem* entry = Add(1, 1, "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.income);
        entry->Amount.SetValue(Money(c.income));
        Settings().SettleLoss.SetValue(c.settle);
        Settings().LossAmount.SetValue(Money(c.deduction));
        Refresh();
        EXPECT_EQ(Month(1)->GetTaxBase(), Money(c.base));
    }
}

TEST_F(BookMonths, ClosedOnlyModeLeavesAnOpenMonthOut)
{
    Add(1, 1, "1000.00");
    Add(2, 1, "2000.00");
    Add(3, 1, "4000.00");
    AddStockTaking(1, 1, 1, "500.00");
    AddStockTaking(2, 28, 2, "100.00");
    for (unsigned m = 1; m <= 3; ++m)
        SetInsurance(Settings(), m, "100.00", "10.00");
    Month(1)->Status.SetValue(msClosed);
    Month(2)->Status.SetValue(msOpen);
    Month(3)->Status.SetValue(msClosed);
    Months().SetClosedOnly(true);
    Refresh(true);
    TBookMonth* feb = Month(2);
    EXPECT_TRUE(feb->IsExcluded());
    EXPECT_EQ(feb->GetSales(), Currency());
    EXPECT_EQ(feb->GetIncome(), Currency());
    EXPECT_EQ(feb->GetSocialInsurance(), Currency());
    EXPECT_EQ(feb->GetHealthInsurance(), Currency());
    EXPECT_EQ(feb->GetStockTakingCorrection(), Currency());
    EXPECT_EQ(feb->GetInstallment(), Currency());
    EXPECT_EQ(feb->GetSalesToDate(), Money("1000.00"));
    EXPECT_EQ(feb->GetSocialInsuranceToDate(), Money("100.00"));
    // March counts January and itself, and its own correction (500.00 - 100.00).
    EXPECT_EQ(Month(3)->GetSalesToDate(), Money("5000.00"));
    EXPECT_EQ(Month(3)->GetStockTakingCorrection(), Money("400.00"));
    EXPECT_EQ(Month(3)->GetTaxBase(), Money("4400.00"));
    Months().SetClosedOnly(false);
    EXPECT_EQ(feb->GetSales(), Money("2000.00"));
}

TEST_F(BookMonths, OpeningMonthCarriesTheMonthsKeptOutside)
{
    Book.FirstMonth.SetValue(4);
    Book.HasExternalPredecessor.SetValue(true);
    Book.InitialSales.SetValue(Money("30000.00"));
    Book.InitialWages.SetValue(Money("3000.00"));
    for (int m = 1; m <= 3; ++m) {
        Month(m)->Status.SetValue(msNotApplicable);
        SetInsurance(Settings(), unsigned(m), "1000.00", "300.00", m == 1 ? "0" : "500.00");
    }
    SetInsurance(Settings(), 4, "1000.00", "300.00");
    Add(4, 1, "4000.00");
    Add(5, 1, "5000.00");
    Refresh();
    EXPECT_TRUE(Month(3)->IsOpeningMonth());
    EXPECT_FALSE(Month(2)->IsOpeningMonth());
    EXPECT_EQ(Month(3)->GetSales(), Money("30000.00"));
    EXPECT_EQ(Month(3)->GetTotalExpenses(), Money("3000.00"));
    EXPECT_EQ(Month(3)->GetSocialInsurance(), Money("3000.00"));
    EXPECT_EQ(Month(3)->GetHealthInsurance(), Money("900.00"));
    for (int m : {1, 2}) {
        EXPECT_EQ(Month(m)->GetSales(), Currency()) << m;
        EXPECT_EQ(Month(m)->GetSocialInsurance(), Currency()) << m;
    }
    EXPECT_EQ(Month(5)->GetSalesToDate(), Money("39000.00"));
    // Months kept outside paid what was entered for them: nothing in January, 500.00 in
    // February and March.
    EXPECT_EQ(Month(1)->GetInstallment(), Currency());
    EXPECT_EQ(Month(2)->GetInstallment(), Money("500.00"));
    EXPECT_EQ(Month(3)->GetInstallment(), Money("500.00"));
    // April: base 30000 - 3000 + 4000 - 4000 = 27000, tax 4860 - 556.02 = 4303.98, due
    // 4303.98 - 1200 = 3103.98 -> 3104, less the 1000.00 paid outside.
    EXPECT_EQ(Month(4)->GetTaxBase(), Money("27000.00"));
    EXPECT_EQ(Month(4)->GetTaxDue(), Money("3104.00"));
    EXPECT_EQ(Month(4)->GetInstallment(), Money("2104.00"));
}

// Every kind carried over from the months kept outside lands in the opening month, on its own.
TEST_F(BookMonths, OpeningMonthCarriesEveryKindKeptOutside)
{
    Book.FirstMonth.SetValue(4);
    Book.HasExternalPredecessor.SetValue(true);
    Book.InitialSales.SetValue(Money("30000.00"));
    Book.InitialOtherRevenues.SetValue(Money("1200.40"));
    Book.InitialGoodsPurchases.SetValue(Money("8000.00"));
    Book.InitialSideCosts.SetValue(Money("450.00"));
    Book.InitialWages.SetValue(Money("3000.00"));
    Book.InitialOtherExpenses.SetValue(Money("700.00"));
    Book.InitialResearchCosts.SetValue(Money("90.00"));
    for (int m = 1; m <= 3; ++m)
        Month(m)->Status.SetValue(msNotApplicable);
    for (unsigned m = 1; m <= 4; ++m)
        SetInsurance(Settings(), m, "1000.00", "300.00");
    Add(4, 1, "4000.00");
    Add(4, 3, "1000.00");
    Add(5, 3, "500.00");
    Add(5, 4, "25.00");
    Add(5, 9, "10.00");
    Refresh();
    TBookMonth* opening = Month(3);
    EXPECT_EQ(opening->GetOtherRevenues(), Money("1200.40"));
    EXPECT_EQ(opening->GetTotalRevenues(), Money("31200.40"));
    EXPECT_EQ(opening->GetGoodsPurchases(), Money("8000.00"));
    EXPECT_EQ(opening->GetSideCosts(), Money("450.00"));
    EXPECT_EQ(opening->GetOtherExpenses(), Money("700.00"));
    EXPECT_EQ(opening->GetTotalExpenses(), Money("3700.00"));
    EXPECT_EQ(opening->GetResearchCosts(), Money("90.00"));
    // 31,200.40 - (3,700.00 + 8,000.00 + 450.00)
    EXPECT_EQ(opening->GetCosts(), Money("12150.00"));
    EXPECT_EQ(opening->GetIncome(), Money("19050.40"));
    for (int m : {1, 2}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Month(m)->GetOtherRevenues(), Currency());
        EXPECT_EQ(Month(m)->GetGoodsPurchases(), Currency());
        EXPECT_EQ(Month(m)->GetSideCosts(), Currency());
        EXPECT_EQ(Month(m)->GetResearchCosts(), Currency());
        EXPECT_EQ(Month(m)->GetIncome(), Currency());
    }
    EXPECT_EQ(Month(5)->GetGoodsPurchasesToDate(), Money("9500.00"));
    EXPECT_EQ(Month(5)->GetSideCostsToDate(), Money("475.00"));
    EXPECT_EQ(Month(5)->GetResearchCostsToDate(), Money("100.00"));
    EXPECT_EQ(Month(5)->GetCostsToDate(), Money("13675.00"));
    // April, the first month kept in the program: 19,050.40 - 3,000.00 of the months outside,
    // plus April's 3,000.00 - 1,000.00, to whole units.
    EXPECT_EQ(Month(4)->GetTaxBase(), Money("18050.00"));
}

// Opening stock 5,000.00; counts during the year of 3,000.00 on 10 June and 1,000.00 on
// 30 June, and two of the previous year. A month subtracts every count of the latest month
// so far that holds one; the year only the counts of the latest day.
TEST_F(BookMonths, StockTakingCorrectionOfTheMonthAndOfTheYear)
{
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(6, 10, 2, "3000.00");
    AddStockTaking(6, 30, 2, "1000.00");
    const int previous = Book.Year.GetValue() - 1;
    AddStockTaking(1, 2, 2, "800.00")->EventDate.SetValue(EncodeDate(previous, 3, 31));
    AddStockTaking(1, 3, 2, "700.00")->EventDate.SetValue(EncodeDate(previous, 12, 15));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Month(m)->GetStockTakingCorrection(), Money(m < 6 ? "0" : "1000.00")) << m;
    EXPECT_EQ(Months().GetStockTakingCorrection(), Money("4000.00"));
}

TEST_F(BookMonths, MonthsBeforeTheFirstOfABookWithoutPredecessorReportNothing)
{
    Book.FirstMonth.SetValue(4);
    Book.InitialSales.SetValue(Money("30000.00"));
    for (int m = 1; m <= 3; ++m) {
        Month(m)->Status.SetValue(msNotApplicable);
        SetInsurance(Settings(), unsigned(m), "1000.00", "300.00", "500.00");
    }
    Refresh();
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        EXPECT_FALSE(Month(m)->IsOpeningMonth());
        EXPECT_EQ(Month(m)->GetSales(), Currency());
        EXPECT_EQ(Month(m)->GetSocialInsurance(), Currency());
        EXPECT_EQ(Month(m)->GetHealthInsurance(), Currency());
        EXPECT_EQ(Month(m)->GetInstallment(), Currency());
    }
}

// Opening stock 5,000.00, counts during the year of 3,000.00 in March and 4,000.00 in June.
TEST_F(BookMonths, StockTakingCorrectionFollowsTheLatestCountSoFar)
{
    const char* expected[12] = {"0", "0", "2000.00", "2000.00", "2000.00", "1000.00",
                                "1000.00", "1000.00", "1000.00", "1000.00", "1000.00", "1000.00"};
    TBookItem* opening = AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(3, 31, 2, "3000.00");
    AddStockTaking(6, 30, 2, "4000.00");
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Month(m)->GetStockTakingCorrection(), Money(expected[m - 1])) << m;
    opening->StockTaking.SetValue(false);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Month(m)->GetStockTakingCorrection(), Currency()) << m;
}

TEST_F(BookMonths, StockTakingCorrectionLowersTheTaxBaseOnlyWhenAsked)
{
    Add(3, 1, "10000.00");
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(3, 31, 2, "3000.00");
    Refresh(false);
    EXPECT_EQ(Month(3)->GetTaxBase(), Money("10000.00"));
    Refresh(true);
    EXPECT_EQ(Month(3)->GetCachedStockTakingCorrection(), Money("2000.00"));
    EXPECT_EQ(Month(3)->GetTaxBase(), Money("8000.00"));
    // The stock-taking entries themselves count in no sum.
    EXPECT_EQ(Month(3)->GetGoodsPurchases(), Currency());
}

TEST_F(BookMonths, PartnershipHasNoTaxpayerFigures)
{
    Company().IsPartnership.SetValue(true);
    AddPartner(5, 1.0, "Nowak");
    Add(1, 1, "10000.00");
    SetInsurance(Settings(), 1, "1000.00", "300.00");
    Refresh();
    EXPECT_EQ(Month(1)->GetSales(), Money("10000.00"));
    EXPECT_EQ(Month(1)->GetSocialInsurance(), Currency());
    EXPECT_EQ(Month(1)->GetHealthInsurance(), Currency());
    EXPECT_EQ(Month(1)->GetTaxBase(), Currency());
    EXPECT_EQ(Month(1)->GetInstallment(), Currency());
    EXPECT_EQ(Month(1)->GetCachedIncome(), Currency());
    EXPECT_EQ(Month(1)->GetPartnerValues().size(), 1u);
}

TEST_F(BookMonths, NeighboursAndTaxScaleVersion)
{
    EXPECT_EQ(Month(1)->GetPreviousMonth(), nullptr);
    EXPECT_EQ(Month(12)->GetNextMonth(), nullptr);
    EXPECT_EQ(Month(5)->GetPreviousMonth(), Month(4));
    EXPECT_EQ(Month(5)->GetNextMonth(), Month(6));
    const struct {
        int year;
        int version;
    } cases[] = {{2015, 1}, {2016, 2}, {2019, 2}};
    for (const auto& c : cases) {
        Book.Year.SetValue(c.year);
        EXPECT_EQ(Month(1)->GetTaxScaleVersion(), c.version) << c.year;
    }
}

TEST_F(BookMonths, ClearEntriesEmptiesTheMonthAndRenumbersTheBook)
{
    Add(1, 1, "100.00");
    Add(1, 1, "200.00");
    TBookItem* later = Add(2, 1, "300.00");
    Months().RenumberAllPositions();
    EXPECT_EQ(later->Position.GetValue(), 3);
    Month(1)->ClearEntries();
    EXPECT_EQ(Month(1)->Status.GetValue(), unsigned(msEmpty));
    EXPECT_EQ(Month(1)->GetItems()->GetActiveCount(), 0u);
    EXPECT_EQ(Month(1)->GetSales(), Currency());
    EXPECT_EQ(later->Position.GetValue(), 1);
}

TEST_F(BookMonths, MonthOutsideABookAnswersNothingWithoutCrashing)
{
    TBookMonth month;
    month.Status.SetValue(msNotApplicable);
    EXPECT_EQ(month.GetBook(), nullptr);
    EXPECT_EQ(month.GetSales(), Currency());
    EXPECT_EQ(month.GetSalesToDate(), Currency());
    EXPECT_EQ(month.GetStockTakingCorrection(), Currency());
    EXPECT_EQ(month.GetTaxBase(), Currency());
    EXPECT_EQ(month.GetInstallment(), Currency());
    EXPECT_EQ(month.GetPreviousMonth(), nullptr);
}

} // namespace
