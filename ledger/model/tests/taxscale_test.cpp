#include "ledger/model/taxscale.h"

#include "ledgertest.h"

#include <gtest/gtest.h>

using namespace Qmdataspace;
using Ledgertest::Money;

namespace {

struct ScaleCase {
    const char* name;
    const char* base;
    unsigned year;
    bool reducing;
    const char* tax;
};

// The threshold meets both branches up to 2016; from 2017 the flag only matters below it.
const ScaleCase ScaleCases[] = {
    {"ZeroBase", "0.00", 2018, true, "0.00"},
    {"NegativeBase", "-100.00", 2016, false, "0.00"},
    {"ReductionAboveLowerTax", "3000.00", 2018, true, "0.00"},
    {"LowerRateWithoutReduction", "3000.00", 2018, false, "540.00"},
    {"LowerRateRoundsToCents", "1234.57", 2019, false, "222.22"},
    {"HalfAGroszRoundsUp", "0.25", 2019, false, "0.05"},
    {"ExtendedHalfRoundsUp", "0.75", 2019, false, "0.14"},
    {"NegativeBaseFlat2017", "-0.01", 2017, true, "0.00"},
};

const ScaleCase TableCases[] = {
    // year, reduction on/off, at the threshold and one grosz above it
    {"2015AtThresholdReduced", "85528.00", 2015, true, "14839.02"},
    {"2015AtThreshold", "85528.00", 2015, false, "15395.04"},
    {"2015AboveReduced", "85528.01", 2015, true, "14839.02"},
    {"2015Above", "85528.01", 2015, false, "15395.04"},
    {"2016AtThresholdReduced", "85528.00", 2016, true, "14839.02"},
    {"2016AtThreshold", "85528.00", 2016, false, "15395.04"},
    {"2016AboveReduced", "85528.01", 2016, true, "14839.02"},
    {"2016Above", "85528.01", 2016, false, "15395.04"},
    {"2016HundredThousandReduced", "100000.00", 2016, true, "19470.06"},
    {"2016HundredThousand", "100000.00", 2016, false, "20026.08"},
    {"2017AtThresholdReduced", "85528.00", 2017, true, "14839.02"},
    {"2017AtThreshold", "85528.00", 2017, false, "15395.04"},
    {"2017AboveReduced", "85528.01", 2017, true, "15395.04"},
    {"2017Above", "85528.01", 2017, false, "15395.04"},
    {"2017HundredThousandReduced", "100000.00", 2017, true, "20026.08"},
    {"2017HundredThousand", "100000.00", 2017, false, "20026.08"},
    {"2018AtThresholdReduced", "85528.00", 2018, true, "14839.02"},
    {"2018AboveReduced", "85528.01", 2018, true, "15395.04"},
    {"2018Above", "85528.01", 2018, false, "15395.04"},
    {"2019AtThresholdReduced", "85528.00", 2019, true, "14839.02"},
    {"2019AtThreshold", "85528.00", 2019, false, "15395.04"},
    {"2019AboveReduced", "85528.01", 2019, true, "15395.04"},
    {"2019JustAboveRoundsUpperRate", "85529.57", 2019, true, "15395.54"},
    {"2015JustAboveRoundsUpperRate", "85529.57", 2015, false, "15395.54"},
};

class ScaleTax : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTax, MatchesTheScale)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(CalcScaleTax(Money(c.base), c.year, c.reducing), Money(c.tax)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Edges, ScaleTax, ::testing::ValuesIn(ScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Table, ScaleTax, ::testing::ValuesIn(TableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlatTax, NineteenPercentRoundedToCents)
{
    EXPECT_EQ(CalcFlatTax(Money("10000.00")), Money("1900.00"));
    EXPECT_EQ(CalcFlatTax(Money("-5.00")), Money("0.00"));
    EXPECT_EQ(CalcFlatTax(Money("0.00")), Money("0.00"));
    EXPECT_EQ(CalcFlatTax(Money("123.45")), Money("23.46")); // 23.4555
    // 1.50 x 19% = 0.285 exactly in Currency: half a grosz goes up, though its double lies
    // just below the half.
    EXPECT_EQ(CalcFlatTax(Money("1.50")), Money("0.29"));
}

// The ledger's amounts are rounded half away from zero on their digits.
TEST(RoundMoney, HalfAwayFromZeroOnTheDigits)
{
    EXPECT_EQ(RoundMoney(Money("0.045"), 2), Money("0.05"));
    EXPECT_EQ(RoundMoney(Money("-0.045"), 2), Money("-0.05"));
    EXPECT_EQ(RoundMoney(Money("1.005"), 2), Money("1.01")); // its double is just below 1.005
    EXPECT_EQ(RoundMoney(Money("0.125"), 2), Money("0.13"));
    EXPECT_EQ(RoundMoney(Money("-0.125"), 2), Money("-0.13"));
    EXPECT_EQ(RoundMoney(Money("763.98"), 0), Money("764.00"));
    EXPECT_EQ(RoundMoney(Money("2.5"), 0), Money("3.00"));
    EXPECT_EQ(RoundMoney(Money("-2.5"), 0), Money("-3.00"));
}

struct QualificationCase {
    unsigned value;
    bool sales, acquisition, inputVat;
};

TEST(VatQualification, PredicatesCompareSingleValues)
{
    const QualificationCase cases[] = {
        {0, false, false, false},    {1, true, false, true},      {2, true, false, false},
        {3, false, false, false},    {4, true, false, false},     {8, true, false, false},
        {16, true, true, true},      {32, true, true, true},      {64, true, true, true},
        {128, true, false, false},   {256, false, true, true},    {512, false, true, true},
        {1024, false, true, true},   {2048, false, false, false}, {17, false, false, false},
    };
    for (const QualificationCase& c : cases) {
        EXPECT_EQ(IsSalesRegisterQualification(c.value), c.sales) << c.value;
        EXPECT_EQ(IsAcquisitionQualification(c.value), c.acquisition) << c.value;
        EXPECT_EQ(IsInputVatQualification(c.value), c.inputVat) << c.value;
    }
}

TEST(DocumentKinds, MapToReceiptTypes)
{
    const unsigned expected[] = {0, 35, 35, 51, 51, 51, 0};
    for (unsigned kind = 0; kind < 7; ++kind)
        EXPECT_EQ(DocumentKindToObjectType(kind), expected[kind]) << kind;
}

TEST(BookAccounts, OnlySalesAndOtherRevenuesAreRevenue)
{
    for (unsigned account = 0; account <= 10; ++account)
        EXPECT_EQ(IsRevenueBookAccount(account), account == 1 || account == 2) << account;
}

TEST(PayrollConstants, ExactInCurrency)
{
    EXPECT_EQ(EmployeeCostsBasic, Money("111.25"));
    EXPECT_EQ(EmployeeCostsIncreased, Money("139.06"));
    EXPECT_EQ(EmployeeTaxReducingAmount, Money("46.33"));
    EXPECT_EQ(EmployeeMinimumAmount, Money("2100.00"));
}

} // namespace
