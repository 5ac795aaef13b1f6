#include "ledger/model/partner.h"

#include "booktaxfixture.h"

#include <vector>

using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

class PartnerTaxation : public Ledgertest::BookTaxTest {
protected:
    void SetUp() override
    {
        BookTaxTest::SetUp();
        Company().IsPartnership.SetValue(true);
    }
    TBookItem* AddOwn(int month, unsigned account, const char* amount, uint32_t partnerId)
    {
        TBookItem* item = Add(month, account, amount);
        item->SelectedPartnerOnly.SetValue(true);
        item->PartnerId.SetValue(partnerId);
        return item;
    }
};

TEST_F(PartnerTaxation, SharedEntriesByShareOwnEntriesWhole)
{
    TPartner* first = AddPartner(5, 0.333, "Nowak");
    TPartner* second = AddPartner(6, 0.667, "Kowalski");
    Add(1, 1, "1000.00");
    AddOwn(1, 1, "50.00", 5);
    AddOwn(1, 1, "70.00", 6);
    EXPECT_EQ(Month(1)->GetItems()->GetPartnerSalesSum(*first), Money("383.00"));
    EXPECT_EQ(Month(1)->GetPartnerSales(*first), Money("383.00"));
    EXPECT_EQ(Month(1)->GetPartnerSales(*second), Money("737.00"));
    EXPECT_EQ(Months().GetPartnerSales(*first), Money("383.00"));
}

TEST_F(PartnerTaxation, WholeShareGivesThePlainSum)
{
    TPartner* only = AddPartner(5, 1.0, "Nowak");
    Add(1, 1, "1234.57");
    Add(1, 6, "0.03");
    EXPECT_EQ(Month(1)->GetPartnerSales(*only), Month(1)->GetSales());
    EXPECT_EQ(Month(1)->GetPartnerIncome(*only), Month(1)->GetIncome());
}

TEST_F(PartnerTaxation, PartsOfUnevenSharesAddUpToTheWhole)
{
    TPartner* first = AddPartner(5, 0.333, "Nowak");
    TPartner* second = AddPartner(6, 0.667, "Kowalski");
    TBookItem* entry = Add(1, 1, "0");
    for (const char* amount : {"1000.01", "0.01", "0.03", "333.33", "100000.00", "7.77", "12345.67"}) {
        SCOPED_TRACE(amount);
        entry->Amount.SetValue(Money(amount));
        EXPECT_EQ(Month(1)->GetPartnerSales(*first) + Month(1)->GetPartnerSales(*second), Money(amount));
    }
    entry->Amount.SetValue(Money("1000.01"));
    EXPECT_EQ(Month(1)->GetPartnerSales(*first), Money("333.00"));
    EXPECT_EQ(Month(1)->GetPartnerSales(*second), Money("667.01"));
}

TEST_F(PartnerTaxation, HalfSharesRoundEachPartOnItsDigits)
{
    // Each half is rounded to cents half away from zero on its digits: 1.005 gives 1.01,
    // though its double lies below the half, as 5.005 gives 5.01. The two parts need not add
    // up to the shared amount.
    const struct {
        const char* amount;
        const char* part;
    } cases[] = {{"0.01", "0.01"}, {"2.01", "1.01"}, {"10.01", "5.01"}};
    TPartner* first = AddPartner(5, 0.5, "Nowak");
    TPartner* second = AddPartner(6, 0.5, "Kowalski");
    TBookItem* entry = Add(1, 1, "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        entry->Amount.SetValue(Money(c.amount));
        EXPECT_EQ(Month(1)->GetPartnerSales(*first), Money(c.part));
        EXPECT_EQ(Month(1)->GetPartnerSales(*second), Money(c.part));
    }
}

TEST_F(PartnerTaxation, OpeningMonthSharesTheCarriedOverAmounts)
{
    TPartner* partner = AddPartner(5, 0.333, "Nowak");
    Book.FirstMonth.SetValue(4);
    Book.HasExternalPredecessor.SetValue(true);
    Book.InitialSales.SetValue(Money("10000.00"));
    Book.InitialOtherRevenues.SetValue(Money("0.05"));
    for (int m = 1; m <= 3; ++m)
        Month(m)->Status.SetValue(msNotApplicable);
    EXPECT_EQ(Month(3)->GetPartnerSales(*partner), Money("3330.00"));
    // Each kind shared on its own: 0.05 x 0.333 = 0.01665 -> 0.02.
    EXPECT_EQ(Month(3)->GetPartnerTotalRevenues(*partner), Money("3330.02"));
    EXPECT_EQ(Month(2)->GetPartnerSales(*partner), Currency());
}

// Partners of 60% (scale, tax-reducing amount) and 40% (flat rate), their own insurance; in
// February the first partner alone bears 1,000.00 of expenses.
TEST_F(PartnerTaxation, MonthlyTaxOfEachPartner)
{
    TPartner* first = AddPartner(5, 0.6, "Nowak");
    TPartner* second = AddPartner(6, 0.4, "Kowalski");
    second->GetContributions()->TaxationMethod.SetValue(tmFlat);
    for (unsigned m = 1; m <= 2; ++m) {
        SetInsurance(*first->GetContributions(), m, "500.00", "100.00");
        SetInsurance(*second->GetContributions(), m, "400.00", "80.00");
    }
    Add(1, 1, "10000.00");
    Add(2, 1, "5000.00");
    AddOwn(2, 6, "1000.00", 5);
    Refresh();
    const struct {
        TPartner* partner;
        int month;
        const char* income;
        const char* base;
        const char* tax;
        const char* due;
        const char* installment;
    } cases[] = {
        {first, 1, "6000.00", "5500.00", "433.98", "334.00", "334.00"},
        {first, 2, "2000.00", "7000.00", "703.98", "504.00", "170.00"},
        {second, 1, "4000.00", "3600.00", "684.00", "604.00", "604.00"},
        {second, 2, "2000.00", "5200.00", "988.00", "828.00", "224.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner->LastName.GetValue().toStdString() + " " + std::to_string(c.month));
        const TBookMonth& month = *Month(c.month);
        EXPECT_EQ(month.GetPartnerIncome(*c.partner), Money(c.income));
        EXPECT_EQ(month.GetPartnerTaxBase(c.partner), Money(c.base));
        EXPECT_EQ(month.GetPartnerTax(*c.partner), Money(c.tax));
        EXPECT_EQ(month.GetPartnerTaxDue(*c.partner), Money(c.due));
        EXPECT_EQ(month.GetPartnerInstallment(*c.partner), Money(c.installment));
    }
    EXPECT_EQ(Month(2)->GetPartnerSocialInsuranceToDate(*first), Money("1000.00"));
    EXPECT_EQ(Month(2)->GetPartnerHealthInsuranceToDate(*second), Money("160.00"));
    // The year: income 8,000.00 less 1,000.00 of insurance; 7,000.00 on the scale less
    // 200.00 of health insurance.
    EXPECT_EQ(Months().GetPartnerIncome(*first), Money("8000.00"));
    EXPECT_EQ(Months().GetPartnerTaxBase(*first), Money("7000.00"));
    EXPECT_EQ(Months().GetPartnerTax(*first), Money("703.98"));
    EXPECT_EQ(Months().GetPartnerTaxDue(*first), Money("504.00"));
    EXPECT_EQ(Months().GetPartnerIncome(*second), Money("6000.00"));
}

TEST_F(PartnerTaxation, PartnerOutsideThePartnerValuesHasNoBase)
{
    AddPartner(5, 0.5, "Nowak");
    TPartner stranger;
    stranger.Share.SetValue(0.5);
    Add(1, 1, "10000.00");
    Refresh();
    EXPECT_EQ(Month(1)->GetPartnerSales(stranger), Money("5000.00"));
    EXPECT_EQ(Month(1)->GetPartnerTaxBase(&stranger), Currency());
    EXPECT_EQ(Month(1)->GetPartnerTax(stranger), Currency());
    EXPECT_EQ(Month(1)->GetPartnerTaxBase(nullptr), Currency());
}

TEST_F(PartnerTaxation, PartnerValuesFollowTheActivePartnersInListOrder)
{
    TPartner* gone = AddPartner(4, 0.5, "Wiśniewski");
    TPartner* first = AddPartner(5, 0.5, "Nowak");
    TPartner* second = AddPartner(6, 0.5, "Kowalski");
    gone->SetInserted(false);
    Company().GetPartners()->MarkDeleted(gone);
    ASSERT_TRUE(gone->IsDeleted());
    Add(1, 1, "10000.00");
    Refresh();
    const auto& values = Month(1)->GetPartnerValues();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].Partner, first);
    EXPECT_EQ(values[1].Partner, second);
    EXPECT_EQ(values[1].Income, Money("5000.00"));
    EXPECT_EQ(Month(1)->GetPartnerTaxBase(gone), Currency());
    EXPECT_EQ(Month(1)->GetPartnerTaxBase(second), Money("5000.00"));
}

// A month whose values were built before a partner joined holds fewer values than a later
// month; reading the newcomer's position there would run past its values, so such a month
// adds no income (its insurance still counts).
TEST_F(PartnerTaxation, MonthRefreshedBeforeAPartnerJoinedAddsNoIncome)
{
    AddPartner(5, 0.5, "Nowak");
    Add(1, 1, "10000.00");
    Add(2, 1, "4000.00");
    Refresh();
    TPartner* newcomer = AddPartner(6, 0.5, "Kowalski");
    SetInsurance(*newcomer->GetContributions(), 1, "100.00", "0");
    Month(2)->UpdatePartnerTaxationValues(false);
    ASSERT_EQ(Month(1)->GetPartnerValues().size(), 1u);
    ASSERT_EQ(Month(2)->GetPartnerValues().size(), 2u);
    EXPECT_EQ(Month(2)->GetPartnerTaxBase(newcomer), Money("1900.00"));
}

TEST_F(PartnerTaxation, NaturalPersonHasNoPartnerTaxButPartnerSums)
{
    Company().IsPartnership.SetValue(false);
    TPartner* partner = AddPartner(5, 0.5, "Nowak");
    Add(1, 1, "10000.00");
    Refresh();
    EXPECT_TRUE(Month(1)->GetPartnerValues().empty());
    EXPECT_EQ(Month(1)->GetPartnerSales(*partner), Money("5000.00"));
    EXPECT_EQ(Month(1)->GetPartnerTaxBase(partner), Currency());
    EXPECT_EQ(Month(1)->GetPartnerInstallment(*partner), Currency());
}

TEST_F(PartnerTaxation, YearBaseTakesNoCorrectionAndOnlyAPositiveDeduction)
{
    TPartner* partner = AddPartner(5, 0.5, "Nowak");
    partner->GetContributions()->SettleLoss.SetValue(true);
    partner->GetContributions()->LossAmount.SetValue(Money("-1000.00"));
    Add(3, 1, "20000.00");
    AddStockTaking(1, 1, 1, "5000.00");
    AddStockTaking(3, 31, 2, "3000.00");
    Refresh(true);
    // Month: 10,000.00 + 1,000.00 (the deduction as it stands) - 1,000.00 (half the correction).
    EXPECT_EQ(Month(3)->GetPartnerStockTakingCorrection(*partner), Money("1000.00"));
    EXPECT_EQ(Month(3)->GetPartnerTaxBase(partner), Money("10000.00"));
    // Year: 10,000.00, the negative deduction and the correction left out.
    EXPECT_EQ(Months().GetPartnerTaxBase(*partner), Money("10000.00"));
    EXPECT_EQ(Months().GetPartnerStockTakingCorrection(*partner), Money("1000.00"));
    partner->GetContributions()->LossAmount.SetValue(Money("1000.00"));
    EXPECT_EQ(Months().GetPartnerTaxBase(*partner), Money("9000.00"));
    EXPECT_EQ(Month(3)->GetPartnerTaxBase(partner), Money("8000.00"));
}

TEST_F(PartnerTaxation, ClosedOnlyKeepsTheMonthsKeptOutside)
{
    TPartner* partner = AddPartner(5, 1.0, "Nowak");
    Book.FirstMonth.SetValue(3);
    Book.HasExternalPredecessor.SetValue(true);
    Book.InitialSales.SetValue(Money("8000.00"));
    for (int m = 1; m <= 2; ++m)
        Month(m)->Status.SetValue(msNotApplicable);
    Month(3)->Status.SetValue(msClosed);
    Month(4)->Status.SetValue(msOpen);
    for (unsigned m = 1; m <= 4; ++m)
        SetInsurance(*partner->GetContributions(), m, "100.00", "10.00", m <= 2 ? "50.00" : "0");
    Add(3, 1, "1000.00");
    Add(4, 1, "5000.00");
    Months().SetClosedOnly(true);
    Refresh();
    // Each month kept outside carries its own insurance; the open April none.
    EXPECT_EQ(Month(1)->GetPartnerSocialInsurance(*partner), Money("100.00"));
    EXPECT_EQ(Month(4)->GetPartnerSocialInsurance(*partner), Currency());
    EXPECT_EQ(Month(4)->GetPartnerSocialInsuranceToDate(*partner), Money("300.00"));
    // 8,000.00 + 1,000.00 - 300.00 of insurance; April adds nothing.
    EXPECT_EQ(Month(3)->GetPartnerTaxBase(partner), Money("8700.00"));
    EXPECT_EQ(Month(4)->GetPartnerTaxBase(partner), Money("8700.00"));
    EXPECT_EQ(Month(1)->GetPartnerInstallment(*partner), Money("50.00"));
    EXPECT_EQ(Month(4)->GetPartnerInstallment(*partner), Currency());
    // March: 8,700 x 18% - 556.02 = 1,009.98, less 30.00 -> 980, less 100.00 paid outside.
    EXPECT_EQ(Month(3)->GetPartnerInstallment(*partner), Money("880.00"));
}

// The months table reads each month's figures at once and the corrections from one
// stock-taking table of the book; it must show what each figure gives on its own: here for an
// opening month, an open month left out while only closed months count, entries that count
// in no sum or in no kind, a partner's own entries and stock-takings.
TEST_F(PartnerTaxation, TableFiguresAreEachFigureReadOnItsOwn)
{
    TPartner* first = AddPartner(5, 0.333, "Nowak");
    TPartner* second = AddPartner(6, 0.667, "Kowalski");
    Book.FirstMonth.SetValue(3);
    Book.HasExternalPredecessor.SetValue(true);
    Book.InitialSales.SetValue(Money("8000.05"));
    Book.InitialOtherExpenses.SetValue(Money("700.03"));
    for (int m = 1; m <= 2; ++m)
        Month(m)->Status.SetValue(msNotApplicable);
    for (int m = 3; m <= 12; ++m)
        Month(m)->Status.SetValue(m == 7 ? msOpen : msClosed);
    for (TPartner* partner : {first, second})
        for (unsigned m = 1; m <= 12; ++m)
            SetInsurance(*partner->GetContributions(), m, "100.00", "10.00", m <= 2 ? "50.00" : "0");
    AddStockTaking(3, 1, 1, "5000.00");
    AddStockTaking(6, 30, 2, "3500.00", "20.00");
    for (int m = 3; m <= 12; ++m)
        for (unsigned account : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
            Add(m, account, "0")->Amount.SetValue(
                Currency::FromRaw(Money("1000.01").Val * m + Money("13.37").Val * int64_t(account)));
            AddOwn(m, account, "77.77", account % 2 ? 5 : 6);
        }
    Add(4, 1, "999.99")->Investment.SetValue(true);
    Add(5, 6, "555.55")->SetDeleted(true);

    for (bool closedOnly : {false, true})
        for (bool withCorrection : {false, true})
            for (const TPartner* partner : {first, second}) {
                SCOPED_TRACE(testing::Message() << closedOnly << withCorrection << partner->GetId());
                const std::vector<TMonthTableFigures> figures =
                    Months().CalcTableFigures(partner, closedOnly, true, withCorrection);
                ASSERT_EQ(figures.size(), 12u);
                for (int m = 1; m <= 12; ++m) {
                    SCOPED_TRACE(m);
                    const TBookMonth& month = *Month(m);
                    const TMonthTableFigures& f = figures[std::size_t(m - 1)];
                    EXPECT_EQ(f.Sales, month.GetPartnerSales(*partner));
                    EXPECT_EQ(f.OtherRevenues, month.GetPartnerOtherRevenues(*partner));
                    EXPECT_EQ(f.TotalRevenues, month.GetPartnerTotalRevenues(*partner));
                    EXPECT_EQ(f.Costs, month.GetPartnerCosts(*partner));
                    EXPECT_EQ(f.Income, month.GetPartnerIncome(*partner));
                    EXPECT_EQ(f.StockTakingCorrection,
                              withCorrection ? month.GetPartnerStockTakingCorrection(*partner) : Currency());
                    EXPECT_EQ(f.TaxBase, month.GetPartnerTaxBase(partner));
                    EXPECT_EQ(f.TaxDue, month.GetPartnerTaxDue(*partner));
                    EXPECT_EQ(f.Installment, month.GetPartnerInstallment(*partner));
                }
            }
    // The same book as a natural person's.
    Company().IsPartnership.SetValue(false);
    for (bool withCorrection : {false, true}) {
        SCOPED_TRACE(withCorrection);
        const std::vector<TMonthTableFigures> figures = Months().CalcTableFigures(nullptr, true, true, withCorrection);
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const TBookMonth& month = *Month(m);
            const TMonthTableFigures& f = figures[std::size_t(m - 1)];
            EXPECT_EQ(f.Costs, month.GetCosts());
            EXPECT_EQ(f.Income, month.GetIncome());
            EXPECT_EQ(f.StockTakingCorrection, withCorrection ? month.GetStockTakingCorrection() : Currency());
            EXPECT_EQ(month.GetCachedStockTakingCorrection(), f.StockTakingCorrection);
            EXPECT_EQ(f.SocialInsuranceToDate, month.GetSocialInsuranceToDate());
            EXPECT_EQ(f.TaxBase, month.GetTaxBase());
            EXPECT_EQ(f.Tax, month.GetTax());
            EXPECT_EQ(f.HealthInsuranceToDate, month.GetHealthInsuranceToDate());
            EXPECT_EQ(f.TaxDue, month.GetTaxDue());
            EXPECT_EQ(f.Installment, month.GetInstallment());
        }
    }
}

} // namespace
